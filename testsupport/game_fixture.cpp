#include "testsupport/game_fixture.h"

#include "shared/audio/frm_hangbeall.h"
#include "shared/audio/frm_zenebeall.h"
#include "shared/audio/hang.h"
#include "shared/core/adatgyoker.h"
#include "shared/gamekit/frmhatter.h"
#include "shared/gamekit/inditas.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/single_window.h"

#include <QCoreApplication>
#include <QEvent>

namespace testsupport {

void JátékTeszt::SetUp()
{
    TempDriveTest::SetUp();
    root = scratch() + "/Lomirka programok/ozvel/";
    adatgyökér_beállítás(root);
    auto owned = std::make_unique<mci::RecordingBackend>();
    rec = owned.get();
    previous_ = mci::installBackend(std::move(owned));
    Module_hasznos::hang_lejátszás(QString());
    Module_hasznos::zene_lejátszás(QString());
    rec->clear();
    previousStarter_ = játékkészlet::indító();
    játékkészlet::indító() = [this](const QString& g, const QString& p, const QStringList& a,
                                    const process::WindowState& s) {
        started.push_back({g, p, a, s.show, s.focus});
        return startSucceeds;
    };
    unloadAll();
}

void JátékTeszt::TearDown()
{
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace testsupport
