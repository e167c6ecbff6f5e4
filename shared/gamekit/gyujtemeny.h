#pragma once

#include "platform/process.h"

#include <QString>
#include <cstdint>

namespace windows {
struct Profile;
}

// Where the two collections' games differ: the folders they keep their
// settings, sounds and help pages in, how the help browser is asked to show
// itself, and the collection's look. The games read these, never constants.
namespace játékkészlet {

struct Gyűjtemény {
    // Settings files of the games, in the Windows style of the family's paths.
    QString beállításmappa = QStringLiteral("c:\\ozvel\\zendro\\");
    // Folders under the data root, joined to it as they are: "zendro/" or
    // "forgol/" for the games' own files, and their sounds and help pages.
    QString adatmappa = QStringLiteral("zendro/");
    // The application name the games' values in the settings store go under.
    QString tárolóalkalmazás = QStringLiteral("zendro");
    QString hangmappa = QStringLiteral("zendro/hang/");
    QString súgómappa = QStringLiteral("zendro/help/");
    // The window the help browser opens in when a game asks for a page.
    // Maximised: a help page sent minimised would open where the adult who
    // asked for it cannot see it, and on a desktop without a task bar could
    // not even reach it.
    process::WindowState súgóablak{process::Show::Maximized, true};
    // The collection's timed message; nullptr: the first collection's.
    void (*időzített_üzenet)(const QString& szöveg, std::int16_t tized) = nullptr;
    // Scaling, styling and fitting; nullptr: the first collection's.
    const windows::Profile* profil = nullptr;

    static const Gyűjtemény& első();
};

// The collection this program is; the second collection's start-up sets it
// once, to a value that lives as long as the program.
const Gyűjtemény& gyűjtemény();
void gyűjtemény_beállítás(const Gyűjtemény& g);
const windows::Profile& profil();

// The collection's timed message, `tized` tenths of a second.
void üzenet(const QString& szöveg, std::int16_t tized);

} // namespace játékkészlet
