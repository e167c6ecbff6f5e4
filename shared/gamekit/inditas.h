#pragma once

#include "platform/process.h"

#include <QString>
#include <QStringList>
#include <functional>

// How a collection reaches its siblings: the help browser, the launcher at
// exit, and its own effect sounds.
namespace játékkészlet {

// How the program starts a sibling: the data root, the Windows-style name,
// the arguments one by one and the window state. Replaceable for tests; the
// default goes through `process::startSibling`.
using Indító = std::function<bool(const QString& adatgyökér, const QString& program,
                                  const QStringList& argumentumok,
                                  const process::WindowState& állapot)>;
Indító& indító();

// The address of a help page: the data root, the collection's help folder
// and the page's file name.
QString súgócím(const QString& oldal);

// Opens a help page in the help browser, in the window state the collection
// asks for (or the one given). The page's full path goes as one argument,
// whatever blanks it holds, since the browser takes its whole argument list
// as the address. A browser that is missing or cannot start leaves the
// program as it was; false then.
bool súgó_megnyitás(const QString& oldal);
bool súgó_megnyitás(const QString& oldal, const process::WindowState& állapot);

// Starts the launcher with "klki", so that it skips its tip of the day.
bool indító_újraindítás();

// Plays one of the collection's effect sounds by its file name; a missing
// file is silent. The sound settings are not asked: a game's own effects
// play whatever they say.
void hatáshang(const QString& fájlnév);

} // namespace játékkészlet
