#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The rules of the accent restorer, apart from its window: which mark each
// letter carries, how a letter starts, which word comes next and when the
// marks are right.
namespace ékezetpótló {

// The letters the settings dialog offers for practice, in its order.
inline constexpr int kGyakorolhatóBetűk = 10;
using Betűválasztás = std::array<bool, kGyakorolhatóBetűk>;
const std::array<QString, kGyakorolhatóBetűk>& gyakorolható_betűk();

// The mark kinds: the index of each mark box is its kind.
inline constexpr int kNincsJel = -1;
inline constexpr int kVessző = 0;         // á é í ó ú
inline constexpr int kKétPont = 1;        // ö ü
inline constexpr int kKettősVessző = 2;   // ő ű
inline constexpr int kIPont = 3;          // i
inline constexpr int kJelek = 4;

// The mark a letter carries, by exact comparison with the small letters:
// a capital, a hyphen or a digraph carries none.
int ékezetfajta(const QString& betű);

// What a letter box shows of its letter before the child touches it.
enum class Takarás {
    nincs,
    i_pontja,     // "i" printed, its dot covered
    í_ékezete,    // "í" printed, its accent covered
};
struct Kezdet {
    QString látszik;
    // The mark the letter shows: -1 for a practised letter shown bare (or a
    // letter without a mark), its own kind for one shown whole.
    int állapot = kNincsJel;
    Takarás takarás = Takarás::nincs;
};
Kezdet kezdőállapot(const QString& betű, const Betűválasztás& gyakorolt);

// The lengths of the names a task may use, in Hungarian letters; a longest
// of 12 means no upper limit.
inline constexpr int kKorlátlan = 12;
struct Szókorlátok {
    int legrövidebb = 2;
    int leghosszabb = 6;
    bool szótagolva = false;
};

int betűszám(const QString& név);
// The word a task shows for a picture: its name, or its syllabified name.
QString feladatszó(int kép, bool szótagolva);

// A picture may come when its plain name is of a fitting length, holds one
// of the practised letters in small letters, and the word to show has
// letters at all (a syllabified name may be missing).
bool alkalmas(int kép, const Betűválasztás& gyakorolt, const Szókorlátok& k);
bool van_alkalmas(const Betűválasztás& gyakorolt, const Szókorlátok& k);
// One of the fitting pictures, each equally likely; none when none fits.
std::optional<int> szóválasztás(const Betűválasztás& gyakorolt, const Szókorlátok& k);

// One task: the word's letters, how each started and the mark each shows.
class Feladat {
public:
    void kirakás(const QString& szó, const Betűválasztás& gyakorolt);
    void törlés();

    bool van() const { return !betűk_.isEmpty(); }
    int darab() const { return int(betűk_.size()); }
    const QStringList& betűk() const { return betűk_; }
    const Kezdet& kezdet(int k) const { return kezdetek_[std::size_t(k)]; }
    int állapot(int k) const { return állapotok_[std::size_t(k)]; }

    // A mark dropped on letter `k`: it replaces whatever the letter showed.
    void jel(int k, int fajta);
    // A click on letter `k`, or Esc for every letter: back to the start.
    void visszaállítás(int k);
    void mind_vissza();

    // Right when every letter shows exactly the mark it carries.
    bool helyes() const;

private:
    QStringList betűk_;
    std::vector<Kezdet> kezdetek_;
    std::vector<int> állapotok_;
};

} // namespace ékezetpótló
