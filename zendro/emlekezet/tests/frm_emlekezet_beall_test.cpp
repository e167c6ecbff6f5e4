/*
 * Drives the settings dialog through its spinners, check boxes and buttons and compares three
 * things with one another: the control values, the texts shown beside them and the lines of the
 * settings file. The dialog reads the file when it loads, so a test that wants the file read again
 * writes it first, unloads the dialog and then asks for it anew. The coupled limits are checked
 * both from the spinners and from a file that breaks them.
 */
#include "emlek_fixture.h"

namespace {

using zendro::frm_emlekezet_beáll;
using Beallitas = EmlekTeszt;

QString kijelző(const QLabel& l) { return l.text(); }
// The most letters are shown in a picture box, which has no text to ask for; its shown text is
// read from the Tag.
QString kijelző(const windows::PictureBox& p) { return p.Tag.toString(); }

TEST_F(Beallitas, WithoutAFileTheDefaultsAndTheirLimitsStand)
{
    frm_emlekezet_beáll& d = beállító();
    képernyőkép(d, "emlekezet_beall");
    EXPECT_TRUE(d.windowTitle().endsWith(QStringLiteral("Emlékező - Beállítások")));
    EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(d.cmd_súgó.text(), QStringLiteral("Súgó   (F1)"));
    EXPECT_EQ(d.Label_megoldás.text(), QStringLiteral("A sorban szereplő képek  száma:"));
    EXPECT_EQ(kijelző(d.Label_megoldásszám), QStringLiteral("4"));
    EXPECT_EQ(kijelző(d.Label_feladványszám), QStringLiteral("5"));
    EXPECT_EQ(kijelző(d.label_betszámmin), QStringLiteral("2"));
    EXPECT_EQ(kijelző(d.label_betszámmax), QStringLiteral("6"));
    EXPECT_EQ(kijelző(d.Label_képváltássebesség), QStringLiteral("0.5 mp"));
    EXPECT_EQ(kijelző(d.Label_feladatszövegsebesség), QStringLiteral("2.5 mp"));
    EXPECT_FALSE(d.Chk_szavak_szótagolva.isChecked());
    EXPECT_TRUE(d.Chk_betűháttér.isChecked());
    // Two of these limits come from another value and not from the field's own range: the pool
    // starts at 4, the sequence length, and the fewest letters end at 6, the most letters. The
    // most letters keep their own lower limit of 3, as the fewest stand at 2.
    const struct {
        const játékkészlet::UpDown& ud;
        int alja, teteje;
    } határok[] = {{d.UpDown_megoldás, 2, 6},         {d.UpDown_feladványszám, 4, 12},
                   {d.ud_betszámmin, 2, 6},           {d.ud_betszámmax, 3, 12},
                   {d.UpDown_képváltássebesség, 1, 50}, {d.UpDown_felladatszövegsebesség, 1, 6}};
    for (const auto& h : határok) {
        EXPECT_EQ(h.ud.Min(), h.alja);
        EXPECT_EQ(h.ud.Max(), h.teteje);
    }
}

TEST_F(Beallitas, TheDisplaysShowSecondsWithAPointAndNoLimitAsKorlatlan)
{
    frm_emlekezet_beáll& d = beállító();
    const struct {
        int érték;
        const char* szöveg;
    } képidők[] = {{1, "0.1 mp"}, {5, "0.5 mp"}, {10, "1 mp"}, {11, "1.1 mp"}, {50, "5 mp"}},
      szövegidők[] = {{1, "0.5 mp"}, {2, "1 mp"}, {5, "2.5 mp"}, {6, "3 mp"}},
      legtöbbek[] = {{11, "11"}, {12, "korlátlan"}, {3, "3"}};
    // The two times count in different units: 5 is 0.5 seconds for a picture (tenths) but 2.5
    // seconds for the instruction (halves).
    for (const auto& e : képidők) {
        d.UpDown_képváltássebesség.setValue(e.érték);
        EXPECT_EQ(kijelző(d.Label_képváltássebesség), QString::fromUtf8(e.szöveg));
    }
    for (const auto& e : szövegidők) {
        d.UpDown_felladatszövegsebesség.setValue(e.érték);
        EXPECT_EQ(kijelző(d.Label_feladatszövegsebesség), QString::fromUtf8(e.szöveg));
    }
    // The value 3 can be reached because the fewest letters still stand at their default of 2.
    for (const auto& e : legtöbbek) {
        d.ud_betszámmax.setValue(e.érték);
        EXPECT_EQ(kijelző(d.label_betszámmax), QString::fromUtf8(e.szöveg));
    }
}

TEST_F(Beallitas, TheSpinnersKeepThePoolAndTheLetterLimitsInOrder)
{
    frm_emlekezet_beáll& d = beállító();
    // A sequence of 6 with a pool of 5: the pool follows.
    d.UpDown_megoldás.setValue(6);
    EXPECT_EQ(d.UpDown_feladványszám.Value(), 6);
    EXPECT_EQ(d.UpDown_feladványszám.Min(), 6);
    EXPECT_EQ(kijelző(d.Label_feladványszám), QStringLiteral("6"));
    // The coupling pushes one way: a shorter sequence lowers the pool's minimum to 3 but leaves
    // its value at 6.
    d.UpDown_megoldás.setValue(3);
    EXPECT_EQ(d.UpDown_feladványszám.Value(), 6);
    EXPECT_EQ(d.UpDown_feladványszám.Min(), 3);

    // No limit: the fewest can go up to 8.
    d.ud_betszámmax.setValue(12);
    // The field's own top of 8 holds here, as the most letters, 12, lie above it.
    EXPECT_EQ(d.ud_betszámmin.Max(), 8);
    // The most lowered to 4: the fewest stops at 4.
    d.ud_betszámmax.setValue(4);
    d.ud_betszámmin.setValue(7);
    EXPECT_EQ(d.ud_betszámmin.Value(), 4);
    // The fewest raised to... 4 is its top now; with room, 5 holds the most up.
    d.ud_betszámmax.setValue(9);
    d.ud_betszámmin.setValue(5);
    EXPECT_EQ(d.ud_betszámmax.Min(), 5);
    // The fewest stand at 5, so the 3 asked for stops at 5.
    d.ud_betszámmax.setValue(3);
    EXPECT_EQ(d.ud_betszámmax.Value(), 5);
    d.ud_betszámmin.setValue(2);
    // Back to 3 and not to 2: the most letters never go below their own range, whatever the fewest
    // are.
    EXPECT_EQ(d.ud_betszámmax.Min(), 3);
}

TEST_F(Beallitas, OkWritesTheEightLinesThatReadBackTheSame)
{
    frm_emlekezet_beáll& d = beállító();
    d.UpDown_megoldás.setValue(3);
    d.UpDown_feladványszám.setValue(9);
    d.Chk_szavak_szótagolva.setChecked(true);
    // The most letters have to be raised first. With the default of 6 still in force, the 7 set on
    // the next line would stop at 6.
    d.ud_betszámmax.setValue(12);
    d.ud_betszámmin.setValue(7);
    d.Chk_betűháttér.setChecked(false);
    d.UpDown_képváltássebesség.setValue(11);
    d.UpDown_felladatszövegsebesség.setValue(2);
    d.cmd_ok_Click();
    // Most letters before the fewest.
    const std::optional<QStringList> sorok = ini_sorai();
    ASSERT_TRUE(sorok);
    QStringList tiszta;
    for (const QString& s : *sorok)
        tiszta << s.trimmed();
    EXPECT_EQ(tiszta, (QStringList{"3", "9", "1", "12", "7", "0", "11", "2"}));
    EXPECT_TRUE(windows::isLoaded<frm_emlekezet_beáll>());
    EXPECT_FALSE(d.isVisible());

    // "Ok" leaves the dialog loaded with its values, so without this unload the checks below would
    // see the old controls and prove nothing about the file.
    windows::unload<frm_emlekezet_beáll>();
    const zendro::EmlékBeállítások& b = beállító().beállítások;
    EXPECT_EQ(b.sorhossz, 3);
    EXPECT_EQ(b.választék, 9);
    EXPECT_TRUE(b.szótagolva);
    EXPECT_EQ(b.legfeljebb, 12);
    EXPECT_EQ(b.legalább, 7);
    EXPECT_FALSE(b.glória);
    EXPECT_EQ(b.képidő, 11);
    EXPECT_EQ(b.szövegidő, 2);
    EXPECT_EQ(kijelző(beállító().label_betszámmax), QStringLiteral("korlátlan"));
    EXPECT_EQ(kijelző(beállító().Label_képváltássebesség), QStringLiteral("1.1 mp"));
}

TEST_F(Beallitas, ABadFileIsBroughtIntoRange)
{
    // In the first case the sequence of 9 ends at 6 and pulls the pool up from 1 to 6, while the
    // most letters rise from 2 to 3 and pull the fewest down from 11 to 3. In the last one the
    // fewest come down from 8 to the most, 5.
    const struct {
        QStringList sorok;
        int sorhossz, választék, legfeljebb, legalább, képidő;
    } esetek[] = {
        // Out of range everywhere; the fewest above the most.
        {{"9", "1", "0", "2", "11", "1", "0", "99"}, 6, 6, 3, 3, 1},
        // Text and a short file: those lines keep their defaults.
        {{"3", "alma", "1", "4"}, 3, 5, 4, 2, 5},
        {{"", "", "", "5", "8"}, 4, 5, 5, 5, 5},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.sorok.join(',').toStdString());
        ini(e.sorok);
        // The dialog of the case before is still loaded and would keep its values; the new lines
        // count from the next load on.
        windows::unload<frm_emlekezet_beáll>();
        const frm_emlekezet_beáll& d = beállító();
        EXPECT_EQ(d.beállítások.sorhossz, e.sorhossz);
        EXPECT_EQ(d.beállítások.választék, e.választék);
        EXPECT_EQ(d.beállítások.legfeljebb, e.legfeljebb);
        EXPECT_EQ(d.beállítások.legalább, e.legalább);
        EXPECT_EQ(d.beállítások.képidő, e.képidő);
        EXPECT_EQ(d.UpDown_feladványszám.Value(), e.választék);
        EXPECT_EQ(d.ud_betszámmin.Value(), e.legalább);
    }
}

TEST_F(Beallitas, MegsemUnloadsTheDialogAndItsChangesAreLost)
{
    ini({"5", "7", "0", "6", "2", "1", "5", "5"});
    frm_emlekezet_beáll& d = beállító();
    d.UpDown_megoldás.setValue(2);
    d.Chk_betűháttér.setChecked(false);
    QTest::keyClick(&d.cmd_mégsem, Qt::Key_Escape);
    EXPECT_FALSE(windows::isLoaded<frm_emlekezet_beáll>());
    // The dialog that `d` refers to has been unloaded, so the checks ask beállító() for the newly
    // loaded one.
    EXPECT_EQ(beállító().beállítások.sorhossz, 5);
    EXPECT_TRUE(beállító().Chk_betűháttér.isChecked());
    EXPECT_EQ(kijelző(beállító().Label_megoldásszám), QStringLiteral("5"));
}

TEST_F(Beallitas, HelpOpensTheGamesPageFromTheButtonAndF1)
{
    frm_emlekezet_beáll& d = beállító();
    d.cmd_súgó.click();
    // The key goes to a spinner and not to the help button: F1 has to work wherever the focus is
    // in the dialog.
    QTest::keyClick(&d.UpDown_megoldás, Qt::Key_F1);
    ASSERT_EQ(started.size(), 2u);
    for (const testsupport::Indítás& s : started)
        EXPECT_TRUE(s.argumentumok.join(' ').endsWith(QStringLiteral("zendro/help/emlekezet.mht")));
}

} // namespace
