#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// The two small files the main window keeps beside the glossaries: the
// recent glossaries and the mini window's place and mode.
namespace szótár {

// "c:\ozvelfnh.ini": the open glossary first (an empty line without one),
// then the menu's four recent paths, none repeating the first.
namespace legutóbbiak {

inline const QString kFájl = QStringLiteral("c:\\ozvelfnh.ini");
inline constexpr int kMenüpontok = 4;

// Up to four lines of the file that name existing files, in file order;
// empty lines and missing files are skipped. No file: none.
QStringList olvas(const QString& fájl = kFájl);
// The lines to write.
QStringList sorok(const QString& nyitott, const QStringList& menüpontok);
// Writes them whole or not at all; false when it could not.
bool ír(const QString& nyitott, const QStringList& menüpontok, const QString& fájl = kFájl);

} // namespace legutóbbiak

// "c:\ozvel\angol\kisablak.ini": left and top in twips and the mode, one
// number a line written as " 1200 ".
struct Kisablakállapot {
    std::int32_t bal = 0;
    std::int32_t fent = 0;
    std::int16_t mód = 0;

    static inline const QString kFájl = QStringLiteral("c:\\ozvel\\angol\\kisablak.ini");

    // No file: the middle of the screen and the main window. A value that
    // cannot be read keeps what `alap` holds, and so do all after it.
    static Kisablakállapot olvas(const Kisablakállapot& alap, const QString& fájl = kFájl);
    static Kisablakállapot alapállapot();
    // Written only while the file's folder already holds a file (the
    // folder is never made for it); false when it was not written.
    bool ír(const QString& fájl = kFájl) const;
    bool operator==(const Kisablakállapot&) const = default;
};

} // namespace szótár
