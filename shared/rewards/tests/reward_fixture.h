#pragma once

#include "platform/mci/mci.h"
#include "platform/mci/recording.h"
#include "platform/rnd.h"
#include "shared/audio/frm_hangbeall.h"
#include "shared/audio/frm_zenebeall.h"
#include "shared/audio/hang.h"
#include "shared/records/tests/modalis.h"
#include "shared/rewards/frm_dobszerko.h"
#include "shared/rewards/frm_gratulacio.h"
#include "shared/rewards/jutalom.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/frm_szoveguzenet.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"
#include "testsupport/temp_drive.h"

#include <QCoreApplication>
#include <QImage>
#include <memory>

// A data root in a scratch folder with a praise picture and 27 drums, the
// recording media backend, a fixed screen and the first collection; every
// window the rewards load is unloaded after each test.
class RewardTest : public testsupport::TempDriveTest {
protected:
    void SetUp() override
    {
        TempDriveTest::SetUp();
        windows::setScreenTwips(QSizeF(15360, 11520));
        root = scratch() + "/ozvel/";
        Module_hasznos::hang_adatgyökér_beállítás(root);
        auto owned = std::make_unique<mci::RecordingBackend>();
        rec = owned.get();
        previous_ = mci::installBackend(std::move(owned));
        Module_hasznos::hang_lejátszás(QString());
        Module_hasznos::zene_lejátszás(QString());
        rnd::seed(11);
        jutalom_visszaszámláló = 5;
        jutalom::gyűjtemény_beállítás(jutalom::Gyűjtemény::első());

        QImage kép(300, 200, QImage::Format_RGB32);
        kép.fill(QColor(0, 128, 0));
        writeFile(root + "dicskép/zöld.png", QByteArray());
        kép.save(root + "dicskép/zöld.png", "PNG");
        for (int i = 0; i < 27; ++i)
            writeFile(root + drum(i), "RIFF");
        rec->clear();
    }
    void TearDown() override
    {
        windows::unload<frm_gratuláció>();
        windows::unload<frm_dobszerkó>();
        windows::unload<közös::frm_szövegüzenet>();
        windows::unload<közös::frm_hangbeáll>();
        windows::unload<közös::frm_zenebeáll>();
        windows::unload<közös::frm_referencia>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        jutalom::gyűjtemény_beállítás(jutalom::Gyűjtemény::első());
        mci::installBackend(std::move(previous_));
        windows::setScreenTwips(QSizeF());
        TempDriveTest::TearDown();
    }

    // The i-th drum file in listing order.
    static QString drum(int i) { return QStringLiteral("hangok/dob/%1 dob.wav").arg(i, 2, 10, QLatin1Char('0')); }

    // Congratulation sounds on, with one jingle in the list.
    void gratulációs_hang(bool be)
    {
        auto& h = windows::window<közös::frm_hangbeáll>();
        h.chk_hang_a_gratulálópanelen.setChecked(be);
        h.lst_gratulahang.clear();
        h.lst_gratulahang.addItem(QStringLiteral("gratuláció - taps.wav"));
        writeFile(root + "hangok/gratuláció - taps.wav", "RIFF");
        rec->clear();
    }

    QString root;
    mci::RecordingBackend* rec = nullptr;

private:
    std::unique_ptr<mci::Backend> previous_;
};
