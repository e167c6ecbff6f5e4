#include "forgolin_fixture.h"

#include "shared/windows/taskbar.h"
#include "testsupport/kezi_beallitas.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

namespace {

using forgolin::frm_főablak_beállítások;
using windows::window;

class FoablakBeallitasok : public ForgolinTest {
protected:
    void SetUp() override
    {
        ForgolinTest::SetUp();
        forgolin::Indulás().gyűjtemény_beállítás();
    }
    static QString switches(frm_főablak_beállítások& d)
    {
        return QStringLiteral("%1%2%3")
            .arg(d.chk_grafikus_főablak.isChecked())
            .arg(d.rajz.isChecked())
            .arg(d.Chkforgolinázás.isChecked());
    }
    static void reload()
    {
        windows::unload<frm_főablak_beállítások>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// What the check boxes show (graphic, drawing, letter swap) after loading a
// file; the file's order is graphic, letter swap, drawing.
TEST_F(FoablakBeallitasok, ReadsTheThreeLinesUpToTheFirstBadOne)
{
    struct Eset {
        const char* neve;
        std::optional<QByteArray> fájl;
        const char* várt;
    };
    const Eset esetek[] = {
        {"no file: the layout's", std::nullopt, "100"},
        {"all three", QByteArray(" 0 \r\n 1 \r\n 0 \r\n"), "001"},
        {"drawing only", QByteArray(" 1 \r\n 0 \r\n 1 \r\n"), "110"},
        {"without blanks or a last line end", QByteArray("0\r\n1\r\n1"), "011"},
        {"two lines", QByteArray(" 0 \r\n 1 \r\n"), "001"},
        {"empty", QByteArray(), "100"},
        // A value that is no number leaves it and the ones after it alone.
        {"a word first", QByteArray("igen\r\n 1 \r\n 1 \r\n"), "100"},
        {"a word second", QByteArray(" 0 \r\nhat\r\n 1 \r\n"), "000"},
        {"a blank line second", QByteArray(" 0 \r\n\r\n 1 \r\n"), "000"},
        {"binary", QByteArray("\x00\x01\x02", 3), "100"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.neve);
        QFile::remove(settingsFile());
        if (e.fájl)
            writeFile(settingsFile(), *e.fájl);
        reload();
        EXPECT_EQ(switches(window<frm_főablak_beállítások>()), e.várt);
        // The start reads the same without loading the dialog.
        const forgolin::Főablak_beállítások t = frm_főablak_beállítások::tárolt();
        EXPECT_EQ(QStringLiteral("%1%2%3").arg(t.grafikus_főablak).arg(t.rajz).arg(t.forgolinázás), e.várt);
    }
}

TEST_F(FoablakBeallitasok, OkWritesTheFileWholeAndHides)
{
    ASSERT_FALSE(QFileInfo::exists(driveC() + "/ozvel"));
    frm_főablak_beállítások& d = window<frm_főablak_beállítások>();
    d.show();
    d.chk_grafikus_főablak.setChecked(false);
    // On the box itself: the check box takes clicks on its box and caption.
    QTest::mouseClick(&d.rajz, Qt::LeftButton, {}, QPoint(5, d.rajz.height() / 2));
    QTest::mouseClick(&d.OKButton, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    ASSERT_TRUE(windows::isLoaded<frm_főablak_beállítások>());
    EXPECT_EQ(readFile(settingsFile()), QByteArray(" 0 \r\n 0 \r\n 1 \r\n"));
    EXPECT_EQ(switches(d), "010");

    // The next start reads them: the text main window, with its drawing.
    reload();
    EXPECT_EQ(switches(window<frm_főablak_beállítások>()), "010");
    EXPECT_FALSE(forgolin::Indulás().grafikus_főablak_választva());
}

TEST_F(FoablakBeallitasok, TheCloseBoxDropsTheChangesAndEscDoesNothing)
{
    writeFile(settingsFile(), QByteArray(" 1 \r\n 1 \r\n 0 \r\n"));
    frm_főablak_beállítások& d = window<frm_főablak_beállítások>();
    d.show();
    d.chk_grafikus_főablak.setChecked(false);
    d.rajz.setChecked(true);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(switches(d), "011");

    d.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(windows::isLoaded<frm_főablak_beállítások>());
    EXPECT_EQ(readFile(settingsFile()), QByteArray(" 1 \r\n 1 \r\n 0 \r\n"));
    EXPECT_EQ(switches(window<frm_főablak_beállítások>()), "101");
}

// A file that cannot be written changes nothing on disk; the user is told,
// the new values still hold for the run and the dialog goes away as usual.
TEST_F(FoablakBeallitasok, AWriteThatFailsKeepsTheValuesForTheRun)
{
    writeFile(driveC() + "/ozvel/forgol", "nem mappa");  // a file where the folder goes
    frm_főablak_beállítások& d = window<frm_főablak_beállítások>();
    d.show();
    d.chk_grafikus_főablak.setChecked(false);
    {
        Modálisok m{testsupport::beállítási_hibaüzenet(QStringLiteral("c:\\ozvel\\forgol\\főablak.ini"))};
        d.OKButton_Click();
    }
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(readFile(driveC() + "/ozvel/forgol"), "nem mappa");
    EXPECT_FALSE(forgolin::Indulás().grafikus_főablak_választva());
}

TEST_F(FoablakBeallitasok, IsAFixedDialogOutOfTheTaskbarWithOkAsItsDefault)
{
    frm_főablak_beállítások& d = window<frm_főablak_beállítások>();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("A főablak beállításai"));
    EXPECT_TRUE(windows::outOfTaskbar(d));
    EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(d.OKButton.isDefault());
    EXPECT_EQ(d.chk_grafikus_főablak.parentWidget(), &d.frm_jellemzők);
    // The drawing switch sits above the letter swap.
    EXPECT_LT(d.rajz.y(), d.Chkforgolinázás.y());
    // Every control lies within the window.
    for (QWidget* c : {static_cast<QWidget*>(&d.frm_jellemzők), static_cast<QWidget*>(&d.OKButton)})
        EXPECT_TRUE(d.rect().contains(c->geometry())) << c->metaObject()->className();
}

} // namespace
