#pragma once

#include <QStringList>

// The system's font library (fontconfig), which Qt reads every installed
// font through. A machine with a desktop's fonts has thousands of them
// (the Noto family alone brings some 2,500 files), and Qt's font database
// holds each: reading them is most of what a window's first text costs.
namespace form {

// Which fonts a program's font library reads.
enum class FontScope {
    // The family's own: the fonts the windows name, the Liberation fonts
    // that stand in for them, and DejaVu for the letters those lack. A
    // program reads no more fonts than it draws in, however many the
    // machine has.
    family,
    // Every installed font: for a program in which the user chooses one.
    machine,
};

// The families read under FontScope::family.
QStringList familyFontFamilies();

// Loads the font library's configuration for `scope` and makes it the
// process's own, before Qt reads any font. The machine's rules (hinting,
// the aliases of well-known families) hold in either scope. Where the
// machine lacks the Liberation fonts, the family's scope would leave text
// without a font: every installed font is read then. Returns whether the
// family's scope was taken. Call once, before the application reads fonts;
// a program without the font library ignores it.
bool loadFontLibrary(FontScope scope);

// The files of every face of `family` the process's font library reads,
// sorted; none where the library is not loaded.
QStringList fontFilesOf(const QString& family);

// The installed family the font library draws for `name`, as Qt comes to
// draw it after a search of its own: the library's best match, found in one
// pass over the fonts. Empty where the library is not loaded.
QString matchedFamily(const QString& name);

} // namespace form
