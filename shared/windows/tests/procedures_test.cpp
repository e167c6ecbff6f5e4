/*
 * Checks how windows are placed, styled and scaled and how captions are fitted, against a fixed
 * screen of 15360 × 11520 twips and a fake font that takes 10 twips a character and 23 a line for
 * each point, so that expected values can be worked out by hand. A typical test builds a small
 * window with setupWindow and place, calls one shared procedure and reads the outcome from places,
 * colours and fonts or from the list of what a PictureBox printed. Styling copies from the shared
 * reference window, so a test that changes that window must not leave the change behind.
 */
#include "shared/windows/module_hasznos_ablak.h"

#include "platform/form.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/geometry.h"
#include "shared/windows/picture_box.h"
#include "shared/windows/single_window.h"
#include "shared/windows/tests/fake_measurer.h"
#include "testsupport/qt_printers.h"
#include "testsupport/varakozas.h"

#include <QCheckBox>
#include <QImage>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace windows;
using Module_hasznos::ablak_formázás;
using Module_hasznos::ablak_méretezés;
using Module_hasznos::szöveg_illesztés;

namespace {

// A fixed screen and the hand-computable font for every test here.
class WindowProceduresTest : public windows::testing::FixedScreenTest {
protected:
    // The reference window is one shared object that outlives a test, and a test here writes a
    // song title into its caption. Left there, the title would begin the caption of whatever
    // window a later test styles. isLoaded is asked first because window<> would otherwise load
    // the window merely to reset it.
    void TearDown() override
    {
        FixedScreenTest::TearDown();
        if (isLoaded<közös::frm_referencia>())
            window<közös::frm_referencia>().setWindowTitle(közös::frm_referencia::kCaption);
    }
};

// The colour, the icon and the first part of the title come from the reference window; the
// centring comes from the screen and the window's outer size.
TEST_F(WindowProceduresTest, StylingCentresAndCopiesTheReference)
{
    QDialog w;
    w.setWindowTitle(QStringLiteral("Beállítások"));
    setupWindow(&w, 4000, 3000);
    ablak_formázás(w);
    // Outer 4090 × 3060 on 15360 × 11520.
    EXPECT_DOUBLE_EQ(windowLeft(&w), 5635);
    // Half of what the window leaves free: (15360 - 4090) / 2 = 5635 across and (11520 - 3060) / 2
    // = 4230 down. The 90 and 60 twips beyond the client size are the window's frame.
    EXPECT_DOUBLE_EQ(windowTop(&w), 4230);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Lomirka - Zendró - Beállítások"));
    EXPECT_EQ(backColor(&w), QColor(255, 192, 128));
    EXPECT_FALSE(w.windowIcon().isNull());
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
}

// A place set in twips reads back to the twip, also where the pixels round
// it; a window the user has dragged since reports where it stands now.
TEST_F(WindowProceduresTest, AWindowsPlaceIsWhereItWasPutUntilItIsDragged)
{
    QDialog w;
    setupWindow(&w, 4000, 3000);
    moveWindow(&w, 1007.5, 493);
    EXPECT_DOUBLE_EQ(windowLeft(&w), 1007.5);
    EXPECT_DOUBLE_EQ(windowTop(&w), 493);

    // A move through Qt goes past moveWindow, as a user's drag does, so the twips remembered from
    // moveWindow no longer hold and the place has to come from the pixels.
    w.move(w.pos() + QPoint(40, 25));
    EXPECT_DOUBLE_EQ(windowLeft(&w), form::pixelsToTwips(w.x()));
    EXPECT_DOUBLE_EQ(windowTop(&w), form::pixelsToTwips(w.y()));
    EXPECT_GT(windowLeft(&w), 1007.5);

    // Placing the window again makes the twips as given count once more, drag or no drag.
    moveWindow(&w, 2000, 1000);
    EXPECT_DOUBLE_EQ(windowLeft(&w), 2000);
}

// Qt's idea of a shown window's place can be wrong under a framing window
// manager (openbox leaves a frameless window at 0,0): the display server's
// answer holds, and the twips as set while it stands where they put it.
TEST_F(WindowProceduresTest, AShownWindowsPlaceIsWhereTheDisplayServerHasIt)
{
    QWidget w(nullptr, Qt::Window | Qt::FramelessWindowHint);
    setupWindow(&w, 1500, 2000, BorderStyle::none);
    moveWindow(&w, 3007.5, 1500);
    w.show();
    ASSERT_TRUE(testsupport::megjelenik(&w));
    // Brings Qt's own record to 0,0, so that w.pos() and the probe's answer below differ and the
    // test can tell which of the two windowLeft goes by.
    w.windowHandle()->setFramePosition(QPoint(0, 0));
    QCoreApplication::processEvents();
    ASSERT_EQ(w.pos(), QPoint(0, 0));

    QPoint server(769, 154);
    // The probe captures `server` by reference: assigning the variable further down moves the
    // window as far as the display server is concerned. For another window it answers nullopt,
    // that is, it has no place to report.
    setClientOriginProbe([&](const QWidget* asked) -> std::optional<QPoint> {
        if (asked == &w)
            return server;
        return std::nullopt;
    });
    EXPECT_DOUBLE_EQ(windowLeft(&w), form::pixelsToTwips(769));
    EXPECT_DOUBLE_EQ(windowTop(&w), form::pixelsToTwips(154));

    // The server now reports the very pixels moveWindow asked for, so the remembered 3007.5 comes
    // back rather than a value worked out from whole pixels.
    server = QPoint(toPixels(3007.5), toPixels(1500));
    EXPECT_DOUBLE_EQ(windowLeft(&w), 3007.5);
    EXPECT_DOUBLE_EQ(windowTop(&w), 1500);
}

// Styling turns a sizable window into a fixed dialog without minimise and maximise buttons, but
// whether there is a close button stays as the window had it.
TEST_F(WindowProceduresTest, StylingKeepsTheWindowsOwnChoiceOfACloseBox)
{
    QDialog plain;
    // CustomizeWindowHint switches off Qt's default title bar hints, so this dialog has just the
    // title it names and no close button. Styling rewrites the flags and must not bring the button
    // in.
    QDialog withoutCloseBox(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QWidget resizable(nullptr, Qt::Window);
    for (QWidget* w : {static_cast<QWidget*>(&plain), static_cast<QWidget*>(&withoutCloseBox),
                       &resizable}) {
        // All three start sizable, so that the fixed border found after styling is the styling's
        // own work.
        setupWindow(w, 4000, 3000, BorderStyle::sizable);
        ablak_formázás(*w);
        EXPECT_TRUE(w->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
        EXPECT_FALSE(w->windowFlags().testAnyFlag(Qt::WindowMinMaxButtonsHint));
        EXPECT_EQ(borderOf(w), BorderStyle::fixedDialog);
    }
    EXPECT_TRUE(plain.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(resizable.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(withoutCloseBox.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

// The prefix is read from the reference window at each call, not fixed as a constant: the same
// procedure gives another prefix once that window's caption has changed.
TEST_F(WindowProceduresTest, TheCaptionPrefixIsTheReferenceCaptionOfTheMoment)
{
    QDialog same;
    // A title equal to the reference caption is left alone; joining the two would give "Lomirka -
    // Zendró - Lomirka - Zendró".
    same.setWindowTitle(közös::frm_referencia::kCaption);
    ablak_formázás(same);
    EXPECT_EQ(same.windowTitle(), QStringLiteral("Lomirka - Zendró"));

    // The playlist writes the playing entry's name into the reference caption.
    window<közös::frm_referencia>().setWindowTitle(QStringLiteral("Kis kece lányom"));
    QDialog later;
    later.setWindowTitle(QStringLiteral("Üzenet"));
    ablak_formázás(later);
    EXPECT_EQ(later.windowTitle(), QStringLiteral("Kis kece lányom - Üzenet"));
}

// Frames and check boxes take colour and font, an option button the colour but not the font,
// labels and buttons the font, and a text field keeps its font. The check box sits inside the
// frame, so the test also shows that styling reaches controls nested in others.
TEST_F(WindowProceduresTest, StylingTreatsEachKindOfControlByItsRule)
{
    QDialog w;
    setupWindow(&w, 6000, 4000);
    QGroupBox frame(&w);
    place(&frame, 120, 120, 3000, 2000);
    QCheckBox check(&frame);
    place(&check, 120, 240, 2000, 300);
    QRadioButton option(&w);
    place(&option, 120, 2300, 2000, 300);
    // A family unlike the reference font, so that a font wrongly replaced would show in the check
    // below.
    option.setFont(QFont(QStringLiteral("MS Sans Serif")));
    QLabel plain(QStringLiteral("címke"), &w);
    place(&plain, 3200, 120, 2000, 300);
    setBackColor(&plain, QColor(200, 200, 200));
    QLabel white(QStringLiteral("fehér"), &w);
    place(&white, 3200, 600, 2000, 300);
    setBackColor(&white, Qt::white);
    QPushButton button(QStringLiteral("Ok"), &w);
    place(&button, 3200, 1000, 1000, 375);
    QLineEdit edit(&w);
    place(&edit, 3200, 1500, 1000, 300);
    // Taken before styling, since a control's default family depends on the machine the test runs
    // on.
    const QString editFont = edit.font().family();

    ablak_formázás(w);

    const QString ce = QStringLiteral("Times New Roman CE");
    const QColor back(255, 192, 128);
    EXPECT_EQ(backColor(&frame), back);
    EXPECT_EQ(frame.font().family(), ce);
    EXPECT_EQ(backColor(&check), back);
    EXPECT_EQ(check.font().family(), ce);
    EXPECT_EQ(backColor(&option), back);
    EXPECT_EQ(option.font().family(), QStringLiteral("MS Sans Serif"));
    // What shows is that colour too, though these two fill their ground in
    // the button colour rather than the window colour.
    for (QWidget* c : {static_cast<QWidget*>(&check), static_cast<QWidget*>(&option)}) {
        // backColor tells what was set, the grabbed image what is painted. The sample is taken two
        // pixels from the right edge at half height, clear of the indicator at the left; neither
        // control has a text that could reach there.
        const QImage shown = c->grab().toImage();
        EXPECT_EQ(shown.pixelColor(shown.width() - 2, shown.height() / 2), back);
    }
    EXPECT_FALSE(plain.autoFillBackground()) << "a grey label becomes transparent";
    EXPECT_EQ(plain.font().family(), ce);
    EXPECT_TRUE(white.autoFillBackground()) << "a white label stays opaque";
    EXPECT_EQ(white.font().family(), ce);
    EXPECT_EQ(button.font().family(), ce);
    EXPECT_EQ(edit.font().family(), editFont);
}

// The object name frm_rajz exempts a window's labels. Under another name this label, not being
// white, would turn transparent and get the reference font, as in the test above.
TEST_F(WindowProceduresTest, TheDrawingBoardKeepsItsLabels)
{
    QDialog board;
    board.setObjectName(QStringLiteral("frm_rajz"));
    setupWindow(&board, 6000, 4000);
    QLabel label(QStringLiteral("Szín"), &board);
    place(&label, 120, 120, 1000, 300);
    setBackColor(&label, QColor(10, 20, 30));
    label.setFont(QFont(QStringLiteral("MS Sans Serif")));
    ablak_formázás(board);
    EXPECT_TRUE(label.autoFillBackground());
    EXPECT_EQ(label.font().family(), QStringLiteral("MS Sans Serif"));
}

// The 5000 × 5000 given to the window does not enter the factor: the window is fitted to its
// controls first and scaled from there.
TEST_F(WindowProceduresTest, ScalingAWindowMovesAndSizesItsControls)
{
    QDialog w;
    setupWindow(&w, 5000, 5000);
    QPushButton inner(&w);
    QGroupBox frame(&w);
    place(&frame, 120, 120, 2000, 3000);
    QLabel insideFrame(&frame);
    place(&insideFrame, 100, 200, 500, 300);
    place(&inner, 0, 0, 100, 100);
    ablak_méretezés(w, 0.9);
    // The frame ends at 120 + 3000 = 3120 and the margin makes that 3240. Nine tenths of the
    // screen height less the window's own 60 are (11520 - 60) × 0.9 = 10314, so k is about 3.18.
    const double k = 10314.0 / 3240.0;
    EXPECT_DOUBLE_EQ(placeOf(&frame).height, 3000 * k);
    // A control inside a frame has its place in the frame's coordinates and takes the same factor
    // once; multiplying by the frame's shift as well would move it twice.
    EXPECT_EQ(placeOf(&insideFrame), (Twips{100 * k, 200 * k, 500 * k, 300 * k}));
    // The margin is added after scaling and is not scaled itself: 3120 × k = 9932, and 120 more
    // make 10052.
    EXPECT_DOUBLE_EQ(scaleHeight(&w), std::nearbyint(3120 * k) + 120);
    EXPECT_EQ(w.height(), toPixels(scaleHeight(&w)));
}

// Sizes are tried upwards from 6 points, and a label is left at the first one that overflows nine
// tenths of its box, not at the last one that fits.
TEST_F(WindowProceduresTest, CaptionsGrowFromSixPointsToTheFirstOverflow)
{
    QDialog w;
    setupWindow(&w, 6000, 4000);
    QLabel label(QStringLiteral("Régi felirat"), &w);
    place(&label, 120, 120, 1815, 375);
    QString text = QStringLiteral("Ok");
    szöveg_illesztés(label, text);
    EXPECT_EQ(label.text(), QStringLiteral("Ok"));
    EXPECT_EQ(label.font().family(), QStringLiteral("Times New Roman"));
    // Nine tenths of 375 are 337.5. At 14 points a line takes 322 and fits, at 15 it takes 345 and
    // does not, so the search ends at 15; the width, 300 of 1633.5, is no limit here.
    EXPECT_EQ(label.font().pointSize(), 15);

    // Already too large at 6 points: stays at 6.
    szöveg_illesztés(label, QStringLiteral("Egy nagyon hosszú mondat, ami sehogy sem fér el."));
    EXPECT_EQ(label.font().pointSize(), 6);
}

// The procedure writes the text it really used back into its argument, so a caller sees numbers
// turned into text and an empty text replaced.
TEST_F(WindowProceduresTest, TheTextArgumentIsHandedBackAsFitted)
{
    QDialog w;
    setupWindow(&w, 6000, 4000);
    QLabel label(QStringLiteral("Felirat"), &w);
    place(&label, 120, 120, 3000, 375);
    PictureBox box(&w);
    place(&box, 120, 600, 4695, 1215);

    struct Case {
        const char* what;
        QWidget* control;
        QVariant given;
        QString shown;
    } cases[] = {
        // First, while the label still has its own caption.
        {"an empty text refits the caption", &label, QVariant(QString()),
         QStringLiteral("Felirat")},
        {"a whole number shows as its decimal text", &label, QVariant(5), QStringLiteral("5")},
        {"a fraction has a point whatever the locale", &label, QVariant(2.5),
         QStringLiteral("2.5")},
        {"an empty text in a picture box asks for one", &box, QVariant(QString()),
         QStringLiteral("Kéne írni ide valamit!")},
        {"a text stays as it is", &label, QVariant(QStringLiteral(" szó ")),
         QStringLiteral(" szó ")},
    };
    for (Case& c : cases) {
        // A copy that can be written to. Given the whole number 5, the variant comes back holding
        // the string "5", which is why its type is checked as well as its value.
        QVariant value = c.given;
        szöveg_illesztés(*c.control, value);
        EXPECT_EQ(value.typeId(), QMetaType::QString) << c.what;
        EXPECT_EQ(value.toString(), c.shown) << c.what;
        // A label carries the text itself; a picture box prints it and keeps it in Tag, so that is
        // where to look.
        if (c.control == &label)
            EXPECT_EQ(label.text(), c.shown) << c.what;
        else
            EXPECT_EQ(box.Tag.toString(), c.shown) << c.what;
    }
}

// A picture box uses the whole inner size and the last size that fits, where a label goes by nine
// tenths and ends one size further.
TEST_F(WindowProceduresTest, PictureTextIsCentredAndCapitalsSitLower)
{
    QDialog w;
    setupWindow(&w, 6000, 4000);
    PictureBox box(&w);
    place(&box, 120, 120, 4695, 1215);  // inner 4635 × 1155
    // `at` is the text's top left corner: the centre less half the text's size. "szó" at 50 points
    // is 1500 × 1150, hence 750 and 575. A text without small letters, digits included, has its
    // centre at 0.6 of the height, 693 of 1155, instead of at 577.5.
    struct Case {
        QString text;
        int points;
        QPointF at;
    } cases[] = {
        // 3 characters: the height decides, 23 p ≤ 1155 up to 50.
        {QStringLiteral("szó"), 50, {2317.5 - 750, 577.5 - 575}},
        {QStringLiteral("SZÓ"), 50, {2317.5 - 750, 693 - 575}},
        {QStringLiteral("123"), 50, {2317.5 - 750, 693 - 575}},
        // 18 characters: the width decides, 180 p ≤ 4635 up to 25.
        {QStringLiteral("Ez a szó már volt!"), 25, {2317.5 - 2250, 577.5 - 287.5}},
    };
    for (const Case& c : cases) {
        szöveg_illesztés(box, c.text);
        // One entry each time, although the box is used again: a new text replaces what was
        // printed before. It is an ASSERT because the next line reads the first element.
        ASSERT_EQ(box.printed().size(), 1u) << c.text;
        const PictureBox::Printed& p = box.printed()[0];
        EXPECT_EQ(p.text, c.text);
        EXPECT_EQ(p.points, c.points) << c.text;
        EXPECT_DOUBLE_EQ(p.at.x(), c.at.x()) << c.text;
        EXPECT_DOUBLE_EQ(p.at.y(), c.at.y()) << c.text;
        EXPECT_EQ(box.Font.family(), QStringLiteral("Times New Roman"));
        EXPECT_EQ(box.Tag.toString(), c.text);
    }
}

// Buttons go through the same search as labels and then take one point back, which here brings
// them to the largest size that fits.
TEST_F(WindowProceduresTest, ButtonCaptionsEndOnePointBelowTheirFit)
{
    QDialog w;
    setupWindow(&w, 6000, 4000);
    QPushButton ok(QStringLiteral("Ok"), &w);
    place(&ok, 120, 120, 1815, 375);
    QPushButton cancel(QStringLiteral("Mégsem"), &w);
    place(&cancel, 2000, 120, 1815, 375);
    QCheckBox check(QStringLiteral("Pipa"), &w);
    // The same size as the buttons but another kind of control, so that its untouched 8 points
    // show that kind decides, not room.
    place(&check, 120, 600, 1815, 375);
    check.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    Module_hasznos::gombfeliratok_illesztés(w);
    EXPECT_EQ(ok.font().pointSize(), 14);
    // "Mégsem": 60 p ≤ 1633.5 up to 27, the height allows 14: 15 - 1.
    EXPECT_EQ(cancel.font().pointSize(), 14);
    EXPECT_EQ(cancel.text(), QStringLiteral("Mégsem"));
    EXPECT_EQ(check.font().pointSize(), 8) << "only command buttons";
}

// A caption too big for its control loses a point at a time until it
// stands whole, never below the smallest size asked for; one that stands
// whole keeps its size.
TEST_F(WindowProceduresTest, ACutCaptionShrinksUntilWholeButNotBelowTheSmallest)
{
    QDialog w;
    w.resize(600, 400);
    QPushButton alacsony(QStringLiteral("Törlés"), &w);
    alacsony.setGeometry(10, 10, 65, 17);
    alacsony.setFont(QFont(QStringLiteral("Times New Roman"), 14));
    QCheckBox keskeny(QStringLiteral("Fekete színezésének tiltása"), &w);
    keskeny.setGeometry(10, 40, 150, 24);
    keskeny.setFont(QFont(QStringLiteral("MS Sans Serif"), 10));
    QCheckBox elfér(QStringLiteral("Pipa"), &w);
    elfér.setGeometry(10, 70, 200, 24);
    elfér.setFont(QFont(QStringLiteral("MS Sans Serif"), 10));
    QLabel reménytelen(QStringLiteral("Egy felirat, amely sehogy sem fér el"), &w);
    reménytelen.setGeometry(10, 100, 30, 20);
    reménytelen.setFont(QFont(QStringLiteral("MS Sans Serif"), 10));

    // Both have to be cut at the start, or shrinking would have nothing to do and the checks after
    // it would prove little.
    ASSERT_FALSE(captionFits(&alacsony, alacsony.text()));
    ASSERT_FALSE(captionFits(&keskeny, keskeny.text()));
    for (QWidget* c : std::initializer_list<QWidget*>{&alacsony, &keskeny, &elfér, &reménytelen})
        shrinkCaptionToFit(c, 6);
    // Whole, and only as small as it takes: a point larger would be cut.
    for (QWidget* c : std::initializer_list<QWidget*>{&alacsony, &keskeny}) {
        EXPECT_TRUE(captionFits(c, captionOf(c)));
        // Going one point back up must cut the caption again; this catches a loop that shrinks
        // further than needed.
        QFont nagyobb = c->font();
        nagyobb.setPointSize(nagyobb.pointSize() + 1);
        c->setFont(nagyobb);
        EXPECT_FALSE(captionFits(c, captionOf(c)));
    }
    EXPECT_EQ(elfér.font().pointSize(), 10);
    EXPECT_EQ(reménytelen.font().pointSize(), 6);
}

// The number of copies follows the outer height: one step for each 300 twips, plus a closing copy
// that lands on the first again, so 1800 gives 6 + 1 = 7. A height of 0 gives no copies at all.
TEST(HaloTest, CopiesGoRoundACircleOnceByTheBoxHeight)
{
    struct Case {
        double outerHeight;
        std::size_t copies;
    } cases[] = {{1800, 7}, {1200, 5}, {600, 3}, {3000, 11}, {0, 0}};
    for (const Case& c : cases) {
        const auto offsets = haloOffsets(2000, c.outerHeight, Profile::firstCollection());
        ASSERT_EQ(offsets.size(), c.copies) << c.outerHeight;
        // front() and back() below must not be called on an empty list.
        if (c.copies == 0)
            continue;
        // Radius 2000 / 100 = 20, starting straight below.
        EXPECT_NEAR(offsets.front().x(), 0, 1e-9);
        EXPECT_NEAR(offsets.front().y(), 20, 1e-9);
        EXPECT_NEAR(offsets.back().x(), offsets.front().x(), 1e-6);
        EXPECT_NEAR(offsets.back().y(), offsets.front().y(), 1e-6);
    }
}

// With a halo the name is printed in white all round and then once in black; without one a white
// block is laid under it. The order in the list is the order of drawing, so the black name comes
// last in either case.
TEST_F(WindowProceduresTest, ACaptionedPictureHasItsHaloOrItsWhiteBlock)
{
    QDialog w;
    setupWindow(&w, 6000, 4000);
    PictureBox box(&w);
    place(&box, 120, 120, 1860, 1800);  // inner 1800 × 1740
    // The test counts on this path leading to no picture: the name is printed all the same, and
    // hasPicture stays false.
    drawCaptionedPicture(box, QStringLiteral("c:\\nincs\\ilyen.wmf"), QStringLiteral("alma"), true,
                         Profile::firstCollection());
    // "alma": 40 p ≤ 1800 up to 45; 23 p ≤ 435 up to 18, so 18 points.
    const auto& printed = box.printed();
    // Seven halo copies for an outer height of 1800, then the name itself.
    ASSERT_EQ(printed.size(), 8u);
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(printed[i].color, QColor(Qt::white));
    EXPECT_EQ(printed[7].color, QColor(Qt::black));
    // The name may take a quarter of the inner height, 1740 / 4 = 435: 18 points need 414, 19
    // would need 437.
    EXPECT_EQ(printed[7].points, 18);
    // x = 900 - 360, y = 1740 - 414.
    EXPECT_EQ(printed[7].at, QPointF(540, 1326));
    EXPECT_EQ(printed[0].at, QPointF(540, 1326 + 18));  // radius 1800 / 100
    EXPECT_FALSE(box.hasPicture());

    drawCaptionedPicture(box, QString(), QStringLiteral("alma"), false, Profile::firstCollection());
    // The block and the name. The eight entries of the call before are gone, since each drawing
    // starts from an empty list.
    ASSERT_EQ(box.printed().size(), 2u);
    EXPECT_TRUE(box.printed()[0].filled);
    EXPECT_EQ(box.printed()[0].color, QColor(Qt::white));
}

// A picture's name stays whole inside its picture with room for its halo:
// a name that fits grows only to nine tenths of the inner width, and one
// too wide even at the rule's first size takes a smaller size, not a cut.
TEST_F(WindowProceduresTest, APicturesNameStaysWithinItsPicture)
{
    QDialog w;
    setupWindow(&w, 6000, 4000);
    struct Case {
        double innerWidth;
        QString name;
        int points;
    } cases[] = {
        // "labda": 50 twips a point; 0.9 × 1800 = 1620 holds 32 points, the
        // height (1740 / 4 = 435, 23 a point) 18.
        {1800, QStringLiteral("labda"), 18},
        // 17 letters: 170 a point; 0.9 × 1800 holds 9, so 9.
        {1800, QStringLiteral("fény-ké-pe-ző-gép"), 9},
        // 0.9 × 1000 = 900 holds 5 points only: below the first size of 8.
        {1000, QStringLiteral("fény-ké-pe-ző-gép"), 5},
    };
    for (const Case& c : cases) {
        PictureBox box(&w);
        // The edge takes 30 twips on each side, so 60 more outside leave innerWidth inside.
        place(&box, 120, 120, c.innerWidth + 60, 1800);
        drawCaptionedPicture(box, QString(), c.name, true, Profile::firstCollection());
        // The name follows its halo, so back() finds it however many copies there are.
        const PictureBox::Printed& name = box.printed().back();
        EXPECT_EQ(name.points, c.points) << c.name << " in " << c.innerWidth;
        // The width as the fake font has it: "labda" at 18 points is 5 × 10 × 18 = 900 twips. With
        // it both ends of the name can be checked, the left against 0 and the right against the
        // inner width.
        const double width = fake.measure(QFont(), name.points, c.name).width;
        EXPECT_GE(name.at.x(), 0) << c.name;
        EXPECT_LE(name.at.x() + width, c.innerWidth) << c.name;
    }
}

} // namespace

// A back colour set stays the control's own: one the control merely
// inherited is made its own too, so that the window's colour changing later
// leaves it, however often it was set.
TEST(BackColor, StaysTheControlsOwnWhenSetAgain)
{
    QWidget window;
    setBackColor(&window, Qt::white);
    QLabel inherited(&window);
    inherited.setAutoFillBackground(true);
    QLabel twice(&window);
    setBackColor(&twice, Qt::white);
    // The label already shows white, but from its parent. A setter that did nothing for an
    // unchanged colour would leave it inherited, and the window's turning red would take the label
    // along.
    setBackColor(&inherited, Qt::white);
    // Here the white is the label's own already; setting it again must not drop it.
    setBackColor(&twice, Qt::white);
    setBackColor(&window, Qt::red);
    for (QLabel* l : {&inherited, &twice}) {
        EXPECT_EQ(backColor(l), QColor(Qt::white));
        EXPECT_TRUE(l->autoFillBackground());
    }
    // A colour set repeatedly can still be replaced by another.
    setBackColor(&twice, Qt::blue);
    EXPECT_EQ(backColor(&twice), QColor(Qt::blue));
}
