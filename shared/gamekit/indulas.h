#pragma once

#include <QString>

// The start-up and exit steps both collections take alike. Each collection's
// `Main` runs these around its own steps (picture table, main window), so
// the two programs open their devices and settings, and leave, the same way.
namespace játékkészlet {

// One virtual function per step, so that a test can watch their order or
// put a fake in place of any single step. The defaults are what the
// programs really do.
class Indulás {
public:
    virtual ~Indulás() = default;

    // The data root is the folder above the program's `bin/`.
    virtual void adatgyökér_rögzítés();
    virtual void véletlen_magozás();
    virtual void jutalom_kezdet();
    // `hang_lejátszás`: "*" opens the wave device with "null.wav", the empty
    // text closes it.
    virtual void hang(const QString& útvonal);
    // Reads "Hangok a grafikus főablakban"; the sound settings are loaded
    // hidden once the first window has painted.
    virtual bool hang_a_főablakban();
    // Loads the music settings hidden (they read "zenebeáll.ini") once the
    // first window has painted.
    virtual void zenebeállítás_betöltés();
    virtual bool zene_engedélyezve();
    // Enables or disables the reference window's playlist timer.
    virtual void zeneidőzítő(bool be);
    // `zene_lejátszás`: the empty text closes the sequencer.
    virtual void zene(const QString& útvonal);
    // Deletes the drawing board's autosave, when it is a file.
    virtual void rajztábla_mentés_törlés();
    virtual void indító_újraindítás();
};

// The start click, played when the sound settings allow it.
inline const QString kIndulóhang = QStringLiteral("forgol/clack 1.wav");

// The opening steps in their fixed order: the data root, the seed, the
// reward countdown, the wave device opened with the silent file, the start
// click when the sound settings ask for it, the music settings and the
// playlist timer exactly when music is enabled.
void közös_indulás(Indulás& l);

// The clean-up of every way out: the wave device and the sequencer closed,
// the drawing board's autosave deleted.
void takarítás(Indulás& l);

// The clean-up, then the launcher started again with "klki".
void kilépés(Indulás& l);

} // namespace játékkészlet
