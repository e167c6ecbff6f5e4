/*
 * Drives Vonszoló with synthetic mouse events on a small window and checks which drops and
 * drag-over notices it reports. The fixture has a button that is both source and target, a label
 * that is a target, and a second label that is neither until a test marks it. Both callbacks
 * append to vectors, which the tests read after the release. Points are given in window
 * coordinates and translated for the source, while a reported drop point is relative to the
 * target.
 */
#include "shared/gamekit/vonszolas.h"
#include "testsupport/varakozas.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using játékkészlet::Vonszoló;

struct Ejtés {
    QWidget* cél;
    QWidget* forrás;
    QPoint pont;
};

class VonszolasTest : public ::testing::Test {
protected:
    VonszolasTest() : forrás(&ablak), cél(&ablak), másik(&ablak), vonszoló(ablak)
    {
        ablak.resize(400, 200);
        forrás.setGeometry(10, 10, 60, 40);
        cél.setGeometry(200, 100, 80, 60);
        másik.setGeometry(300, 10, 50, 50);
        forrás.setText("alma");
        vonszoló.húzható(&forrás);
        vonszoló.célpont(&cél);
        // Makes the source a target too, which the tests of dropping it onto itself rely on.
        vonszoló.célpont(&forrás);
        vonszoló.ejtéskor = [this](QWidget* c, QWidget* f, QPoint p) { ejtések.push_back({c, f, p}); };
        vonszoló.fölötte = [this](QWidget* c, QWidget*, QPoint, Vonszoló::Áthúzás á) {
            áthúzások.push_back({c, int(á)});
        };
        // The window has to be on screen before the tests send mouse events to it.
        ablak.show();
        EXPECT_TRUE(testsupport::megjelenik(&ablak));
    }

    // A press on the source, moves through the given points of the window,
    // and the release at the last one.
    void húzás(std::initializer_list<QPoint> pontok)
    {
        QTest::mousePress(&forrás, Qt::LeftButton, {}, QPoint(5, 5));
        QPoint utolsó;
        for (const QPoint& p : pontok) {
            // Moves and release all go to the source, as Qt sends them to the widget that was
            // pressed. With the source at (10, 10), window point (210, 115) becomes (200, 105). At
            // least one point is needed, or the release lands at the window's corner.
            QTest::mouseMove(&forrás, forrás.mapFrom(&ablak, p));
            utolsó = p;
        }
        QTest::mouseRelease(&forrás, Qt::LeftButton, {}, forrás.mapFrom(&ablak, utolsó));
    }

    QWidget ablak;
    QPushButton forrás;
    QLabel cél;
    QLabel másik;
    Vonszoló vonszoló;
    std::vector<Ejtés> ejtések;
    std::vector<std::pair<QWidget*, int>> áthúzások;
};

TEST_F(VonszolasTest, AReleaseOverATargetDeliversTheSourceAndThePointInTheTarget)
{
    // The first point lies over no target, the second enters `cél` and the third moves within it.
    húzás({{100, 100}, {210, 115}, {230, 130}});
    ASSERT_EQ(ejtések.size(), 1u);
    EXPECT_EQ(ejtések[0].cél, &cél);
    EXPECT_EQ(ejtések[0].forrás, &forrás);
    // The target stands at (200, 100), so the release at (230, 130) is (30, 30) inside it.
    EXPECT_EQ(ejtések[0].pont, QPoint(30, 30));
    // Entered, moved over, and left when dropped elsewhere than on it? No:
    // the drop ends the drag over it.
    ASSERT_GE(áthúzások.size(), 2u);
    EXPECT_EQ(áthúzások[0], std::make_pair(static_cast<QWidget*>(&cél), int(Vonszoló::Áthúzás::belép)));
    EXPECT_EQ(áthúzások[1], std::make_pair(static_cast<QWidget*>(&cél), int(Vonszoló::Áthúzás::fölötte)));
    EXPECT_EQ(vonszoló.forrás(), nullptr);
}

TEST_F(VonszolasTest, AReleaseElsewhereDropsNothingAndLeavesTheTargetItWasOver)
{
    // From inside `cél` to inside `másik`: one notice for entering and one for leaving.
    húzás({{210, 115}, {320, 30}});
    EXPECT_TRUE(ejtések.empty());  // `másik` takes no drops
    ASSERT_EQ(áthúzások.size(), 2u);
    EXPECT_EQ(áthúzások[1].second, int(Vonszoló::Áthúzás::kilép));
    EXPECT_EQ(forrás.pos(), QPoint(10, 10));  // nothing moves by itself
}

TEST_F(VonszolasTest, DraggedAwayAndBackOntoItselfDropsOnItself)
{
    // The first point is outside every control, so the drag really leaves the source before it
    // returns. The release at (20, 20) is (10, 10) within it.
    húzás({{150, 100}, {20, 20}});
    ASSERT_EQ(ejtések.size(), 1u);
    EXPECT_EQ(ejtések[0].cél, &forrás);
    EXPECT_EQ(ejtések[0].forrás, &forrás);
    EXPECT_EQ(ejtések[0].pont, QPoint(10, 10));
}

TEST_F(VonszolasTest, APlainClickStillClicksAndDropsNothing)
{
    int kattintás = 0;
    QObject::connect(&forrás, &QPushButton::clicked, [&] { ++kattintás; });
    QTest::mouseClick(&forrás, Qt::LeftButton, {}, QPoint(5, 5));
    // The drag handling must let press and release through to the button, or it would stop working
    // as one.
    EXPECT_EQ(kattintás, 1);
    EXPECT_TRUE(ejtések.empty());
}

TEST_F(VonszolasTest, WithClicksAsDropsAClickDropsTheControlOntoItselfOnly)
{
    vonszoló.kattintás_ejtésként(true);
    QTest::mouseClick(&forrás, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(ejtések.size(), 1u);
    EXPECT_EQ(ejtések[0].cél, &forrás);
    EXPECT_EQ(ejtések[0].pont, QPoint(5, 5));
    // A control that takes no drops gets none from its click, and a real
    // drag still drops once.
    vonszoló.húzható(&másik);
    QTest::mouseClick(&másik, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ejtések.size(), 1u);
    húzás({{100, 100}, {210, 115}, {230, 130}});
    ASSERT_EQ(ejtések.size(), 2u);
    EXPECT_EQ(ejtések[1].cél, &cél);
}

TEST_F(VonszolasTest, APictureOfTheSourceFollowsThePointerDuringTheDrag)
{
    QTest::mousePress(&forrás, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(&forrás, forrás.mapFrom(&ablak, QPoint(150, 100)));
    const auto képek = ablak.findChildren<QLabel*>();
    const QLabel* kép = nullptr;
    // The source is a button, so a label other than the two known ones must be the drag picture.
    for (const QLabel* l : képek)
        if (l != &cél && l != &másik)
            kép = l;
    ASSERT_TRUE(kép);
    EXPECT_TRUE(kép->isVisible());
    EXPECT_TRUE(kép->geometry().contains(QPoint(150, 100)));
    // The picture lies under the pointer and must let mouse events pass to what is beneath it.
    EXPECT_TRUE(kép->testAttribute(Qt::WA_TransparentForMouseEvents));
    QTest::mouseRelease(&forrás, Qt::LeftButton, {}, forrás.mapFrom(&ablak, QPoint(150, 100)));
    // The label is read after the release, so ending the drag may hide it but must not destroy it
    // at once.
    EXPECT_FALSE(kép->isVisible());
}

// Games mark their cards again every round; the watch on a card's end is
// kept once however often, and a card that goes away is forgotten whole.
TEST_F(VonszolasTest, MarkingACardAgainAndAgainWatchesItOnce)
{
    class Kártya : public QLabel {
    public:
        using QLabel::QLabel;
        // receivers() is protected in QObject, hence the subclass.
        int figyelők() const { return receivers(SIGNAL(destroyed(QObject*))); }
    };
    auto* kártya = new Kártya(&ablak);
    // Taken as a baseline, since the count is compared by difference and not assumed to start at
    // zero.
    const int előtte = kártya->figyelők();
    for (int kör = 0; kör < 50; ++kör) {
        vonszoló.húzható(kártya);
        vonszoló.célpont(kártya);
    }
    // One connection after a hundred calls: marking as source and marking as target share the same
    // watch.
    EXPECT_EQ(kártya->figyelők(), előtte + 1);

    kártya->setGeometry(100, 100, 40, 30);
    delete kártya;
    // The drag crosses the place where the deleted card stood, (100, 100) to (140, 130), before
    // reaching `cél`. A pointer kept to the card would be used here.
    húzás({QPoint(110, 110), QPoint(220, 120)});
    ASSERT_EQ(ejtések.size(), 1u);
    EXPECT_EQ(ejtések.front().cél, &cél);
}

} // namespace
