/*
 * Checks the shared window procedures when they are given the second collection's profile, whose
 * sizes, margins, halo and styling differ from the first's. The fixture supplies the fixed screen,
 * a host window and picture boxes measured by their inner size. Its derived fixture also fills the
 * shared picture list, from which kép_felirattal takes the names by index. Results are read from
 * the controls and from the box's printed entries, in drawing order. The picture list, its last
 * index and the reference window's font are shared between tests and are put back after each.
 */
#include "shared/windows/module_hasznos_ablak.h"

#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/geometry.h"
#include "shared/windows/picture_box.h"
#include "shared/windows/scaling.h"
#include "shared/windows/single_window.h"
#include "shared/windows/tests/fake_measurer.h"
#include "testsupport/qt_printers.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <gtest/gtest.h>

// The second collection's look: the shared procedures with its profile,
// against the fake font (10 twips a character and 23 a line, per point).
namespace {

using namespace windows;

const Profile& second() { return Profile::secondCollection(); }

class SecondCollectionLook : public windows::testing::FixedScreenTest {
protected:
    void TearDown() override
    {
        // These are module variables, not members of the fixture: entries left here would still be
        // there for later tests.
        Module_hasznos::képadatbázis.clear();
        Module_hasznos::utolsó_képindex = -1;
        FixedScreenTest::TearDown();
        if (isLoaded<közös::frm_referencia>())
            window<közös::frm_referencia>().setFontName(QStringLiteral("Times New Roman"));
    }

    // A box of `innerWidth` × `innerHeight` inside its single-line edge.
    void placeBox(PictureBox& box, double innerWidth, double innerHeight)
    {
        place(&box, 120, 120, innerWidth + 60, innerHeight + 60);
    }

    // As a member it outlives the controls that a test body creates on it, so each child is
    // destroyed before its parent and Qt does not delete an object living on the stack.
    QDialog host;
};

TEST_F(SecondCollectionLook, APictureBoxTextFillsNineTenthsFromEightPointsWithoutSteppingBack)
{
    setupWindow(&host, 6000, 4000);
    PictureBox box(&host);
    struct Case {
        QString text;
        double width, height;
        int points;
        QPointF at;
    } cases[] = {
        // 40 p ≤ 1620 up to 40, 23 p ≤ 1566 up to 68: 41 is the first too big.
        {QStringLiteral("alma"), 1800, 1740, 41, QPointF(900 - 820, 870 - 471.5)},
        // Too big already at 8 (480 > 364.5): printed at 8, centred.
        {QStringLiteral("almafa"), 405, 1935, 8, QPointF(202.5 - 240, 967.5 - 92)},
        // Capitals stand in the middle too.
        {QStringLiteral("ALMA"), 1800, 1740, 41, QPointF(900 - 820, 870 - 471.5)},
    };
    for (const Case& c : cases) {
        placeBox(box, c.width, c.height);
        // The fitted text is written back into the argument, and the case itself is const.
        QString text = c.text;
        Module_hasznos::szöveg_illesztés(box, text, second());
        ASSERT_EQ(box.printed().size(), 1u) << c.text;
        EXPECT_EQ(box.printed()[0].points, c.points) << c.text;
        // The middle of the box less half the text: at 41 points "alma" is 1640 × 943, hence 820
        // and 471.5. For "almafa" the left comes to 202.5 - 240 = -37.5, so a text that is too
        // wide sticks out equally on both sides.
        EXPECT_EQ(box.printed()[0].at, c.at) << c.text;
        EXPECT_EQ(box.Font.family(), QStringLiteral("Times New Roman"));
        EXPECT_EQ(box.Tag.toString(), c.text);
    }
}

TEST_F(SecondCollectionLook, AnEmptyTextAsksForOneInTheBoxAndItsTag)
{
    setupWindow(&host, 6000, 4000);
    PictureBox box(&host);
    placeBox(box, 3000, 1000);
    QString text;
    Module_hasznos::szöveg_illesztés(box, text, second());
    // The replacement reaches the caller's variable, the Tag and the print alike, so the three
    // agree on what is shown.
    EXPECT_EQ(text, QStringLiteral("Kéne írni ide valamit!"));
    EXPECT_EQ(box.Tag.toString(), QStringLiteral("Kéne írni ide valamit!"));
    ASSERT_EQ(box.printed().size(), 1u);
    EXPECT_EQ(box.printed()[0].text, QStringLiteral("Kéne írni ide valamit!"));
}

TEST_F(SecondCollectionLook, ButtonCaptionsEndThreePointsBelowTheFirstSizeThatOverflows)
{
    setupWindow(&host, 6000, 4000);
    QPushButton ok(QStringLiteral("Ok"), &host);
    place(&ok, 120, 120, 1000, 375);
    // 21 characters need 1260 twips at 6 points, against nine tenths of 1000. The three points are
    // taken off all the same, so the result lies below the size the search starts from.
    QPushButton long_(QStringLiteral("Nagyon hosszú felirat"), &host);
    place(&long_, 120, 600, 1000, 375);
    QLabel label(QStringLiteral("címke"), &host);
    place(&label, 120, 1200, 1000, 375);
    label.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    Module_hasznos::gombfeliratok_illesztés(host, second());
    // "Ok": 20 p ≤ 900 up to 45, 23 p ≤ 337.5 up to 14: 15 overflows, 12.
    EXPECT_EQ(ok.font().pointSize(), 12);
    EXPECT_EQ(ok.font().family(), QStringLiteral("Times New Roman"));
    // Too wide at 6 already: 6, then 3.
    EXPECT_EQ(long_.font().pointSize(), 3);
    EXPECT_EQ(label.font().pointSize(), 8) << "only command buttons";
}

// The profile's scaling rule multiplies the margin of the first fit by the fraction: 1000 + 120 ×
// 0.8 = 1096, and 10000 + 120 × 0.5 = 10060. The fit after scaling uses the full 120 again.
TEST_F(SecondCollectionLook, ScalingKeepsAMarginOf120TimesTheFractionAtFirst)
{
    struct Case {
        QSizeF control;
        double fraction;
        double factor;
        QSizeF client;
    } cases[] = {
        // Fitted to 1096 × 1096: the height decides.
        {QSizeF(1000, 1000), 0.8, (11520 - 360) * 0.8 / 1096.0, QSizeF()},
        // A wide, low window (10060 × 1060 after the first fit) would be far
        // wider than half the screen: the width decides and the window
        // fills half the screen's width.
        {QSizeF(10000, 1000), 0.5, (15360 - 60) * 0.5 / 10060.0, QSizeF()},
    };
    for (const Case& c : cases) {
        ScaleModel model;
        model.frame = QSizeF(60, 360);
        // The control starts at 0, 0, so its size alone is the extent that is fitted.
        model.controls.push_back({Twips{0, 0, c.control.width(), c.control.height()}});
        const double k = scaleModel(model, c.fraction, screenTwips(), second().scaling);
        EXPECT_DOUBLE_EQ(k, c.factor) << c.fraction;
        // Fitted again with the plain 120 twips.
        EXPECT_DOUBLE_EQ(model.client.width(), std::nearbyint(c.control.width() * k) + 120);
        EXPECT_DOUBLE_EQ(model.client.height(), std::nearbyint(c.control.height() * k) + 120);
    }
    // The first collection keeps 120 twips from the start.
    ScaleModel first;
    first.frame = QSizeF(60, 360);
    first.controls.push_back({Twips{0, 0, 1000, 1000}});
    EXPECT_DOUBLE_EQ(scaleModel(first, 0.8, screenTwips()), (11520 - 360) * 0.8 / 1120.0);
}

// Unlike the first collection, this profile adds no prefix to the title and leaves a sizable
// border sizable; the font for labels and buttons still comes from the reference window.
TEST_F(SecondCollectionLook, StylingLeavesBorderAndCaptionAndGivesTheReferenceFont)
{
    // Changed from its usual value, so that the family found on the labels and the button can be
    // traced to the reference window and not to a fixed name. TearDown sets it back.
    window<közös::frm_referencia>().setFontName(QStringLiteral("Times New Roman CE"));
    host.setWindowTitle(QStringLiteral("Forgolin - Rajz"));
    setupWindow(&host, 6000, 4000, BorderStyle::sizable);
    QLabel grey(QStringLiteral("szürke"), &host);
    setBackColor(&grey, QColor(200, 200, 200));
    QLabel white(QStringLiteral("fehér"), &host);
    setBackColor(&white, Qt::white);
    QPushButton button(QStringLiteral("Ok"), &host);
    QCheckBox check(QStringLiteral("Hang"), &host);
    check.setFont(QFont(QStringLiteral("MS Sans Serif")));
    double top = 120;
    for (QWidget* c : {static_cast<QWidget*>(&grey), static_cast<QWidget*>(&white),
                       static_cast<QWidget*>(&button), static_cast<QWidget*>(&check)}) {
        place(c, 120, top, 2000, 300);
        top += 400;
    }

    Module_hasznos::ablak_formázás(host, second());

    EXPECT_EQ(host.windowTitle(), QStringLiteral("Forgolin - Rajz"));
    EXPECT_EQ(borderOf(&host), BorderStyle::sizable);
    EXPECT_FALSE(grey.autoFillBackground());
    EXPECT_TRUE(white.autoFillBackground()) << "a white label keeps its back style";
    const QString ce = QStringLiteral("Times New Roman CE");
    EXPECT_EQ(grey.font().family(), ce);
    EXPECT_EQ(white.font().family(), ce);
    EXPECT_EQ(button.font().family(), ce);
    EXPECT_EQ(check.font().family(), QStringLiteral("MS Sans Serif")) << "check boxes keep theirs";
    // The check box keeps its font but takes the window's colour.
    EXPECT_EQ(backColor(&check), backColor(&host));
}

// Fills the picture list with two entries: 0 is "alma" with its English and syllabified names, 1
// is a copy whose plain name is too long for a narrow box.
class CaptionedPicture : public SecondCollectionLook {
protected:
    void SetUp() override
    {
        SecondCollectionLook::SetUp();
        Module_hasznos::képadat a;
        a[Module_hasznos::mező_név] = QStringLiteral("alma");
        a[Module_hasznos::mező_angol] = QStringLiteral("apple");
        a[Module_hasznos::mező_szótagolva] = QStringLiteral("al-ma");
        Module_hasznos::képadat long_ = a;
        long_[Module_hasznos::mező_név] = QStringLiteral("gesztenyefalevél");
        Module_hasznos::képadatbázis = {a, long_};
        // The index of the last entry, not the number of entries: 1 for two of them, and -1 for
        // the empty list that TearDown leaves.
        Module_hasznos::utolsó_képindex = 1;
        setupWindow(&host, 6000, 4000);
    }
};

TEST_F(CaptionedPicture, TheEnglishNameWinsOverTheSyllabified)
{
    PictureBox box(&host);
    placeBox(box, 1500, 1200);
    struct Case {
        bool syllabified, english;
        QString text;
    } cases[] = {{false, false, QStringLiteral("alma")},
                 {true, false, QStringLiteral("al-ma")},
                 {false, true, QStringLiteral("apple")},
                 {true, true, QStringLiteral("apple")}};
    for (const Case& c : cases) {
        // The three flags are halo, syllabified and English, in this order. When both names are
        // asked for, the English one is taken.
        Module_hasznos::kép_felirattal(box, 0, false, c.syllabified, c.english, second());
        EXPECT_EQ(box.printed().back().text, c.text);
        // After kép_felirattal the Tag holds the index of the picture, where szöveg_illesztés puts
        // the text there.
        EXPECT_EQ(box.Tag.toInt(), 0);
    }
}

TEST_F(CaptionedPicture, MinusOneClearsTheBoxAndKeepsItsTag)
{
    PictureBox box(&host);
    placeBox(box, 1500, 1200);
    box.setPicture([](QPainter&, const QRectF&) {}, QSizeF(10, 10));
    Module_hasznos::kép_felirattal(box, 1, true, false, false, second());
    // Without this the emptiness checked after the clearing call would prove nothing.
    ASSERT_FALSE(box.printed().empty());
    Module_hasznos::kép_felirattal(box, -1, true, false, false, second());
    EXPECT_TRUE(box.printed().empty());
    EXPECT_FALSE(box.hasPicture());
    // Still the index of the picture shown before: -1 clears what is seen and is not itself
    // stored.
    EXPECT_EQ(box.Tag.toInt(), 1);
}

TEST_F(CaptionedPicture, ANameOverflowingAtEightIsSetAtSevenOnAnOutlinedBlock)
{
    PictureBox box(&host);
    // "gesztenyefalevél": 16 characters, 1280 at 8 points, 1120 at 7.
    placeBox(box, 1200, 2400);
    Module_hasznos::kép_felirattal(box, 1, false, false, false, second());
    const auto& printed = box.printed();
    // The white block, its outline and then the name, so that nothing is drawn over the letters.
    ASSERT_EQ(printed.size(), 3u);
    // Centred across and standing on the bottom edge: 1200 / 2 - 1120 / 2 = 40 and 2400 - 7 × 23 =
    // 2239, both taken to whole twips.
    const double x = std::nearbyint(600 - 560.0), y = std::nearbyint(2400 - 161.0);
    EXPECT_TRUE(printed[0].filled);
    EXPECT_EQ(printed[0].at, QPointF(x, y));
    EXPECT_EQ(printed[0].size, QSizeF(1120, 161));
    // The outline stands 15 twips wider on either side.
    EXPECT_TRUE(printed[1].outline);
    EXPECT_EQ(printed[1].color, QColor(Qt::black));
    EXPECT_EQ(printed[1].at, QPointF(x - 15, y));
    EXPECT_EQ(printed[1].size, QSizeF(1120 + 30, 161));
    EXPECT_EQ(printed[2].points, 7);
    EXPECT_EQ(printed[2].at, QPointF(x, y));

    // The first collection draws the block alone.
    Module_hasznos::kép_felirattal(box, 1, false, false, false, Profile::firstCollection());
    EXPECT_EQ(box.printed().size(), 2u);
}

TEST_F(CaptionedPicture, TheHaloIsTighterAndGoesRoundInSmallerSteps)
{
    // r = 1500 / 75 = 20; step 3.1415 / (1200 / 300), up to 6.283: 9 copies.
    const auto offsets = haloOffsets(1500, 1200, second());
    // Eight steps of 3.1415 / 4 reach 6.283, which still counts, so a ninth copy closes the round.
    // The first collection makes 5 copies at this height, on a radius of a hundredth of the width.
    ASSERT_EQ(offsets.size(), 9u);
    EXPECT_NEAR(offsets[0].x(), 0, 1e-9);
    EXPECT_NEAR(offsets[0].y(), 20, 1e-9);
    // Two steps are a quarter of the round: the sine gives x and the cosine y, so the copies start
    // straight below and go to the right first.
    EXPECT_NEAR(offsets[2].x(), 20 * std::sin(2 * 3.1415 / 4), 1e-9);
    EXPECT_NEAR(offsets[2].y(), 20 * std::cos(2 * 3.1415 / 4), 1e-9);

    PictureBox box(&host);
    // The halo goes by the inner width and the outer height; 1140 and the 60 twips of the edge
    // give the 1200 used above.
    placeBox(box, 1500, 1140);  // outer height 1200
    Module_hasznos::kép_felirattal(box, 0, true, false, false, second());
    ASSERT_EQ(box.printed().size(), 10u);
    // The black name is the tenth entry, and its place is the centre from which the offsets of the
    // nine white copies are counted.
    const QPointF at = box.printed().back().at;
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(box.printed()[i].color, QColor(Qt::white));
        EXPECT_NEAR(box.printed()[i].at.x(), at.x() + offsets[i].x(), 1e-9);
        EXPECT_NEAR(box.printed()[i].at.y(), at.y() + offsets[i].y(), 1e-9);
    }
}

} // namespace
