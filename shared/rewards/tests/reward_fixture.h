#pragma once

#include "platform/rnd.h"
#include "shared/audio/tests/audio_fixture.h"
#include "shared/audio/frm_hangbeall.h"
#include "shared/audio/frm_zenebeall.h"
#include "shared/audio/hang.h"
#include "testsupport/modalis.h"
#include "shared/rewards/frm_dobszerko.h"
#include "shared/rewards/frm_gratulacio.h"
#include "shared/rewards/jutalom.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/frm_szoveguzenet.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"

#include <QCoreApplication>
#include <QImage>

// The sound test's data root and recording media backend, with a praise
// picture and 27 drums in the data root, a fixed screen and the first
// collection; every window the rewards load is unloaded after each test.
class RewardTest : public AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        windows::setScreenTwips(QSizeF(15360, 11520));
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
        windows::unload<közös::frm_referencia>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        jutalom::gyűjtemény_beállítás(jutalom::Gyűjtemény::első());
        windows::setScreenTwips(QSizeF());
        AudioTest::TearDown();
    }

    // The i-th drum file in listing order.
    static QString drum(int i) { return QStringLiteral("hangok/dob/%1 dob.wav").arg(i, 2, 10, QLatin1Char('0')); }

    // Congratulation sounds on or off, with one jingle in the list.
    void gratulációs_hang(bool be)
    {
        auto& h = windows::window<közös::frm_hangbeáll>();
        h.chk_hang_a_gratulálópanelen.setChecked(be);
        h.lst_gratulahang.clear();
        h.lst_gratulahang.addItem(QStringLiteral("gratuláció - taps.wav"));
        sound(QStringLiteral("hangok/gratuláció - taps.wav"));
        rec->clear();
    }
};
