#pragma once

#include "platform/rnd.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"
#include "testsupport/game_fixture.h"
#include "zendro/elsoszotag/frm_elsoszotag.h"
#include "zendro/elsoszotag/frm_elsoszotag_beall.h"

#include <QCoreApplication>
#include <utility>
#include <vector>

// A picture table made of names alone ("al-ma" is the syllabified name of
// "alma"), a fixed screen, a fixed random seed and a congratulation panel
// that only counts, for every test of the game.
class ElsoszotagTeszt : public testsupport::JátékTeszt {
protected:
    void SetUp() override
    {
        JátékTeszt::SetUp();
        windows::setScreenTwips(QSizeF(15360, 11520));
        rnd::seed(27);
        régi_panel_ = játékkészlet::gratuláció();
        játékkészlet::gratuláció() = [this] { ++panelek; };
    }
    void TearDown() override
    {
        windows::unload<elsőszótag::frm_elsoszotag>();
        windows::unload<elsőszótag::frm_elsoszotag_beáll>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        játékkészlet::gratuláció() = régi_panel_;
        Module_hasznos::képadatbázis.clear();
        Module_hasznos::utolsó_képindex = -1;
        windows::setScreenTwips(QSizeF());
        JátékTeszt::TearDown();
    }

    // One record per syllabified name; the name is the same without "-".
    // Pictures point at files that do not exist: the boxes stay empty.
    static void képtábla(const std::vector<QString>& szótagolt_nevek)
    {
        Module_hasznos::képadatbázis.clear();
        for (const QString& sz : szótagolt_nevek) {
            Module_hasznos::képadat a;
            a[Module_hasznos::mező_név] = QString(sz).remove(QLatin1Char('-'));
            a[Module_hasznos::mező_szótagolva] = sz;
            a[Module_hasznos::mező_kép] = QStringLiteral("/nincs/") + a[Module_hasznos::mező_név] + ".wmf";
            Module_hasznos::képadatbázis.push_back(a);
        }
        Module_hasznos::utolsó_képindex = std::int16_t(int(szótagolt_nevek.size()) - 1);
    }

    // Eight names of two syllables with eight different first syllables.
    static std::vector<QString> nyolc_név()
    {
        return {"al-ma", "ka-csa", "ku-tya", "ha-jó", "ró-ka", "me-gye", "ba-ba", "ci-ca"};
    }

    int panelek = 0;

private:
    std::function<void()> régi_panel_;
};
