#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace process {
struct WindowState;
}

// The first collection's start-up and shutdown, its help requests and the
// restart of the launcher at exit.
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

// How the program starts a sibling: the data root, the Windows-style name,
// the arguments one by one and the window state. Replaceable for tests; the
// default goes through `process::startSibling`.
using Indító = std::function<bool(const QString& adatgyökér, const QString& program,
                                  const QStringList& argumentumok,
                                  const process::WindowState& állapot)>;
Indító& indító();

// The collection's own folder under the data root: its help pages and the
// main window's pictures.
inline const QString kGyűjteménymappa = QStringLiteral("zendro/");
inline const QString kSúgómappa = kGyűjteménymappa + QStringLiteral("help/");
inline const QString kSúgóKezdőlap = QStringLiteral("helpindex.mht");

// The address of a help page: the data root, the collection's help folder
// and the page's file name.
QString súgócím(const QString& oldal);

// Opens a help page in the help browser, minimised with focus. The page's
// full path goes as one argument, whatever blanks it holds, since the
// browser takes its whole argument list as the address. A browser that is
// missing or cannot start leaves the program as it was; false then.
bool súgó_megnyitás(const QString& oldal);

// Starts the launcher with "klki", so that it skips its tip of the day.
bool indító_újraindítás();

} // namespace zendro
