#include "dictionary/zivera.h"

#include "dictionary/kattintas.h"
#include "dictionary/webablak.h"
#include "dictionary/frmabout.h"
#include "dictionary/global.h"
#include "dictionary/frm_kirako.h"
#include "dictionary/frm_memory.h"
#include "dictionary/kikerdezo.h"
#include "dictionary/oszlopos_lista.h"
#include "dictionary/szotarkereses.h"
#include "dictionary/tanulas.h"
#include "dictionary/uzenet.h"
#include "dictionary/valasztas.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "shared/core/adatgyoker.h"
#include "shared/windows/caption_buttons.h"
#include "shared/windows/geometry.h"
#include "shared/windows/main_window.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "shared/wordtools/szotar_kereses.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QToolTip>

namespace szótár {

namespace {

// The captions that open a menu are followed by blanks that widen it.
const QString kSzélesítés(10, QLatin1Char(' '));

QFont betű(const QString& név, double pont, bool félkövér)
{
    QFont f(név);
    f.setPointSizeF(pont);
    f.setBold(félkövér);
    return f;
}

double alsó_él(const QWidget& vezérlő)
{
    const windows::Twips hely = windows::placeOf(&vezérlő);
    return hely.top + hely.height;
}

} // namespace

zivera::zivera()
    : menüsor(this), mnu_fájl(QStringLiteral("&Fájl"), this),
      mnu_feladatok(QStringLiteral("Fel&adatok"), this), mnu_info(QStringLiteral("&Info"), this),
      ügyfélterület(this), cmd_kisablak(&ügyfélterület), Label4(&ügyfélterület), Label1(&ügyfélterület),
      Label3(&ügyfélterület), Label2(&ügyfélterület), angolszó(&ügyfélterület), szólist(&ügyfélterület),
      magyarlist(&ügyfélterület), Ok(&ügyfélterület), hozzáad(&ügyfélterület), sztöröl(&ügyfélterület),
      kilép(&ügyfélterület), szószedet(&ügyfélterület), szóangtext(&ügyfélterület),
      szómagytext(&ügyfélterület), módosít(&ügyfélterület), megoldlist(this), szómagylist(this)
{
    // The dictionary's windows have no minimise or maximise button, and the
    // desktop is told so; one that the desktop minimises all the same comes
    // back.
    windows::keepWindowsWithinReach();
    setObjectName(kNév);
    setWindowTitle(kNévtelenCím);
    windows::setBackColor(this, kHáttérszín);
    setFont(betű(QStringLiteral("Times New Roman"), 9.75, true));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 7530 - keret.width(), 7545 - keret.height(),
                         windows::BorderStyle::fixedDialog);
    megoldlist.hide();
    szómagylist.hide();
    programvége = [] {
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    };
    vezérlők_elhelyezése();
    menük_felépítése();
    // The menus keep the desktop's font, not the window's.
    menüsor.setFont(QApplication::font());

    // Start-up.
    szótármappa = adatgyökér() + QStringLiteral("angol");
    referenciaablak_előkészítése();
    ablak_színezés(*this);
    szószedet_változott = 0;
    fájlistolvas();
    mentbeállít();
    const QSizeF képernyő = windows::screenTwips();
    windows::moveWindow(this, képernyő.width() / 2 - windows::outerWidth(this) / 2,
                        képernyő.height() / 2 - windows::outerHeight(this) / 2);
    magasságbeállít();
    Module_hasznos::ablak_méretezés(*this, 0.85);
    ablak_formázás(*this);
    // The web window opened from it must be able to come in front of it.
    windows::showAsMainWindow(*this);
    // The window starts small, ending under the button row.
    kliensmagasság(alsó_él(Ok) + 120);
}

void zivera::vezérlők_elhelyezése()
{
    const std::array<QString, 2> nyelvek{QStringLiteral("Angolról magyarra"),
                                        QStringLiteral("Magyarról angolra")};
    for (int i = 0; i < 2; ++i) {
        QRadioButton& gomb = nyelv[std::size_t(i)];
        gomb.setParent(&ügyfélterület);
        gomb.setText(nyelvek[std::size_t(i)]);
        gomb.setFont(betű(QStringLiteral("Times New Roman"), 14.25, true));
        windows::place(&gomb, i == 0 ? 120 : 3120, 240, 2895, 420);
        gomb.setChecked(i == 0);
        connect(&gomb, &QRadioButton::toggled, this, [this, i](bool be) {
            if (be)
                nyelv_Click(i);
        });
    }

    windows::place(&cmd_kisablak, 6090, 240, 1335, 420);
    cmd_kisablak.setText(QStringLiteral("Kisablak"));
    cmd_kisablak.setFont(betű(QStringLiteral("Times New Roman"), 8.25, true));
    cmd_kisablak.setAutoDefault(false);
    connect(&cmd_kisablak, &QPushButton::clicked, this, &zivera::cmd_kisablak_Click);

    windows::place(&Label4, 5040, 0, 2415, 240);
    Label4.setText(honlapcím());
    Label4.setAlignment(Qt::AlignCenter);
    QFont link = betű(QStringLiteral("MS Sans Serif"), 8.25, false);
    link.setUnderline(true);
    Label4.setFont(link);
    QPalette kék = Label4.palette();
    kék.setColor(QPalette::WindowText, QColor(0, 0, 192));
    Label4.setPalette(kék);
    Label4.setCursor(Qt::PointingHandCursor);
    kattintásra(Label4, &webablak_megnyitás);

    // The labels end where the boxes under them begin.
    windows::place(&Label1, 120, 720, 1095, 240);
    Label1.setText(QStringLiteral("&Angolul:"));
    Label1.setBuddy(&angolszó);
    windows::place(&Label3, 1320, 720, 1935, 240);
    windows::place(&Label2, 3480, 720, 1455, 240);
    Label2.setText(QStringLiteral("Magyarul:"));

    windows::place(&angolszó, 120, 960, 3135, 330);
    connect(&angolszó, &QLineEdit::textChanged, this, &zivera::angolszó_Change);
    windows::place(&szólist, 120, 1320, 3135, 1635);
    connect(&szólist, &QListWidget::currentRowChanged, this, &zivera::szólist_Click);
    // A one-letter prefix lists thousands of headwords: rows of one line
    // each need not be measured one by one before the first paint.
    szólist.setUniformItemSizes(true);
    keresés_időzítő_.setSingleShot(true);
    keresés_időzítő_.setInterval(0);
    connect(&keresés_időzítő_, &QTimer::timeout, this, [this] {
        if (!keresés_folytatása() && keresés_vége)
            keresés_vége();
    });
    windows::place(&magyarlist, 3360, 960, 4095, 2010);
    oszlopos_lista(magyarlist, 2);
    connect(&magyarlist, &QListWidget::currentRowChanged, this, &zivera::magyarlist_Click);

    const struct {
        QPushButton* gomb;
        const char* felirat;
        double bal;
    } gombok[] = {{&Ok, "Ok", 240},
                  {&hozzáad, "Szószedethez ad", 2040},
                  {&sztöröl, "Szószedetből töröl", 3840},
                  {&kilép, "Kilép", 5640}};
    for (const auto& g : gombok) {
        windows::place(g.gomb, g.bal, 3120, 1695, 615);
        g.gomb->setText(QString::fromUtf8(g.felirat));
        g.gomb->setEnabled(g.gomb == &kilép);
        g.gomb->setAutoDefault(false);
    }
    Ok.setDefault(true);
    connect(&Ok, &QPushButton::clicked, this, &zivera::Ok_Click);
    connect(&hozzáad, &QPushButton::clicked, this, &zivera::hozzáad_Click);
    connect(&sztöröl, &QPushButton::clicked, this, &zivera::sztöröl_Click);
    connect(&kilép, &QPushButton::clicked, this, &zivera::kilép_Click);
    connect(&magyarlist, &QListWidget::itemDoubleClicked, this, &zivera::magyarlist_DblClick);
    // Focus decides which button Enter presses, and whether a pair can be
    // removed.
    for (QWidget* w : {static_cast<QWidget*>(&szóangtext), static_cast<QWidget*>(&szómagytext),
                       static_cast<QWidget*>(&magyarlist), static_cast<QWidget*>(&szószedet)})
        w->installEventFilter(this);

    windows::place(&szószedet, 120, 3840, 7335, 1620);
    oszlopos_lista(szószedet, 5);
    connect(&szószedet, &QListWidget::currentRowChanged, this, &zivera::szószedet_Click);
    for (auto [doboz, bal] : {std::pair{&szóangtext, 120.0}, std::pair{&szómagytext, 3840.0}}) {
        windows::place(doboz, bal, 5520, 3615, 975);
        doboz->setFont(betű(QStringLiteral("Times New Roman"), 17.25, true));
    }
    windows::place(&módosít, 2400, 6600, 2655, 615);
    módosít.setText(QStringLiteral("Módosít"));
    módosít.setEnabled(false);
    módosít.setAutoDefault(false);
    connect(&módosít, &QPushButton::clicked, this, &zivera::módosít_Click);
    connect(&szóangtext, &QPlainTextEdit::textChanged, this, &zivera::szerkesztés_Change);
    connect(&szómagytext, &QPlainTextEdit::textChanged, this, &zivera::szerkesztés_Change);

    // The keys go first to the search box: the window is there to type a
    // word into, and the toolkit gives a window shown the first control of
    // its tab order. Built in the order of their members, the controls
    // would start at "Kisablak", where a word typed at once is lost and a
    // Space turns the program into its mini window. The rest follow in
    // reading order, the top row last.
    const std::array<QWidget*, 14> sorrend{&angolszó,   &szólist,     &magyarlist,  &Ok,      &hozzáad,
                                           &sztöröl,    &kilép,       &szószedet,   &szóangtext,
                                           &szómagytext, &módosít,    &nyelv[0],    &nyelv[1], &cmd_kisablak};
    for (std::size_t i = 1; i < sorrend.size(); ++i)
        QWidget::setTabOrder(sorrend[i - 1], sorrend[i]);
}

void zivera::menük_felépítése()
{
    // Items whose commands come with later versions stay greyed until then.
    auto pont = [](QMenu& menü, const QString& felirat, const QKeySequence& gyorsbillentyű = {}) {
        QAction* a = menü.addAction(felirat);
        a->setShortcut(gyorsbillentyű);
        a->setEnabled(false);
        return a;
    };
    auto parancs = [this, &pont](QMenu& menü, const QString& felirat, auto kezelő,
                                 const QKeySequence& gyorsbillentyű = {}) {
        QAction* a = pont(menü, felirat, gyorsbillentyű);
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this, kezelő] { (this->*kezelő)(); });
        return a;
    };
    mnufájlúj = parancs(mnu_fájl, QStringLiteral("&Új"), &zivera::mnufájlúj_Click);
    mnufájlmegnyit = parancs(mnu_fájl, QStringLiteral("Meg&nyit...") + kSzélesítés,
                             &zivera::mnufájlmegnyit_Click, QKeySequence("Ctrl+O"));
    mnufájlhozzáfűz = parancs(mnu_fájl, QStringLiteral("Szószedetet &hozzáfűz"),
                              &zivera::mnufájlhozzáfűz_Click, QKeySequence("Ctrl+H"));
    mnu_fájl.addSeparator();
    mnufájlment = parancs(mnu_fájl, QStringLiteral("&Ment"), &zivera::mnufájlment_Click, QKeySequence("Ctrl+S"));
    mnufájlmentmásként = parancs(mnu_fájl, QStringLiteral("Ment másként..."), &zivera::mnufájlmentmásként_Click);
    mnu_fájl.addSeparator();
    mnufájlnyomtatás = parancs(mnu_fájl, QStringLiteral("Nyomtatás..."), &zivera::mnufájlnyomtatás_Click,
                               QKeySequence("Ctrl+P"));
    mnu_fájl.addSeparator();
    for (int k = 0; k < 4; ++k) {
        QAction* a = pont(mnu_fájl, QStringLiteral("&%1: ").arg(k + 1));
        a->setEnabled(true);
        a->setVisible(false);
        connect(a, &QAction::triggered, this, [this, k] { mnufájlfájl_Click(k + 1); });
        mnufájlfájl[std::size_t(k)] = a;
    }
    menüsor.addMenu(&mnu_fájl);

    mnu_tanulás = parancs(mnu_feladatok, QStringLiteral("&Tanulás") + kSzélesítés, &zivera::mnu_tanulás_Click,
                          QKeySequence("Ctrl+T"));
    mnu_kikérdezés = parancs(mnu_feladatok, QStringLiteral("&Kikérdezés"), &zivera::mnu_kikérdezés_Click,
                             QKeySequence("Ctrl+K"));
    mnu_választás = parancs(mnu_feladatok, QStringLiteral("&Választás"), &zivera::mnu_választás_Click,
                            QKeySequence("Ctrl+V"));
    mnu_kirakó = parancs(mnu_feladatok, QStringLiteral("&Kirakó"), &zivera::mnu_kirakó_Click, QKeySequence("Ctrl+R"));
    mnu_memória = parancs(mnu_feladatok, QStringLiteral("&Memória"), &zivera::mnu_memória_Click, QKeySequence("Ctrl+M"));
    menüsor.addMenu(&mnu_feladatok);

    mnu_névjegy = pont(mnu_info, QStringLiteral("&Névjegy") + kSzélesítés, QKeySequence("Ctrl+F1"));
    mnu_honlap = pont(mnu_info, honlapcím(), QKeySequence("Shift+F2"));
    mnu_névjegy->setEnabled(true);
    connect(mnu_névjegy, &QAction::triggered, this, [this] { frmAbout(this).exec(); });
    mnu_honlap->setEnabled(true);
    connect(mnu_honlap, &QAction::triggered, this, &webablak_megnyitás);
    menüsor.addMenu(&mnu_info);
}

void zivera::menü_igazítás() { windows::placeMenuBar(this, menüsor, ügyfélterület); }

void zivera::kliensmagasság(double twips)
{
    windows::setClientSize(this, windows::scaleWidth(this), twips);
    menü_igazítás();
}

QString zivera::szótárfájl() const
{
    return szótármappa + (nyelv[1].isChecked() ? QStringLiteral("\\ma.txt") : QStringLiteral("\\am.txt"));
}

void zivera::hibaüzenet(const QString& szöveg)
{
    QMessageBox doboz(QMessageBox::NoIcon, kReferenciacím, szöveg, QMessageBox::Ok, this);
    doboz.exec();
}

void zivera::Ok_Click()
{
    const QString T = angolszó.text();
    // Nothing typed, nothing to look up: the last results stay on screen.
    if (T.isEmpty())
        return;
    keresés_leállítása();
    keresés_fut = true;
    megoldlist.clear();
    szólist.clear();
    magyarlist.clear();
    hozzáad.setEnabled(false);

    keresés_fájlja_ = szótárfájl();
    keresés_ = std::make_unique<Keresés>(T, keresés_fájlja_);
    // A look-up never interleaves with another: the next keystroke starts
    // afresh and drops the rest of this one, so the lists are always the
    // last text's.
    keresés_folytatása();
}

void zivera::keresés_leállítása()
{
    keresés_időzítő_.stop();
    keresés_.reset();
    keresés_fut = false;
}

bool zivera::keresés_folytatása()
{
    if (!keresés_)
        return false;
    // The first part fills far more than the list shows, and all a prefix
    // of two or three letters usually finds; each part takes a few
    // milliseconds.
    const qsizetype adag = szólist.count() == 0 ? 1000 : 2000;
    const bool van_még = keresés_->tovább(adag);
    const Találatok& t = keresés_->találatok();
    const qsizetype eddig = szólist.count();
    megoldlist.addItems(t.fordításlisták.mid(eddig));
    szólist.addItems(t.címszavak.mid(eddig));
    Label3.setText(QStringLiteral(" %1 találat").arg(t.címszavak.size()));
    if (van_még) {
        keresés_időzítő_.start();
        return true;
    }
    if (t.kiválasztott >= 0)
        szólist.setCurrentRow(t.kiválasztott);
    const bool olvasható = t.olvasható;
    const QString fájl = keresés_fájlja_;
    keresés_leállítása();

    // Said once: the look-up runs at every keystroke.
    if (!olvasható && !jelzett_fájlok_.contains(fájl)) {
        jelzett_fájlok_.insert(fájl);
        hibaüzenet(QStringLiteral("A szótárfájl nem olvasható, ezért a szótár nem talál semmit:\n%1")
                   .arg(paths::local(fájl)));
    }
    return false;
}

void zivera::angolszó_Change()
{
    if (angolszó.text().isEmpty()) {
        Ok.setEnabled(false);
        return;
    }
    Ok.setEnabled(true);
    Ok_Click();
}

void zivera::szólist_Click()
{
    const int index = szólist.currentRow();
    magyarlist.clear();
    hozzáad.setEnabled(false);
    if (index < 0 || index >= megoldlist.count())
        return;
    // The same cut at every "÷" serves both directions.
    magyarlist.addItems(szótár_keresés::angol_szavak(megoldlist.item(index)->text()));
    if (magyarlist.count() > 0)
        magyarlist.setCurrentRow(0);
}

void zivera::magyarlist_Click()
{
    if (magyarlist.currentRow() >= 0)
        hozzáad.setEnabled(true);
}

void zivera::nyelv_Click(int index)
{
    keresés_leállítása();
    megoldlist.clear();
    szólist.clear();
    magyarlist.clear();
    hozzáad.setEnabled(false);
    Label1.setText(index == 1 ? QStringLiteral("&Magyarul:") : QStringLiteral("&Angolul:"));
    Label2.setText(index == 1 ? QStringLiteral("Angolul:") : QStringLiteral("Magyarul:"));
    angolszó.clear();
    angolszó.setFocus();
}

void zivera::szószedet_Click()
{
    const int index = szószedet.currentRow();
    if (index < 0 || index >= szószedet_.darab())
        return;
    szóangtext.setPlainText(szószedet_.pár(index).angol);
    szómagytext.setPlainText(szószedet_.pár(index).magyar);
}

void zivera::listák_frissítése(std::optional<int> kijelölés)
{
    szószedet.clear();
    szómagylist.clear();
    for (const Szószedet::Pár& p : szószedet_.párok()) {
        szószedet.addItem(p.angol);
        szómagylist.addItem(p.magyar);
    }
    if (kijelölés && *kijelölés < szószedet.count()) {
        szószedet.setCurrentRow(*kijelölés);
        // Also when the row was already current: the edit boxes show the
        // pair as it is now.
        szószedet_Click();
    }
}

void zivera::hozzáad_Click()
{
    sípol();
    const QListWidgetItem* címszó = szólist.currentItem();
    const QListWidgetItem* fordítás = magyarlist.currentItem();
    if (!címszó || !fordítás)
        return;
    const bool angolról = !nyelv[1].isChecked();
    const QString E = angolról ? címszó->text() : fordítás->text();
    const QString M = angolról ? fordítás->text() : címszó->text();
    listák_frissítése(szószedet_.hozzáad(E, M));
    szószedet_változott = 1;
    mentbeállít();
    magasságbeállít();
}

void zivera::magyarlist_DblClick() { hozzáad_Click(); }

void zivera::szerkesztés_Change()
{
    // A ":" would split the English side elsewhere when the file is read
    // back, and a line break would start a new pair: neither stays.
    const auto tisztít = [](QPlainTextEdit& doboz, bool kettőspont) {
        const QString szöveg = doboz.toPlainText();
        QString tiszta = szöveg;
        tiszta.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
        if (kettőspont)
            tiszta.remove(QLatin1Char(':'));
        if (tiszta == szöveg)
            return;
        sípol();
        doboz.setPlainText(tiszta);
        doboz.moveCursor(QTextCursor::End);
    };
    tisztít(szóangtext, true);
    tisztít(szómagytext, false);
    const int index = szószedet.currentRow();
    const Szószedet::Pár* kijelölt = index >= 0 && index < szószedet_.darab() ? &szószedet_.pár(index) : nullptr;
    const QString angol = szóangtext.toPlainText();
    const QString magyar = szómagytext.toPlainText();
    módosít.setEnabled(Szószedet::módosítható(angol, magyar, kijelölt));
    // A side too long for a pair greys the button out: the button and the
    // box that holds it say why.
    módosít.setToolTip(Szószedet::túl_hosszú(angol, magyar));
    szóangtext.setToolTip(Szószedet::túl_hosszú(angol, {}));
    szómagytext.setToolTip(Szószedet::túl_hosszú({}, magyar));
}

void zivera::módosít_Click()
{
    const int index = szószedet.currentRow();
    if (index < 0 || index >= szószedet_.darab())
        return;
    szószedet_.módosít(index, {szóangtext.toPlainText(), szómagytext.toPlainText()});
    szószedet.item(index)->setText(szószedet_.pár(index).angol);
    szómagylist.item(index)->setText(szószedet_.pár(index).magyar);
    szószedet_változott = 1;
    szerkesztés_Change();
}

void zivera::sztöröl_Click()
{
    const int index = szószedet.currentRow();
    const std::optional<int> következő = szószedet_.töröl(index);
    listák_frissítése(következő);
    if (!következő) {
        szóangtext.clear();
        szómagytext.clear();
    }
    szószedet.setFocus();
    szószedet_változott = szószedet_.üres() && szószedetfájlnév.isEmpty() ? 0 : 1;
    mentbeállít();
    magasságbeállít();
}

bool zivera::eventFilter(QObject* watched, QEvent* event)
{
    const bool szerkesztő = watched == &szóangtext || watched == &szómagytext;
    const auto alapgomb = [this](QPushButton& gomb) {
        for (QPushButton* g : {&Ok, &hozzáad, &módosít})
            g->setDefault(g == &gomb);
    };
    switch (event->type()) {
    case QEvent::FocusIn:
        if (szerkesztő)
            alapgomb(módosít);
        else if (watched == &magyarlist)
            alapgomb(hozzáad);
        // An empty glossary has nothing to remove.
        else if (watched == &szószedet)
            sztöröl.setEnabled(szószedet.count() > 0);
        break;
    case QEvent::FocusOut:
        if (szerkesztő || watched == &magyarlist)
            alapgomb(Ok);
        // The button stays for the click that took the focus to it.
        else if (watched == &szószedet && QApplication::focusWidget() != &sztöröl)
            sztöröl.setEnabled(false);
        break;
    case QEvent::KeyPress:
        if (szerkesztő) {
            const auto* billentyű = static_cast<QKeyEvent*>(event);
            // Enter presses "Módosít" instead of breaking the line.
            if (billentyű->key() == Qt::Key_Return || billentyű->key() == Qt::Key_Enter) {
                if (módosít.isEnabled()) {
                    módosít.click();
                } else if (!módosít.toolTip().isEmpty()) {
                    // Refused for a side's length: said at once, not only
                    // to a pointer resting on the button.
                    auto* doboz = static_cast<QPlainTextEdit*>(watched);
                    sípol();
                    QToolTip::showText(doboz->mapToGlobal(QPoint(0, doboz->height())), módosít.toolTip(), doboz);
                }
                return true;
            }
            if (watched == &szóangtext && billentyű->text() == QStringLiteral(":")) {
                sípol();
                return true;
            }
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void zivera::mentbeállít()
{
    const bool párok = !szószedet_.üres();
    mnufájlment->setEnabled(párok);
    mnufájlmentmásként->setEnabled(párok);
    mnufájlnyomtatás->setEnabled(párok);
    mnu_feladatok.setEnabled(párok);
}

void zivera::magasságbeállít()
{
    mnu_fájl.menuAction()->setVisible(true);
    mnu_feladatok.menuAction()->setVisible(true);
    mnu_névjegy->setVisible(true);
    // The window ends 120 twips under the lowest control of the half it
    // shows. The designed height adds 850 twips to the outer height, which
    // there counts the caption and the menu bar; ours lie outside the
    // measured frame, so the margin alone remains.
    if (szószedet.count() > 0) {
        kliensmagasság(alsó_él(módosít) + 120);
        if (szószedet.currentRow() < 0)
            szószedet.setCurrentRow(0);
    } else {
        kliensmagasság(alsó_él(Ok) + 120);
    }
}

template <class Játék>
void zivera::játék_megjelenítése(const std::function<void(Játék&)>& előkészítés)
{
    Játék& játék = [this]() -> Játék& {
        // Flash cards get the pairs into their lists; the others read them.
        if constexpr (std::is_constructible_v<Játék, const Szószedet&>)
            return windows::window<Játék>(std::as_const(szószedet_));
        else
            return windows::window<Játék>();
    }();
    if (előkészítés)
        előkészítés(játék);
    // The game stands in for the dictionary while it is played: the
    // program's window, listed and focused as the dictionary is.
    hide();
    windows::runAsMainWindow(játék);
    show();
    windows::unload<Játék>();
}

void zivera::mnu_tanulás_Click()
{
    játék_megjelenítése<tanulás>([this](tanulás& t) {
        t.tanlist1.clear();
        t.tanlist2.clear();
        for (const Szószedet::Pár& p : szószedet_.párok()) {
            t.tanlist1.addItem(p.angol);
            t.tanlist2.addItem(p.magyar);
        }
    });
}

void zivera::mnu_kikérdezés_Click() { játék_megjelenítése<kikérdező>(); }

void zivera::mnu_választás_Click()
{
    if (szószedet_.darab() > 1) {
        játék_megjelenítése<választás>();
        return;
    }
    üzenetbeállítás(3000, {QStringLiteral("Ehhez a játékhoz "), QStringLiteral("legalább két szót"),
                           QStringLiteral("kell felvenni"), QStringLiteral("a szószedetbe!")});
}

void zivera::mnu_kirakó_Click() { játék_megjelenítése<frm_kirakó>(); }

void zivera::mnu_memória_Click() { játék_megjelenítése<frm_memory>(); }

QString zivera::szószedet_parancssor(const QStringList& argumentumok)
{
    return argumentumok.join(QLatin1Char(' '));
}

void zivera::parancssor_feldolgozás(const QString& parancssor)
{
    if (parancssor.isEmpty())
        return;
    // The path is taken whole: cutting off a first and last character to
    // lose the quotes would turn an unquoted path into another one.
    const QFileInfo fájl(paths::local(parancssor));
    if (!fájl.isFile() || !fájl.isReadable()) {
        hibaüzenet(QStringLiteral("Sikertelen fájlmegnyitás!"));
        return;
    }
    szószedetfájlnév = fájl.isAbsolute() ? parancssor : fájl.absoluteFilePath();
    if (!fájlmegnyit())
        szószedetfájlnév.clear();
}

void zivera::closeEvent(QCloseEvent* event)
{
    if (!kilépés_folyik_) {
        kilép_Click();
        if (kilépés_megszakítva) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

void zivera::reject() { cmd_kisablak.click(); }

} // namespace szótár
