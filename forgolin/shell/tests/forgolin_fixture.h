#pragma once

#include "forgolin/shell/foablak_kinezet.h"
#include "forgolin/shell/frm_foablak_beallitasok.h"
#include "forgolin/shell/global.h"
#include "forgolin/shell/jatektabla.h"
#include "platform/textfile.h"
#include "shared/windows/frmfolyamat.h"
#include "shared/windows/single_window.h"
#include "testsupport/forgolin_jatekteszt.h"
#include "testsupport/game_fixture.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <gtest/gtest.h>

// Tries every row of the game table that has a game, each under its
// caption; the number of games tried.
template <class F>
int mindenFeladat(F&& próba)
{
    int játékok = 0;
    for (const forgolin::Feladat& f : forgolin::feladatok()) {
        if (!f.játék)
            continue;
        ++játékok;
        SCOPED_TRACE(f.felirat.toStdString());
        próba(f);
    }
    return játékok;
}

// The game fixture, with the collection's own windows unloaded and the
// first collection's parameters put back after every test, so that no test
// sees what another installed.
class ForgolinTest : public testsupport::JátékTeszt {
protected:
    void SetUp() override
    {
        JátékTeszt::SetUp();
        unloadOwn();
    }
    void TearDown() override
    {
        unloadOwn();
        testsupport::első_gyűjtemény_vissza();
        JátékTeszt::TearDown();
    }
    static void unloadOwn()
    {
        windows::unload<forgolin::frm_főablak_beállítások>();
        windows::unload<közös::FrmFolyamat>();
        windows::unload<forgolin::főablak_kinézet>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Lines in code page 1250, each ended by CR LF.
    static void writeLines(const QString& path, const QStringList& lines)
    {
        QByteArray bytes;
        for (const QString& l : lines)
            bytes += textfile::encode(l) + "\r\n";
        writeFile(path, bytes);
    }
    QString settingsFile() const { return driveC() + QStringLiteral("/ozvel/forgol/főablak.ini"); }
};

// A game that is nothing but its window, for the main windows to start.
class TesztJáték : public QDialog {
public:
    TesztJáték() { setWindowTitle("Tesztjáték"); }
};

// The collection installed for a main window, and the game table put back
// after every test.
class ForgolinFoablakTest : public ForgolinTest {
protected:
    void SetUp() override
    {
        ForgolinTest::SetUp();
        forgolin::Indulás().gyűjtemény_beállítás();
        savedGames_ = forgolin::feladatok();
        // The main windows are tried on a table of their own: no game built
        // but those a test plugs in.
        for (forgolin::Feladat& f : forgolin::feladatok())
            f.játék = {};
    }
    void TearDown() override
    {
        forgolin::feladatok() = savedGames_;
        windows::unload<TesztJáték>();
        ForgolinTest::TearDown();
    }
    // Row `i` of the table opens the test game.
    void plug(int i) { forgolin::feladatok()[std::size_t(i)].játék = játékkészlet::játék<TesztJáték>(); }

private:
    std::vector<forgolin::Feladat> savedGames_;
};
