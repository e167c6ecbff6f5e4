/*
 * Drives the game window as a player would: tiles are placed or dealt on the board, a rubber band
 * is drawn over them with the mouse, and the label, score, list and sounds are checked afterwards.
 * SetUp() writes a settings file first, and a test that needs other settings writes its own before
 * its first call of játék(), which gives the window that reads them. Places of tiles and corners
 * of bands are given in twips, while the raw mouse events sent by egér() are in pixels of the
 * widget. Messages that would block are answered by steps prepared in a Modálisok object before
 * the action that opens them.
 */
#include "tomzi_fixture.h"

#include "testsupport/jatek_segedek.h"

#include <QSet>

namespace {

// The common start of these tests: seven given letters, with the immediate check off, so a word
// counts only once the button is clicked. Tests of the immediate check switch it on with their own
// call of ini().
class AblakTeszt : public TomziTeszt {
protected:
    void SetUp() override
    {
        TomziTeszt::SetUp();
        // The arguments are: given letters (false means random ones), the letter string, the
        // numbers of consonants and vowels, doubling of tiles, and checking at once. The two
        // numbers matter only for random letters.
        ini(true, u8("k,é,z,a,sz,c,i"), 10, 7, true, false);
    }
};

TEST_F(AblakTeszt, TheWindowAsDesigned)
{
    zendro::frm_Tomzi& j = játék();
    EXPECT_TRUE(j.windowTitle().endsWith(" - Tomzi")) << j.windowTitle().toStdString();
    QStringList menü;
    // Separators become "-", so one that is missing or out of place fails the comparison below
    // like any wrong item.
    for (QAction* a : j.mnu_fájl.actions())
        menü << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(menü, (QStringList{u8("&Új játék                    "), "&Beállítások", "-", u8("Játék &mentése"),
                                 u8("Játék meg&nyitása"), "Rekordok", "-", u8("Utolsó"), "-", u8("&Kilép")}));
    EXPECT_EQ(j.mnu_súgó_súgó->text(), u8("&Súgó              "));
    EXPECT_EQ(j.mnu_fájl_ment->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    // The item is part of the menu from the start, as the list above shows, but stays hidden while
    // no last game is recorded.
    EXPECT_FALSE(j.mnu_fájl_utolsó->isVisible());
    EXPECT_EQ(j.cmd_kész.toolTip(), u8("Nyomja mmeg ezt a gombot, ha úgy érzi, hogy már nem tud több szót kirakni."));
    EXPECT_FALSE(j.cmd_ez_egy_szó.isEnabled());
    EXPECT_EQ(j.Label_pontszám.text(), "0");
}

TEST_F(AblakTeszt, OneTileALetterScatteredWithoutOverlap)
{
    // "k" stands twice and the string ends in a comma: that gives four tiles, in the order of
    // first appearance, with neither a second k nor an empty tile.
    ini(true, u8("k,a,k,sz,é,"), 10, 7, true, false);
    zendro::frm_Tomzi& j = játék();
    EXPECT_EQ(lapkabetűk(), (QStringList{"k", "a", "sz", u8("é")}));
    // Inside the board's border, whose pixels no tile may cover.
    const QRect belül = j.Pic_keret.contentsRect();
    // Round 0 looks at the deal the window opened with, and each later round at the scatter made
    // at the end of the round before.
    for (int kör = 0; kör < 5; ++kör) {
        for (std::size_t a = 0; a < j.betű.size(); ++a) {
            EXPECT_TRUE(belül.contains(j.betű[a]->geometry())) << "tile " << a;
            // Starting at a + 1 compares each pair once and no tile with itself.
            for (std::size_t b = a + 1; b < j.betű.size(); ++b)
                EXPECT_FALSE(j.lapkahely(int(a)).intersects(j.lapkahely(int(b)))) << a << " and " << b;
        }
        j.beáll();
    }
}

// Dealt at random on either screen the collection meets, every tile lies
// inside the board's border, whatever letters came.
TEST_F(AblakTeszt, EveryDealtTileLiesInsideTheBorderOnBothScreens)
{
    // False selects random letters, so the string is not used: 10 consonants and 7 vowels are
    // drawn at each deal.
    ini(false, QString(), 10, 7, true, false);
    for (const QSize képernyő : {QSize(1280, 1024), QSize(1024, 768)}) {
        // At 15 twips to the pixel, 1280x1024 becomes 19200x15360 twips. The size must be set
        // before játék() builds the window, since the board is fitted to the screen.
        windows::setScreenTwips(QSizeF(képernyő) * 15);
        // A window that is already loaded would keep the size it was built with, so it is dropped
        // and játék() makes a new one.
        windows::unload<zendro::frm_Tomzi>();
        zendro::frm_Tomzi& j = játék();
        const QRect belül = j.Pic_keret.contentsRect();
        int kívül = 0;
        for (int kör = 0; kör < 200; ++kör) {
            // The round number is the seed, so a deal named in a failure message can be repeated
            // exactly.
            rnd::seed(std::uint64_t(kör));
            j.beáll();
            for (std::size_t a = 0; a < j.betű.size(); ++a)
                if (!j.betű[a]->isHidden() && !belül.contains(j.betű[a]->geometry())) {
                    // Only the first three misplaced tiles are described, to keep the log
                    // readable; the count checked after the rounds covers them all.
                    if (++kívül < 4)
                        ADD_FAILURE() << képernyő.width() << "x" << képernyő.height() << " round " << kör << ": "
                                      << j.betű[a]->text().toStdString() << " at " << j.betű[a]->geometry().x() << ","
                                      << j.betű[a]->geometry().y() << " " << j.betű[a]->width() << "x"
                                      << j.betű[a]->height() << " inside " << belül.right() << "," << belül.bottom();
                }
        }
        EXPECT_EQ(kívül, 0) << képernyő.width() << "x" << képernyő.height();
    }
}

TEST_F(AblakTeszt, ManyTilesOnTheBoardNeverHang)
{
    // All forty letters: more than the board holds side by side at the
    // fitted size on some screens; the scatter must end all the same.
    QStringList mind = tomzi::mássalhangzók() + tomzi::magánhangzók();
    // 26 consonants and 14 vowels make the 40 tiles expected below.
    ini(true, mind.join(QLatin1Char(',')), 10, 7, true, false);
    játék();
    EXPECT_EQ(lapkabetűk().size(), 40);
}

TEST_F(AblakTeszt, ABandTakesOnlyTheTilesItOverlaps)
{
    zendro::frm_Tomzi& j = játék();
    tedd("k", 300, 300);
    // The tile's size comes from the window, so the bands below are measured from its actual
    // rectangle and not from fixed numbers.
    const QRect k = j.lapkahely(lapka("k"));
    // The other tiles go into a column at x = 3000, one every 500 twips by index (index 1 at 800,
    // index 6 at 3300), far to the right of bands that end near x = 330.
    for (const QString& b : {u8("é"), u8("z"), u8("a"), u8("sz"), u8("c"), u8("i")})
        tedd(b, 3000, 300 + 500 * int(lapka(b)));
    // A band that ends exactly on the tile's left edge touches it only.
    sáv({k.left() - 200, k.top() - 100}, {k.left(), k.bottom() + 100});
    EXPECT_FALSE(j.kijelölt(lapka("k")));
    EXPECT_EQ(j.cmd_ez_egy_szó.text(), zendro::frm_Tomzi::kEzEgySzó);
    EXPECT_FALSE(j.cmd_ez_egy_szó.isEnabled());
    // An overlap of 30 twips, two pixels at 15 twips each, is enough to select the tile.
    sáv({k.left() - 200, k.top() - 100}, {k.left() + 30, k.top() + 30});
    EXPECT_TRUE(j.kijelölt(lapka("k")));
    EXPECT_TRUE(j.cmd_ez_egy_szó.isEnabled());
    EXPECT_EQ(j.cmd_ez_egy_szó.text(), u8("Ez egy szó: k"));
    // The band's frame is shown only during the drag and is gone after the release.
    EXPECT_FALSE(j.kijelölő.isVisible());
    // Pressing a tile clears the selection.
    QTest::mouseClick(j.betű[std::size_t(lapka("a"))].get(), Qt::LeftButton);
    EXPECT_FALSE(j.kijelölt(lapka("k")));
    EXPECT_FALSE(j.cmd_ez_egy_szó.isEnabled());
}

// The tiles stand at different heights and were placed in another order than the word's, so "kéz"
// can come only from reading them left to right: k at 300, é at 1200, z at 2200.
TEST_F(AblakTeszt, KézFromThreeTilesScoresOnceAndSnapsIntoARow)
{
    zendro::frm_Tomzi& j = játék();
    tedd("z", 2200, 100);
    tedd("k", 300, 1500);
    tedd(u8("é"), 1200, 800);
    // The remaining tiles stand at y = 3200, below the band's lower edge at 2200, so they cannot
    // get into the word.
    for (const QString& b : {u8("a"), u8("sz"), u8("c"), u8("i")})
        tedd(b, 300 + 700 * int(lapka(b)), 3200);
    sáv({200, 50}, {2800, 2200});
    EXPECT_EQ(j.cmd_ez_egy_szó.text(), u8("Ez egy szó: kéz"));
    EXPECT_EQ(j.lapkahely(lapka("z")).top(), 1500) << "the row stands at the k tile's height";
    EXPECT_EQ(j.lapkahely(lapka("k")).left(), 300);
    EXPECT_LT(j.lapkahely(lapka("k")).left(), j.lapkahely(lapka(u8("é"))).left());
    EXPECT_LT(j.lapkahely(lapka(u8("é"))).left(), j.lapkahely(lapka("z")).left());

    j.cmd_ez_egy_szó.click();
    EXPECT_EQ(j.talált_szavak(), QStringList{u8("kéz")});
    EXPECT_EQ(j.Label_pontszám.text(), "6");
    EXPECT_EQ(j.label_szószám.text(), "1");
    EXPECT_FALSE(j.mentve);
    EXPECT_TRUE(testsupport::szólt(*rec, "adbildep.wav"));
    // Accepting the word uses up the selection, so a second click cannot score the same band
    // again.
    EXPECT_FALSE(j.cmd_ez_egy_szó.isEnabled());

    // Found again: no points, the message and the list on the word.
    rec->clear();
    sáv({200, 50}, {4800, 2200});
    {
        // The message is modal and holds up the click until it is closed, so its answer has to be
        // ready before the click.
        Modálisok m{üzenet(zendro::frm_Tomzi::kMárVolt)};
        j.cmd_ez_egy_szó.click();
    }
    EXPECT_EQ(j.Label_pontszám.text(), "6");
    EXPECT_EQ(j.List_kirakott_szavak.currentRow(), 0);
    EXPECT_TRUE(testsupport::szólt(*rec, "valt.wav"));
}

TEST_F(AblakTeszt, UnknownWordsScoreNothing)
{
    zendro::frm_Tomzi& j = játék();
    kirak({u8("z"), u8("a"), u8("k")});
    // An ASSERT, because the click below would prove nothing about unknown words if another word
    // were selected.
    ASSERT_EQ(j.cmd_ez_egy_szó.text(), u8("Ez egy szó: zak"));
    {
        Modálisok m{üzenet(zendro::frm_Tomzi::kNemIsmerem)};
        j.cmd_ez_egy_szó.click();
    }
    EXPECT_EQ(j.Label_pontszám.text(), "0");
    EXPECT_TRUE(j.talált_szavak().isEmpty());
    EXPECT_TRUE(testsupport::szólt(*rec, "valt.wav"));
    // An unknown word changes nothing worth saving, so the game still counts as saved.
    EXPECT_TRUE(j.mentve);
}

TEST_F(AblakTeszt, ImmediateCheckingAndPointsOfShortAndLongWords)
{
    // The last argument switches on the immediate check: releasing the band scores the word
    // without the button.
    ini(true, u8("k,é,z,a,sz,c,i"), 10, 7, true, true);
    zendro::frm_Tomzi& j = játék();
    kirak({u8("a")});
    EXPECT_EQ(j.Label_pontszám.text(), "-2") << "a one-letter word";
    kirak({u8("sz"), u8("é"), u8("k")});
    // The total runs on from the one-letter word: -2 + 13 = 11. The sz tile counts as two
    // characters, which makes "szék" a word of four.
    EXPECT_EQ(j.Label_pontszám.text(), "11") << "\"szék\" has four characters: 13";
    // A band over the empty board checks nothing.
    sáv({4000, 4000}, {4100, 4100});
    EXPECT_EQ(j.Label_pontszám.text(), "11");
}

TEST_F(AblakTeszt, FoundWordsInHungarianOrder)
{
    szólista({u8("cz"), u8("csak"), u8("b"), u8("zs"), u8("zab")});
    ini(true, u8("c,z,s,a,k,b"), 10, 7, true, true);
    zendro::frm_Tomzi& j = játék();
    // The words are found in a mixed order, so a list that merely kept the order of finding would
    // fail as well.
    for (const QStringList& w : {QStringList{"z", "s"}, QStringList{"c", "s", "a", "k"}, QStringList{"z", "a", "b"},
                                 QStringList{"c", "z"}, QStringList{"b"}})
        kirak(w);
    // cs is a letter after c, and zs one after z: not the order of the
    // word list, which puts "csak" before "cz".
    EXPECT_EQ(j.talált_szavak(), (QStringList{"b", "cz", "csak", "zab", "zs"}));
}

// A tile dragged towards the board's corner, a pixel a step, stops where
// the board's border begins.
TEST_F(AblakTeszt, ATileDraggedToTheCornerStopsInsideTheBorder)
{
    ini(true, u8("k,a,sz"), 10, 7, true, false);
    zendro::frm_Tomzi& j = játék();
    QLabel* k = j.betű[std::size_t(lapka("k"))].get();
    // The tile is gripped in its middle. Positions in the events are relative to the tile, so they
    // stay the same while it moves along.
    const QPoint fogás(k->width() / 2, k->height() / 2);
    egér(k, QEvent::MouseButtonPress, fogás, Qt::LeftButton, Qt::LeftButton);
    // Each event puts the pointer one pixel up and left of the grip, and the tile follows by that
    // pixel. Width plus height is more steps than the way to the corner can take, so the last ones
    // push against the border.
    for (int i = 0; i < j.Pic_keret.width() + j.Pic_keret.height(); ++i)
        egér(k, QEvent::MouseMove, fogás - QPoint(1, 1), Qt::NoButton, Qt::LeftButton);
    egér(k, QEvent::MouseButtonRelease, fogás, Qt::LeftButton, Qt::NoButton);
    const QRect belül = j.Pic_keret.contentsRect();
    EXPECT_TRUE(belül.contains(k->geometry())) << "on the border at " << k->x() << "," << k->y();
    // Without this check a tile that never moved would pass too, since it lies inside the border
    // from the start.
    EXPECT_LE(k->x() - belül.left(), 1) << "the tile went as far as it could";
    EXPECT_LE(k->y() - belül.top(), 1);
}

TEST_F(AblakTeszt, DoubledTilesLetAWordUseALetterTwice)
{
    szólista({u8("cica"), u8("ci")});
    ini(true, u8("c,i,a,k"), 10, 7, true, true);
    zendro::frm_Tomzi& j = játék();
    // The old count is also the index of the first copy, because copies are added at the end: with
    // four letters the copy of c gets index 4.
    const std::size_t előtte = j.betű.size();
    QLabel* c = j.betű[std::size_t(lapka("c"))].get();
    const QRect hely = j.lapkahely(lapka("c"));
    // The press makes the copy and the move then drags the original, by 38 pixels across and 28
    // down.
    egér(c, QEvent::MouseButtonPress, {2, 2}, Qt::RightButton, Qt::RightButton);
    egér(c, QEvent::MouseMove, {40, 30}, Qt::NoButton, Qt::RightButton);
    egér(c, QEvent::MouseButtonRelease, {40, 30}, Qt::RightButton, Qt::NoButton);
    ASSERT_EQ(j.betű.size(), előtte + 1);
    EXPECT_EQ(j.lapkahely(int(előtte)), hely) << "the copy stays where the tile was";
    EXPECT_NE(j.lapkahely(lapka("c")), hely) << "the tile itself was dragged away";
    // Ctrl with the left button doubles too.
    egér(j.betű[std::size_t(lapka("i"))].get(), QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton,
         Qt::ControlModifier);
    ASSERT_EQ(j.betű.size(), előtte + 2);

    // c i c a, with the copy of c.
    félre();
    // The four tiles are laid in a row at y = 500, each 100 twips after the end of the one before,
    // so they do not overlap and their order from left to right is certain.
    int x = 200;
    for (int k : {lapka("c"), lapka("i"), int(előtte), lapka("a")}) {
        const windows::Twips t = windows::placeOf(j.betű[std::size_t(k)].get());
        windows::place(j.betű[std::size_t(k)].get(), x, 500, t.width, t.height);
        x += int(t.width) + 100;
    }
    // x has ended up beyond the last tile, so the band covers the whole row. "ci" is in the word
    // list too, but only the full row is looked up and not its beginning.
    sáv({100, 400}, {x, 700});
    EXPECT_EQ(j.talált_szavak(), QStringList{"cica"});
    EXPECT_EQ(j.Label_pontszám.text(), "13");

    // A right click on the empty board scatters anew, and the copies go.
    félre();
    QWidget* k = &j.Pic_keret;
    egér(k, QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::RightButton);
    egér(k, QEvent::MouseButtonRelease, {5, 5}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(j.betű.size(), előtte);
    EXPECT_EQ(j.talált_szavak(), QStringList{"cica"}) << "scattering keeps the game";
}

TEST_F(AblakTeszt, NoDoublingWhenSwitchedOff)
{
    ini(true, u8("c,i,a,k"), 10, 7, false, true);
    zendro::frm_Tomzi& j = játék();
    const std::size_t előtte = j.betű.size();
    // Both gestures for doubling are tried, the right button and Ctrl with the left one.
    egér(j.betű[0].get(), QEvent::MouseButtonPress, {2, 2}, Qt::RightButton, Qt::RightButton);
    egér(j.betű[0].get(), QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(j.betű.size(), előtte);
}

TEST_F(AblakTeszt, KészWithZeroAndANegativeTotal)
{
    zendro::frm_Tomzi& j = játék();
    j.cmd_kész.click();
    EXPECT_EQ(panelek, 0) << "0 points: no panel";
    // The record file is named after the letters without their commas: "k,é,z,a,sz,c,i" gives
    // "kézaszci". It is written even for 0 points.
    EXPECT_TRUE(QFileInfo::exists(driveC() + u8("/ozvel/zendro/tomzikézaszci.leg")));

    ini(true, u8("k,é,z,a,sz,c,i"), 10, 7, true, true);
    // The settings window holds the values it read when it was loaded. It is unloaded so that the
    // new file is read; the game window j stays open and remains valid.
    windows::unload<zendro::frm_Tomzi_beáll>();
    // No event loop runs here to carry out deferred deletion, so the pending deletions are
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    kirak({u8("a")});
    ASSERT_EQ(j.Label_pontszám.text(), "-2");
    j.cmd_kész.click();
    EXPECT_EQ(panelek, 1) << "a negative total opens the panel too";
    EXPECT_EQ(j.Label_pontszám.text(), "0") << "a new game";
    EXPECT_TRUE(j.talált_szavak().isEmpty());
}

TEST_F(AblakTeszt, AnInvalidLetterStringIsNeitherDealtNorAName)
{
    // As a hand-edited file can leave it: the name would climb out of the
    // records folder.
    ini(true, u8("../../x,a"), 10, 7, true, true);
    {
        Modálisok m{üzenet(zendro::frm_Tomzi::kHibásBetűsor)};
        játék();
    }
    EXPECT_TRUE(lapkabetűk().isEmpty());
    {
        // The window is already open by now, so this second message comes from the button and not
        // from the deal.
        Modálisok m{üzenet(zendro::frm_Tomzi::kHibásBetűsor)};
        játék().cmd_kész.click();
    }
    EXPECT_TRUE(QDir(driveC() + "/ozvel/zendro").entryList({"tomzi*"}).isEmpty());
    // The folder above is searched as well, as a name with "../" in it could have put the file
    // there.
    EXPECT_TRUE(QDir(driveC() + "/ozvel").entryList({"tomzi*", "x*"}).isEmpty());
}

} // namespace

namespace {

// For a person to look at (OZVEL_SCREENSHOTS): the game with a band being
// drawn over two tiles and one word found.
TEST_F(AblakTeszt, ScreenshotWithABand)
{
    zendro::frm_Tomzi& j = játék();
    j.show();
    kirak({u8("k"), u8("é"), u8("z")});
    j.cmd_ez_egy_szó.click();
    félre();
    tedd("a", 600, 900);
    tedd("sz", 1500, 1200);
    QWidget* k = &j.Pic_keret;
    // egér() takes pixels, while the tiles are placed in twips.
    const auto px = [](int t) { return windows::toPixels(t); };
    // The drag is sent event by event, because the picture has to be taken between the move and
    // the release, while the band is still visible.
    egér(k, QEvent::MouseButtonPress, {px(400), px(700)}, Qt::LeftButton, Qt::LeftButton);
    egér(k, QEvent::MouseMove, {px(1800), px(1500)}, Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(j.kijelölő.isVisible());
    // The band is 1800 - 400 = 1400 twips wide; the tolerance of 30 allows for rounding to whole
    // pixels at both ends.
    EXPECT_NEAR(windows::placeOf(&j.kijelölő).width, 1400, 30);
    képernyőkép(j, "tomzi_sav");
    egér(k, QEvent::MouseButtonRelease, {px(1800), px(1500)}, Qt::LeftButton, Qt::NoButton);
    // The band from 400 to 1800 covers the a at 600 and the beginning of the sz at 1500, which
    // read from left to right as "asz".
    EXPECT_EQ(j.cmd_ez_egy_szó.text(), u8("Ez egy szó: asz"));
    képernyőkép(j, "tomzi_sor");
    képernyőkép(beáll(), "tomzi_beall");
}

} // namespace
