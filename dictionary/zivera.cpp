#include "dictionary/zivera.h"

#include "dictionary/frm_sugo.h"
#include "dictionary/frmabout.h"
#include "dictionary/global.h"
#include "dictionary/szotarkereses.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "shared/core/adatgyoker.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/wordtools/szotar_kereses.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMessageBox>

namespace szótár {

namespace {

const QString kSzószedetCím = QStringLiteral("Lomirka Angol-Magyar szótár - %1 szószedet");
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

// A list whose items run down a column and then into the next.
void oszlopos(QListWidget& lista)
{
    lista.setFlow(QListView::TopToBottom);
    lista.setWrapping(true);
    lista.setResizeMode(QListView::Adjust);
    lista.setUniformItemSizes(true);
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
    mentbeállít();
    const QSizeF képernyő = windows::screenTwips();
    windows::moveWindow(this, képernyő.width() / 2 - windows::outerWidth(this) / 2,
                        képernyő.height() / 2 - windows::outerHeight(this) / 2);
    magasságbeállít();
    Module_hasznos::ablak_méretezés(*this, 0.85);
    ablak_formázás(*this);
    // The window starts small, ending under the button row.
    kliensmagasság(alsó_él(Ok) + 120);
    oszlopok_igazítása();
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
    // The mini window comes with a later version; until then the button
    // stays, greyed.
    cmd_kisablak.setEnabled(false);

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
    kattintásra(Label4, &frm_súgó::megnyitás);

    windows::place(&Label1, 120, 720, 1095, 255);
    Label1.setText(QStringLiteral("&Angolul:"));
    Label1.setBuddy(&angolszó);
    windows::place(&Label3, 1320, 720, 1935, 255);
    windows::place(&Label2, 3480, 720, 1455, 255);
    Label2.setText(QStringLiteral("Magyarul:"));

    windows::place(&angolszó, 120, 960, 3135, 330);
    connect(&angolszó, &QLineEdit::textChanged, this, &zivera::angolszó_Change);
    windows::place(&szólist, 120, 1320, 3135, 1635);
    connect(&szólist, &QListWidget::currentRowChanged, this, &zivera::szólist_Click);
    windows::place(&magyarlist, 3360, 960, 4095, 2010);
    oszlopos(magyarlist);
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
    connect(&kilép, &QPushButton::clicked, this, &zivera::kilép_Click);

    windows::place(&szószedet, 120, 3840, 7335, 1620);
    oszlopos(szószedet);
    connect(&szószedet, &QListWidget::currentRowChanged, this, &zivera::szószedet_Click);
    for (auto [doboz, bal] : {std::pair{&szóangtext, 120.0}, std::pair{&szómagytext, 3840.0}}) {
        windows::place(doboz, bal, 5520, 3615, 975);
        doboz->setFont(betű(QStringLiteral("Times New Roman"), 17.25, true));
    }
    windows::place(&módosít, 2400, 6600, 2655, 615);
    módosít.setText(QStringLiteral("Módosít"));
    módosít.setEnabled(false);
    módosít.setAutoDefault(false);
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
    mnufájlúj = pont(mnu_fájl, QStringLiteral("&Új"));
    mnufájlmegnyit = pont(mnu_fájl, QStringLiteral("Meg&nyit...") + kSzélesítés, QKeySequence("Ctrl+O"));
    mnufájlhozzáfűz = pont(mnu_fájl, QStringLiteral("Szószedetet &hozzáfűz"), QKeySequence("Ctrl+H"));
    mnu_fájl.addSeparator();
    mnufájlment = pont(mnu_fájl, QStringLiteral("&Ment"), QKeySequence("Ctrl+S"));
    mnufájlmentmásként = pont(mnu_fájl, QStringLiteral("Ment másként..."));
    mnu_fájl.addSeparator();
    mnufájlnyomtatás = pont(mnu_fájl, QStringLiteral("Nyomtatás..."), QKeySequence("Ctrl+P"));
    mnu_fájl.addSeparator();
    for (int k = 0; k < 4; ++k) {
        mnufájlfájl[std::size_t(k)] = pont(mnu_fájl, QStringLiteral("&%1: ").arg(k + 1));
        mnufájlfájl[std::size_t(k)]->setVisible(false);
    }
    menüsor.addMenu(&mnu_fájl);

    mnu_tanulás = pont(mnu_feladatok, QStringLiteral("&Tanulás") + kSzélesítés, QKeySequence("Ctrl+T"));
    mnu_kikérdezés = pont(mnu_feladatok, QStringLiteral("&Kikérdezés"), QKeySequence("Ctrl+K"));
    mnu_választás = pont(mnu_feladatok, QStringLiteral("&Választás"), QKeySequence("Ctrl+V"));
    mnu_kirakó = pont(mnu_feladatok, QStringLiteral("&Kirakó"), QKeySequence("Ctrl+R"));
    mnu_memória = pont(mnu_feladatok, QStringLiteral("&Memória"), QKeySequence("Ctrl+M"));
    menüsor.addMenu(&mnu_feladatok);

    mnu_névjegy = pont(mnu_info, QStringLiteral("&Névjegy") + kSzélesítés, QKeySequence("Ctrl+F1"));
    mnu_honlap = pont(mnu_info, honlapcím(), QKeySequence("Shift+F2"));
    mnu_névjegy->setEnabled(true);
    connect(mnu_névjegy, &QAction::triggered, this, [this] { frmAbout(this).exec(); });
    mnu_honlap->setEnabled(true);
    connect(mnu_honlap, &QAction::triggered, this, &frm_súgó::megnyitás);
    menüsor.addMenu(&mnu_info);
}

void zivera::menü_igazítás() { windows::placeMenuBar(this, menüsor, ügyfélterület); }

void zivera::kliensmagasság(double twips)
{
    windows::setClientSize(this, windows::scaleWidth(this), twips);
    menü_igazítás();
}

void zivera::oszlopok_igazítása()
{
    for (auto [lista, oszlopok] : {std::pair{&magyarlist, 2}, std::pair{&szószedet, 5}}) {
        const int sor = lista->fontMetrics().height() + 2;
        lista->setGridSize(QSize(std::max(1, lista->viewport()->width() / oszlopok), sor));
    }
}

QString zivera::szótárfájl() const
{
    return szótármappa + (nyelv[1].isChecked() ? QStringLiteral("\\ma.txt") : QStringLiteral("\\am.txt"));
}

void zivera::üzenet(const QString& szöveg)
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
    keresés_fut = true;
    megoldlist.clear();
    szólist.clear();
    magyarlist.clear();
    hozzáad.setEnabled(false);

    const QString fájl = szótárfájl();
    const Találatok t = keres(T, fájl);
    // The look-up runs to its end without letting events in between, so a
    // keystroke can never interleave two look-ups: the next one starts
    // when this one is done, and the lists are always the last text's.
    megoldlist.addItems(t.fordításlisták);
    szólist.addItems(t.címszavak);
    Label3.setText(QStringLiteral(" %1 találat").arg(t.címszavak.size()));
    if (t.kiválasztott >= 0)
        szólist.setCurrentRow(t.kiválasztott);
    keresés_fut = false;

    // Said once: the look-up runs at every keystroke.
    if (!t.olvasható && !jelzett_fájlok_.contains(fájl)) {
        jelzett_fájlok_.insert(fájl);
        üzenet(QStringLiteral("A szótárfájl nem olvasható, ezért a szótár nem talál semmit:\n%1")
                   .arg(paths::local(fájl)));
    }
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
    if (index < 0 || index >= szómagylist.count())
        return;
    szóangtext.setPlainText(szószedet.item(index)->text());
    szómagytext.setPlainText(szómagylist.item(index)->text());
}

void zivera::mentbeállít()
{
    // "&Ment", "Ment másként..." and "Nyomtatás..." follow the same rule
    // once their commands are there.
    mnu_feladatok.setEnabled(szószedet.count() > 0);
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
        üzenet(QStringLiteral("Sikertelen fájlmegnyitás!"));
        return;
    }
    szószedetfájlnév = fájl.isAbsolute() ? parancssor : fájl.absoluteFilePath();
    fájlmegnyit();
}

void zivera::fájlmegnyit()
{
    const std::optional<QStringList> sorok = textfile::readLines(szószedetfájlnév);
    if (!sorok) {
        üzenet(QStringLiteral("Sikertelen fájlmegnyitás!"));
        return;
    }
    for (const QString& sor : *sorok) {
        if (sor.isEmpty())
            continue;
        // The Hungarian side may hold colons, the English side none; a line
        // without one is all English side.
        const qsizetype kettőspont = sor.indexOf(QLatin1Char(':'));
        szószedet.addItem(kettőspont < 0 ? sor : sor.left(kettőspont));
        szómagylist.addItem(kettőspont < 0 ? QString() : sor.mid(kettőspont + 1));
    }
    szószedet_változott = 0;
    setWindowTitle(kSzószedetCím.arg(szószedetfájlnév));
    mentbeállít();
    magasságbeállít();
}

void zivera::szószedetmentés()
{
    // An unnamed glossary needs the name prompt of the file menu, which a
    // later version brings; until then its save counts as cancelled there,
    // so the exit stays open and nothing is lost.
    if (szószedetfájlnév.isEmpty()) {
        mentés_megszakítva = true;
        return;
    }
    QStringList sorok;
    for (int i = 0; i < szószedet.count(); ++i)
        sorok << szószedet.item(i)->text() + QLatin1Char(':')
                     + (i < szómagylist.count() ? szómagylist.item(i)->text() : QString());
    if (!textfile::writeLines(szószedetfájlnév, sorok)) {
        üzenet(QStringLiteral("A szószedet nem menthető:\n%1").arg(szószedetfájlnév));
        mentés_megszakítva = true;
        return;
    }
    szószedet_változott = 0;
    setWindowTitle(kSzószedetCím.arg(szószedetfájlnév));
}

void zivera::kilép_Click()
{
    kilépés_megszakítva = false;
    if (szószedet_változott == 1) {
        QMessageBox kérdés(QMessageBox::Question, QStringLiteral("Kilépés"),
                           QStringLiteral("Akarja menteni a változtatásokat?"),
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        const int válasz = kérdés.exec();
        // Cancel, Esc or the box closed otherwise: the program goes on.
        if (válasz != QMessageBox::Yes && válasz != QMessageBox::No) {
            kilépés_megszakítva = true;
            return;
        }
        if (válasz == QMessageBox::Yes) {
            mentés_megszakítva = false;
            szószedetmentés();
            if (mentés_megszakítva) {
                kilépés_megszakítva = true;
                return;
            }
        }
    }
    kilépés_folyik_ = true;
    programvége();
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

void zivera::reject()
{
    if (cmd_kisablak.isEnabled())
        cmd_kisablak.click();
}

} // namespace szótár
