#pragma once

#include <QString>

// The first collection's start-up and shutdown.
namespace zendro {

// The steps of a run, one virtual function each, so that a test can watch
// their order or put a fake in place of any single step. The defaults are
// what the program really does.
class Indulás {
public:
    virtual ~Indulás() = default;

    virtual void adatgyökér_rögzítés();
    virtual void véletlen_magozás();
    virtual void jutalom_kezdet();
    // `hang_lejátszás`: "*" opens the wave device with "null.wav", the empty
    // text closes it.
    virtual void hang(const QString& útvonal);
    // Reads "Hangok a grafikus főablakban", loading the sound settings hidden.
    virtual bool hang_a_főablakban();
    // Loads the music settings hidden (they read "zenebeáll.ini").
    virtual void zenebeállítás_betöltés();
    virtual bool zene_engedélyezve();
    // Enables or disables the reference window's playlist timer.
    virtual void zeneidőzítő(bool be);
    virtual void képadatbázis();
    virtual void kategóriák();
    // Shows the main tile window modally; returns when it has closed.
    virtual void főablak();
    // `zene_lejátszás`: the empty text closes the sequencer.
    virtual void zene(const QString& útvonal);
    virtual void rajztábla_mentés_törlés();
    virtual void indító_újraindítás();
};

// The start-up in its fixed order, the life of the program inside the main
// window, and the shutdown.
void Main(Indulás& lépések);
// The same with the program's real steps.
void Main();

// The collection's own folder under the data root: its help pages and the
// main window's pictures.
inline const QString kGyűjteménymappa = QStringLiteral("zendro/");
inline const QString kSúgóKezdőlap = QStringLiteral("helpindex.mht");

} // namespace zendro
