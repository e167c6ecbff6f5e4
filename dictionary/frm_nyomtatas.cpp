/*
 * Lets the user pick a printer, a kind of print, the orientation and the font, shows the font in
 * two previews and prints the glossary. Loading keeps an order: the printers, then the fonts,
 * which every choice of a printer lists anew, then the stored choices, which are looked up in both
 * lists. Printing sets up a QPrinter for paper or for a PDF file, lays the pages out by that
 * printer's measures and stores the settings only once it has succeeded. The menu command of the
 * main window at the end builds the dialog, runs it modally and unloads it.
 */
#include "dictionary/frm_nyomtatas.h"

#include "dictionary/global.h"
#include "dictionary/zivera.h"
#include "platform/form.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPrinter>
#include <QPrinterInfo>

namespace szótár {

namespace {

// Stands for no stored name, so that a first start does not report a missing printer or font.
const QString kSemmi = QStringLiteral("semmi");

// A stored whole number within its range, else the default.
int tartományban(const QString& szöveg, int alsó, int felső, int alap)
{
    bool ok = false;
    const int n = szöveg.trimmed().toInt(&ok);
    // toInt() fails on empty text, on letters and on a number too large for an int. For a font
    // size from 8 to 50 with default 14, " 12 " gives 12, while "60" and "abc" give 14.
    return ok && n >= alsó && n <= felső ? n : alap;
}

// Reads a stored yes or no in several spellings, whatever the case; -1 is the number Visual Basic
// uses for True. Any other text, the empty one included, gives the default.
bool igaz(const QString& szöveg, bool alap)
{
    const QString s = szöveg.trimmed().toLower();
    if (s == QStringLiteral("true") || s == QStringLiteral("1") || s == QStringLiteral("-1"))
        return true;
    if (s == QStringLiteral("false") || s == QStringLiteral("0"))
        return false;
    return alap;
}

QStringList telepített_nyomtatók()
{
    QStringList nevek = nyomtatólista ? nyomtatólista() : QPrinterInfo::availablePrinterNames();
    // With no printer the PDF entry is the only one, so the list has at least one item and its
    // last index is valid.
    if (nevek.isEmpty())
        nevek << frm_nyomtatás::kPdfFájl;
    nevek.sort();
    return nevek;
}

} // namespace

frm_nyomtatás::frm_nyomtatás(const Szószedet& párok)
    : Label1(this), list_nyomtatók(this), Frame1(this), Frame_szószedetbeállítás(this),
      Label2(&Frame_szószedetbeállítás), Label_hasábszám(&Frame_szószedetbeállítás),
      UpDown_hasábszám(&Frame_szószedetbeállítás), Label4(&Frame_szószedetbeállítás),
      Label_betűméret(&Frame_szószedetbeállítás), UpDown_betűméret(&Frame_szószedetbeállítás),
      Check_félkövér(&Frame_szószedetbeállítás), Check_dőlt(&Frame_szószedetbeállítás),
      Label3(&Frame_szószedetbeállítás), list_betűtípus(&Frame_szószedetbeállítás), Frame2(this),
      cmd_nyomtat(this), cmd_mégsem(this), Label_hiány(this), párok_(párok)
{
    setObjectName(kNév);
    setWindowTitle(QStringLiteral("Szószedet nyomtatása"));
    // Taller than designed: the line that tells of a missing printer pushes
    // the previews down, and the buttons stand under them.
    windows::setupFixedDialogOutOfTaskbar(*this, 6450, 8550);
    windows::setBackColor(this, kHáttérszín);

    windows::place(&Label1, 120, 150, 1200, 255);
    Label1.setText(QStringLiteral("Nyomtató:"));
    windows::place(&list_nyomtatók, 1320, 120, 4950, 315);

    windows::place(&Frame1, 120, 540, 3000, 1680);
    Frame1.setTitle(QStringLiteral("A nyomtatás típusa"));
    const char* típusok[] = {"Szószedet", "Szópárok (egy lap egy szópár)", "Szókártyák"};
    for (int i = 0; i < 3; ++i) {
        QRadioButton& o = Option_nyomtatástípus[std::size_t(i)];
        // Array elements are built without a parent, so each gets its frame here. Radio buttons
        // with the same parent exclude one another, and the two frames keep the kind of print and
        // the orientation apart as separate choices.
        o.setParent(&Frame1);
        o.setText(QString::fromUtf8(típusok[i]));
        windows::place(&o, 120, 300 + i * 420, 2760, 315);
    }
    Option_nyomtatástípus[0].setChecked(true);

    windows::place(&Frame2, 3240, 540, 3030, 1680);
    Frame2.setTitle(QStringLiteral("Tájolás"));
    const char* tájolások[] = {"Álló", "Fekvő"};
    // The same sheet twice, 735 by 975 upright and 975 by 735 on its side.
    const windows::Twips lapok[] = {{360, 600, 735, 975}, {1680, 720, 975, 735}};
    for (int i = 0; i < 2; ++i) {
        QRadioButton& o = Option_tájolás[std::size_t(i)];
        o.setParent(&Frame2);
        o.setText(QString::fromUtf8(tájolások[i]));
        windows::place(&o, i == 0 ? 240 : 1680, 270, 1200, 285);
        windows::PictureBox& lap = Picture1[std::size_t(i)];
        lap.setParent(&Frame2);
        windows::place(&lap, lapok[i]);
        windows::setBackColor(&lap, Qt::white);
        // The pictures of the sheets can be clicked like the buttons above them; eventFilter()
        // turns the click into a choice.
        lap.installEventFilter(this);
    }
    Option_tájolás[0].setChecked(true);

    windows::place(&Frame_szószedetbeállítás, 120, 2340, 6150, 1680);
    Frame_szószedetbeállítás.setTitle(QStringLiteral("A szószedet nyomtatásának beállításai"));
    const struct {
        QLabel* felirat;
        const char* szöveg;
        QLabel* érték;
        QSpinBox* léptető;
        double fent;
    } léptetők[] = {{&Label2, "Hasábok száma:", &Label_hasábszám, &UpDown_hasábszám, 300},
                    {&Label4, "Betűméret:", &Label_betűméret, &UpDown_betűméret, 720}};
    for (const auto& l : léptetők) {
        windows::place(l.felirat, 120, l.fent + 30, 1500, 255);
        l.felirat->setText(QString::fromUtf8(l.szöveg));
        // The label ends at 1680 + 495 = 2175, where the arrows begin, so the two look like one
        // control.
        windows::place(l.érték, 1680, l.fent, 495, 315);
        l.érték->setFrameShape(QFrame::Box);
        l.érték->setAlignment(Qt::AlignCenter);
        windows::place(l.léptető, 2175, l.fent, 315, 315);
        l.léptető->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        // An up-down beside its value: the value reads in the label, and
        // the spin box's own field, too narrow for it, is not shown.
        if (auto* mező = l.léptető->findChild<QLineEdit*>())
            mező->hide();
    }
    // The range goes first, since a spin box forces a value into the range it has at that moment.
    UpDown_hasábszám.setRange(1, 3);
    UpDown_hasábszám.setValue(1);
    UpDown_betűméret.setRange(8, 50);
    UpDown_betűméret.setSingleStep(2);
    UpDown_betűméret.setValue(14);
    // Written by hand: the signal is not connected yet, and a stored size of 14 later changes
    // nothing and so sends no signal either.
    Label_betűméret.setText(QStringLiteral("14"));
    windows::place(&Check_félkövér, 3000, 300, 1500, 315);
    Check_félkövér.setText(QStringLiteral("Félkövér"));
    windows::place(&Check_dőlt, 3000, 720, 1500, 315);
    Check_dőlt.setText(QStringLiteral("Dőlt"));
    windows::place(&Label3, 120, 1170, 1500, 255);
    Label3.setText(QStringLiteral("Betűtípus:"));
    windows::place(&list_betűtípus, 1680, 1140, 4335, 315);

    windows::place(&Label_hiány, 120, 4080, 6150, 255);
    QPalette piros = Label_hiány.palette();
    piros.setColor(QPalette::WindowText, QColor(192, 0, 0));
    Label_hiány.setPalette(piros);

    const char* minták[] = {"Így néz ki majd az első szópár a nyomtatásban:",
                            "Így néznek majd ki az ékezetes betűk a nyomtatásban:"};
    for (int i = 0; i < 2; ++i) {
        QLabel& l = Label5[std::size_t(i)];
        l.setParent(this);
        l.setText(QString::fromUtf8(minták[i]));
        windows::place(&l, 300, 4380 + i * 1680, 5775, 255);
        windows::PictureBox& m = pic_minta[std::size_t(i)];
        m.setParent(this);
        // The second preview ends at 4650 + 1680 + 1335 = 7665, which is 120 above the buttons.
        windows::place(&m, 300, 4650 + i * 1680, 5775, 1335);
    }

    windows::place(&cmd_nyomtat, 840, 7785, 2055, 495);
    cmd_nyomtat.setText(QStringLiteral("&Nyomtat"));
    cmd_nyomtat.setDefault(true);
    windows::place(&cmd_mégsem, 3555, 7785, 2055, 495);
    cmd_mégsem.setText(QStringLiteral("Mégsem"));
    cmd_mégsem.setAutoDefault(false);

    // activated comes only from a choice made by the user. Code that sets the index must call
    // list_nyomtatók_Click() itself, as the two loading methods do.
    connect(&list_nyomtatók, &QComboBox::activated, this, [this] { list_nyomtatók_Click(); });
    // This signal, unlike the one above, also comes when code changes the selection, so a stored
    // font redraws the previews without a further call.
    connect(&list_betűtípus, &QComboBox::currentTextChanged, this, [this] { minta_rajzolás(); });
    connect(&Check_félkövér, &QCheckBox::toggled, this, [this] { minta_rajzolás(); });
    connect(&Check_dőlt, &QCheckBox::toggled, this, [this] { minta_rajzolás(); });
    connect(&UpDown_betűméret, &QSpinBox::valueChanged, this, [this](int érték) {
        érték_kiírása(Label_betűméret, érték);
        minta_rajzolás();
    });
    connect(&UpDown_hasábszám, &QSpinBox::valueChanged, this, [this](int érték) {
        érték_kiírása(Label_hasábszám, érték);
    });
    connect(&cmd_nyomtat, &QPushButton::clicked, this, &frm_nyomtatás::cmd_nyomtat_Click);
    connect(&cmd_mégsem, &QPushButton::clicked, this, &frm_nyomtatás::cmd_mégsem_Click);

    // Comes last, when the controls stand in place and the signals are connected: the stored
    // values reach the labels and previews through them.
    előkészítés();
}

// The value stands in a bordered box: fitted to the box, then kept inside
// its border.
void frm_nyomtatás::érték_kiírása(QLabel& címke, int érték)
{
    Module_hasznos::szöveg_illesztés(címke, QString::number(érték), szótárprofil());
    betű_a_helyhez(címke, címke.contentsRect().size(), címke.text());
}

void frm_nyomtatás::előkészítés()
{
    ablak_formázás(*this);
    // The column count starts at 1, and loading a stored 1 sends no change signal, so the label is
    // filled here.
    érték_kiírása(Label_hasábszám, UpDown_hasábszám.value());
    nyomtatók_betöltés();
    for (QPushButton* gomb : {&cmd_mégsem, &cmd_nyomtat}) {
        Module_hasznos::szöveg_illesztés(*gomb, QString(), szótárprofil());
        QFont f = gomb->font();
        // A 12 point caption becomes 9 points. The floor of 1 is there because Qt needs a size
        // above 0.
        f.setPointSizeF(std::max(1.0, f.pointSizeF() - 3));
        gomb->setFont(f);
    }
    for (QLabel* l : {&Label_hasábszám, &Label_betűméret})
        windows::setBackColor(l, kHáttérszín);
    // Must follow nyomtatók_betöltés(), as the stored names are searched for in the lists it
    // fills.
    nyomtatási_beállítások_betöltés();
}

void frm_nyomtatás::nyomtatók_betöltés()
{
    list_nyomtatók.clear();
    list_nyomtatók.addItems(telepített_nyomtatók());
    list_nyomtatók.setCurrentIndex(list_nyomtatók.count() - 1);
    // Setting the index from code does not send activated, so the fonts are loaded by this call.
    list_nyomtatók_Click();
}

void frm_nyomtatás::list_nyomtatók_Click() { betűtípusok_betöltés(); }

void frm_nyomtatás::betűtípusok_betöltés()
{
    // Printers on Linux have no fonts of their own: every family the
    // system has prints. The family's stand-in for "Times New Roman CE" is
    // no family of the database, so it is offered by that name.
    QStringList nevek = QFontDatabase::families();
    // substitute() returns the name it was given when no replacement is registered, so a different
    // name means that there is one.
    const bool standsIn = QFont::substitute(kTNRCE) != kTNRCE || !form::installedFamilyNamed(kTNRCE).isEmpty();
    if (standsIn && !nevek.contains(kTNRCE))
        nevek << kTNRCE;
    nevek.removeDuplicates();
    nevek.sort();
    // Emptying and filling the list would send a change for passing selections. They are held
    // back, and the previews are drawn once at the end.
    const QSignalBlocker csend(list_betűtípus);
    list_betűtípus.clear();
    list_betűtípus.addItems(nevek);
    // Listing the fonts anew drops the font chosen before, so a stored printer has to be set
    // before a stored font. If the name is not in the list, indexOf() gives -1 and nothing is
    // selected.
    list_betűtípus.setCurrentIndex(nevek.indexOf(kTNRCE));
    minta_rajzolás();
}

nyomtatás::Betű frm_nyomtatás::betű() const
{
    return {list_betűtípus.currentText(), UpDown_betűméret.value(), Check_félkövér.isChecked(),
            Check_dőlt.isChecked()};
}

void frm_nyomtatás::minta_rajzolás()
{
    // An empty glossary has no first pair to ask for; its preview stays blank.
    const QString első =
        párok_.üres() ? QString() : párok_.pár(0).angol + nyomtatás::kKötőjel + párok_.pár(0).magyar;
    const QString szövegek[] = {első, QStringLiteral("áéíóöőúüű ÁÉÍÓÖŐÚÜŰ")};
    const nyomtatás::Betű b = betű();
    QFont f(b.név);
    f.setPointSize(b.pont);
    f.setBold(b.félkövér);
    f.setItalic(b.dőlt);
    const QFontMetricsF m(f);
    // Font metrics come in pixels while the boxes are measured in twips. At 96 dots per inch a
    // pixel is 1440 / 96 = 15 twips, so a text 200 pixels wide takes 3000.
    const double twip = form::kTwipsPerInch / form::screenDotsPerInch();
    for (std::size_t i = 0; i < 2; ++i) {
        windows::PictureBox& doboz = pic_minta[i];
        doboz.Cls();
        doboz.Font = f;
        const double szél = m.horizontalAdvance(szövegek[i]) * twip;
        const double magas = m.height() * twip;
        // Centred on the middle of the box. A text wider than the box starts left of it, so both
        // of its ends are cut and its middle stays in view.
        doboz.print(doboz.scaleWidth() / 2 - szél / 2, doboz.scaleHeight() / 2 - magas / 2, szövegek[i]);
    }
}

void frm_nyomtatás::nyomtatási_beállítások_betöltés()
{
    // Collects what was stored but is not there now, for a single line in Label_hiány. The
    // selection made while loading the lists then stays in force.
    QStringList hiányzik;
    const QString nyomtató = beállítás_olvasás(*this, QStringLiteral("nyomtato"), kSemmi);
    if (nyomtató != kSemmi) {
        const int i = list_nyomtatók.findText(nyomtató, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0) {
            list_nyomtatók.setCurrentIndex(i);
            // Lists the fonts again and selects the default one, which is why the stored font is
            // read only after this.
            list_nyomtatók_Click();
        } else {
            hiányzik << QStringLiteral("a nyomtató (%1)").arg(nyomtató);
        }
    }
    const QString betűtípus = beállítás_olvasás(*this, QStringLiteral("betutip"), kSemmi);
    if (betűtípus != kSemmi) {
        const int i = list_betűtípus.findText(betűtípus, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0)
            list_betűtípus.setCurrentIndex(i);
        else
            hiányzik << QStringLiteral("a betűtípus (%1)").arg(betűtípus);
    }
    Check_dőlt.setChecked(tartományban(beállítás_olvasás(*this, QStringLiteral("dolt"), 0), 0, 1, 0) == 1);
    Check_félkövér.setChecked(tartományban(beállítás_olvasás(*this, QStringLiteral("felkover"), 0), 0, 1, 0) == 1);
    // A value out of range falls back to the default before the spin box could clamp it: a stored
    // 60 gives 14, not 50.
    UpDown_betűméret.setValue(tartományban(beállítás_olvasás(*this, QStringLiteral("betumeret"), 14), 8, 50, 14));
    UpDown_hasábszám.setValue(tartományban(beállítás_olvasás(*this, QStringLiteral("hasabszam"), 1), 1, 3, 1));
    const bool álló = igaz(beállítás_olvasás(*this, QStringLiteral("tajolas"), true), true);
    Option_tájolás[0].setChecked(álló);
    // Qt does not let the checked button of an exclusive group be unchecked, so for a sheet on its
    // side the line above changes nothing, and it is this one that moves the choice.
    Option_tájolás[1].setChecked(!álló);
    Label_hiány.setText(hiányzik.isEmpty() ? QString()
                                           : QStringLiteral("Nem található a legutóbb használt ")
                                                 + hiányzik.join(QStringLiteral(" és ")) + QLatin1Char('.'));
}

// The names and forms must match what the loading method reads: 0 or 1 for the two check boxes, a
// truth value for the orientation. The kind of print is not stored, so a new dialog starts with
// the first one.
void frm_nyomtatás::nyomtatási_beállítások_mentés()
{
    beállítások_mentése(*this, {{QStringLiteral("nyomtato"), list_nyomtatók.currentText()},
                                {QStringLiteral("betutip"), list_betűtípus.currentText()},
                                {QStringLiteral("dolt"), Check_dőlt.isChecked() ? 1 : 0},
                                {QStringLiteral("felkover"), Check_félkövér.isChecked() ? 1 : 0},
                                {QStringLiteral("betumeret"), UpDown_betűméret.value()},
                                {QStringLiteral("hasabszam"), UpDown_hasábszám.value()},
                                {QStringLiteral("tajolas"), Option_tájolás[0].isChecked()}});
}

// Turns "szavak.v2" into "szavak.v2.pdf" and leaves "Lista.PDF" as it is.
QString pdf_fájlnév(const QString& választott)
{
    // A dotted name ("2024.12.16") is no PDF name either: the dialog's own
    // default extension goes only after a name without a dot.
    if (választott.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return választott;
    return választott + QStringLiteral(".pdf");
}

// Points the printer at the chosen device or at a PDF file. False means that the user backed out;
// the caller then prints nothing, stores nothing and leaves the dialog open.
bool frm_nyomtatás::nyomtató_beállítása(QPrinter& nyomtató)
{
    if (list_nyomtatók.currentText() != kPdfFájl) {
        nyomtató.setPrinterName(list_nyomtatók.currentText());
        return true;
    }
    // pdf_fájlválasztó, when set, takes the place of the file dialog. Otherwise the lambda is run
    // on the spot, and a cancelled dialog gives no value, which is treated below like an empty
    // name.
    const std::optional<QString> fájl =
        pdf_fájlválasztó ? pdf_fájlválasztó()
                         : [this]() -> std::optional<QString> {
                               QFileDialog d(this, QStringLiteral("Nyomtatás fájlba"), QString(),
                                             QStringLiteral("PDF fájl (*.pdf)"));
                               d.setAcceptMode(QFileDialog::AcceptSave);
                               d.setFileMode(QFileDialog::AnyFile);
                               // The dialog then asks about overwriting the
                               // file the name with its extension names.
                               d.setDefaultSuffix(QStringLiteral("pdf"));
                               if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
                                   return std::nullopt;
                               return d.selectedFiles().constFirst();
                           }();
    if (!fájl || fájl->isEmpty())
        return false;
    const QString név = pdf_fájlnév(*fájl);
    // The file dialog asked about the name it was given; the extension
    // added after a dotted name makes another file, never replaced unasked.
    if (név != *fájl && QFileInfo::exists(név)) {
        QMessageBox doboz(QMessageBox::Question, QStringLiteral("Fájl felülírása"),
                          QStringLiteral("A ") + név + QStringLiteral(" fájl már létezik. Felülírja?"),
                          QMessageBox::Yes | QMessageBox::No, this);
        // Any answer but Yes, closing the box included, keeps the existing file.
        if (doboz.exec() != QMessageBox::Yes)
            return false;
    }
    nyomtató.setOutputFormat(QPrinter::PdfFormat);
    nyomtató.setOutputFileName(név);
    return true;
}

// Lays out the chosen kind of print for this printer, and changes the printer's orientation while
// doing so. It must run before the printing starts, which holds in cmd_nyomtat_Click(), where its
// result is an argument of kinyomtat().
nyomtatás::Nyomat frm_nyomtatás::nyomtatandó(QPrinter& nyomtató) const
{
    const nyomtatás::Betű b = betű();
    nyomtatás::NyomtatóMérő mérő(nyomtató);
    nyomtatás::Nyomat nyomat;
    if (Option_nyomtatástípus[0].isChecked()) {
        // Set before the printable area is read, because turning the page swaps its sides: A4 is
        // 210 by 297 mm upright and 297 by 210 on its side.
        nyomtató.setPageOrientation(Option_tájolás[0].isChecked() ? QPageLayout::Portrait : QPageLayout::Landscape);
        nyomat = nyomtatás::szószedet(párok_, szószedet_megjelenített_neve(), b, UpDown_hasábszám.value(),
                                      nyomtatás::nyomtatási_terület(nyomtató), mérő);
        // szószedet() gets the area but not the orientation, so the flag is added to its result
        // here.
        nyomat.fekvő = Option_tájolás[1].isChecked();
    } else {
        // Pairs and cards are printed on a sheet on its side whatever the orientation buttons say.
        nyomtató.setPageOrientation(QPageLayout::Landscape);
        const QSizeF terület = nyomtatás::nyomtatási_terület(nyomtató);
        nyomat = Option_nyomtatástípus[1].isChecked() ? nyomtatás::szópárok(párok_, b, terület, mérő)
                                                      : nyomtatás::szókártyák(párok_, b, terület, mérő);
    }
    return nyomat;
}

void frm_nyomtatás::cmd_nyomtat_Click()
{
    QPrinter nyomtató(QPrinter::HighResolution);
    if (!nyomtató_beállítása(nyomtató))
        return;
    // After a failure the dialog stays open with its choices, so another printer can be tried, and
    // the stored settings are left as they were.
    if (!nyomtatás::kinyomtat(nyomtató, nyomtatandó(nyomtató))) {
        QMessageBox doboz(QMessageBox::NoIcon, kReferenciacím,
                          QStringLiteral("A nyomtatás nem sikerült: a nyomtató nem érhető el."), QMessageBox::Ok,
                          this);
        doboz.exec();
        return;
    }
    nyomtatási_beállítások_mentés();
    accept();
}

void frm_nyomtatás::cmd_mégsem_Click() { done(QDialog::Rejected); }

// Letting go of a mouse button over a sheet picture selects its orientation; the pictures and
// buttons share their index. The event is passed on and not swallowed.
bool frm_nyomtatás::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        for (std::size_t i = 0; i < 2; ++i)
            if (watched == &Picture1[i])
                Option_tájolás[i].setChecked(true);
    }
    return QDialog::eventFilter(watched, event);
}

void zivera::mnufájlnyomtatás_Click()
{
    frm_nyomtatás& párbeszéd = windows::window<frm_nyomtatás>(szószedet_párok());
    párbeszéd.exec();
    // Unloaded after each use, so that the next opening builds the dialog anew and reads the
    // printers, the fonts and the stored settings again.
    windows::unload<frm_nyomtatás>();
}

} // namespace szótár
