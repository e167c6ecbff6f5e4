#pragma once

#include "platform/mci/mci.h"
#include "platform/mci/recording.h"
#include "platform/process.h"
#include "shared/audio/frm_hangbeall.h"
#include "shared/audio/frm_zenebeall.h"
#include "shared/audio/hang.h"
#include "shared/core/adatgyoker.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/single_window.h"
#include "testsupport/temp_drive.h"
#include "zendro/shell/frmhatter.h"
#include "zendro/shell/global.h"

#include <QCoreApplication>
#include <QEvent>
#include <vector>

// What a test sees of the programs the collection starts.
struct Indítás {
    QString gyökér;
    QString program;
    QStringList argumentumok;
    process::Show megjelenés;
    bool fókusz;
};

// A data root in a scratch folder, the recording media backend, a recorder
// in place of starting programs, and the shared windows unloaded around
// every test.
class ZendroTest : public testsupport::TempDriveTest {
protected:
    void SetUp() override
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
        previousStarter_ = zendro::indító();
        zendro::indító() = [this](const QString& g, const QString& p, const QStringList& a,
                                  const process::WindowState& s) {
            started.push_back({g, p, a, s.show, s.focus});
            return startSucceeds;
        };
        unloadAll();
    }
    void TearDown() override
    {
        unloadAll();
        zendro::indító() = previousStarter_;
        mci::installBackend(std::move(previous_));
        TempDriveTest::TearDown();
    }
    static void unloadAll()
    {
        windows::unload<közös::frm_hangbeáll>();
        windows::unload<közös::frm_zenebeáll>();
        windows::unload<zendro::frmháttér>();
        windows::window<közös::frm_referencia>().Timer_zene.stop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString root;
    mci::RecordingBackend* rec = nullptr;
    std::vector<Indítás> started;
    bool startSucceeds = true;

private:
    std::unique_ptr<mci::Backend> previous_;
    zendro::Indító previousStarter_;
};
