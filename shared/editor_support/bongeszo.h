#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The new-picture browser's rules that need no window: which "drives" a
// Linux machine offers, how folders are named, and the file that remembers
// where the browser stood.
namespace böngésző {

// A drive of the drive list: its text as the list shows it, and its folder.
struct Meghajtó {
    QString név;   // "c:" for drive C, otherwise the folder itself
    QString út;    // local path
};

// Drive C first, then the home folder, then the mounted file systems, each
// folder once.
std::vector<Meghajtó> meghajtók();

// The folder of a drive-list text: "c:" (any case, with or without more
// after it) is drive C; anything else names its folder directly.
QString meghajtó_útja(const QString& név);
// The drive-list text for a local folder: "c:" when it lies on drive C,
// otherwise the longest mount point (or the home folder) that holds it.
QString meghajtó_neve(const QString& helyiMappa, const std::vector<Meghajtó>& lista);

// A folder as the family names folders: on drive C as "c:\…", any other as
// it is on Linux. And back to a local path.
QString mappanév(const QString& helyiMappa);
QString helyi_mappa(const QString& mappanév);

// Whether a drive can be read at all; a drive that cannot is "not ready".
bool olvasható(const QString& helyiMappa);

// The browser's file `c:\ozvel\kszerkpth.ini`: drive, folder, file index.
inline const QString kÁllapotfájl = QStringLiteral("c:\\ozvel\\kszerkpth.ini");

struct Állapot {
    QString meghajtó;
    QString mappa;        // as `mappanév` gives it
    int fájlindex = -1;   // -1: no file selected
    bool operator==(const Állapot&) const = default;
};

// The three lines; the index is written as a number is printed (" 5 ",
// "-1 ") and read back by its value, rounded to the nearest whole number.
// A missing file gives nullopt; lines that are missing or not numbers keep
// the defaults of `Állapot`.
std::optional<Állapot> állapot_olvasás(const QString& fájl = kÁllapotfájl);
bool állapot_írás(const Állapot& állapot, const QString& fájl = kÁllapotfájl);

} // namespace böngésző
