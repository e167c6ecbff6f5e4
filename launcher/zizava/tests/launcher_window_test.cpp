/*
 * Clicks, hovers over and activates the launcher's main window against a temporary drive C, where
 * small shell scripts stand in for the programs it starts. The files, the start folder and the
 * stored settings are mostly laid out before frm_zizava is built, because its construction picks
 * the data root and the tiles to show. Results are read from the widgets, from the windows that
 * ModalRecorder caught and closed, from the marks the scripts leave, and from a count of the
 * launcher's requests to end. futás() is state shared by the whole process, so the fixture resets
 * it before and after each test.
 */
#include "launcher/zizava/frm_zizava.h"
#include "launcher/zizava/frm_firststart.h"
#include "launcher/zizava/frmabout.h"
#include "launcher/zizava/frmtip.h"
#include "launcher/zizava/indito.h"
#include "launcher/zizava/tests/modal.h"
#include "platform/rnd.h"
#include "platform/settings_store.h"
#include "shared/windows/caption_buttons.h"
#include "shared/windows/geometry.h"
#include "testsupport/temp_drive.h"
#include "testsupport/varakozas.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace zizava;

namespace {

// Indices into kép, háttér and lbl_programnév, which run in parallel and in the order of
// csempék(). Moving a tile in that table means changing its number here.
constexpr int kForgolin = 0, kDorvina = 1, kPalmiro = 3, kZendro = 7, kSzerkeszto = 8,
              kNevjegy = 9, kTelepites = 10, kOtlet = 11;

class LauncherWindow : public testsupport::TempDriveTest {
protected:
    void SetUp() override
    {
        TempDriveTest::SetUp();
        // 1024 by 768 pixels at 15 twips a pixel (15360 / 15, 11520 / 15), so the layout does not
        // depend on the screen of the machine that runs the tests.
        windows::setScreenTwips(QSizeF(15360, 11520));
        installed_ = driveC() + "/ozvel";
        QDir().mkpath(installed_);
        ends_ = 0;
        // The fresh Futás comes first: assigned later, it would wipe the folder and the callback
        // set below.
        futás() = Futás{};
        futás().indítómappa = installed_;
        // Asking to end is counted instead of quitting, so a test can go on using the window after
        // a program has started.
        futás().vége = [this] { ++ends_; };
        rnd::seed(3);
    }
    void TearDown() override
    {
        // The callback in futás() holds this fixture's address, so it is dropped here, before the
        // fixture is destroyed. The drive goes last, as it came first in SetUp.
        windows::setScreenTwips({});
        futás() = Futás{};
        TempDriveTest::TearDown();
    }

    // A program that writes its arguments, one a line, into `name`.ran. The
    // file appears whole, by a rename, so that waiting for it never reads it
    // half written.
    QString fakeProgram(const QString& path)
    {
        // The caller gets the path of the mark, not of the program. Once the mark exists, the
        // script has written all its arguments. Run with none, it still leaves an empty file,
        // because the redirection creates it even when the loop makes no pass.
        const QString mark = path + ".ran";
        writeFile(path, QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '%1.tmp' && mv '%1.tmp' '%1'\n")
                            .arg(mark)
                            .toUtf8());
        // writeFile gives only the content; without the execute bit the script could not be
        // started as a program.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return mark;
    }
    static bool waitFor(const QString& path)
    {
        // Events are processed while waiting, in slices of up to 20 ms, so that whatever the click
        // has left in the queue still runs. The final look at the disk decides, so a file that
        // turns up just at the time limit counts as found.
        QElapsedTimer clock;
        clock.start();
        while (!QFileInfo::exists(path) && clock.elapsed() < testsupport::eseményHatárMs)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        return QFileInfo::exists(path);
    }
    static bool shows(const frm_zizava& w, int tile)
    {
        // isVisibleTo asks whether the label would show if the window did, so the tiles can be
        // checked on a window that was never shown. A tile counts as shown when both its picture
        // and its caption do.
        return w.kép[std::size_t(tile)].isVisibleTo(&w)
               && w.lbl_programnév[std::size_t(tile)].isVisibleTo(&w);
    }

    QString installed_;
    // How many times the launcher has asked to end since SetUp.
    int ends_ = 0;
};

TEST_F(LauncherWindow, RefusesToRunWithoutTheSecondCollection)
{
    // Must be alive before the window is built: the message box opens during construction and
    // waits for an answer, which the recorder's timer gives. No bin/forgolin is created in this
    // test, and that is what makes the launcher give up.
    ModalRecorder answers;
    frm_zizava w;
    EXPECT_FALSE(w.betöltve());
    EXPECT_EQ(ends_, 1);
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].title, "Kvarda programcsalád");
    EXPECT_EQ(answers.shown()[0].text, "Hiányzó fájlok! Kérem, telepítse újra a programcsaládot!");
}

TEST_F(LauncherWindow, InstalledLauncherShowsTheEditorTileButNoInstaller)
{
    // This one file is enough for the launcher to accept the folder as an installed family.
    fakeProgram(installed_ + "/bin/forgolin");
    ModalRecorder answers;
    frm_zizava w;
    ASSERT_TRUE(w.betöltve());
    EXPECT_EQ(ends_, 0);
    EXPECT_TRUE(answers.shown().empty());
    // Drive C's folders are named the Windows way, though the real one is driveC() + "/ozvel".
    EXPECT_EQ(w.adatgyökér, "c:\\ozvel\\");
    EXPECT_TRUE(shows(w, kSzerkeszto));
    EXPECT_FALSE(shows(w, kTelepites));
    EXPECT_EQ(w.kép[kSzerkeszto].toolTip(), "A programcsalád kép-, szó- és mondatkészletének szerkesztése.");
    EXPECT_EQ(w.lbl_programnév[kPalmiro].toolTip(), "Palmiró");
    EXPECT_EQ(w.háttér[kPalmiro].toolTip(), "Palmiró");
    // Captions take their picture's left and width after scaling.
    for (int i = 0; i < frm_zizava::kCsempeszám; ++i) {
        const auto pic = windows::placeOf(&w.kép[std::size_t(i)]);
        const auto cap = windows::placeOf(&w.lbl_programnév[std::size_t(i)]);
        EXPECT_DOUBLE_EQ(cap.left, pic.left);
        EXPECT_DOUBLE_EQ(cap.width, pic.width);
    }
}

TEST_F(LauncherWindow, FromAMediumTheInstallerTileShowsAndReportsAMissingInstaller)
{
    // The medium holds the family in an ozvel folder under its root, while the launcher starts
    // from the root itself. The data root is therefore cd + "/ozvel/", with plain slashes because
    // it is not on drive C.
    const QString cd = scratch() + "/cd";
    fakeProgram(cd + "/ozvel/bin/forgolin");
    // Replaces the installed folder from SetUp, and has to do so before the window is built.
    futás().indítómappa = cd;
    ModalRecorder answers;
    frm_zizava w;
    ASSERT_TRUE(w.betöltve());
    EXPECT_EQ(w.adatgyökér, cd + "/ozvel/");
    EXPECT_TRUE(shows(w, kTelepites));
    EXPECT_FALSE(shows(w, kSzerkeszto));

    // Nothing is at cd + "/telepito" yet, so the click must end in a message with the full path.
    QTest::mouseClick(&w.kép[kTelepites], Qt::LeftButton);
    ASSERT_EQ(answers.count("QMessageBox"), 1);
    EXPECT_EQ(answers.shown()[0].text,
              "A következő fájl nem található:\n\n" + cd + "/telepito"
                  + "\n\nKérem, olvassa el a lemezen található olvass_el.txt fájlt!");
    EXPECT_EQ(ends_, 0) << "the launcher stays";

    // The installer appears while the same window is open, so the second click succeeds only if
    // the file is looked for at each click. It goes to the caption, which must act as the picture
    // does.
    const QString mark = fakeProgram(cd + "/telepito");
    QTest::mouseClick(&w.lbl_programnév[kTelepites], Qt::LeftButton);
    EXPECT_TRUE(waitFor(mark));
    EXPECT_EQ(ends_, 1);
}

TEST_F(LauncherWindow, AProgramThatIsNotInstalledIsReportedAndTheLauncherStays)
{
    fakeProgram(installed_ + "/bin/forgolin");
    ModalRecorder answers;
    frm_zizava w;
    // One message for each click, in this order, so shown()[0], [1] and [2] belong to Dorvina,
    // Palmiró and Zendró.
    for (int tile : {kDorvina, kPalmiro, kZendro}) {
        QTest::mouseClick(&w.kép[std::size_t(tile)], Qt::LeftButton);
        QApplication::processEvents();
    }
    ASSERT_EQ(answers.count("QMessageBox"), 3);
    EXPECT_TRUE(answers.shown()[0].text.startsWith("A(z) „Dorvina” program nincs telepítve"));
    EXPECT_TRUE(answers.shown()[1].text.contains("sandur"));
    EXPECT_TRUE(answers.shown()[2].text.startsWith("A(z) „Zendró” program nincs telepítve"));
    EXPECT_EQ(ends_, 0);
}

TEST_F(LauncherWindow, AnInstalledProgramStartsWithoutArgumentsAndTheLauncherEnds)
{
    const QString forgolin = fakeProgram(installed_ + "/bin/forgolin");
    // Palmiró's program is in a folder of its own beside bin, and its file name differs from the
    // tile's caption.
    QDir().mkpath(installed_ + "/sandur");
    const QString palmiro = fakeProgram(installed_ + "/sandur/sanduró");
    ModalRecorder answers;
    frm_zizava w;
    QTest::mouseClick(&w.lbl_programnév[kPalmiro], Qt::LeftButton);
    EXPECT_TRUE(waitFor(palmiro));
    EXPECT_EQ(ends_, 1);
    // The window still works after the first start because ending is merely counted here.
    QTest::mouseClick(&w.kép[kForgolin], Qt::LeftButton);
    EXPECT_TRUE(waitFor(forgolin));
    // An empty mark means that the script ran and was given no arguments.
    EXPECT_EQ(readFile(forgolin), "");
    EXPECT_TRUE(answers.shown().empty());
}

TEST_F(LauncherWindow, TipOfTheDayOnlyAtTheFirstActivation)
{
    fakeProgram(installed_ + "/bin/forgolin");
    // The tip stays away for the exact word "klki" or a stored "0". "KLKI" does not match, so it
    // gives one tip, and "klki" wins even over a stored "1".
    const struct {
        const char* commandLine;
        const char* stored;  // nullptr: no value yet
        int tips;
    } cases[] = {
        {"", nullptr, 1}, {"KLKI", nullptr, 1}, {"klki", nullptr, 0},
        {"", "0", 0},     {"", "1", 1},         {"klki", "1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.commandLine) + " / " + (c.stored ? c.stored : "none"));
        // Showing a tip writes the switch into the store, so without this a case with no value
        // would find the one left by the case before it.
        QFile::remove(settings_store::fileOf("zizava"));
        if (c.stored)
            settings_store::setValue("zizava", "Options", "Show Tips at Startup", c.stored);
        futás().parancssor = QString::fromUtf8(c.commandLine);
        ModalRecorder answers;
        // A new window for each case, because each window has its own first activation.
        frm_zizava w;
        w.Form_Activate();
        w.Form_Activate();  // again after the tip closed
        EXPECT_EQ(answers.count("frmTip"), c.tips);
    }
    // The tile opens the tip whenever asked.
    ModalRecorder answers;
    // The command line is still "klki" and the stored value "1" from the last case, under which no
    // tip opens by itself. Both clicks must open one all the same.
    frm_zizava w;
    w.kép_Click(kOtlet);
    w.kép_Click(kOtlet);
    EXPECT_EQ(answers.count("frmTip"), 2);
    w.kép_Click(kNevjegy);
    EXPECT_EQ(answers.count("frmAbout"), 1);
    EXPECT_EQ(answers.shown().back().title, "zizava névjegy");
}

// Which came first: the launcher's first drawing or the tip's showing.
class FirstSeen : public QObject {
public:
    // The filter sits on the application because the tip does not exist yet when watching starts;
    // there it sees the events of widgets created later too.
    explicit FirstSeen(const QWidget* launcher) : launcher_(launcher) { qApp->installEventFilter(this); }
    ~FirstSeen() override { qApp->removeEventFilter(this); }
    // Holds each name once at most, in the order of first sight.
    QStringList order;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == launcher_ && !order.contains("launcher"))
            order.append("launcher");
        if (event->type() == QEvent::Show && dynamic_cast<frmTip*>(watched) && !order.contains("tip"))
            order.append("tip");
        // Lets every event go on to its receiver: the filter watches and changes nothing.
        return false;
    }

private:
    // Compared by address and never read through.
    const QWidget* launcher_;
};

TEST_F(LauncherWindow, ShowingTheWindowOpensTheTipOnceOverTheDrawnLauncher)
{
    fakeProgram(installed_ + "/bin/forgolin");
    ModalRecorder answers;
    frm_zizava w;
    // Installed before show(), or the launcher's first drawing could be missed.
    FirstSeen seen(&w);
    w.show();
    QElapsedTimer clock;
    clock.start();
    while (answers.count("frmTip") == 0 && clock.elapsed() < testsupport::eseményHatárMs)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    // Built and drawn first, the tip kept the launcher's own picture waiting.
    EXPECT_EQ(seen.order, QStringList({"launcher", "tip"}));
    // Activations after the tip closed open no second one.
    w.activateWindow();
    // Waits out the whole half second, since a second tip that does not come can be shown only by
    // giving it time.
    clock.restart();
    while (clock.elapsed() < 500)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(answers.count("frmTip"), 1);
    w.hide();
}

// The tip and the about box draw no minimise button, and openbox is told
// so (it draws its buttons by the window's type). One that the desktop
// minimises all the same is the user's to hide with no game on, as the
// launcher that goes with it; while a game holds the screen it comes
// straight back.
TEST_F(LauncherWindow, ItsTipWindowAndAboutBoxCannotBeMinimised)
{
    fakeProgram(installed_ + "/bin/forgolin");
    frm_zizava w;
    frmTip tip(&w);
    frmAbout about(&w);
    for (QDialog* d : std::initializer_list<QDialog*>{&tip, &about}) {
        SCOPED_TRACE(d->windowTitle().toStdString());
        EXPECT_EQ(windows::captionButtons(d->windowFlags()), (windows::CaptionButtons{false, false, true}));
        EXPECT_EQ(windows::extraWindowTypes("Openbox", d->windowFlags()),
                  QByteArrayList{"_NET_WM_WINDOW_TYPE_TOOLBAR"});
        for (const bool játék : {false, true}) {
            SCOPED_TRACE(játék ? "a game holds the screen" : "no game on");
            // The hold is tied to this object and goes with it at the end of the pass, so the
            // about box starts again with no game on.
            QObject tartó;
            if (játék)
                windows::holdTheScreen(tartó);
            // Also brings the window back from the minimised state that the pass without a game
            // leaves.
            d->showNormal();
            ASSERT_TRUE(testsupport::megjelenik(d));
            // As the desktop minimises: through the platform window.
            d->windowHandle()->setWindowState(Qt::WindowMinimized);
            QApplication::processEvents();
            // Checked after a single round of events, before the window is put back; the two
            // rounds that follow give that its time.
            ASSERT_TRUE(d->isMinimized()) << "the minimising did not arrive";
            QApplication::processEvents();
            QApplication::processEvents();
            EXPECT_EQ(d->isMinimized(), !játék);
            EXPECT_TRUE(d->isVisible());
        }
        d->hide();
    }
}

TEST_F(LauncherWindow, HoverHighlightsOneTileOrTheLinks)
{
    fakeProgram(installed_ + "/bin/forgolin");
    frm_zizava w;
    // A tile is highlighted when its background picture shows and its caption is filled.
    const auto highlighted = [&w](int tile) {
        return w.háttér[std::size_t(tile)].isVisibleTo(&w)
               && w.lbl_programnév[std::size_t(tile)].autoFillBackground();
    };
    EXPECT_TRUE(w.label_honlap[0].autoFillBackground()) << "links start highlighted";

    // Sent straight to the labels, so the real pointer plays no part. sendEvent does not take
    // ownership, so one event on the stack serves for all of them.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&w.lbl_programnév[kDorvina], &move);
    EXPECT_TRUE(highlighted(kDorvina));
    EXPECT_FALSE(w.label_honlap[0].autoFillBackground());
    EXPECT_FALSE(w.label_honlap[1].autoFillBackground());

    QApplication::sendEvent(&w.kép[kZendro], &move);
    EXPECT_TRUE(highlighted(kZendro));
    EXPECT_FALSE(highlighted(kDorvina));

    // The two links light up together: the move goes to the second and the first is checked.
    QApplication::sendEvent(&w.label_honlap[1], &move);
    EXPECT_FALSE(highlighted(kZendro));
    EXPECT_TRUE(w.label_honlap[0].autoFillBackground());

    // Over the bare window nothing stays highlighted, neither links nor tiles.
    QApplication::sendEvent(&w, &move);
    EXPECT_FALSE(w.label_honlap[0].autoFillBackground());
    for (int i = 0; i < frm_zizava::kCsempeszám; ++i)
        EXPECT_FALSE(highlighted(i));
}

TEST_F(LauncherWindow, LinksOpenTheMakersSiteInTheHelpBrowser)
{
    fakeProgram(installed_ + "/bin/forgolin");
    // The spaces and the semicolon would show any splitting: the script writes one line for each
    // argument, so a split address would give several.
    settings_store::setValue("zizava", "Options", "Maker Address", "https://pelda.hu/a b; rm -rf x");
    ModalRecorder answers;
    frm_zizava w;
    EXPECT_EQ(w.label_honlap[1].text(), "https://pelda.hu/a b; rm -rf x");
    QTest::mouseClick(&w.label_honlap[0], Qt::LeftButton);
    ASSERT_EQ(answers.count("QMessageBox"), 1);
    EXPECT_TRUE(answers.shown()[0].text.contains("lomirkabrowser"));

    const QString mark = fakeProgram(installed_ + "/bin/lomirkabrowser");
    QTest::mouseClick(&w.label_honlap[1], Qt::LeftButton);
    ASSERT_TRUE(waitFor(mark));
    // One argument, as it is: no shell ever sees it.
    EXPECT_EQ(readFile(mark), "https://pelda.hu/a b; rm -rf x\n");
    // Opening the browser leaves the launcher running, unlike starting a program from a tile.
    EXPECT_EQ(ends_, 0);
}

TEST_F(LauncherWindow, FirstStartOnAComputerWithoutTheSettingsFolder)
{
    // SetUp made this folder; without it the computer looks as it does before the first start.
    QDir(installed_).removeRecursively();
    const QString cd = scratch() + "/cd";
    fakeProgram(cd + "/ozvel/bin/forgolin");
    // The components lie in ic beside the medium's ozvel folder, so data root cd/ozvel/ leads to
    // cd/ic/.
    writeFile(cd + "/ic/komp.ocx", "component");
    futás().indítómappa = cd;
    // The first start window is left to finish its copying and close by itself; other modal
    // windows would be recorded, and none is expected.
    ModalRecorder answers([](QWidget* w) { return dynamic_cast<frm_firststart*>(w) != nullptr; });
    {
        frm_zizava w;
        EXPECT_TRUE(w.betöltve());
    }
    EXPECT_EQ(readFile(installed_ + "/komp.ocx"), "component");
    EXPECT_TRUE(answers.shown().empty());
}

TEST_F(LauncherWindow, DrawsItsShippedPictures)
{
    fakeProgram(installed_ + "/bin/forgolin");
    const QDir art(QStringLiteral(OZVEL_DATA_DIR "/indító"));
    QDir().mkpath(installed_ + "/indító");
    for (const QString& name : art.entryList(QDir::Files))
        QFile::copy(art.filePath(name), installed_ + "/indító/" + name);

    futás().parancssor = "klki";  // no tip over the picture
    frm_zizava w;
    ASSERT_TRUE(w.betöltve());
    for (int i = 0; i < frm_zizava::kCsempeszám; ++i) {
        const QLabel& p = w.kép[std::size_t(i)];
        SCOPED_TRACE(i);
        ASSERT_FALSE(p.pixmap().isNull());
        // Read and scaled to its label ahead: what the label would have
        // made of the pixmap read from the file at its first paint.
        const QImage forrás = QPixmap(art.filePath(csempék()[std::size_t(i)].kép)).toImage();
        // Makes sure that scaling is needed at all; with equal sizes the checks below would pass
        // on an unscaled picture.
        ASSERT_NE(forrás.size(), p.size());
        EXPECT_EQ(p.pixmap().size(), p.size());
        // The expected picture goes through a QPixmap as well, so both sides have been through the
        // same conversion before their pixels are compared.
        EXPECT_EQ(p.pixmap().toImage(),
                  QPixmap::fromImage(forrás.scaled(p.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation))
                      .toImage());
    }
    EXPECT_FALSE(w.windowIcon().isNull());
    w.show();
    QApplication::processEvents();
    // Puts one highlighted tile into the picture that is grabbed next.
    w.kép_MouseMove(kZendro);
    QApplication::processEvents();
    const QImage shot = w.grab().toImage();
    if (const QString folder = qEnvironmentVariable("OZVEL_SCREENSHOTS"); !folder.isEmpty())
        shot.save(folder + "/zizava.png");
    // The background picture, not the plain back colour, fills the window.
    const QColor corner = shot.pixelColor(shot.width() - 3, 3);
    EXPECT_NE(corner, frm_zizava::kHáttérszín);
    // The picture of the Forgolin tile is drawn in the middle of its place.
    const QRect forgolin = w.kép[kForgolin].geometry();
    EXPECT_NE(shot.pixelColor(forgolin.center()), shot.pixelColor(forgolin.topLeft() + QPoint(1, 1)));
    w.hide();
}

} // namespace
