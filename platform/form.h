#pragma once

#include "platform/font_library.h"

#include <QFont>
#include <QList>
#include <QString>
#include <functional>
#include <utility>

class QWidget;

// What every window of the family needs from the toolkit beyond Qt itself:
// twips, waits that keep the program alive, and the fonts the windows name.
namespace form {

constexpr int kTwipsPerInch = 1440;

// Twips to pixels at the given logical resolution, rounded to nearest.
int twips(int n, double dotsPerInch);
// Twips to pixels on the primary screen.
int twips(int n);
// Pixels back to twips on the primary screen.
int pixelsToTwips(int pixels);
double screenDotsPerInch();
// The same in whole dots per metre, as an image records its resolution: a
// drawing made at it measures text as the screen does.
int screenDotsPerMeter();

// Lets events run for `ms` milliseconds without busy waiting. Returns early,
// with false, when `watched` (if given) is closed or destroyed meanwhile;
// true when the whole time passed.
bool wait_ms(int ms, QWidget* watched = nullptr);

// Runs `job` on the window's thread once a window of the program has
// painted (soon, when one is shown already): for the work of the start-up
// that the first sight of the program need not wait for.
void afterFirstPaint(std::function<void()> job);

// Every menu bar of the family stays inside its window, where the forms
// lay it out. A desktop with a global menu would take it out of the window
// and leave a gap above the controls; and each program's first menu bar
// waited on a question to the session bus (whether a global menu runs),
// which an empty window never asks. Call once the application exists,
// before any menu bar.
void keepMenuBarsInWindows();

// The fonts the windows name, standing in for ones Linux does not have:
// "Times New Roman CE" and "Times New Roman" are Liberation Serif,
// "MS Sans Serif" is Liberation Sans. Call once at start-up.
void installFontSubstitutes();

// A copy of `font` that shares nothing with it: Qt fills a font's shared
// data in as it is used (with the font engines of the thread using it), so
// a font that goes to another thread goes as a copy of its own.
QFont ownCopy(const QFont& font);

// A name the windows give a font, and the installed family drawn for it.
using StandIn = std::pair<QString, QString>;

// Makes each name of `standIns` that no installed font has, and the
// application font's family where it is a generic one ("Sans Serif"),
// another name of an installed family in Qt's font database: Qt then finds
// the family at once. A name Qt does not find sets it searching: it asks
// the font library for every installed family in order of likeness and
// looks each of them up among all the others, the dearer the more fonts
// the machine has (a desktop with the Noto fonts has thousands); a
// QFont::insertSubstitution does not spare that, as Qt looks the missing
// name up first and then builds such a list for its substitute as well.
// Call at start-up, on the window thread, before the first text; the font
// database is read here (after the warm-up, when one runs), and a name
// already weighed is not weighed again. Where Qt offers no way to name a
// family twice, the names become substitutes.
void nameInstalledFamilies(const QList<StandIn>& standIns);
// The installed family named for `name` (nameInstalledFamilies), or an
// empty string.
QString installedFamilyNamed(const QString& name);

// Reading the system's font configuration is most of what the first text on
// the screen costs. Made first thing in `main`, this reads it in the
// background while the application is set up. The font library does not
// stop a second thread from loading a configuration of its own meanwhile
// (the loser's is thrown away), so whatever is about to measure text first
// calls `wait`: the building of a window and the caption fitting do. It
// also waits when it goes out of scope.
class FontPreload {
public:
    // Loads the font library's configuration for `scope` (loadFontLibrary).
    explicit FontPreload(FontScope scope);
    ~FontPreload();
    FontPreload(const FontPreload&) = delete;
    FontPreload& operator=(const FontPreload&) = delete;

    // Waits until a preload under way has ended; returns at once when none is.
    static void wait();

    // Once the application exists: reads Qt's font database, every
    // installed font, on a thread of its own while the start-up goes on;
    // nameInstalledFamilies and the first text wait for it. Nothing else
    // is made here: the font engines belong to each thread, and the
    // families the windows name are found without a search. Waited for
    // before the application goes.
    static void warmUp();
};

} // namespace form
