#pragma once

#include <QString>

namespace szótár {

// Opens the web window (the "&Info" menu's web-address item and the link
// label). The window and the web engine under it live in a library of their
// own beside the program, loaded on the first opening: most users never open
// it, and the engine alone would make the dictionary start several times
// slower and take four times the memory.
void webablak_megnyitás();

// The library's file; tests point it at the build's copy.
QString webablak_könyvtár();
void webablak_könyvtár_beállítása(const QString& útvonal);

// The name of the library's entry point, which opens the window.
inline constexpr char kWebablakBelépés[] = "ozvel_zivera_webablak_megnyitas";

} // namespace szótár
