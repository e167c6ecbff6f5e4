/*
 * Checks how the dictionary dresses its windows (caption, place, icon, colours, font) and how it
 * keeps settings for each window. A test builds a trial window with a chosen object name, hands it
 * to the function under test and reads the outcome back through the window helpers. The object
 * name matters, since colouring treats the main window's name apart and settings are filed under
 * it. The fixture fixes the screen size and prepares the reference window beforehand, because
 * places and icons are compared against them.
 */
#include "dictionary/global.h"
#include "platform/settings_store.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/picture_box.h"
#include "shared/windows/single_window.h"
#include "testsupport/temp_drive.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace szótár;

// A window of the dictionary as it is designed: a name, a caption,
// and controls placed in twips.
class Próbaablak : public QWidget {
public:
    // The controls are members and also children of the window. Members are destroyed before the
    // QWidget base and take themselves off its list of children, so the base does not delete them
    // a second time.
    Próbaablak(const QString& név, const QString& cím, QColor háttér = Qt::green)
        : fehér(this), sárga(this), átlátszó(this), gomb(this), opció(this), kép(this)
    {
        setObjectName(név);
        setWindowTitle(cím);
        windows::setupWindow(this, 4800, 3600);
        windows::setBackColor(this, háttér);
        windows::place(&fehér, 120, 120, 1200, 300);
        windows::setBackColor(&fehér, Qt::white);
        windows::place(&sárga, 120, 480, 1200, 300);
        windows::setBackColor(&sárga, Qt::yellow);
        // This label gets no ground of its own, so the three labels stand for a white, a coloured
        // and an unset background.
        windows::place(&átlátszó, 120, 840, 1200, 300);
        windows::place(&gomb, 120, 1200, 1200, 400);
        windows::place(&opció, 120, 1680, 1200, 300);
        windows::place(&kép, 1440, 120, 1200, 1200);
    }
    QLabel fehér, sárga, átlátszó;
    QPushButton gomb;
    QRadioButton opció;
    windows::PictureBox kép;
};

class Stílus : public testsupport::TempDriveTest {
protected:
    void SetUp() override
    {
        TempDriveTest::SetUp();
        // A fixed screen of 28800 by 16200 twips makes the expected places the same on every
        // machine.
        windows::setScreenTwips(QSizeF(28800, 16200));
        referenciaablak_előkészítése();
    }
    void TearDown() override
    {
        // The screen size is shared by all windows, so it is reset for the tests that follow.
        windows::setScreenTwips({});
        TempDriveTest::TearDown();
    }
};

TEST_F(Stílus, TheCaptionGetsTheDictionarysPrefixOnceForEachStyling)
{
    EXPECT_EQ(windows::window<közös::frm_referencia>().windowTitle(), kReferenciacím);
    // The prefix is added on each call without looking for an earlier one, so two calls give it
    // twice. A caption that is exactly the program's name is left alone, however often it is
    // styled, and an empty one still gets the prefix and its dash.
    const struct {
        const char* cím;
        int hányszor;
        const char* várt;
    } esetek[] = {
        {"Tanulás", 1, "Lomirka Angol-Magyar Zivera - Tanulás"},
        {"Tanulás", 2, "Lomirka Angol-Magyar Zivera - Lomirka Angol-Magyar Zivera - Tanulás"},
        {"Lomirka Angol-Magyar Zivera", 2, "Lomirka Angol-Magyar Zivera"},
        {"", 1, "Lomirka Angol-Magyar Zivera - "},
    };
    for (const auto& e : esetek) {
        Próbaablak ablak(QStringLiteral("tanulás"), QString::fromUtf8(e.cím));
        for (int i = 0; i < e.hányszor; ++i)
            ablak_formázás(ablak);
        EXPECT_EQ(ablak.windowTitle(), QString::fromUtf8(e.várt)) << e.cím << " x" << e.hányszor;
    }
}

TEST_F(Stílus, TheWindowStandsHalfItsFrameAboveTheCentreWithTheReferenceLook)
{
    // Two windows alike in name, caption and size, so that any difference in place comes from the
    // two styling functions alone.
    Próbaablak szótáré(QStringLiteral("választás"), QStringLiteral("Választás"));
    ablak_formázás(szótáré);
    Próbaablak gyűjteményé(QStringLiteral("választás"), QStringLiteral("Választás"));
    Module_hasznos::ablak_formázás(gyűjteményé);

    const double keret = windows::outerHeight(&szótáré) - windows::scaleHeight(&szótáré);
    // Without a frame both windows would stand at the same height and the comparison below would
    // prove nothing.
    ASSERT_GT(keret, 0);
    // With a frame of 400 and an outer height of 4000, the dictionary's window stands at (16200 -
    // 400) / 2 - 2000 = 5900, and the other at 8100 - 2000 = 6100. The gap of 200 is half the
    // frame.
    EXPECT_DOUBLE_EQ(windows::windowTop(&szótáré),
                     (16200 - keret) / 2 - windows::outerHeight(&szótáré) / 2);
    EXPECT_DOUBLE_EQ(windows::windowTop(&gyűjteményé) - windows::windowTop(&szótáré), keret / 2);
    EXPECT_DOUBLE_EQ(windows::windowLeft(&szótáré), 28800 / 2 - windows::outerWidth(&szótáré) / 2);

    EXPECT_EQ(windows::backColor(&szótáré), kHáttérszín);
    EXPECT_EQ(szótáré.windowIcon().cacheKey(),
              windows::window<közös::frm_referencia>().windowIcon().cacheKey());
    // Two empty icons would have equal cache keys too, so the match above counts only if the icon
    // is not null.
    EXPECT_FALSE(szótáré.windowIcon().isNull());
}

// A white label keeps its white ground; every other label lets the window
// show through. Buttons and labels take the family's font name.
TEST_F(Stílus, AWhiteLabelStaysOpaqueAndTheOthersTurnTransparent)
{
    Próbaablak ablak(QStringLiteral("frm_nyomtatás"), QStringLiteral("Nyomtatás"));
    ablak_formázás(ablak);
    EXPECT_TRUE(ablak.fehér.autoFillBackground());
    EXPECT_EQ(windows::backColor(&ablak.fehér), QColor(Qt::white));
    // Yellow was set explicitly and is still given up: white is what keeps a label opaque, not
    // having a colour of its own.
    EXPECT_FALSE(ablak.sárga.autoFillBackground());
    EXPECT_FALSE(ablak.átlátszó.autoFillBackground());
    for (QWidget* w : {static_cast<QWidget*>(&ablak.fehér), static_cast<QWidget*>(&ablak.gomb)})
        EXPECT_EQ(w->font().family(), QStringLiteral("Times New Roman CE"));
    EXPECT_TRUE(ablak.opció.autoFillBackground());
    EXPECT_EQ(windows::backColor(&ablak.opció), kHáttérszín);
}

TEST_F(Stílus, ColouringKeepsTheMainWindowsOwnColourAndGivesItToItsOptionButtons)
{
    const QColor zöld(Qt::green);
    // The object name "zivera" marks this as the main window, which is why its green survives the
    // colouring.
    Próbaablak fő(QStringLiteral("zivera"), QStringLiteral("szótár"), zöld);
    ablak_színezés(fő);
    EXPECT_EQ(windows::backColor(&fő), zöld);
    EXPECT_EQ(windows::backColor(&fő.opció), zöld);
    EXPECT_TRUE(fő.opció.autoFillBackground());
    EXPECT_EQ(windows::backColor(&fő.kép), zöld);
    // Here even the white label loses its ground, unlike under ablak_formázás in the test before.
    for (QLabel* címke : {&fő.fehér, &fő.sárga, &fő.átlátszó})
        EXPECT_FALSE(címke->autoFillBackground());
    // The button is not touched.
    EXPECT_FALSE(fő.gomb.autoFillBackground());

    // Any other window takes the main window's colour (its design colour
    // while the main window is not loaded).
    Próbaablak névjegy(QStringLiteral("frmAbout"), QStringLiteral("Névjegy"), Qt::blue);
    ablak_színezés(névjegy);
    EXPECT_EQ(windows::backColor(&névjegy), kHáttérszín);
    EXPECT_EQ(windows::backColor(&névjegy.opció), kHáttérszín);
}

// The settings store: application "szotar", the window's name as the
// section, values as text.
TEST_F(Stílus, SettingsAreTextsUnderTheWindowsNameAndDefaultWhenNeverStored)
{
    Próbaablak nyomtatás(QStringLiteral("frm_nyomtatás"), QStringLiteral("Nyomtatás"));
    Próbaablak kikérdező(QString::fromUtf8("kikérdező"), QStringLiteral("Kikérdezés"));

    // Nothing is stored yet, so these show the defaults. A default is turned into text the same
    // way as a stored value: 1 reads as "1" and false as "False".
    EXPECT_EQ(beállítás_olvasás(nyomtatás, QStringLiteral("nyomtato"), QStringLiteral("semmi")), "semmi");
    EXPECT_EQ(beállítás_olvasás(kikérdező, QStringLiteral("nyelv"), 1), "1");
    EXPECT_EQ(beállítás_olvasás(nyomtatás, QStringLiteral("dolt"), false), "False");

    beállítás_mentés(nyomtatás, QStringLiteral("nyomtato"), QString::fromUtf8("Fényes nyomtató"));
    beállítás_mentés(nyomtatás, QStringLiteral("dolt"), true);
    beállítás_mentés(nyomtatás, QStringLiteral("betumeret"), 12.5);
    beállítás_mentés(kikérdező, QStringLiteral("nyelv"), 2);

    EXPECT_EQ(beállítás_olvasás(nyomtatás, QStringLiteral("nyomtato"), QStringLiteral("semmi")),
              QString::fromUtf8("Fényes nyomtató"));
    EXPECT_EQ(beállítás_olvasás(nyomtatás, QStringLiteral("dolt"), false), "True");
    // The fraction is kept with a point, and the default 10 no longer plays a part.
    EXPECT_EQ(beállítás_olvasás(nyomtatás, QStringLiteral("betumeret"), 10), "12.5");
    EXPECT_EQ(beállítás_olvasás(kikérdező, QStringLiteral("nyelv"), 1), "2");
    // The same key of another window is another setting.
    EXPECT_EQ(beállítás_olvasás(nyomtatás, QStringLiteral("nyelv"), 1), "1");
    // Reads past the helper, straight from the store, to pin the place: the accented object name
    // is the section, unchanged.
    EXPECT_EQ(settings_store::value(QStringLiteral("szotar"), QString::fromUtf8("kikérdező"),
                                    QStringLiteral("nyelv")),
              "2");
}

} // namespace
