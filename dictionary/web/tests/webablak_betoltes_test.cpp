// The dictionary starts without the web engine; the web window's library is
// loaded from its file when the window is first opened.
#include "dictionary/tests/zivera_fixture.h"
#include "platform/settings_store.h"
#include "dictionary/frm_kisablak.h"
#include "dictionary/global.h"
#include "dictionary/webablak.h"
#include "shared/windows/single_window.h"
#include "testsupport/varakozas.h"

#include <QFile>
#include <QMessageBox>
#include <QOpenGLContext>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

bool betöltve(const char* könyvtár)
{
    QFile térkép(QStringLiteral("/proc/self/maps"));
    return térkép.open(QIODevice::ReadOnly) && térkép.readAll().contains(könyvtár);
}

QList<QWidget*> webablakok()
{
    QList<QWidget*> talált;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QStringLiteral("frm_súgó") && w->isVisible())
            talált.append(w);
    }
    return talált;
}

class WebablakBetöltés : public ZiveraTest {
protected:
    void SetUp() override
    {
        ZiveraTest::SetUp();
        szótárfájlok();
        writeFile(driveC() + "/honlap/index.html", "<html><body>Honlap</body></html>");
        settings_store::setValue("zizava", "Options", "Maker Address",
                                 driveC() + "/honlap/index.html");
    }
};

TEST_F(WebablakBetöltés, AMissingLibraryIsReportedInHungarianAndTheDictionaryGoesOn)
{
    szótár::webablak_könyvtár_beállítása(scratch() + "/nincs/libzivera_web.so");
    auto fő = std::make_unique<szótár::zivera>();
    fő->show();
    QString üzenet;
    {
        Modálisok m({[&](QWidget* w) {
            üzenet = static_cast<QMessageBox*>(w)->text();
            static_cast<QMessageBox*>(w)->accept();
        }});
        fő->mnu_honlap->trigger();
    }
    EXPECT_TRUE(üzenet.startsWith("A webablak nem nyitható meg")) << üzenet.toStdString();
    EXPECT_TRUE(webablakok().isEmpty());
    EXPECT_TRUE(fő->isVisible());
    // Nor is the graphics driver loaded for it.
    EXPECT_EQ(QOpenGLContext::globalShareContext(), nullptr);
}

// The engine's shared drawing context (and with it the graphics driver)
// comes with the web window too, not with the dictionary's start.
TEST_F(WebablakBetöltés, TheWebEngineLoadsOnlyWhenTheWebWindowFirstOpens)
{
    szótár::webablak_könyvtár_beállítása(QStringLiteral(ZIVERA_WEB_LIBRARY));
    auto fő = std::make_unique<szótár::zivera>();
    fő->show();
    ASSERT_TRUE(testsupport::megjelenik(fő.get()));
    EXPECT_FALSE(betöltve("libQt6WebEngine"));
    EXPECT_FALSE(betöltve("libzivera_web"));
    EXPECT_EQ(QOpenGLContext::globalShareContext(), nullptr);
    EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));

    QTest::mouseClick(&fő->Label4, Qt::LeftButton);
    EXPECT_TRUE(betöltve("libQt6WebEngineCore"));
    QOpenGLContext* közös = QOpenGLContext::globalShareContext();
    EXPECT_NE(közös, nullptr);
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
    ASSERT_EQ(webablakok().size(), 1);
    QWidget* web = webablakok().first();
    EXPECT_TRUE(web->isMaximized());
    // A second opening reuses the window where it stands.
    fő->mnu_honlap->trigger();
    EXPECT_EQ(webablakok(), QList<QWidget*>{web});
    EXPECT_EQ(QOpenGLContext::globalShareContext(), közös);
    web->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// In the mini window's mode the main window is hidden and the mini window
// is a tool window: closing the web window with its close box unloads it,
// and the program runs on with the mini window, which alone ends it.
TEST_F(WebablakBetöltés, ClosingTheWebWindowInTheMiniWindowsModeLeavesTheProgramRunning)
{
    szótár::webablak_könyvtár_beállítása(QStringLiteral(ZIVERA_WEB_LIBRARY));
    auto fő = std::make_unique<szótár::zivera>();
    int véget_ért = 0;
    fő->programvége = [&] { ++véget_ért; };
    fő->show();
    QTest::mouseClick(&fő->cmd_kisablak, Qt::LeftButton);
    ASSERT_TRUE(windows::isLoaded<szótár::frm_kisablak>());
    szótár::frm_kisablak& kisablak = windows::window<szótár::frm_kisablak>(*fő);
    ASSERT_TRUE(kisablak.isVisible());
    ASSERT_FALSE(fő->isVisible());

    fő->mnu_honlap->trigger();
    ASSERT_EQ(webablakok().size(), 1);
    QSignalSpy utolsó(qApp, &QGuiApplication::lastWindowClosed);
    // Closed as the desktop's close box closes it, through the platform,
    // while the program's main loop runs: only from there does Qt end a
    // program whose last window closed. The loop is ended by the test
    // itself a while later, with a code of its own.
    QTimer::singleShot(0, qApp, [] { webablakok().first()->windowHandle()->close(); });
    QTimer vége;
    vége.setSingleShot(true);
    QObject::connect(&vége, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    vége.start(500);
    EXPECT_EQ(QCoreApplication::exec(), 7) << "the program ended";
    vége.stop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(webablakok().isEmpty()) << "the web window was not unloaded";
    EXPECT_EQ(utolsó.count(), 0) << "taken for the program's last window";
    EXPECT_TRUE(kisablak.isVisible());
    EXPECT_EQ(véget_ért, 0);

    kisablak.siklás_befejezése();
    windows::unload<szótár::frm_kisablak>();
    szótár::kisablak_mód = 0;
}

} // namespace
