/*
 * Swaps the process-wide media backend and program starter for recorders during each test, then
 * puts the old ones back. A start-up test calls indulás_előtt, runs the collection's start-up,
 * then checks with indulás_után; kilépés_után checks the way out. These checks read what gathered
 * in rec and started, which indulás_előtt empties first.
 */
#include "testsupport/game_fixture.h"

#include "shared/audio/frm_hangbeall.h"
#include "shared/audio/frm_zenebeall.h"
#include "shared/audio/hang.h"
#include "shared/core/adatgyoker.h"
#include "shared/gamekit/frmhatter.h"
#include "shared/gamekit/inditas.h"
#include "shared/rewards/jutalom.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/single_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

namespace testsupport {

void JátékTeszt::SetUp()
{
    TempDriveTest::SetUp();
    root = scratch() + "/Lomirka programok/ozvel/";
    adatgyökér_beállítás(root);
    auto owned = std::make_unique<mci::RecordingBackend>();
    rec = owned.get();
    // Ownership moves to mci here, so rec only borrows the recorder and must not be used once
    // TearDown has put previous_ back.
    previous_ = mci::installBackend(std::move(owned));
    Module_hasznos::hang_lejátszás(QString());
    Module_hasznos::zene_lejátszás(QString());
    rec->clear();
    previousStarter_ = játékkészlet::indító();
    // The lambda holds this, so TearDown must take it out before the fixture dies. startSucceeds
    // is read at each call, so a test can change it midway.
    játékkészlet::indító() = [this](const QString& g, const QString& p, const QStringList& a,
                                    const process::WindowState& s) {
        started.push_back({g, p, a, s.show, s.focus});
        return startSucceeds;
    };
    unloadAll();
}

void JátékTeszt::TearDown()
{
    // Comes first, so that whatever unloading plays or starts still meets the recorders.
    unloadAll();
    játékkészlet::indító() = previousStarter_;
    mci::installBackend(std::move(previous_));
    TempDriveTest::TearDown();
}

void JátékTeszt::unloadAll()
{
    windows::unload<közös::frm_hangbeáll>();
    windows::unload<közös::frm_zenebeáll>();
    windows::unload<közös::frmháttér>();
    windows::window<közös::frm_referencia>().Timer_zene.stop();
    // Carries out pending deleteLater calls now, without waiting for an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void JátékTeszt::indulás_előtt(const QString& zeneFájl)
{
    unloadAll();
    rec->clear();
    started.clear();
    writeFile(driveC() + "/ozvel/forgol/zenebeáll.ini", zeneFájl.toLatin1() + "\r\na.mid\r\n");
    writeFile(driveC() + "/ozvel/forgol/temp.bmp", "BM");
    // Differs from the 5 indulás_után expects, so a start-up that leaves the countdown alone fails
    // there.
    jutalom_visszaszámláló = -3;
}

void JátékTeszt::indulás_után(bool időzítő)
{
    EXPECT_EQ(jutalom_visszaszámláló, 5);
    EXPECT_EQ(windows::window<közös::frm_referencia>().Timer_zene.isActive(), időzítő);
    // The settings dialogs wait for the first paint; built or not, they
    // stay hidden.
    if (windows::isLoaded<közös::frm_hangbeáll>()) {
        EXPECT_FALSE(windows::window<közös::frm_hangbeáll>().isVisible());
    }
    if (windows::isLoaded<közös::frm_zenebeáll>()) {
        EXPECT_FALSE(windows::window<közös::frm_zenebeáll>().isVisible());
    }
    const QStringList actions = rec->actions();
    // Guards actions[0] below; a failed ASSERT leaves only this helper, and the calling test runs
    // on.
    ASSERT_GE(actions.size(), 2);
    EXPECT_EQ(actions[0], "open \"" + root + "null.wav\" type waveaudio alias hang");
    EXPECT_EQ(actions.filter("clack 1.wav").size(), 1);
    EXPECT_TRUE(started.empty());
}

void JátékTeszt::kilépés_után()
{
    EXPECT_TRUE(rec->openFile("hang").isEmpty());
    EXPECT_TRUE(rec->openFile("midi").isEmpty());
    EXPECT_FALSE(QFile::exists(driveC() + "/ozvel/forgol/temp.bmp"));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, "zizava.exe");
    EXPECT_EQ(started[0].argumentumok, QStringList{"klki"});
    EXPECT_EQ(started[0].gyökér, root);
    EXPECT_EQ(started[0].megjelenés, process::Show::Normal);
    EXPECT_TRUE(started[0].fókusz);
}

} // namespace testsupport
