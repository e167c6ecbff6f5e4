/*
 * Plays the game through its real window on small tables of names and checks what the child would
 * see and hear. Each test fills the table with szótagolt before the window is created, because the
 * constructor already deals a task; where a row is needed, kirakás places the tiles, and answers
 * are given by key or click.
 */
#include "szotagkereso_fixture.h"

#include "shared/gamekit/elrendezes.h"

namespace {

using forgolin::frm_szótagkereső;
using Szotagkereso = SzotagkeresoTeszt;

const QString& szótagolva(int i)
{
    return Module_hasznos::képadatbázis[std::size_t(i)][Module_hasznos::mező_szótagolva];
}

TEST_F(Szotagkereso, DealsTheSyllablesAsTilesUnderThePicture)
{
    szótagolt({QStringLiteral("al-ma-fa")});
    frm_szótagkereső& w = látható_játék();
    képernyőkép(w, "szotagkereso");

    EXPECT_EQ(w.windowTitle(), QStringLiteral("Forgolin - Szótagkereső"));
    EXPECT_TRUE(w.kép.hasPicture());
    EXPECT_EQ(feliratok(), (QStringList{"al", "ma", "fa"}));
    for (int i = 0; i < 3; ++i) {
        const QRect r = w.lbl_szótag.lapka(i).geometry();
        EXPECT_EQ(r.height(), w.lbl_szótag.height() / 3);
        EXPECT_TRUE(w.lbl_szótag.rect().contains(r)) << i;
        // Compares each tile with the earlier ones only, which covers every pair once: 1 with 0,
        // then 2 with 0 and 1.
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(játékkészlet::átfed(r, w.lbl_szótag.lapka(j).geometry()));
    }
    EXPECT_TRUE(w.cmd_kész.isDefault());
}

TEST_F(Szotagkereso, ThreeRightWordsFillTheColumnAndBringThePanel)
{
    // With two pictures and no repeats the tasks alternate, so both words come up within the three
    // rounds.
    szótagolt({QStringLiteral("ta-ta-ró"), QStringLiteral("al-ma-fa")});
    frm_szótagkereső& w = látható_játék();
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const int kép = w.képindex();
        // Equal syllables may stand in either order.
        kirakás(kép == 0 ? std::vector<int>{1, 0, 2} : std::vector<int>{0, 1, 2});
        // Forgets earlier sounds, so that the praise heard below belongs to this round.
        rec->clear();
        billentyű(Qt::Key_Return);
        if (n == 2)
            képernyőkép(w, "szotagkereso_megoldva");
        EXPECT_TRUE(w.megoldva());
        EXPECT_TRUE(szólt(QStringLiteral("béka.wav")));
        EXPECT_EQ(w.lbl_szótag.lapka(0).palette().color(QPalette::WindowText), QColor(255, 0, 0));
        EXPECT_FALSE(w.cmd_kész.isVisible());
        EXPECT_TRUE(w.Timer1.isActive());
        // Lined up before the check, at the first tile's height.
        EXPECT_EQ(w.lbl_szótag.lapka(0).y(), w.lbl_szótag.lapka(2).y());

        // Calls the handler directly instead of waiting two seconds for the tick.
        w.Timer1_Timer();
        EXPECT_FALSE(w.Timer1.isActive());
        EXPECT_NE(w.képindex(), kép);
        // The third word brings the panel and empties the column, so its slot can be looked at
        // only in the first two rounds.
        if (n < 3) {
            EXPECT_EQ(w.lbl_eredmény[std::size_t(n - 1)].text(), szótagolva(kép));
            EXPECT_TRUE(w.pic_eredmény[std::size_t(n - 1)].hasPicture());
            EXPECT_EQ(panelek, 0);
        }
    }
    EXPECT_EQ(panelek, 1);
    EXPECT_EQ(w.kitöltött_helyek(), 0);
    EXPECT_TRUE(w.lbl_eredmény[0].text().isEmpty());
    EXPECT_FALSE(w.pic_eredmény[0].hasPicture());
}

TEST_F(Szotagkereso, AWrongRowGivesTheErrorSoundAndTheTaskGoesOn)
{
    szótagolt({QStringLiteral("al-ma-fa")});
    frm_szótagkereső& w = látható_játék();
    // Tiles 1, 0, 2 read ma-al-fa.
    kirakás({1, 0, 2});
    w.cmd_kész.click();
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_FALSE(w.megoldva());
    EXPECT_TRUE(w.cmd_kész.isVisible());
    EXPECT_FALSE(w.Timer1.isActive());
}

TEST_F(Szotagkereso, TheHiddenPictureModeAcceptsAnotherPicturesNameAndRevealsIt)
{
    szótagolt({QStringLiteral("al-ma-fa"), QStringLiteral("fa-al-ma")});
    for (const bool képnélkül : {false, true}) {
        SCOPED_TRACE(képnélkül);
        // Written straight into the settings without OK, so the new task has to be started by
        // hand.
        beállító().beállítások.képnélkül = képnélkül;
        frm_szótagkereső& w = látható_játék();
        w.beáll();
        // A draw of picture 1 is followed by picture 0, since the same picture does not come twice
        // in a row while another fits.
        if (w.képindex() != 0)
            w.beáll();
        ASSERT_EQ(w.képindex(), 0);
        EXPECT_EQ(w.kép.hasPicture(), !képnélkül);
        kirakás({2, 0, 1}); // fa-al-ma
        w.cmd_kész.click();
        EXPECT_EQ(w.megoldva(), képnélkül);
        if (képnélkül) {
            EXPECT_EQ(w.képindex(), 1);
            EXPECT_TRUE(w.kép.hasPicture());
        }
    }
}

TEST_F(Szotagkereso, KeysSelectFromTheLeftAndANewTaskForgetsTheSelection)
{
    szótagolt({QStringLiteral("al-ma-fa"), QStringLiteral("ka-ra-bély")});
    frm_szótagkereső& w = látható_játék();
    // Tile 2 goes leftmost, at (1, 0), so a selection that goes by position gives 2 where one by
    // index would give 0.
    kirakás({2, 1, 0});
    billentyű(Qt::Key_A);
    EXPECT_EQ(w.lbl_szótag.kijelölt(), 2);
    const QPoint előtte = w.lbl_szótag.lapka(2).pos();
    billentyű(Qt::Key_Up);
    billentyű(Qt::Key_Left);
    EXPECT_EQ(w.lbl_szótag.lapka(2).pos(), QPoint(0, 0));
    EXPECT_NE(előtte, QPoint(0, 0));
    w.beáll();
    EXPECT_EQ(w.lbl_szótag.kijelölt(), -1);
}

TEST_F(Szotagkereso, F1OpensTheGamesPageFromTheGameAndFromItsDialog)
{
    szótagolt({QStringLiteral("al-ma-fa")});
    látható_játék();
    billentyű(Qt::Key_F1);
    beállító().cmd_súgó.click();
    ASSERT_EQ(started.size(), 2u);
    for (const testsupport::Indítás& i : started)
        EXPECT_EQ(i.argumentumok, QStringList{root + "forgol/help/Szótagkereső - a feladat.mht"});
    EXPECT_EQ(started[0].megjelenés, process::Show::Maximized);
}

TEST_F(Szotagkereso, WithNoPictureInTheSyllableRangeTheGameSaysSo)
{
    // Two syllables and one, both under the default minimum of 3.
    szótagolt({QStringLiteral("al-ma"), QStringLiteral("ló")});
    frm_szótagkereső* w = nullptr;
    {
        // The message comes from the constructor's first deal, so the expected dialog has to be in
        // place before the window is created.
        Modálisok m{testsupport::nincs_feladat_üzenet()};
        w = &látható_játék();
    }
    EXPECT_EQ(w->képindex(), -1);
    EXPECT_EQ(w->lbl_szótag.darab(), 0);
    EXPECT_FALSE(w->cmd_kész.isEnabled());
}

TEST_F(Szotagkereso, TheSpinnersKeepTheirOrderAndOkWritesTheFile)
{
    szótagolt({QStringLiteral("al-ma-fa"), QStringLiteral("pa-ra-di-csom")});
    frm_szótagkereső& w = látható_játék();
    forgolin::frm_szótagkereső_beáll& d = beállító();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Forgolin - Szótagkereső beállítások"));
    EXPECT_EQ(d.txt_minszótagszám.text(), QStringLiteral("3"));
    EXPECT_EQ(d.txt_maxszótagszám.text(), QStringLiteral("7"));
    d.ud_maxszótagszám.setValue(4);
    // The largest count of 4 caps this 6 at 4; that 4 in turn becomes the lower bound of the
    // largest, which is why the 3 below is refused.
    d.ud_minszótagszám.setValue(6);
    EXPECT_EQ(d.ud_minszótagszám.Value(), 4);
    EXPECT_EQ(d.txt_minszótagszám.text(), QStringLiteral("4"));
    d.ud_maxszótagszám.setValue(3);
    EXPECT_EQ(d.ud_maxszótagszám.Value(), 4);
    d.chk_képnélkül.setChecked(true);
    d.OKButton.click();
    EXPECT_EQ(textfile::readLines(iniútvonal()), (QStringList{" 4 ", " 4 ", " 1 "}));
    // Only pa-ra-di-csom has four syllables, so the new task must be picture 1.
    EXPECT_EQ(w.képindex(), 1);
    EXPECT_FALSE(w.kép.hasPicture());
}

} // namespace
