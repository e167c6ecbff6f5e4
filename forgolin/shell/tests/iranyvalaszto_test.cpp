/*
 * Checks a small chooser that shows two words on two of four labels laid out as a cross and
 * returns the word clicked. The tests work on its one loaded instance, shown directly or through
 * the blocking call that returns the word. Screen size and random seed are fixed before each test,
 * so places and draws repeat. Unloading the chooser writes its place to a file and the next load
 * reads it, so the order of unloading, writing and loading matters.
 */
#include "forgolin_fixture.h"

#include "forgolin/kozos/frm_iranyvalaszto.h"
#include "platform/paths.h"
#include "platform/rnd.h"
#include "shared/windows/geometry.h"
#include "shared/windows/taskbar.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

namespace {

using forgolin::frm_irányválasztó;

class Iranyvalaszto : public ForgolinTest {
protected:
    void SetUp() override
    {
        ForgolinTest::SetUp();
        forgolin::Indulás().gyűjtemény_beállítás();
        windows::setScreenTwips({15360, 11520});
        rnd::seed(107);
    }
    void TearDown() override
    {
        // The chooser goes, and its deletion is carried out, while the fixed screen still holds;
        // only then is the screen setting put back.
        windows::unload<frm_irányválasztó>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        windows::setScreenTwips({});
        ForgolinTest::TearDown();
    }
    static frm_irányválasztó& ablak() { return windows::window<frm_irányválasztó>(); }
    static QString helyfájl() { return paths::local(frm_irányválasztó::helyfájl()); }
    // A label counts as visible only while its window is shown, so this gives an empty list before
    // show.
    static QStringList látható_szavak()
    {
        QStringList s;
        for (const QLabel& l : ablak().cmd_iránygomb)
            if (l.isVisible())
                s << l.text();
        return s;
    }
    // Shows the chooser modally and runs `lépés` on it once it is up.
    static QString bekérés(const std::function<void(frm_irányválasztó&)>& lépés)
    {
        QTimer::singleShot(0, [lépés] { lépés(ablak()); });
        return forgolin::irány_bekérés();
    }
};

TEST_F(Iranyvalaszto, TheTwoWordsTakeTwoDifferentPlacesOfTheCrossAndTheOthersStayHidden)
{
    auto& v = ablak();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Irányválasztó"));
    EXPECT_TRUE(windows::outOfTaskbar(v));
    QSet<int> jobbra_helyek;
    // Each showing draws the places anew. With the fixed seed, 24 showings are enough for one word
    // to have stood in all four places.
    for (int i = 0; i < 24; ++i) {
        v.show();
        QStringList szavak = látható_szavak();
        szavak.sort();
        EXPECT_EQ(szavak, (QStringList{QStringLiteral("Balra"), QStringLiteral("Jobbra")}));
        EXPECT_EQ(v.Tag, QStringLiteral("Vége"));
        for (int k = 0; k < 4; ++k)
            if (v.cmd_iránygomb[std::size_t(k)].text() == QStringLiteral("Jobbra"))
                jobbra_helyek.insert(k);
        v.hide();
    }
    EXPECT_EQ(jobbra_helyek.size(), 4);

    // The cross: 1 top middle, 0 and 2 in the middle row, 3 at the bottom.
    const auto hely = [&](int k) { return windows::placeOf(&v.cmd_iránygomb[std::size_t(k)]); };
    const double w = hely(0).width, h = hely(0).height;
    // A label takes a third of the outer width less 100: a window 3100 wide would give labels 1000
    // wide.
    EXPECT_NEAR(w, (windows::outerWidth(&v) - 100) / 3, 0.5);
    const double várt[4][2] = {{0, h}, {w, 0}, {2 * w, h}, {w, 2 * h}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(hely(k).left, várt[k][0], 0.5) << k;
        EXPECT_NEAR(hely(k).top, várt[k][1], 0.5) << k;
    }
    EXPECT_NEAR(windows::outerHeight(&v), 3 * h + 350, 1);
}

TEST_F(Iranyvalaszto, WideningTheWindowWidensTheLabelsAndGrowsTheWords)
{
    auto& v = ablak();
    v.show();
    const double szélesség = windows::placeOf(&v.cmd_iránygomb[0]).width;
    const int pont = v.cmd_iránygomb[0].font().pointSize();
    const int magasság = v.height();
    // Three times the height is asked for as well, so that the last check can show the window did
    // not keep it.
    v.resize(v.width() * 3, v.height() * 3);
    EXPECT_GT(windows::placeOf(&v.cmd_iránygomb[0]).width, 2.5 * szélesség);
    EXPECT_GT(v.cmd_iránygomb[0].font().pointSize(), pont);
    EXPECT_EQ(v.cmd_iránygomb[1].font().pointSize(), v.cmd_iránygomb[0].font().pointSize());
    // The height follows the labels, not the drag.
    EXPECT_LT(v.height(), 3 * magasság);
}

TEST_F(Iranyvalaszto, AClickReturnsItsWordAndLeavesTheChooserLoadedAndHidden)
{
    // The click is sent to the chooser at the label's centre and not to the label, so the chooser
    // itself has to tell which word was hit.
    const QString szó = bekérés([](frm_irányválasztó& v) {
        for (const QLabel& l : v.cmd_iránygomb)
            if (l.isVisible() && l.text() == QStringLiteral("Balra"))
                QTest::mouseClick(&v, Qt::LeftButton, {}, l.geometry().center());
    });
    EXPECT_EQ(szó, QStringLiteral("Balra"));
    EXPECT_TRUE(windows::isLoaded<frm_irányválasztó>());
    EXPECT_FALSE(ablak().isVisible());
    // Only unloading keeps the place.
    EXPECT_FALSE(QFile::exists(helyfájl()));
}

TEST_F(Iranyvalaszto, TheCloseBoxReturnsNothingAndKeepsThePlaceForTheNextLoad)
{
    ablak();
    windows::moveWindow(&ablak(), 3000, 2000);
    windows::setOuterSize(&ablak(), 3000, 900);
    const QString szó = bekérés([](frm_irányválasztó& v) { v.close(); });
    EXPECT_EQ(szó, QString());
    EXPECT_FALSE(windows::isLoaded<frm_irányválasztó>());
    // Deletes the closed chooser for good, so that the next call to ablak() builds a new one from
    // the file.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::optional<QStringList> sorok = textfile::readLines(helyfájl());
    ASSERT_TRUE(sorok);
    // The lines are left, top, width and height. The fourth is not compared, because the height
    // follows the labels and need not be the 900 asked for.
    ASSERT_EQ(sorok->size(), 4);
    EXPECT_EQ(sorok->at(0).trimmed(), QStringLiteral("3000"));
    EXPECT_EQ(sorok->at(1).trimmed(), QStringLiteral("2000"));
    EXPECT_EQ(sorok->at(2).trimmed(), QStringLiteral("3000"));

    auto& új = ablak();
    EXPECT_NEAR(windows::windowLeft(&új), 3000, 1);
    EXPECT_NEAR(windows::windowTop(&új), 2000, 1);
    EXPECT_NEAR(windows::outerWidth(&új), 3000, 1);
}

TEST_F(Iranyvalaszto, APlaceOffTheScreenOrUnreadableGivesTheDefaultPlace)
{
    // The largest numbers once wrapped round in the sums and passed as on
    // the screen; a width within the border leaves the labels none.
    for (const QStringList& sorok :
         {QStringList{"-5000", "200", "2000", "800"}, QStringList{"100", "200", "99999", "800"},
          QStringList{"semmi"}, QStringList{" 1 ", " 1 ", " 2147483647 ", " 2147483647 "},
          QStringList{" 2147483647 ", " 2147483647 ", " 2000 ", " 800 "}, QStringList{"100", "200", "200", "800"}}) {
        SCOPED_TRACE(sorok.join(',').toStdString());
        // Unloading comes before the file is written: it stores the place of the previous round's
        // chooser and would otherwise overwrite these lines.
        windows::unload<frm_irányválasztó>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        writeLines(helyfájl(), sorok);
        auto& v = ablak();
        EXPECT_EQ(windows::windowTop(&v), 0);
        // By default the window stands at the top, its middle within 60 of the screen's middle,
        // 15360 / 2 = 7680.
        EXPECT_NEAR(windows::windowLeft(&v) + windows::outerWidth(&v) / 2, 15360 / 2, 60);
        EXPECT_LT(windows::outerWidth(&v), 15360);
    }
}

// The program's end discards a loaded chooser without keeping its place.
TEST_F(Iranyvalaszto, DestroyingTheLoadedChooserWritesNothing)
{
    ablak();
    // ablak() gives back the instance loaded just above, and deleting it directly goes round the
    // unloading that would write the file.
    delete &ablak();
    EXPECT_FALSE(QFile::exists(helyfájl()));
}

} // namespace
