/*
 * Plays the category-choosing game through its real window: drags, clicks and key presses go in,
 * and the tests read back the picture boxes, the frame Pic_megfejtés, the button cmd_kész and the
 * highlight. The picture table and the settings are filled in before látható_játék opens the
 * window, because the first task is drawn from them at that moment; a later change of the count is
 * followed by F2, which deals anew. A picture is known by its row in Module_hasznos::képadatbázis,
 * and its category is read from the tooltip.
 */
#include "katval_fixture.h"

#include "shared/windows/geometry.h"
#include "zendro/kategoriavalaszto/kategoriavalasztas.h"

namespace {

using zendro::frm_kategóriaválasztó;
using Katval = KatvalTeszt;

windows::Twips hely(const QWidget& w) { return windows::placeOf(&w); }

TEST_F(Katval, FivePicturesOfFiveCategoriesStandInRowsAndTheInstructionNamesOne)
{
    // Seven rows go into the table, but "tulipán" has more letters than the default limit of four,
    // so six categories are left to draw from.
    hat_kép();
    beállító().beállítások.képszám = 5;
    frm_kategóriaválasztó& w = látható_játék();
    képernyőkép(w, "kategoriavalaszto");

    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("Kategóriaválasztó")));
    ASSERT_TRUE(w.van_feladat());
    ASSERT_EQ(n(), 5);
    QSet<QString> kategóriák;
    for (int i = 0; i < 5; ++i) {
        const int r = frm_kategóriaválasztó::képe(kép(i));
        // An ASSERT, since r is used as an index on the next line and a box without a row would
        // give a negative one.
        ASSERT_GE(r, 0);
        EXPECT_EQ(kép(i).toolTip(), Module_hasznos::képadatbázis[std::size_t(r)][Module_hasznos::mező_kategória]);
        EXPECT_TRUE(kép(i).hasPicture());
        EXPECT_TRUE(kép(i).isVisible());
        EXPECT_FALSE(w.Shape_háttér[std::size_t(i)]->isVisible());
        kategóriák.insert(kép(i).toolTip());
    }
    EXPECT_EQ(kategóriák.size(), 5) << "no two of one category";
    EXPECT_FALSE(kategóriák.contains(QStringLiteral("virág"))) << "\"tulipán\" is too long";

    // The last picture stands alone, centred under the row above; each
    // highlight lies 60 twips outside its picture.
    const windows::Twips p0 = hely(kép(0)), p1 = hely(kép(1)), p2 = hely(kép(2)), p4 = hely(kép(4));
    EXPECT_NEAR(hely(kép(3)).left, p1.left, 0.5);
    // The gap between the rows must equal the gap between the columns: below picture 0 to picture
    // 2 against right of picture 0 to picture 1.
    EXPECT_NEAR(p2.top - (p0.top + p0.height), p1.left - (p0.left + p0.width), 0.5);
    EXPECT_NEAR(p4.left, (p0.left + p1.left) / 2, 0.5);
    for (int i = 0; i < 5; ++i) {
        const windows::Twips h = hely(*w.Shape_háttér[std::size_t(i)]);
        // Measured against the offset of the first pair, so the loop shows that all highlights sit
        // alike round their pictures, not how far out they stand.
        EXPECT_NEAR(h.left - hely(kép(i)).left, hely(*w.Shape_háttér[0]).left - p0.left, 0.5) << i;
        EXPECT_NEAR(h.top - hely(kép(i)).top, hely(*w.Shape_háttér[0]).top - p0.top, 0.5) << i;
    }

    const QString kat = w.label_kategórianév.text();
    EXPECT_TRUE(kategóriák.contains(kat));
    EXPECT_TRUE(w.label_kategórianév.isVisible());
    // The template number is drawn at random, so the expected text is built from the one the
    // window says it used.
    EXPECT_EQ(w.Label_feladat.text(),
              zendro::kategóriaválasztó::utasítás(w.sablon(), zendro::kategóriaválasztó::névelő(kat) + kat));
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    EXPECT_TRUE(w.cmd_kész.isDefault());
    EXPECT_FALSE(w.Pic_megfejtés.hasPicture());

    // A new game with six pictures makes the sixth; with two, only the
    // first row is left.
    beállító().beállítások.képszám = 6;
    billentyű(Qt::Key_F2);
    EXPECT_EQ(n(), 6);
    // With six pictures the fifth is no longer the odd one out: it moves from the centre to the
    // left column.
    EXPECT_NEAR(hely(kép(4)).left, p0.left, 0.5);
    beállító().beállítások.képszám = 2;
    billentyű(Qt::Key_F2);
    EXPECT_EQ(n(), 2);
    // The highlights shrink together with the pictures, so one index serves both lists.
    EXPECT_EQ(w.Shape_háttér.size(), 2u);
}

TEST_F(Katval, ADropFillsTheFrameASecondPutsTheFirstBackAndAClickOrEscTakesItOut)
{
    hat_kép();
    beállító().beállítások.képszám = 4;
    beállító().beállítások.kategória_jelzése = false;
    frm_kategóriaválasztó& w = látható_játék();
    EXPECT_FALSE(w.label_kategórianév.isVisible());

    ejtés(0);
    EXPECT_TRUE(w.Pic_megfejtés.hasPicture());
    // The box left behind is only hidden and still answers for its row; showing it again is enough
    // to put the picture back.
    EXPECT_EQ(frm_kategóriaválasztó::képe(w.Pic_megfejtés), frm_kategóriaválasztó::képe(kép(0)));
    EXPECT_FALSE(kép(0).isVisible());
    EXPECT_EQ(w.rejtett(), 0);
    EXPECT_TRUE(w.cmd_kész.isEnabled());
    EXPECT_TRUE(w.label_kategórianév.isVisible()) << "a drop shows the category whatever the box says";
    képernyőkép(w, "kategoriavalaszto_keretben");

    ejtés(2);
    EXPECT_TRUE(kép(0).isVisible()) << "the first goes back";
    EXPECT_FALSE(kép(2).isVisible());
    EXPECT_EQ(frm_kategóriaválasztó::képe(w.Pic_megfejtés), frm_kategóriaválasztó::képe(kép(2)));

    QTest::mouseClick(&w.Pic_megfejtés, Qt::LeftButton);
    EXPECT_TRUE(kép(2).isVisible());
    EXPECT_FALSE(w.Pic_megfejtés.hasPicture());
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    // With the category switched off in the settings, the label is there only as long as a picture
    // is in the frame.
    EXPECT_FALSE(w.label_kategórianév.isVisible());

    // A drop anywhere else changes nothing.
    testsupport::húzás(&kép(1), &w.label_kategórianév);
    EXPECT_TRUE(kép(1).isVisible());
    EXPECT_FALSE(w.Pic_megfejtés.hasPicture());

    ejtés(1);
    billentyű(Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible()) << "Esc takes the picture out, never closes";
    EXPECT_TRUE(kép(1).isVisible());
    EXPECT_FALSE(w.Pic_megfejtés.hasPicture());
    EXPECT_FALSE(w.cmd_kész.isEnabled());
}

TEST_F(Katval, AWrongPictureKeepsKeszOffUntilTheNextDropAndThreeRightOnesBringThePanel)
{
    hat_kép();
    beállító().beállítások.képszám = 3;
    frm_kategóriaválasztó& w = látható_játék();
    // Forgets the sounds made so far, so that the single beep below can only come from the wrong
    // answer.
    rec->clear();
    ejtés(rossz_kép());
    // Return works here because cmd_kész is the default button.
    billentyű(Qt::Key_Return);
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    EXPECT_TRUE(w.Pic_megfejtés.hasPicture()) << "the wrong picture stays";
    EXPECT_EQ(w.kitöltött_helyek(), 0);

    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        rec->clear();
        // Read before the click: a right answer deals a new task, and the boxes then hold other
        // pictures.
        const int kép_rekord = frm_kategóriaválasztó::képe(kép(jó_kép()));
        ejtés(jó_kép());
        ASSERT_TRUE(w.cmd_kész.isEnabled());
        w.cmd_kész.click();
        // The third right answer brings the panel in place of the praise sound.
        EXPECT_EQ(panelek, k == 3 ? 1 : 0);
        EXPECT_EQ(szólt(QStringLiteral("hangok/béka.wav")), k != 3);
        // Gives 1, 2 and then 0, because the third right answer also empties the solved places for
        // the next round.
        EXPECT_EQ(w.kitöltött_helyek(), k % 3);
        if (k < 3) {
            EXPECT_EQ(w.Pic_megoldott[std::size_t(k - 1)].Tag.toInt(), kép_rekord);
            EXPECT_TRUE(w.Pic_megoldott[std::size_t(k - 1)].hasPicture());
        }
        if (k == 2)
            képernyőkép(w, "kategoriavalaszto_ket_megoldott");
        EXPECT_FALSE(w.Pic_megfejtés.hasPicture()) << "a new task";
    }
    for (const auto& hely : w.Pic_megoldott) {
        // An empty place is marked by -1, as 0 is a real row of the table.
        EXPECT_EQ(hely.Tag.toInt(), -1);
        EXPECT_FALSE(hely.hasPicture());
    }
}

TEST_F(Katval, ArrowsMoveTheHighlightAndSpaceDropsTheHighlightedPicture)
{
    hat_kép();
    frm_kategóriaválasztó& w = látható_játék();
    ASSERT_EQ(n(), 6);
    // With no highlight Left goes to n - 2, here 4.
    billentyű(Qt::Key_Left);
    EXPECT_EQ(w.kiemelt(), 4);
    EXPECT_TRUE(w.Shape_háttér[4]->isVisible());
    billentyű(Qt::Key_Right);
    EXPECT_EQ(w.kiemelt(), 5);
    EXPECT_FALSE(w.Shape_háttér[4]->isVisible());
    // Down adds two and wraps: 5 + 2 = 7, less 6 is 1.
    billentyű(Qt::Key_Down);
    EXPECT_EQ(w.kiemelt(), 1);
    billentyű(Qt::Key_Space);
    EXPECT_EQ(w.rejtett(), 1);
    EXPECT_EQ(w.kiemelt(), -1);
    EXPECT_TRUE(w.cmd_kész.isEnabled());
    billentyű(Qt::Key_Down);
    EXPECT_EQ(w.kiemelt(), 3) << "from none, Down lands on 1, which is in the frame: on to 3";
}

TEST_F(Katval, WithTwoPicturesAndOneInTheFrameTheArrowsDoNotHang)
{
    hat_kép();
    beállító().beállítások.képszám = 2;
    frm_kategóriaválasztó& w = látható_játék();
    billentyű(Qt::Key_Down);
    ASSERT_EQ(w.kiemelt(), 1);
    billentyű(Qt::Key_Space);
    ASSERT_EQ(w.rejtett(), 1);
    // With two pictures a step of two always comes back to the same place. From none both keys
    // land on 1, which is hidden, so the search has to give up instead of stepping on for ever.
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_Up}) {
        billentyű(k);
        EXPECT_EQ(w.kiemelt(), -1) << "the highlight stays where it was: none";
    }
    billentyű(Qt::Key_Left);
    EXPECT_EQ(w.kiemelt(), 0);
    billentyű(Qt::Key_Up);
    EXPECT_EQ(w.kiemelt(), 0);
}

TEST_F(Katval, TooFewCategoriesForTheCountGiveTheMessageAndTheWindowStays)
{
    // Only two categories can be drawn: "gyümölcs" counts once for its two pictures and "egyéb" is
    // never used. That is too few for the default six, but enough for the two asked for further
    // down.
    képek({{"alma", "gyümölcs"}, {"körte", "gyümölcs"}, {"ló", "egyéb"}, {"ház", "épület"}});
    {
        Modálisok m{testsupport::nincs_feladat_üzenet()};
        látható_játék();
    }
    frm_kategóriaválasztó& w = játék();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.van_feladat());
    // Without a task neither the keys nor a drag may put anything into the frame.
    billentyű(Qt::Key_Down);
    billentyű(Qt::Key_Space);
    ejtés(0);
    EXPECT_FALSE(w.Pic_megfejtés.hasPicture());
    EXPECT_FALSE(w.cmd_kész.isEnabled());

    beállító().beállítások.képszám = 2;
    billentyű(Qt::Key_F2);
    EXPECT_TRUE(w.van_feladat());
}

TEST_F(Katval, F1OpensTheGamesHelpPageAndClosingUnloadsTheSettingsDialog)
{
    hat_kép();
    frm_kategóriaválasztó& w = látható_játék();
    // Opening the game loads its settings dialog too, which is why closing has to unload it.
    ASSERT_TRUE(windows::isLoaded<zendro::frm_kategóriaválasztó_beáll>());
    billentyű(Qt::Key_F1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(started[0].argumentumok.join(' ').endsWith(QStringLiteral("zendro/help/katval.mht")));
    w.close();
    EXPECT_FALSE(windows::isLoaded<zendro::frm_kategóriaválasztó_beáll>());
}

} // namespace
