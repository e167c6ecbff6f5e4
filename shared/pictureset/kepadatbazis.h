#pragma once

#include "shared/pictureset/leirasfajl.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

// The first collection's picture table and category list, read once at
// start-up and only read afterwards by the picture games.
namespace Module_hasznos {

// One picture as the first collection keeps it; games address the fields by
// number ("field 8 of record r"), so the record is an indexed array.
using képadat = std::array<QString, 11>;

// The field numbers of `képadat`.
enum képmező : std::size_t {
    mező_kép = 0,           // picture path: the description path ending in "wmf"
    mező_leírás = 1,        // description path
    mező_név = 2,           // line 2
    mező_angol = 3,         // line 4
    mező_szótagolva = 4,    // line 5
    mező_meghatározás = 5,  // line 6
    mező_igaz = 6,          // line 7
    mező_hamis = 7,         // line 8
    mező_kategória = 8,     // line 9, trimmed; "egyéb" when blank; empty without line 9
    mező_kapcsolódó = 9,    // line 10 without trailing blanks and commas
    mező_nem_kapcsolódó = 10, // line 11 likewise
};

// The category of a picture that names none; games never draw it.
inline const QString egyéb = QStringLiteral("egyéb");

// Every index from 0 to `utolsó_képindex` is a picture; -1 means an empty
// set, which every caller has to be ready for.
extern std::vector<képadat> képadatbázis;
extern std::int16_t utolsó_képindex;
// Never empty: a missing or empty category file leaves one empty entry.
extern QStringList kategóriák;

// The most description files a table holds: its highest index is 16-bit.
inline constexpr int max_képszám = 32768;

// How a collection reads the set. The first collection keeps eleven lines
// and leaves out a description it cannot read; the second keeps eight and
// keeps such a picture's place, with its paths and empty texts, so that its
// table follows the listing one to one.
struct Olvasásmód {
    int sorok = képkészlet::leírás_sorszám;
    bool olvashatatlan_üresen = false;

    static Olvasásmód első() { return {}; }
    static Olvasásmód második() { return {képkészlet::sor_hamis, true}; }
};

// Reads the set of `adatgyökér` + "kepek" into a table without touching the
// globals, in listing order. A description file that cannot be read as text
// (missing, binary, too large) is left out or kept empty, as `mód` says.
std::vector<képadat> képadatbázis_olvasás(const QString& adatgyökér,
                                          const képkészlet::Haladásjelző& haladás = {},
                                          const Olvasásmód& mód = {});

// One record from a description file's lines (as `leírás_sorai` gives them).
képadat képadat_sorokból(const QString& leírásútvonal, const QStringList& sorok);

// Fills `képadatbázis` and `utolsó_képindex`. The progress window hooks to
// `haladás`; a set without description files calls it once with (0, 0) and
// gives the empty table, -1.
void képadatbázis_betöltés(const QString& adatgyökér, const képkészlet::Haladásjelző& haladás = {},
                           const Olvasásmód& mód = {});

// The same reading on a worker thread, for a main window that can show
// before the games need the table: the globals stay as they are until
// `képadatbázis_átvétel` takes the table in.
void képadatbázis_háttérbetöltés(const QString& adatgyökér, const Olvasásmód& mód = {});
// Waits for a reading begun in the background, if one is under way, and
// fills `képadatbázis` and `utolsó_képindex` from it; otherwise does
// nothing. Called on the thread that uses the globals.
void képadatbázis_átvétel();

// Fills `kategóriák` from `adatgyökér` + "kepek\categ.kat".
void kategóriák_betöltés(const QString& adatgyökér);

// A random entry of `kategóriák` other than "egyéb"; the empty text when
// there is none to choose.
QString véletlen_kategória();

// The number of pictures whose category equals `kategória` exactly.
std::int16_t kategória_képszám(const QString& kategória);

// One more than the number of "-" in a hyphenated word; 255 at most.
std::uint8_t szótagszám(const QString& szó);

// Makes sure that a settings folder exists, creating every missing level.
// Appends "\" to the caller's text when it ends in no separator. Only paths
// on drive C are created; failures are silent, as the later write shows them.
void mappa_biztosítás(QString& útvonal);

} // namespace Module_hasznos
