#pragma once

#include "kepkeszlet.h"
#include "platform/textfile.h"
#include "shared/audio/frm_hangbeall.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/windows/single_window.h"
#include "testsupport/game_fixture.h"
#include "zendro/kisesnagy/frm_kisesnagy.h"
#include "zendro/kisesnagy/frm_kisesnagy_beall.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

// The game's tests stand on a scratch drive C and data root, with the error
// sound set to the beep (which the recording backend counts) and the
// congratulation panel counted instead of shown.
class KisEsNagyTeszt : public testsupport::JátékTeszt {
protected:
    void SetUp() override
    {
        JátékTeszt::SetUp();
        windows::window<közös::frm_hangbeáll>().chk_hang_a_feladatokban_hiba.setChecked(false);
        előző_panel_ = játékkészlet::gratuláció();
        játékkészlet::gratuláció() = [this] { ++panelek; };
        kisesnagy_teszt::képtábla({});
    }
    void TearDown() override
    {
        windows::unload<zendro::Frm_kisésnagy>();
        windows::unload<zendro::frm_kisésnagy_beáll>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        játékkészlet::gratuláció() = előző_panel_;
        kisesnagy_teszt::képtábla({});
        JátékTeszt::TearDown();
    }

    QString iniútvonal() const { return driveC() + QStringLiteral("/ozvel/zendro/kisesnagy.ini"); }
    void ini(const QStringList& sorok)
    {
        writeFile(iniútvonal(), textfile::encode(sorok.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
    std::optional<QStringList> ini_sorai() const { return textfile::readLines(iniútvonal()); }

    zendro::frm_kisésnagy_beáll& beáll() { return windows::window<zendro::frm_kisésnagy_beáll>(); }

    int panelek = 0;

private:
    std::function<void()> előző_panel_;
};
