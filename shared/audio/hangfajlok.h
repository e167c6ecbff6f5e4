#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The files behind the sound and music settings: the three sound lists of
// `forgol\` under the data root and the music file `zenebeáll.ini`.
namespace közös {

// A name from a settings file or a folder listing becomes part of a media
// command and of a path, so only a bare file name is taken: no folder
// separator, no drive, no "..", no quote and no control character.
bool biztonságos_fájlnév(const QString& név);

// The five switches of `grathang.ini`, in file order.
enum Hangkapcsoló {
    hang_a_gratulálópanelen,
    hang_a_feladatokban_helyes,
    hang_a_feladatokban_hiba,
    hangjelzés_segítségkérés,
    hang_a_főablakban,
};

// The five switches as read: a line that is missing or holds neither 0 nor
// 1 leaves its switch unset, so the dialog keeps its value.
using Hangkapcsolók = std::array<std::optional<bool>, 5>;

// What the three sound-list files hold. A missing file leaves its part
// empty (nullopt).
struct Hanglista_olvasás {
    std::optional<Hangkapcsolók> kapcsolók;
    std::optional<QStringList> gratula, helyes, hiba;
};

// Reads `forgol\grathang.ini`, `helyeshang.ini` and `hibahang.ini` under
// `adatgyökér`, keeping only names of wave files that exist in `hangok\`.
Hanglista_olvasás hanglisták_olvasása(const QString& adatgyökér);

// The switches of `forgol\grathang.ini` alone, for the start-up, which
// needs no list; nullopt when the file is missing.
std::optional<Hangkapcsolók> hangkapcsolók_olvasása(const QString& adatgyökér);

// Writes the three files whole; a file that cannot be written is skipped
// and the others are still written. Returns the files that were not
// written; empty when all three were.
QStringList hanglisták_írása(const QString& adatgyökér, const std::array<bool, 5>& kapcsolók,
                             const QStringList& gratula, const QStringList& helyes, const QStringList& hiba);

// `zenebeáll.ini`: the switch of line 1 (unset when the line is missing or
// damaged) and the playlist, when a file was found.
struct Zenebeállítás_olvasás {
    bool van_fájl = false;
    std::optional<bool> zene_enged;
    QStringList lejátszólista;
};

// The file the music settings are written to: c:\ozvel\forgol\zenebeáll.ini.
QString zenebeállítás_fájl();
// Reads c:\ozvel\forgol\zenebeáll.ini, or when it does not exist the
// default `forgol\zenebeáll.ini` under `adatgyökér`. Lines that are not bare
// file names are skipped.
Zenebeállítás_olvasás zenebeállítás_olvasása(const QString& adatgyökér);
// Creates c:\ozvel\forgol and writes the file whole; false on failure.
bool zenebeállítás_írása(bool zene_enged, const QStringList& lejátszólista);

} // namespace közös
