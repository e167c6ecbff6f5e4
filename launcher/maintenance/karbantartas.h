#pragma once

#include "shared/editor_support/karbantartas_kozos.h"
#include "shared/editor_support/nezegeto_ablak.h"
#include "shared/pictureset/szerkeszto_kepkeszlet.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QWidget;

// The editor's work on the whole set at once: backup, check file,
// missing-data search, category-list rebuild, statistics, and opening the
// definition viewer. All of it reads `szerkesztő_képtábla`; only the viewer
// writes to it. None of it needs the editor window: the editor hands over
// its picture list, its boxes and labels.
namespace karbantartás {

using képkészlet::szerkesztő_képadat;

// ---- Backup ("Biztonsági mentés") ----

// Backs up the description file of every record of the table.
mentés_eredmény biztonsági_mentés(const képkészlet::Haladásjelző& haladás = {},
                                  const QDate& nap = QDate::currentDate(),
                                  const QString& gyökér = mentés_gyökér);

// The editor's button "Biztonsági mentés": progress window "Biztonsági
// mentés...", the editor disabled meanwhile, a message only when files are
// missing from the backup.
void cmd_biztonsági_mentés_Click(QWidget* szerkesztő);

// ---- Check file ("Ellenőr") ----

// One picture's lines in the check file, the separator included.
QStringList ellenőr_blokk(const szerkesztő_képadat& adat);

// Writes the check file of the whole table whole; false when it could not
// be written (an older file then stays as it was).
bool ellenőrfájl_írás(const képkészlet::Haladásjelző& haladás = {},
                      const QString& útvonal = ellenőrfájl);

// The editor's button "Ellenőr" (`Command1_Click`): progress window
// "Ellenőrzés előkészítése...", then the message naming the file, or the
// message that it could not be written.
void ellenőr_Click(QWidget* szerkesztő);

// ---- Missing-data search ("Hiányzó adat keresése", F2) ----

// From the entry after `kiválasztott` round the list, the selected entry
// last (with none selected: first to last), the first entry with an empty
// field. Entries whose item data is no table index are passed over.
std::optional<hiányzó_találat> hiányzó_adat_keresés(const képlista& lista);

// The editor's button and F2: selects the found entry, focuses its box (for
// the English name also sends one Down-arrow keystroke to the box, so it
// takes the look-up window's first suggestion, and shows the box's text in
// bold italics). `doboz` gives the editor's box of a field; the box is
// marked only where `megjelenítve` says the editor shows the found entry
// (see `hiányzó_megjelenítése`). `kényszerített_kiválasztás` is false
// afterwards, however it ends.
void cmd_HiányzóAdatKeresése_Click(const képlista& lista,
                                   const std::function<QWidget*(hiányzó_mező)>& doboz,
                                   bool& kényszerített_kiválasztás,
                                   const std::function<bool(int index)>& megjelenítve = {});

// ---- Category list ----

// The categories of the table, each exact text once (case and blanks
// count), in the order of the editor's sorted list. Empty ones are left out.
QStringList kategóriák_a_táblából();

// At every editor start: the list above is what `list_kateg` holds and it
// is written to `mappa` + "categ.kat". The editor fills `list_kateg` with
// the result and clears its text. `írva` tells whether the file was written.
QStringList kategórialista_újraépítés(const QString& mappa = képkészlet::szerkesztő_mappa,
                                      bool* írva = nullptr);

// ---- Statistics ----

struct statisztika {
    int kép = 0;
    int angol = 0;
    int szótag = 0;
    int meghat = 0;
    int igaz = 0;
    int hamis = 0;
    int főfogalom = 0;  // category other than "egyéb"
    int kapcsolódó = 0;
    int nemkapcsolódó = 0;
};

statisztika statisztika_számolás();

// The nine captions in the frame's order: Label_kép, label_angol,
// label_szótag, label_meghat, label_igaz, label_hamis, label_főfogalom,
// label_kapcsolódó, label_nemkapcsolódó ("Angol: " and 12 give "Angol:  12").
std::array<QString, 9> statisztika_feliratok(const statisztika& s);

// Counts the table and writes the captions into the editor's nine labels,
// given in the order above (a null label is skipped).
void statisztika_frissítés(const std::array<QLabel*, 9>& címkék);

// ---- Definition viewer ----

// The editor's button "Meghatározásnézegető": selects the first entry when
// none is selected, opens the viewer at the selected entry and waits until
// it closes.
void meghatározásnézegető_megnyitás(const képlista& lista, const nézegető_bezárva& bezárva);

} // namespace karbantartás
