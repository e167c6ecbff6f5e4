#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The rules of the letter-pair sorting, apart from its window: the pair
// list, which pictures may stand under which letter, the series of twelve,
// the judging of an answer and the flight of a sorted picture. The window
// shows and forwards; it keeps only what the child sees.
namespace forgolin {

// One line of the pair list: two Hungarian letters of one to three
// characters each.
struct Betűpár {
    QString első;
    QString második;
    // The list row: "s - sz".
    QString sor() const;
    friend bool operator==(const Betűpár&, const Betűpár&) = default;
};

// How many lines of the pair list are read; the rest of the file is ignored.
inline constexpr int kBetűpársorok = 31;

// A line "s-sz" split at its first "-", so "dzs-zs" is ("dzs", "zs"). A
// line without "-" or with an empty letter is none.
std::optional<Betűpár> betűpár_sorból(const QString& sor);
// The first 31 lines of the list file, the unusable ones skipped; empty
// when the file cannot be read.
std::vector<Betűpár> betűpárok_olvasása(const QString& útvonal);
// The pair back from a list row, cut at its first " - ".
std::optional<Betűpár> betűpár_listasorból(const QString& sor);

// Whether the English list offers the pair: both letters one character
// each, with a code-page 1250 code of 192 or less (no accented letter).
bool angolul_kínálható(const Betűpár& pár);
// The rows the list offers in a language, in file order.
QStringList listasorok(const std::vector<Betűpár>& párok, bool magyar);

// Which word of a picture is sorted, and how long it may be.
struct Szóválasztás {
    bool magyar = true;
    bool szótagolva = false; // Hungarian only: the syllabified name
    int leghosszabb = 14;    // letters, each "-" of a syllabified name one
};

// The word of picture `kép` that the settings choose.
QString szó(int kép, const Szóválasztás& sz);
// Whether `szó` holds `betű` as a whole letter, letters cut by the Hungarian
// rules in both languages: "ssz" holds neither "s" nor "sz".
bool betűt_tartalmaz(const QString& szó, const QString& betű);
// Whether a word may stand under side `oldal` (0 left, 1 right) of the pair:
// within the length, holding its own letter and not the other one.
bool oldalra_illik(const QString& szó, const Betűpár& pár, int oldal, int leghosszabb);

// Whether six different words of the table fit each side of the pair.
bool kitölthető(const Betűpár& pár, const Szóválasztás& sz);

inline constexpr int kRésszám = 12;
inline constexpr int kOldalrés = 6;

// The right answer: the letter box over the slot's block, slots 0 to 5
// under the left letter, 6 to 11 under the right one.
inline bool helyes_válasz(int rés, int index) { return (rés >= kOldalrés) == (index == 1); }

// The flight of a sorted picture, frame by frame: 2n steps that shrink it
// from `kép` to the size of `rés` about its own centre, then 8n steps that
// move it onto `rés`. The last frame is `rés`.
std::vector<QRect> repülés_kockái(const QRect& kép, const QRect& rés, int n);

// One series of twelve pictures and the picture in the middle.
class Betűválogatás {
public:
    struct Rés {
        int kép = -1;
        QString szó;
        // Its picture is still to come to the middle.
        bool vár = false;
    };

    const Betűpár& pár() const { return pár_; }
    const Rés& rés(int i) const { return rések_[std::size_t(i)]; }
    // The slot whose picture stands in the middle, -1 before the first.
    int középső() const { return középső_; }

    // No slot waits: the next picture starts a new series.
    bool sorozat_vége() const;
    // A series that ends now earns the congratulation panel: some picture
    // was shown since the window opened or the settings were confirmed.
    bool gratuláció_jár() const { return sorozat_vége() && volt_kép_; }
    // After OK in the settings the next series ends no earlier one.
    void friss_kezdés() { volt_kép_ = false; }

    // The next picture: a new series first when none waits, its pair drawn
    // among the given rows that six words can fill on each side. False when
    // no pair can be filled: the middle then stands empty.
    bool következő_kép(const QStringList& kijelölt_sorok, const Szóválasztás& sz);
    // Every slot stops waiting, so the next picture builds a new series.
    void új_sorozat();

    // An answer with letter box `index`; true when it is right. Only judges:
    // the window files the picture.
    bool válasz(int index) const { return középső_ >= 0 && helyes_válasz(középső_, index); }

private:
    bool sorozat_építés(const QStringList& kijelölt_sorok, const Szóválasztás& sz);

    Betűpár pár_;
    std::array<Rés, kRésszám> rések_{};
    int középső_ = -1;
    bool volt_kép_ = false;
};

} // namespace forgolin
