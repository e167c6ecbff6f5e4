/*
 * Drives the drawing board and the colouring page picker through their handlers and through real
 * widget events, then checks pixels, recorded messages and files on a temporary drive. Each test
 * builds its own board with tábla(), after SetUp has pointed the data root at that drive. Pages
 * come from körvonal, whose fixed geometry explains most of the sampled points. Reading the image
 * through kép() waits for a background still being drawn, so many tests need no explicit wait
 * after loading a page.
 */
#include "shared/drawing/frm_rajz.h"
#include "shared/drawing/frm_szinezomegnyitas.h"
#include "shared/drawing/tests/szinek.h"
#include "testsupport/tele_lemez.h"
#include "testsupport/temp_drive.h"

#include "shared/core/adatgyoker.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QMouseEvent>
#include <QTest>

#include "platform/form.h"

using testsupport::TempDriveTest;

namespace {

// A picture file of a black square outline on white, as a colouring page.
void körvonal(const QString& fájl, QColor töltés = Qt::white)
{
    // The page is 60 x 40, so a point such as (50, 50) lies on the board but outside the page.
    QImage kép(60, 40, QImage::Format_RGB32);
    kép.fill(töltés);
    QPainter p(&kép);
    p.setPen(QPen(Qt::black, 1));
    // With a one-pixel pen the outline covers x = 10 and 40 and y = 10 and 30; the inside runs
    // from (11, 11) to (39, 29).
    p.drawRect(10, 10, 30, 20);
    p.end();
    QDir().mkpath(QFileInfo(fájl).absolutePath());
    // The format is named because a .kif extension does not tell QImage which one to write.
    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper, not
    // the calling test.
    ASSERT_TRUE(kép.save(fájl, "BMP"));
}

} // namespace

class RajzTest : public TempDriveTest {
protected:
    // The root has to be set before a board is built, since a new board takes its background from
    // the drawing autosaved there.
    void SetUp() override
    {
        TempDriveTest::SetUp();
        gyökér = driveC() + "/ozvel/";
        QDir().mkpath(gyökér);
        adatgyökér_beállítás(gyökér);
    }
    // A board whose messages are recorded instead of shown.
    std::unique_ptr<frm_rajz> tábla(bool aktív = true)
    {
        auto t = std::make_unique<frm_rajz>();
        // Text and number are joined into one string, so a single comparison covers both, as in
        // "...|40".
        t->üzenet = [this](const QString& szöveg, int tized) { üzenetek << QStringLiteral("%1|%2").arg(szöveg).arg(tized); };
        // A fixed answer keeps the time limit tests independent of whether the test window really
        // has the focus.
        t->aktív_e = [aktív] { return aktív; };
        return t;
    }
    // Calls the board's handlers directly, so the area's own check that drops mouse events while a
    // page is being drawn is not involved.
    void kattint(frm_rajz& t, QPoint p) { t.kép_MouseDown(Qt::LeftButton, p); t.kép_MouseUp(Qt::LeftButton, p); }
    QString gyökér;
    QStringList üzenetek;
};

TEST_F(RajzTest, ANewBoardShowsThePenBlackAndTheFourPixelWidth)
{
    auto t = tábla();
    EXPECT_EQ(t->aktív_eszköz(), frm_rajz::toll);
    EXPECT_EQ(t->aktív_szín(), QColor(Qt::black));
    EXPECT_EQ(t->aktív_vastagság(), 4);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(t->vonalvastagság[static_cast<size_t>(i)].property("vastagság").toInt(), 3 * i + 1);
    // The board is not shown here, so isVisible() would be false for any child; isVisibleTo asks
    // whether the box would appear with its parent.
    EXPECT_FALSE(t->chk_foltfestés.isVisibleTo(t.get()));
    EXPECT_TRUE(t->Timer2.isActive());
    // One minute in milliseconds, the tick that the time limit counts.
    EXPECT_EQ(t->Timer2.interval(), 60000);
    EXPECT_EQ(t->kép.kép().pixel(5, 5), kFehér);
    // The palette fits and the area reaches to 100 twips of the edges.
    EXPECT_GE(windows::scaleWidth(t.get()), 1920 + 240 * 15 + 255 + 100);
}

TEST_F(RajzTest, ChoosingToolsColoursAndWidths)
{
    auto t = tábla();
    t->show();
    // The blotchy fill's box appears only with the fill tool. Switching to another tool hides it
    // but must keep its tick, so the choice is still there on return.
    QTest::mouseClick(&t->cmd_művelet[2], Qt::LeftButton);
    EXPECT_EQ(t->aktív_eszköz(), frm_rajz::kitöltés);
    EXPECT_TRUE(t->chk_foltfestés.isVisible());
    t->chk_foltfestés.setChecked(true);
    QTest::mouseClick(&t->cmd_művelet[4], Qt::LeftButton);
    EXPECT_FALSE(t->chk_foltfestés.isVisible());
    EXPECT_TRUE(t->chk_foltfestés.isChecked());

    QTest::mouseClick(&t->szín[5], Qt::LeftButton);
    EXPECT_EQ(t->aktív_szín(), QColor(255, 0, 0));
    QTest::mouseClick(&t->szín[15], Qt::LeftButton);
    EXPECT_EQ(t->aktív_szín(), QColor(0, 0, 255));
    // The last sample, 3 * 4 + 1 = 13 pixels.
    QTest::mouseClick(&t->vonalvastagság[4], Qt::LeftButton);
    EXPECT_EQ(t->aktív_vastagság(), 13);
}

TEST_F(RajzTest, PenRectangleAndLineDrawInTheActiveColourAndWidth)
{
    auto t = tábla();
    t->szín_Click(5);
    t->vonalvastagság_Click(0); // 1 pixel
    const QRgb piros = QColor(255, 0, 0).rgb();

    t->cmd_művelet_Click(frm_rajz::téglalap);
    t->kép_MouseDown(Qt::LeftButton, {10, 10});
    // The band is an overlay of the area. Its top edge passes through (20, 10), yet that pixel of
    // the image has to stay white until the button is released.
    t->kép_MouseMove(Qt::LeftButton, {30, 30});
    EXPECT_TRUE(t->kép.keret.has_value());
    EXPECT_EQ(t->kép.kép().pixel(20, 10), kFehér) << "the rubber band is not drawn";
    // The rectangle takes its corner from the release point, not from the last move: it spans (10,
    // 10) to (40, 25), and the four points below lie one on each side.
    t->kép_MouseUp(Qt::LeftButton, {40, 25});
    EXPECT_FALSE(t->kép.keret.has_value());
    for (const QPoint p : {QPoint(25, 10), QPoint(40, 18), QPoint(25, 25), QPoint(10, 18)})
        EXPECT_EQ(t->kép.kép().pixel(p), piros) << p.x() << "," << p.y();
    EXPECT_EQ(t->kép.kép().pixel(25, 18), kFehér);

    t->cmd_művelet_Click(frm_rajz::egyenes);
    // Unlike the rectangle, the line ends at the last move. The release at x = 200 is ignored and
    // the earlier reach to 150 leaves no trace, so 110 is red and 140 white.
    t->kép_MouseDown(Qt::LeftButton, {100, 50});
    t->kép_MouseMove(Qt::LeftButton, {150, 50});
    t->kép_MouseMove(Qt::LeftButton, {120, 50});
    t->kép_MouseUp(Qt::LeftButton, {200, 50});
    EXPECT_EQ(t->kép.kép().pixel(110, 50), piros);
    EXPECT_EQ(t->kép.kép().pixel(140, 50), kFehér) << "the line ends at the last point reached";

    t->cmd_művelet_Click(frm_rajz::toll);
    // Seven pixels around y = 100 cover about 97 to 103, so 102 is painted and 106 is not.
    t->vonalvastagság_Click(2); // 7 pixels
    t->kép_MouseDown(Qt::LeftButton, {60, 100});
    t->kép_MouseMove(Qt::LeftButton, {90, 100});
    t->kép_MouseUp(Qt::LeftButton, {90, 100});
    EXPECT_EQ(t->kép.kép().pixel(75, 102), piros);
    EXPECT_EQ(t->kép.kép().pixel(75, 106), kFehér);
}

TEST_F(RajzTest, TheEraserWhitensUnderItsOutlineAndLeavesWithTheMouse)
{
    auto t = tábla();
    // The widest pen gives a black bar from x = 100 to 200, long enough to show both an erased and
    // an untouched part.
    t->vonalvastagság_Click(4);
    t->kép_MouseDown(Qt::LeftButton, {100, 100});
    t->kép_MouseMove(Qt::LeftButton, {200, 100});
    t->kép_MouseUp(Qt::LeftButton, {200, 100});
    ASSERT_EQ(t->kép.kép().pixel(150, 100), kFekete);

    t->vonalvastagság_Click(1);
    t->cmd_művelet_Click(frm_rajz::radír);
    t->kép_MouseMove(Qt::NoButton, {150, 100});
    ASSERT_TRUE(t->kép.radír.has_value());
    // The outline is a square of 200 twips, roughly 13 pixels at 96 dpi, so erasing at x = 150
    // cannot reach the point checked at x = 120.
    EXPECT_EQ(t->kép.radír->size(), QSize(form::twips(200), form::twips(200)));
    EXPECT_EQ(t->kép.kép().pixel(150, 100), kFekete) << "moving without a button erases nothing";
    t->kép_MouseDown(Qt::LeftButton, {150, 100});
    t->kép_MouseUp(Qt::LeftButton, {150, 100});
    EXPECT_EQ(t->kép.kép().pixel(150, 100), kFehér);
    EXPECT_EQ(t->kép.kép().pixel(120, 100), kFekete);
    // The eraser has its own size and leaves the chosen pen width alone.
    EXPECT_EQ(t->aktív_vastagság(), 4);

    // The move is sent to the board itself instead of the drawing area, which is how the board
    // learns that the mouse has left the area.
    QMouseEvent kint(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(t.get(), &kint);
    EXPECT_FALSE(t->kép.radír.has_value());
}

TEST_F(RajzTest, FillsRespectTheBlackLineProtectionAndTheActiveColour)
{
    körvonal(scratch() + "/lap.bmp");
    auto t = tábla();
    t->megnyitás_innen(scratch() + "/lap.bmp");
    t->cmd_művelet_Click(frm_rajz::kitöltés);
    t->szín_Click(10); // green
    const QRgb zöld = QColor(0, 255, 0).rgb();

    // With protection on, a click on a black pixel changes nothing, while white regions can still
    // be filled.
    t->chk_vonalnem.setChecked(true);
    kattint(*t, {10, 10}); // on the black line
    EXPECT_EQ(t->kép.kép().pixel(10, 10), kFekete);
    kattint(*t, {20, 20}); // inside
    EXPECT_EQ(t->kép.kép().pixel(20, 20), zöld);
    // The inner corner farthest from the click's side shows that the fill ran through the whole
    // inside; (5, 5) lies beyond the closed outline and stays white.
    EXPECT_EQ(t->kép.kép().pixel(39, 29), zöld);
    EXPECT_EQ(t->kép.kép().pixel(5, 5), kFehér);
    EXPECT_EQ(t->kép.kép().pixel(10, 10), kFekete);

    t->chk_vonalnem.setChecked(false);
    t->szín_Click(5);
    // The outline is one connected black region, so a click on its top-left corner recolours the
    // opposite corner (40, 30) too.
    kattint(*t, {10, 10});
    EXPECT_EQ(t->kép.kép().pixel(40, 30), QColor(255, 0, 0).rgb()) << "the outline itself is filled now";
    EXPECT_TRUE(t->isEnabled());
}

TEST_F(RajzTest, TheTimeLimitEndsTheBoardAndKeepsTheDrawing)
{
    auto t = tábla();
    t->szín_Click(5);
    t->cmd_művelet_Click(frm_rajz::téglalap);
    t->kép_MouseDown(Qt::LeftButton, {10, 10});
    t->kép_MouseUp(Qt::LeftButton, {50, 40});
    t->show();

    // First tick: the count is 1, below the two that are needed. The activation sets it back to 0,
    // so the next tick gives 1 again and only the one after it reaches 2 and ends the board.
    t->Timer2_Timer();
    EXPECT_TRUE(t->isVisible());
    // Becoming active again (a picker closed over it) starts the count anew.
    QEvent aktiválás(QEvent::WindowActivate);
    QApplication::sendEvent(t.get(), &aktiválás);
    t->Timer2_Timer();
    EXPECT_TRUE(t->isVisible());
    EXPECT_TRUE(üzenetek.isEmpty());
    t->Timer2_Timer();
    EXPECT_FALSE(t->isVisible());
    EXPECT_EQ(t->result(), QDialog::Accepted);
    EXPECT_EQ(üzenetek, QStringList{"Folytassuk a játékot a betűkkel!|150"});
    // The drawing is saved when the time runs out, which is what lets the next board start from
    // it.
    ASSERT_TRUE(QFile::exists(driveC() + "/ozvel/forgol/temp.bmp"));

    // The next opening shows the drawing as its background.
    auto következő = tábla();
    EXPECT_FALSE(következő->kép.háttér().isNull());
    // (30, 10) lies on the top edge of the rectangle drawn from (10, 10) to (50, 40).
    EXPECT_EQ(következő->kép.kép().pixel(30, 10), QColor(255, 0, 0).rgb());
}

TEST_F(RajzTest, AnInactiveBoardOnlyCounts)
{
    auto t = tábla(false);
    t->show();
    // Ticks go on counting without the focus, but ütés returns true only for an active board, so
    // even five do not end or save it.
    for (int i = 0; i < 5; ++i)
        t->Timer2_Timer();
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(t->időkorlát().ütésszám(), 5);
    EXPECT_FALSE(QFile::exists(driveC() + "/ozvel/forgol/temp.bmp"));
}

TEST_F(RajzTest, ColouringPagesKeepTheBackgroundWithoutTheStrokes)
{
    auto t = tábla();
    t->Command1_Click();
    EXPECT_EQ(üzenetek.size(), 1) << "nothing to save without a background";
    EXPECT_FALSE(QFile::exists(gyökér + "forgol/kifest/0.kif"));

    körvonal(scratch() + "/lap.bmp");
    t->megnyitás_innen(scratch() + "/lap.bmp");
    t->szín_Click(5);
    t->kép_MouseDown(Qt::LeftButton, {20, 20});
    t->kép_MouseUp(Qt::LeftButton, {20, 20});
    // Saved twice on purpose: the first call takes 0.kif, so the first free name for the second is
    // 1.kif. The message count stays at 1, because success is silent.
    t->Command1_Click();
    t->Command1_Click();
    EXPECT_EQ(üzenetek.size(), 1);
    ASSERT_TRUE(QFile::exists(gyökér + "forgol/kifest/0.kif"));
    ASSERT_TRUE(QFile::exists(gyökér + "forgol/kifest/1.kif"));
    const picture::Picture lap = picture::load(gyökér + "forgol/kifest/0.kif");
    ASSERT_FALSE(lap.isNull());
    // The red stroke at (20, 20) is missing from the file, since the background picture is saved
    // and not the image with the strokes.
    EXPECT_EQ(lap.toImage().pixel(20, 20), kFehér);
    EXPECT_EQ(lap.toImage().pixel(10, 10), kFekete);
}

TEST_F(RajzTest, AColouringPageThatCannotBeWrittenIsReported)
{
    körvonal(scratch() + "/lap.bmp");
    auto t = tábla();
    t->megnyitás_innen(scratch() + "/lap.bmp");
    // On a full disk no page is left behind, cut short or empty.
    {
        // Kept in its own block so that the full disk ends with it and the save further down fails
        // for its own reason.
        const testsupport::TeleLemez tele(100);
        t->Command1_Click();
    }
    EXPECT_EQ(üzenetek, QStringList{"Nem sikerült elmenteni a színezőt.|40"});
    EXPECT_TRUE(QDir(gyökér + "forgol/kifest").entryList(QDir::Files).isEmpty());

    // A file stands where the page folder should be made, on the data root
    // and on drive C alike (they are the same here).
    üzenetek.clear();
    // The folder made by the first save has to go before a plain file can take its name. After
    // that neither candidate folder can be made, and színezőlap::mappa returns an empty string.
    ASSERT_TRUE(QDir(gyökér + "forgol").removeRecursively());
    writeFile(gyökér + "forgol", "x");
    t->Command1_Click();
    EXPECT_EQ(üzenetek, QStringList{"Nem sikerült elmenteni a színezőt.|40"});
}

TEST_F(RajzTest, EscapeDoesNotThrowTheDrawingAway)
{
    auto t = tábla();
    t->show();
    t->kép_MouseDown(Qt::LeftButton, {20, 20});
    t->kép_MouseUp(Qt::LeftButton, {20, 20});
    // QDialog closes on Escape by default, which would lose the drawing; the board has to stay
    // open with the stroke in place.
    QTest::keyClick(t.get(), Qt::Key_Escape);
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(t->kép.kép().pixel(20, 20), kFekete);
    t->hide();
}

TEST_F(RajzTest, ThePickerListsPagesAsTextAndPutsTheChosenOneOnTheBoard)
{
    const QString mappa = gyökér + "forgol/kifest/";
    // The two pages differ in colour, so the pixel at (5, 5), outside the outline, tells which one
    // is shown.
    körvonal(mappa + "2.kif", QColor(200, 200, 255));
    körvonal(mappa + "10.kif", QColor(255, 255, 200));
    auto t = tábla();
    t->szín_Click(5);
    t->kép_MouseDown(Qt::LeftButton, {50, 50});
    t->kép_MouseUp(Qt::LeftButton, {50, 50});
    {
        frm_színezőmegnyitás választó(*t);
        ASSERT_EQ(választó.File1.count(), 2);
        // Names are sorted as text, where "1" comes before "2", so 10.kif precedes 2.kif.
        EXPECT_EQ(választó.File1.item(0)->text(), "10.kif");
        // The first page is previewed, drawn off the window's thread: the
        // window opens before it, and shows it once it is drawn.
        EXPECT_TRUE(választó.kép.pixmap().isNull()) << "the window drew the preview itself";
        // qWaitFor keeps the event loop running, which lets the finished preview reach the label.
        EXPECT_TRUE(QTest::qWaitFor([&választó] { return !választó.kép.pixmap().isNull(); }, 20000));
        EXPECT_EQ(választó.kép.pixmap().toImage().pixel(5, 5), QColor(255, 255, 200).rgb());
        választó.CancelButton_Click();
    }
    // Cancelling leaves both the stroke and the line protection as they were.
    EXPECT_EQ(t->kép.kép().pixel(50, 50), QColor(255, 0, 0).rgb());
    EXPECT_FALSE(t->chk_vonalnem.isChecked());
    {
        frm_színezőmegnyitás választó(*t);
        // Down moves from 10.kif to 2.kif, and OK follows without waiting for the preview.
        QTest::keyClick(&választó.File1, Qt::Key_Down);
        választó.cmd_ok_Click();
    }
    EXPECT_TRUE(t->chk_vonalnem.isChecked());
    // This point lies below the 40-pixel page, so it shows the white around the page and not the
    // page's colour.
    EXPECT_EQ(t->kép.kép().pixel(50, 50), kFehér) << "the strokes are gone";
    EXPECT_EQ(t->kép.kép().pixel(5, 5), QColor(200, 200, 255).rgb()) << "2.kif is on the board";
}

// A page is drawn off the window's thread: the board paints white until it
// is drawn, and a stroke made meanwhile is not drawn only to be covered.
TEST_F(RajzTest, APageIsDrawnOffTheWindowsThreadAndTakesNoStrokesUntilDrawn)
{
    // A tinted page makes three states distinct at (50, 30): white before the page is drawn, the
    // tint afterwards and red once a stroke is taken.
    const QColor lapszín(200, 255, 200);
    körvonal(scratch() + "/lap.bmp", lapszín);
    const picture::Picture lap = picture::load(scratch() + "/lap.bmp");
    ASSERT_FALSE(lap.isNull());
    auto t = tábla();
    t->show();
    t->szín_Click(5);
    t->kép.háttér_beállítás(lap);
    EXPECT_TRUE(t->kép.háttér_készül());
    EXPECT_EQ(t->kép.grab().toImage().pixel(50, 30), kFehér) << "the window drew the page itself";
    // QTest::mouseClick goes through the area's mouse events, unlike kattint, so the check on
    // háttér_készül() drops this click.
    QTest::mouseClick(&t->kép, Qt::LeftButton, {}, QPoint(50, 30));
    // Reading the image finishes the pending page. The tint here, not red, proves that the click
    // was dropped and not merely delayed; the same click is accepted below.
    EXPECT_EQ(t->kép.kép().pixel(50, 30), lapszín.rgb());
    EXPECT_FALSE(t->kép.háttér_készül());
    QTest::mouseClick(&t->kép, Qt::LeftButton, {}, QPoint(50, 30));
    EXPECT_EQ(t->kép.kép().pixel(50, 30), QColor(255, 0, 0).rgb());
}

TEST_F(RajzTest, APickerWithoutPagesSaysSo)
{
    auto t = tábla();
    frm_színezőmegnyitás választó(*t);
    // With nothing to choose, OK is disabled and the preview label carries a text in place of a
    // picture.
    EXPECT_EQ(választó.File1.count(), 0);
    EXPECT_FALSE(választó.cmd_ok.isEnabled());
    EXPECT_FALSE(választó.kép.text().isEmpty());
}

TEST_F(RajzTest, PrintingMakesOnePageThatFitsTheDrawing)
{
    auto t = tábla();
    QPrinter nyomtató(QPrinter::HighResolution);
    // PDF output makes the test independent of an installed printer.
    nyomtató.setOutputFormat(QPrinter::PdfFormat);
    nyomtató.setOutputFileName(scratch() + "/rajz.pdf");
    ASSERT_TRUE(t->nyomtatás(nyomtató));
    const QByteArray pdf = readFile(scratch() + "/rajz.pdf");
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // The character after "/Page" is part of each pattern so that the "/Pages" tree node is not
    // counted.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1);

    // Third case: 8 / 16 = 0.5 would make the height 22, more than 11, so 11 / 44 = 0.25 is used.
    // The last one has no width and gets the neutral 1.0.
    struct Eset {
        QSizeF lap, kép;
        double arány;
    } esetek[] = {
        {{8, 11}, {4, 2}, 2.0},   // wide: the page width decides
        {{8, 11}, {2, 11}, 1.0},  // tall: the page height decides
        {{8, 11}, {16, 44}, 0.25},
        {{8, 11}, {0, 5}, 1.0},
    };
    for (const auto& e : esetek)
        EXPECT_DOUBLE_EQ(rajztábla::nyomtatási_arány(e.lap, e.kép), e.arány);
}

TEST_F(RajzTest, TheBoardTakesItsSizeFromTheMainWindow)
{
    QWidget főablak;
    windows::setupWindow(&főablak, 13000, 9500);
    frm_rajz::főablak() = &főablak;
    auto t = tábla();
    // Reset at once, because the pointer is shared by all boards and főablak is a local that dies
    // with this test. The board has already taken its size while being built.
    frm_rajz::főablak() = nullptr;
    EXPECT_DOUBLE_EQ(windows::outerWidth(t.get()), windows::outerWidth(&főablak));
    EXPECT_DOUBLE_EQ(windows::outerHeight(t.get()), windows::outerHeight(&főablak));
}

TEST_F(RajzTest, PasteTakesTheClipboardPictureAsBackground)
{
    auto t = tábla();
    // Starts from an empty clipboard, whatever an earlier program or test left on it.
    QApplication::clipboard()->clear();
    t->Command2_Click();
    EXPECT_TRUE(t->kép.háttér().isNull());
    EXPECT_EQ(üzenetek.size(), 1) << "an empty clipboard is reported";

    QImage kép(30, 20, QImage::Format_RGB32);
    kép.fill(QColor(0, 128, 0));
    QApplication::clipboard()->setImage(kép);
    t->Command2_Click();
    EXPECT_FALSE(t->kép.háttér().isNull());
    EXPECT_EQ(t->kép.kép().pixel(10, 10), QColor(0, 128, 0).rgb());
    // The pasted picture is 30 pixels wide and keeps its own size, so x = 40 is still white.
    EXPECT_EQ(t->kép.kép().pixel(40, 10), kFehér);
}

// The board as the child sees it: a colouring page, a fill and a stroke.
TEST_F(RajzTest, TheBoardShowsItsDrawingOnTheScreen)
{
    körvonal(gyökér + "forgol/kifest/0.kif");
    auto t = tábla();
    t->show();
    {
        frm_színezőmegnyitás választó(*t);
        választó.show();
        // The preview comes from a worker, on a busy machine after a while.
        ASSERT_TRUE(QTest::qWaitFor([&választó] { return !választó.kép.pixmap().isNull(); }, 20000));
        const QImage ablak = választó.grab().toImage();
        // Screenshots are written only when the variable names a folder; the checks do not depend
        // on them.
        if (const QString mappa = qEnvironmentVariable("OZVEL_SCREENSHOTS"); !mappa.isEmpty())
            ablak.save(mappa + "/szinezo.png");
        // The page is previewed at its own size from the preview's corner.
        const QPoint előnézet = választó.kép.geometry().topLeft();
        EXPECT_EQ(ablak.pixelColor(előnézet + QPoint(10, 10)), QColor(Qt::black));
        EXPECT_EQ(ablak.pixelColor(előnézet + QPoint(20, 20)), QColor(Qt::white));
        for (const QWidget* elem : std::initializer_list<const QWidget*>{&választó.File1, &választó.kép,
                                                                         &választó.cmd_ok, &választó.cancelbutton})
            EXPECT_TRUE(választó.rect().contains(elem->geometry())) << "cut off by the window's edge";
        választó.cmd_ok_Click();
    }
    t->cmd_művelet_Click(frm_rajz::kitöltés);
    t->szín_Click(8); // yellow
    // Choosing the page has switched on the protection of black lines, and the click is inside the
    // outline, so the yellow stops there and (10, 10) stays black.
    kattint(*t, {20, 20});
    t->szín_Click(5);
    t->cmd_művelet_Click(frm_rajz::toll);
    t->kép_MouseDown(Qt::LeftButton, {80, 80});
    // The midpoint of the stroke from (80, 80) to (200, 150) is (140, 115), the point checked in
    // the screenshot.
    t->kép_MouseMove(Qt::LeftButton, {200, 150});
    t->kép_MouseUp(Qt::LeftButton, {200, 150});
    QApplication::processEvents();
    const QImage képernyő = t->grab().toImage();
    if (const QString mappa = qEnvironmentVariable("OZVEL_SCREENSHOTS"); !mappa.isEmpty())
        képernyő.save(mappa + "/rajz.png");
    // The grab covers the whole board, so points of the drawing area are shifted by the area's
    // position in it.
    const QPoint terület = t->kép.geometry().topLeft();
    EXPECT_EQ(képernyő.pixelColor(terület + QPoint(20, 20)), QColor(255, 255, 0));
    EXPECT_EQ(képernyő.pixelColor(terület + QPoint(10, 10)), QColor(Qt::black));
    EXPECT_EQ(képernyő.pixelColor(terület + QPoint(140, 115)), QColor(255, 0, 0));
    // Every caption fits its button.
    for (const QPushButton* gomb : {&t->Command1, &t->Command2, &t->cmd_nyomtat, &t->cmd_színező}) {
        // A caption may have several lines, and each is measured alone, because the widest one
        // decides whether it fits.
        for (const QString& sor : gomb->text().split('\n'))
            EXPECT_LE(gomb->fontMetrics().horizontalAdvance(sor), gomb->width()) << sor.toStdString();
    }
    t->hide();
}
