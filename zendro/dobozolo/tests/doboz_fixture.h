/*
 * Gives each test its own starter data, a known random seed and a counted congratulation panel,
 * and takes them down afterwards. SetUp runs the base fixture first and TearDown runs it last, so
 * windows are unloaded and the panel hook is put back while the base is still in place. Helpers
 * write and read doboz.ini and replace the shared picture table.
 */
#pragma once

#include "platform/rnd.h"
#include "platform/textfile.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/records/frm_rekord.h"
#include "shared/windows/single_window.h"
#include "testsupport/data_roots.h"
#include "testsupport/game_fixture.h"
#include "testsupport/modalis.h"
#include "zendro/dobozolo/frm_dobozolo_beall.h"

#include <QStringList>
#include <QTest>
#include <initializer_list>

// The jar-sorting game's stand: the starter data with one picture, a
// counter in place of the congratulation panel, `doboz.ini` at hand.
class DobozTeszt : public testsupport::JátékTeszt {
protected:
    void SetUp() override
    {
        JátékTeszt::SetUp();
        testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::egy);
        // A set seed makes the random draws repeat from run to run.
        rnd::seed(38);
        előző_panel_ = játékkészlet::gratuláció();
        // The hook is shared and holds this, so it must not stay in place after the test; TearDown
        // puts the saved one back.
        játékkészlet::gratuláció() = [this] { ++panelek; };
    }
    void TearDown() override
    {
        unloadGame();
        windows::unload<dobozoló::frm_dobozoló_beáll>();
        windows::unload<frm_rekord>();
        játékkészlet::gratuláció() = előző_panel_;
        JátékTeszt::TearDown();
    }
    // The window tests unload the game window here.
    virtual void unloadGame() {}

    static dobozoló::frm_dobozoló_beáll& beállítás() { return windows::window<dobozoló::frm_dobozoló_beáll>(); }

    QString iniútvonal() const { return root + QStringLiteral("/zendro/doboz.ini"); }
    void ini(const QStringList& sorok) const
    {
        textfile::Writer w;
        for (const QString& s : sorok)
            w.line(s);
        writeFile(iniútvonal(), w.bytes());
    }
    // A file that cannot be read gives an empty list, not a failure.
    QStringList fájlsorok() const { return textfile::readLines(iniútvonal()).value_or(QStringList()); }

    // A picture table of these names, with no picture files.
    static void nevek(std::initializer_list<const char*> n)
    {
        Module_hasznos::képadatbázis.clear();
        for (const char* s : n) {
            Module_hasznos::képadat r;
            r[Module_hasznos::mező_név] = QString::fromUtf8(s);
            Module_hasznos::képadatbázis.push_back(r);
        }
        // Index of the last row, not the count: eight names give 7, an empty list -1.
        Module_hasznos::utolsó_képindex = std::int16_t(Module_hasznos::képadatbázis.size() - 1);
    }

    int panelek = 0;

private:
    std::function<void()> előző_panel_;
};
