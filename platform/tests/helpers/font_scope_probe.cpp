// Starts as a program of the family does, with the scope its first argument
// names ("family" or "machine"), and prints the scope taken and then the
// families Qt reads, a line each.
#include "platform/font_library.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    const bool family = argc > 1 && std::strcmp(argv[1], "family") == 0;
    const bool taken = form::loadFontLibrary(family ? form::FontScope::family : form::FontScope::machine);
    QGuiApplication app(argc, argv);
    std::printf("%s\n", taken ? "family" : "machine");
    for (const QString& name : QFontDatabase::families())
        std::printf("%s\n", qPrintable(name));
    return 0;
}
