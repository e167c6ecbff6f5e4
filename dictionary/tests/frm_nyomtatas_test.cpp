/*
 * Drives the glossary printing dialog through its controls and checks what it shows, what it
 * stores and what it prints. The fixture puts its own functions in place of two global hooks, the
 * printer list and the PDF file chooser, and both read members of the fixture. A test therefore
 * sets those members and any stored settings first, then builds the dialog, which takes its
 * starting values from them. Printing is started by calling the button's handler directly, and the
 * result is read back from the settings store or by counting the pages of the PDF file.
 */
#include "dictionary/frm_nyomtatas.h"
#include "dictionary/tests/zivera_fixture.h"
#include "dictionary/tests/pdf_lapok.h"
#include "platform/form.h"
#include "platform/settings_store.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

using szótár::frm_nyomtatás;

// The dialog over a glossary of three pairs, with the printers the test
// names and a PDF file it chooses.
class Nyomtatas : public Zivera {
protected:
    void SetUp() override
    {
        Zivera::SetUp();
        form::installFontSubstitutes();
        // Both hooks capture this and read the member when they are called, so a test may still
        // change nyomtatók or pdf after SetUp.
        szótár::nyomtatólista = [this] { return nyomtatók; };
        szótár::pdf_fájlválasztó = [this]() -> std::optional<QString> {
            ++választások;
            return pdf;
        };
        pdf = scratch() + "/szoszedet.pdf";
    }
    void TearDown() override
    {
        windows::unload<frm_nyomtatás>();
        // Runs the deletions that deleteLater has queued; no event loop returns between tests to
        // do it, and a dialog left over would live on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The hooks point into this fixture, which is destroyed after the test, so they must not
        // stay set.
        szótár::nyomtatólista = nullptr;
        szótár::pdf_fájlválasztó = nullptr;
        Zivera::TearDown();
    }
    // Returns the stored text as it is. "nincs" comes back for a key that was never stored, so a
    // missing value cannot pass for an expected one.
    static QString tárolt(const char* kulcs)
    {
        return settings_store::value("szotar", frm_nyomtatás::kNév, kulcs, "nincs");
    }

    // Three pairs, on which the page counts further down depend. The first has two meanings, which
    // the preview shows whole.
    szótár::Szószedet párok = [] {
        szótár::Szószedet sz;
        sz.hozzáfűz(szótár::Szószedet::Pár{"cat", "macska, cica"});
        sz.hozzáfűz(szótár::Szószedet::Pár{"dog", "kutya"});
        sz.hozzáfűz(szótár::Szószedet::Pár{"caterpillar", "hernyó"});
        return sz;
    }();
    // Left empty it stands for a machine without printers, where the dialog offers "PDF fájl".
    QStringList nyomtatók;
    // No value stands for a file dialog that the user cancelled.
    std::optional<QString> pdf;
    int választások = 0;
};

TEST_F(Nyomtatas, FirstUseTakesTheDefaultsTheLastPrinterAndTimesNewRomanCE)
{
    // The order is chosen on purpose: Zeta is given first but comes last in the alphabet. Together
    // with the later test, where Alfa and Beta give Beta, this pins the default to the
    // alphabetically last name, not to a position in the given list.
    nyomtatók = {"Zeta", "Alfa", "Mu"};
    frm_nyomtatás d(párok);
    EXPECT_EQ(d.windowTitle(), "Lomirka Angol-Magyar Zivera - Szószedet nyomtatása");
    EXPECT_TRUE(windows::outOfTaskbar(d));
    EXPECT_EQ(d.list_nyomtatók.count(), 3);
    EXPECT_EQ(d.list_nyomtatók.currentText(), "Zeta");
    EXPECT_EQ(d.list_betűtípus.currentText(), "Times New Roman CE");
    EXPECT_TRUE(d.Option_nyomtatástípus[0].isChecked());
    EXPECT_EQ(d.UpDown_hasábszám.value(), 1);
    EXPECT_EQ(d.UpDown_betűméret.value(), 14);
    EXPECT_EQ(d.UpDown_betűméret.singleStep(), 2);
    EXPECT_EQ(d.UpDown_betűméret.minimum(), 8);
    EXPECT_EQ(d.UpDown_betűméret.maximum(), 50);
    EXPECT_FALSE(d.Check_félkövér.isChecked());
    EXPECT_FALSE(d.Check_dőlt.isChecked());
    EXPECT_TRUE(d.Option_tájolás[0].isChecked());
    EXPECT_TRUE(d.Label_hiány.text().isEmpty());
    // The preview: the first pair, and the accented letters.
    ASSERT_EQ(d.pic_minta[0].printed().size(), 1u);
    EXPECT_EQ(d.pic_minta[0].printed()[0].text, "cat  -  macska, cica");
    EXPECT_EQ(d.pic_minta[1].printed()[0].text, u("áéíóöőúüű ÁÉÍÓÖŐÚÜŰ"));
    // Each step of the size redraws the preview at the new size.
    d.UpDown_betűméret.stepUp();
    // One step is 2 points, so 14 becomes 16 in the label and in the preview alike.
    EXPECT_EQ(d.Label_betűméret.text(), "16");
    EXPECT_EQ(d.pic_minta[0].printed()[0].points, 16);
    // A click on a page shape chooses its orientation.
    QTest::mouseClick(&d.Picture1[1], Qt::LeftButton);
    EXPECT_TRUE(d.Option_tájolás[1].isChecked());
    QTest::mouseClick(&d.Picture1[0], Qt::LeftButton);
    EXPECT_TRUE(d.Option_tájolás[0].isChecked());
    képernyőkép(d, "nyomtatas");
}

TEST_F(Nyomtatas, WithoutPrintersItPrintsToAPdfFileAndRemembersTheChoices)
{
    frm_nyomtatás d(párok);
    ASSERT_EQ(d.list_nyomtatók.currentText(), "PDF fájl");
    d.UpDown_hasábszám.setValue(3);
    d.UpDown_betűméret.setValue(20);
    d.Check_félkövér.setChecked(true);
    d.Option_tájolás[1].setChecked(true);
    // With no printer named, the handler asks the file hook for the target and accepts the dialog
    // once the file is printed.
    d.cmd_nyomtat_Click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(pdf_lapok(*pdf), 1);
    EXPECT_EQ(tárolt("nyomtato"), "PDF fájl");
    EXPECT_EQ(tárolt("betutip"), "Times New Roman CE");
    EXPECT_EQ(tárolt("felkover"), "1");
    EXPECT_EQ(tárolt("dolt"), "0");
    EXPECT_EQ(tárolt("betumeret"), "20");
    EXPECT_EQ(tárolt("hasabszam"), "3");
    // The value stored is the state of the first orientation button, so choosing the second one
    // gives "False". It is written as a word, while the two font check boxes are written as "1"
    // and "0".
    EXPECT_EQ(tárolt("tajolas"), "False");

    // The next opening shows them; the print type starts afresh; a change
    // that was cancelled is not kept.
    frm_nyomtatás újra(párok);
    EXPECT_EQ(újra.UpDown_hasábszám.value(), 3);
    EXPECT_EQ(újra.UpDown_betűméret.value(), 20);
    EXPECT_TRUE(újra.Check_félkövér.isChecked());
    EXPECT_TRUE(újra.Option_tájolás[1].isChecked());
    // Two changes with different reasons to vanish: the print type is not among the remembered
    // choices, and the size 30 is dropped because Escape rejects the dialog. The third dialog must
    // show type 0 and size 20 again.
    újra.Option_nyomtatástípus[2].setChecked(true);
    újra.UpDown_betűméret.setValue(30);
    QTest::keyClick(&újra, Qt::Key_Escape);
    EXPECT_EQ(újra.result(), QDialog::Rejected);
    EXPECT_EQ(tárolt("betumeret"), "20");
    frm_nyomtatás harmadik(párok);
    EXPECT_TRUE(harmadik.Option_nyomtatástípus[0].isChecked());
    EXPECT_EQ(harmadik.UpDown_betűméret.value(), 20);
}

// A name chosen under the "PDF fájl (*.pdf)" filter without its extension
// is saved with it; one that has it keeps it as it is.
TEST_F(Nyomtatas, APdfFileNameChosenWithoutItsExtensionGetsIt)
{
    // The test for the extension ignores case, so "Angol szavak.PDF" stays. Any other ending
    // counts as part of the name: "2024.12.16" ends in ".16" and becomes "2024.12.16.pdf".
    const struct {
        const char* választott;
        const char* mentett;
    } esetek[] = {
        {"szavak", "szavak.pdf"},
        {"szavak.pdf", "szavak.pdf"},
        {"Angol szavak.PDF", "Angol szavak.PDF"},
        {"2024.12.16", "2024.12.16.pdf"},
        {"lista.txt", "lista.txt.pdf"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.választott);
        EXPECT_EQ(szótár::pdf_fájlnév(QString::fromUtf8(e.választott)), QString::fromUtf8(e.mentett));
    }
    // The same rule through the whole dialog: the hook returns a bare name, and the pages must
    // land in the .pdf file with nothing left under the bare one.
    pdf = scratch() + "/szoszedet";
    frm_nyomtatás d(párok);
    ASSERT_EQ(d.list_nyomtatók.currentText(), "PDF fájl");
    d.cmd_nyomtat_Click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(pdf_lapok(scratch() + "/szoszedet.pdf"), 1);
    EXPECT_FALSE(QFile::exists(scratch() + "/szoszedet"));
}

// The file dialog asks about the dotted name chosen, not about the one the
// added extension makes: that one is asked about here, and No keeps it.
TEST_F(Nyomtatas, AFileTheAddedExtensionNamesIsReplacedOnlyWhenTheUserSaysSo)
{
    pdf = scratch() + "/lista.txt";
    const QString mentett = scratch() + "/lista.txt.pdf";
    writeFile(mentett, "régi");
    // The question names the file that would really be overwritten, with the added extension, not
    // the name the user chose.
    const QString kérdés = "A " + mentett + " fájl már létezik. Felülírja?";
    {
        // Each answer has its own dialog in its own scope, so the second pass cannot inherit a
        // result from the first.
        frm_nyomtatás d(párok);
        Modálisok m{válasz(kérdés, QMessageBox::No)};
        d.cmd_nyomtat_Click();
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(readFile(mentett), QByteArray("régi"));
    {
        frm_nyomtatás d(párok);
        Modálisok m{válasz(kérdés, QMessageBox::Yes)};
        d.cmd_nyomtat_Click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(pdf_lapok(mentett), 1);
    // Even after Yes nothing may be written under the dotted name itself.
    EXPECT_FALSE(QFile::exists(*pdf));
}

// The list's heading names the open glossary as the family names paths: on
// drive C as "c:\...", elsewhere by its own path, unnamed as nothing.
TEST_F(Nyomtatas, TheListHeadingNamesTheGlossaryAsTheUserKnowsIt)
{
    // Only two of the files named below exist. "új.szs" is never written, so a heading does not
    // need its file; the folder typed as "SAJÁT SZAVAK" is shown in the spelling it has on the
    // disk.
    writeFile(driveC() + u("/saját szavak/állatok.szs"), "cat:macska\r\n");
    writeFile(scratch() + "/máshol.szs", "cat:macska\r\n");
    const struct {
        QString fájl;
        QString fejléc;
    } esetek[] = {
        {driveC() + u("/saját szavak/állatok.szs"), u("c:\\saját szavak\\állatok.szs szószedet")},
        {u("c:\\SAJÁT SZAVAK\\állatok.szs"), u("c:\\saját szavak\\állatok.szs szószedet")},
        {driveC() + u("/saját szavak/új.szs"), u("c:\\saját szavak\\új.szs szószedet")},
        {scratch() + u("/máshol.szs"), scratch() + u("/máshol.szs szószedet")},
        {QString(), u(" szószedet")},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.fájl.toStdString());
        // The heading comes from this global name, not from the pairs handed to the dialog, so it
        // is set before the dialog is built.
        szótár::szószedetfájlnév = e.fájl;
        frm_nyomtatás d(párok);
        d.Option_nyomtatástípus[0].setChecked(true);
        QPrinter nyomtató(QPrinter::HighResolution);
        // PDF output needs no printer installed on the machine that runs the tests.
        nyomtató.setOutputFormat(QPrinter::PdfFormat);
        const szótár::nyomtatás::Nyomat nyomat = d.nyomtatandó(nyomtató);
        ASSERT_FALSE(nyomat.lapok.empty());
        ASSERT_FALSE(nyomat.lapok[0].szövegek.empty());
        // In the list print type the heading is the first text of the first page.
        EXPECT_EQ(nyomat.lapok[0].szövegek[0].szöveg, e.fejléc);
    }
    // The name is global and would otherwise reach the tests that run later.
    szótár::szószedetfájlnév.clear();
}

TEST_F(Nyomtatas, EachPrintTypeGivesItsPages)
{
    // For the three pairs, type 0 puts the whole list on one page, type 1 gives a page for each
    // pair, and type 2 gives two for each, so 6. Each case prints to a file name of its own, so no
    // question about overwriting comes up.
    const struct {
        int típus;
        int lapok;
        const char* név;
    } esetek[] = {{0, 1, "lista"}, {1, 3, "parok"}, {2, 6, "kartyak"}};
    for (const auto& e : esetek) {
        pdf = scratch() + "/" + e.név + ".pdf";
        frm_nyomtatás d(párok);
        d.Option_nyomtatástípus[std::size_t(e.típus)].setChecked(true);
        d.cmd_nyomtat_Click();
        EXPECT_EQ(pdf_lapok(*pdf), e.lapok) << e.név;
    }
    // Cancelling the file choice prints nothing and saves nothing.
    pdf.reset();
    frm_nyomtatás d(párok);
    d.UpDown_hasábszám.setValue(2);
    d.cmd_nyomtat_Click();
    EXPECT_NE(d.result(), QDialog::Accepted);
    // The "1" was stored by the prints in the loop above; the 2 set in the cancelled dialog must
    // not replace it.
    EXPECT_EQ(tárolt("hasabszam"), "1");
}

TEST_F(Nyomtatas, BadStoredValuesReadAsDefaultsAndAMissingChoiceIsSaid)
{
    nyomtatók = {"Alfa", "Beta"};
    const struct {
        const char* kulcs;
        // Each value fails in its own way: a printer and a font that are not there, 99 above the
        // size limit of 50, a word for a number, and a word that is no check box state. "tajolas"
        // alone is valid and must still be read, so one bad value does not spoil the rest.
        const char* érték;
    } tárolás[] = {{"nyomtato", "Régi nyomtató"}, {"betutip", "Nincs Ilyen Betű"}, {"betumeret", "99"},
                   {"hasabszam", "két"}, {"felkover", "igen"}, {"tajolas", "False"}};
    for (const auto& t : tárolás)
        settings_store::setValue("szotar", frm_nyomtatás::kNév, t.kulcs, u(t.érték));
    frm_nyomtatás d(párok);
    EXPECT_EQ(d.list_nyomtatók.currentText(), "Beta");
    EXPECT_EQ(d.list_betűtípus.currentText(), "Times New Roman CE");
    EXPECT_EQ(d.UpDown_betűméret.value(), 14);
    EXPECT_EQ(d.UpDown_hasábszám.value(), 1);
    EXPECT_FALSE(d.Check_félkövér.isChecked());
    EXPECT_TRUE(d.Option_tájolás[1].isChecked());
    // A stored printer or font that cannot be found is replaced by the default, and the label
    // names it so that the user learns of the change.
    EXPECT_TRUE(d.Label_hiány.text().contains(u("Régi nyomtató")));
    EXPECT_TRUE(d.Label_hiány.text().contains("Nincs Ilyen"));
}

TEST_F(Nyomtatas, TheMainWindowOffersPrintingOnlyWithPairs)
{
    auto w = ablak();
    EXPECT_FALSE(w->mnufájlnyomtatás->isEnabled());
    EXPECT_EQ(w->mnufájlnyomtatás->shortcut(), QKeySequence("Ctrl+P"));
    szószedet_betöltése(*w, {"cat:macska", "dog:kutya"});
    ASSERT_TRUE(w->mnufájlnyomtatás->isEnabled());
    // The step has to be in place before the action is triggered, because the dialog opens and
    // closes inside trigger(). The PDF file can then be checked as soon as trigger() returns.
    Modálisok m{[](QWidget* ablak) {
        auto* d = dynamic_cast<frm_nyomtatás*>(ablak);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->pic_minta[0].printed()[0].text, "cat  -  macska");
        d->cmd_nyomtat_Click();
    }};
    w->mnufájlnyomtatás->trigger();
    EXPECT_EQ(pdf_lapok(*pdf), 1);
}

} // namespace
