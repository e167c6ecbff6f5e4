#pragma once

#include "shared/gamekit/beallitasfajl.h"

#include <QChar>
#include <QString>
#include <optional>
#include <vector>

// The rules of the letter viewer, apart from its window: which typed
// character gives which letter, which pictures may show it, the name row
// with its red letters, the choice among pictures and the random letter.
// The window shows what this class decides and plays the sounds.
namespace forgolin {

// The settings in the order of `betűnézegető.ini`. The two option groups
// hold the chosen button's index, -1 when a file chose none.
struct Betűnézegető_beállítások {
    int udbetszám = 12;              // 3 to 13; 13 is no limit
    bool chk_betűk_szétválasztása = false;
    bool chk_képválasztás = false;
    int opt_betűhelyzet = 1;         // 0 first letter, 1 anywhere
    bool chk_szótagolva = true;
    int opt_nyelv = 0;               // 0 Hungarian, 1 English

    void mezők(játékkészlet::Beállításmezők& m);

    // The most letters a name may have; "no limit" is 100.
    int betűkorlát() const { return udbetszám >= 13 ? 100 : udbetszám; }
    bool első_betű() const { return opt_betűhelyzet == 0; }
    bool angol() const { return opt_nyelv == 1; }
};

// What the limit box shows: the number, or "korlátlan" at 13.
QString betűkorlát_felirat(int udbetszám);

// The letter a typed character gives, in small form, or none when the
// character is ignored. The character counts, not the key: a capital gives
// its small letter. In Hungarian the digits 1 to 9 stand for the letters of
// two or three characters and the accented Hungarian vowels count; in
// English only "a" to "z" do.
std::optional<QString> billentyűbetű(QChar c, bool angol);

// The capital form shown beside the small one: "K", "Ő", "Cs", "Dzs".
QString nagybetűs_alak(const QString& betű);

// The character a click on a shown letter stands for, as if typed: the
// caption in small letters, a two- or three-character letter turned back
// into its digit ("dzs" is "3"), then its first character. So a doubled long
// consonant such as "ssz" gives "s". None for an empty caption.
std::optional<QChar> felirat_karaktere(const QString& felirat);

// The Hungarian letters of a text, as the text class cuts them; an English
// name is cut by the same rules.
QStringList magyar_betűk(const QString& szöveg);

// Whether picture `index` of the table may show `betű` (small form) under
// the settings. The name in the chosen language must hold the letter as a
// whole letter (Hungarian) or as characters (English), first or anywhere,
// compared exactly; and it must be within the limit. The Hungarian name is
// held to the limit in English mode too, so that a draw never has to reject
// what was found.
bool betűt_mutat(int index, const QString& betű, const Betűnézegető_beállítások& b);

// The pictures that may show the letter, in table order.
std::vector<int> találatok(const QString& betű, const Betűnézegető_beállítások& b);

// One letter of the name row.
struct Sorbetű {
    QString betű;
    bool piros = false; // equals the small or the capital form exactly
};
std::vector<Sorbetű> betűsor(const QString& szöveg, const QString& kisbetű, const QString& nagybetű);

// The random letter: the letter keys of the Hungarian keyboard without q, w,
// x and y, and in English without the accented ones.
const QString& véletlenbetűk(bool angol);
QChar véletlen_betű(bool angol);

inline constexpr int kVálasztékméret = 8;

// The pictures of a choice, slot by slot: the right one in a random slot
// and up to seven other pictures, distinct, never picture 0 (it never served
// as one). A table too small for seven gives fewer slots; with none to set
// beside it, the choice is just the right picture.
std::vector<int> választék(int helyes);

// What the window shows after a letter.
enum class Nézet {
    kép,       // the picture with its name row
    választás, // the pictures to choose from, the name row under them
    nincs_kép, // the letter with an empty picture and no name
};

// One window's letter viewing: the letter, the picture found last (kept
// over every letter, also while an empty picture is shown), the choice.
class Betűnézegetés {
public:
    // Takes a letter as `billentyűbetű` gives it and finds its picture.
    void betű(const QString& betű, const Betűnézegető_beállítások& b);

    const QString& kisbetű() const { return kisbetű_; }
    const QString& nagybetű() const { return nagybetű_; }
    Nézet nézet() const { return nézet_; }
    // The picture found last, -1 before the first.
    int utolsó_kép() const { return utolsó_kép_; }
    // The picture shown in the big box, -1 for the empty one.
    int kép() const { return nézet_ == Nézet::nincs_kép ? -1 : utolsó_kép_; }
    // The text of the name row, empty without a picture.
    const QString& névsor() const { return névsor_; }
    // The choice, slot by slot; empty unless a choice is showing.
    const std::vector<int>& választék() const { return választék_; }
    // The instruction stands exactly while a choice has been set for the
    // letter; a right choice leaves it until the next letter.
    bool feladat_látszik() const { return feladat_látszik_; }

    // A left click on slot `hely` of the choice: true when it holds the
    // right picture, which then shows in place of the choice.
    bool választ(int hely);
    // The choice gives way to the right picture.
    void felfedés();

private:
    QString kisbetű_;
    QString nagybetű_;
    Nézet nézet_ = Nézet::nincs_kép;
    int utolsó_kép_ = -1;
    QString névsor_;
    std::vector<int> választék_;
    bool feladat_látszik_ = false;
};

} // namespace forgolin
