#pragma once

#include "platform/paths.h"
#include "platform/textfile.h"
#include "shared/audio/frm_hangbeall.h"
#include "shared/gamekit/beallitasfajl.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/windows/single_window.h"
#include "testsupport/game_fixture.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace testsupport {

// A game window's tests: the stand of every game, with the error sound set
// to the beep (which the recording backend counts), the congratulation
// panel counted instead of shown, and the game's settings file at hand.
class JátékablakTeszt : public JátékTeszt {
protected:
    explicit JátékablakTeszt(QString beállításfájl) : beállításfájl_(std::move(beállításfájl)) {}

    void SetUp() override
    {
        JátékTeszt::SetUp();
        windows::window<közös::frm_hangbeáll>().chk_hang_a_feladatokban_hiba.setChecked(false);
        előző_panel_ = játékkészlet::gratuláció();
        játékkészlet::gratuláció() = [this] { ++panelek; };
    }
    void TearDown() override
    {
        játékkészlet::gratuláció() = előző_panel_;
        JátékTeszt::TearDown();
    }

    // Praise sounds on, with the one file `fájl` of the sound list, so that
    // a test can tell which solved tasks were praised.
    static void egy_dicsérőhang(const QString& fájl = QStringLiteral("béka.wav"))
    {
        auto& hangok = windows::window<közös::frm_hangbeáll>();
        hangok.chk_hang_a_feladatokban_helyes.setChecked(true);
        hangok.lst_helyeshang.clear();
        hangok.lst_helyeshang.addItem(fájl);
    }

    // The settings file in the installed collection's folder on the scratch
    // drive.
    QString iniútvonal() const { return paths::local(játékkészlet::beállításfájl(beállításfájl_)); }
    void ini(const QStringList& sorok)
    {
        writeFile(iniútvonal(), textfile::encode(sorok.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
    std::optional<QStringList> ini_sorai() const { return textfile::readLines(iniútvonal()); }

    int panelek = 0;

private:
    QString beállításfájl_;
    std::function<void()> előző_panel_;
};

} // namespace testsupport
