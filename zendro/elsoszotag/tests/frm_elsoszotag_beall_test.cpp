/*
 * Drives the game's settings dialog through its controls and compares the result with the settings
 * it holds and the ini file it writes. The dialog is a single shared window: it loads the file
 * when it is created, so a test that wants a fresh load writes the file first and then unloads the
 * window. OK saves and Cancel or Escape restores, while the two sliders keep limiting each other's
 * range. One test goes through the game window as well, to see that accepting the dialog replaces
 * the running task.
 */
#include "elsoszotag_fixture.h"

#include "testsupport/modalis.h"

#include <QFile>
#include <QTest>

namespace {

using namespace elsőszótag;

class ElsoszotagBeallitas : public ElsoszotagTeszt {
protected:
    QString fájl() const { return driveC() + "/ozvel/zendro/egyszotag.ini"; }
    // A failed ASSERT leaves only this helper, not the calling test. The QFile closes on return,
    // so the content is on disk before the dialog reads it.
    void ír(const QByteArray& tartalom)
    {
        QDir().mkpath(driveC() + "/ozvel/zendro");
        QFile f(fájl());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tartalom);
    }
    // A missing file and an empty one both give an empty array; tests that care about the
    // difference ask QFile::exists.
    QByteArray olvas() const
    {
        QFile f(fájl());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static frm_elsoszotag_beáll& d() { return windows::window<frm_elsoszotag_beáll>(); }
};

TEST_F(ElsoszotagBeallitas, WithoutAFileTheDesignDefaultsStandAndOkWritesThemInFiveLines)
{
    EXPECT_EQ(d().Slider_szótagszámlegalább.value(), 1);
    EXPECT_EQ(d().Slider_szótagszámlegfeljebb.value(), 8);
    EXPECT_EQ(d().txt_szótagszámlegalább.text(), "1");
    EXPECT_EQ(d().Txt_szótagszámlegfeljebb.text(), "8");
    EXPECT_TRUE(d().Check_tooltip.isChecked());
    EXPECT_FALSE(d().Check_tippszótagolva.isChecked());
    EXPECT_TRUE(d().Check_szótagolva_a_segítőablakban.isChecked());
    EXPECT_TRUE(d().txt_szótagszámlegalább.isReadOnly());
    // Opening the dialog must not create the file; only OK does.
    EXPECT_FALSE(QFile::exists(fájl()));
    képernyőkép(d(), "elsoszotag_beallitas");

    QTest::mouseClick(&d().cmd_ok, Qt::LeftButton);
    // One number per line with a space on each side and CRLF: least, most, tooltip, syllabified
    // tooltip, syllabified help window.
    EXPECT_EQ(olvas(), QByteArray(" 1 \r\n 8 \r\n 1 \r\n 0 \r\n 1 \r\n"));
    EXPECT_FALSE(d().isVisible());
}

TEST_F(ElsoszotagBeallitas, AFileIsReadAndABadOneIsTakenIntoTheSlidersRanges)
{
    // A line that is missing or not a number leaves its default and does not stop later lines: in
    // "not numbers" the fourth line still counts. Numbers out of range are pulled in, so 9 becomes
    // 3, the highest least. Most is then raised to least, never least lowered: 3 and 2 give 3 and
    // 3.
    const struct {
        const char* mi;
        QByteArray tartalom;
        int legalább, legfeljebb;
        bool tooltip, tippszótagolva, segítőablak;
    } esetek[] = {
        {"five lines", " 2 \r\n 5 \r\n 0 \r\n 1 \r\n 0 \r\n", 2, 5, false, true, false},
        {"too large and too small", " 9 \r\n 1 \r\n 1 \r\n 0 \r\n 1 \r\n", 3, 3, true, false, true},
        {"least above most", " 3 \r\n 2 \r\n 1 \r\n 0 \r\n 1 \r\n", 3, 3, true, false, true},
        {"two lines", " 0 \r\n 4 \r\n", 1, 4, true, false, true},
        {"not numbers", "sok\r\nkevés\r\nigen\r\n 1 \r\n", 1, 8, true, true, true},
        {"empty", "", 1, 8, true, false, true},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.mi);
        ír(e.tartalom);
        // Without the unload and the delivered deferred delete, d() could return the window of the
        // previous case, still holding its settings.
        windows::unload<frm_elsoszotag_beáll>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const Beállítások& b = d().beállítások;
        EXPECT_EQ(b.legalább, e.legalább);
        EXPECT_EQ(b.legfeljebb, e.legfeljebb);
        EXPECT_EQ(b.tooltip, e.tooltip);
        EXPECT_EQ(b.tippszótagolva, e.tippszótagolva);
        EXPECT_EQ(b.szótagolva_a_segítőablakban, e.segítőablak);
        EXPECT_EQ(d().Slider_szótagszámlegalább.value(), e.legalább);
        EXPECT_EQ(d().Slider_szótagszámlegfeljebb.value(), e.legfeljebb);
        EXPECT_EQ(d().Txt_szótagszámlegfeljebb.text(), QString::number(e.legfeljebb));
        // The first case has the tooltip off but the syllabified one on: the value is loaded
        // although its box is disabled.
        EXPECT_EQ(d().Check_tippszótagolva.isEnabled(), e.tooltip);
    }
}

TEST_F(ElsoszotagBeallitas, TheSlidersKeepLeastAtMostMost)
{
    QSlider& legalább = d().Slider_szótagszámlegalább;
    QSlider& legfeljebb = d().Slider_szótagszámlegfeljebb;
    legalább.setValue(3);
    // The lower end of most is the larger of 2 and least; the upper end of least is the smaller of
    // 3 and most.
    EXPECT_EQ(legfeljebb.minimum(), 3);
    EXPECT_EQ(d().txt_szótagszámlegalább.text(), "3");
    legalább.setValue(1);
    EXPECT_EQ(legfeljebb.minimum(), 2);  // never below 2
    legfeljebb.setValue(2);
    EXPECT_EQ(legalább.maximum(), 2);
    EXPECT_EQ(d().Txt_szótagszámlegfeljebb.text(), "2");
    legfeljebb.setValue(7);
    EXPECT_EQ(legalább.maximum(), 3);  // never above 3
    // Most at 2, then least pushed to its top: most follows.
    legfeljebb.setValue(2);
    legalább.setValue(legalább.maximum());
    EXPECT_EQ(legalább.value(), 2);
    EXPECT_LE(legalább.value(), legfeljebb.value());
}

TEST_F(ElsoszotagBeallitas, SyllabifiedTooltipIsEnabledOnlyWithTheTooltipAndKeepsItsValue)
{
    d().Check_tippszótagolva.setChecked(true);
    QTest::mouseClick(&d().Check_tooltip, Qt::LeftButton);
    EXPECT_FALSE(d().Check_tooltip.isChecked());
    EXPECT_FALSE(d().Check_tippszótagolva.isEnabled());
    // Disabling must not clear the tick, or switching the tooltip off and on would lose the
    // choice.
    EXPECT_TRUE(d().Check_tippszótagolva.isChecked());
    QTest::mouseClick(&d().Check_tooltip, Qt::LeftButton);
    EXPECT_TRUE(d().Check_tippszótagolva.isEnabled());
}

TEST_F(ElsoszotagBeallitas, CancelGoesBackToTheFileOrWithoutOneToWhatTheDialogShowed)
{
    // No file: what the dialog showed comes back.
    const int legfeljebb = d().beállítások.legfeljebb;
    // If these already had the values set below, the edits would change nothing and Cancel would
    // prove nothing.
    ASSERT_NE(legfeljebb, 4);
    ASSERT_TRUE(d().beállítások.tooltip);
    d().Slider_szótagszámlegfeljebb.setValue(4);
    d().Check_tooltip.setChecked(false);
    QTest::mouseClick(&d().cmd_cancel, Qt::LeftButton);
    EXPECT_EQ(d().beállítások.legfeljebb, legfeljebb);
    EXPECT_EQ(d().Slider_szótagszámlegfeljebb.value(), legfeljebb);
    EXPECT_TRUE(d().beállítások.tooltip);
    EXPECT_FALSE(QFile::exists(fájl()));

    // The window is already open and has not seen this file, so getting 2 and 6 back shows that
    // Escape reads it again instead of restoring the earlier 1 and 8.
    ír(" 2 \r\n 6 \r\n 1 \r\n 1 \r\n 0 \r\n");
    d().Slider_szótagszámlegalább.setValue(3);
    d().Slider_szótagszámlegfeljebb.setValue(3);
    d().Check_tooltip.setChecked(false);
    QTest::keyClick(&d(), Qt::Key_Escape);
    EXPECT_EQ(d().Slider_szótagszámlegalább.value(), 2);
    EXPECT_EQ(d().Slider_szótagszámlegfeljebb.value(), 6);
    // The edits had narrowed this range to start at 3; restoring must open it again, or the slider
    // could not go back to 2.
    EXPECT_EQ(d().Slider_szótagszámlegfeljebb.minimum(), 2);
    EXPECT_EQ(d().Slider_szótagszámlegalább.maximum(), 3);
    EXPECT_TRUE(d().Check_tippszótagolva.isEnabled());
    EXPECT_EQ(d().beállítások.legalább, 2);
    EXPECT_TRUE(d().beállítások.tippszótagolva);
}

TEST_F(ElsoszotagBeallitas, OkWritesThenStartsANewTaskEvenWithNothingChanged)
{
    // The table must be filled before the game window is created, as that is when it draws its
    // first task.
    képtábla(nyolc_név());
    frm_elsoszotag& játék = windows::window<frm_elsoszotag>();
    ASSERT_TRUE(játék.feladat().has_value());
    // A line from picture 1 into syllable box 3, which a new task undoes.
    const windows::Twips k1 = windows::placeOf(&játék.kép[1]);
    const windows::Twips s3 = windows::placeOf(&játék.szótag[3]);
    játék.kép_MouseDown(1, Qt::LeftButton, 600, 600);
    // The release is given relative to the pressed picture, not the box under it, hence the
    // difference of the two places. It lands 600 twips inside box 3 both ways.
    játék.kép_MouseUp(1, Qt::LeftButton, s3.left + 600 - k1.left, s3.top + 600 - k1.top);
    ASSERT_TRUE(játék.feladat()->kép_kötött(1));

    // The handler has to exist before the action is triggered, because it answers the dialog that
    // the action opens.
    Modálisok beállítás{[](QWidget* w) {
        ASSERT_NE(dynamic_cast<frm_elsoszotag_beáll*>(w), nullptr);
        QTest::keyClick(w, Qt::Key_Return);
    }};
    for (QAction* a : játék.actions())
        if (a->text() == "&Beállítások")
            a->trigger();
    // Also fails if no action carries that text, since the loop would then trigger nothing.
    EXPECT_EQ(beállítás.lefutott(), 1);
    // With only eight names every task holds the same eight pictures, so the lost link, not a
    // change of pictures, shows that a new task began.
    EXPECT_FALSE(játék.feladat()->kép_kötött(1));
    EXPECT_TRUE(játék.szótag[3].isEnabled());
    EXPECT_TRUE(QFile::exists(fájl()));
}

TEST_F(ElsoszotagBeallitas, HelpButtonAndF1OpenTheGamesPage)
{
    QTest::mouseClick(&d().cmd_súgó, Qt::LeftButton);
    // The key goes to a slider, so F1 has to work while a control inside the dialog has the focus.
    QTest::keyClick(&d().Slider_szótagszámlegalább, Qt::Key_F1);
    ASSERT_EQ(started.size(), 2u);
    for (const auto& s : started)
        EXPECT_TRUE(s.argumentumok.join(' ').endsWith("egyszotag.mht")) << s.argumentumok.join(' ').toStdString();
}

} // namespace
