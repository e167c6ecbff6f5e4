#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The description file of one picture (`képadatfájl`): text lines in code
// page 1250, CR LF. This file holds what every reader of the set shares;
// each collection and the editor interpret the lines by their own rules.
namespace képkészlet {

// Line numbers, counted from 1 as the description file's layout names them.
// The language codes of the family (2 Hungarian, 4 English) are these numbers.
enum leírássor : int {
    sor_tárgyeset = 1,
    sor_név = 2,
    sor_bólből = 3,
    sor_angol = 4,
    sor_szótagolva = 5,
    sor_meghatározás = 6,
    sor_igaz = 7,
    sor_hamis = 8,
    sor_kategória = 9,
    sor_kapcsolódó = 10,
    sor_nem_kapcsolódó = 11,
};
inline constexpr int leírás_sorszám = 11;

// A description holds short texts. A file larger than this is not a
// description (a picture saved under the wrong name, say) and is skipped.
inline constexpr qint64 leírás_max_bájt = 1024 * 1024;
// Longer lines are cut: no box of any window shows more.
inline constexpr int leírás_max_sorhossz = 4096;

// Reports how far a loader has got: once with (0, total) before the first
// file, then after every file with the number of files done so far.
using Haladásjelző = std::function<void(int kész, int összes)>;

// The first `maxSor` lines of a description file, each cut to
// `leírás_max_sorhossz` characters. A final line end makes no extra line, so
// the list is as long as the file's lines: readers test "end of file" as
// `sorok.size() < n`. nullopt when the file is missing, unreadable, larger
// than `leírás_max_bájt` or binary (it holds a NUL byte).
// `útvonal` is a local path or a Windows-style one. Each reader of the set
// (the first collection's, the editor's, and the second collection's, which
// keeps lines up to 8) applies its own rules to these lines.
std::optional<QStringList> leírás_sorai(const QString& útvonal, int maxSor = leírás_sorszám);

// The same rules on bytes already in memory.
std::optional<QStringList> leírás_sorai_bájtokból(const QByteArray& bájtok, int maxSor = leírás_sorszám);

// A typed field as one line of a file: a line break or a NUL pasted into a
// box would split the file's lines or make the file look binary, so each
// control character but the tab becomes a blank.
QString egy_sorba(QString mező);

// The two files of one picture and the first eight lines of its description:
// what both editors keep of every picture, each adding what it keeps of the
// lines after the eighth.
struct képleírás_alap {
    QString képútvonal;    // folder + base.wmf
    QString leírásútvonal; // folder + base.wms
    QString név;           // line 2
    QString tárgyeset;     // line 1
    QString bólből;        // line 3
    QString angolul;       // line 4
    QString szótagolva;    // line 5
    QString meghatározás;  // line 6
    QString igaz;          // line 7
    QString hamis;         // line 8

    bool operator==(const képleírás_alap&) const = default;
};

// The editors' rules for lines 1 to 8: lines 1 to 4 always (empty when
// missing), line 5 only after a fourth line, line 6 after a fifth, lines 7
// and 8 after a sixth. The paths and the other fields are left alone.
void első_nyolc_sor(képleírás_alap& adat, const QStringList& sorok);

// Lines 1 to 8 in file order, each field as one line.
QStringList első_nyolc_sor_írásra(const képleírás_alap& adat);

// Joins a folder and a file name with the separator the folder already uses,
// so "c:\ozvel\" stays Windows-style and a local data root stays local.
QString útvonal_hozzá(const QString& mappa, const QString& név);

} // namespace képkészlet
