#pragma once

#include "zendro/dobozolo/doboz_beallitasok.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace dobozoló {

inline const QString kDobozSúgó = QStringLiteral("doboz.mht");

// The three labels of a game: box i is labelled with entry i, and every jar
// carries one of them. In the picture type each box shows the picture of
// its name (`képek`, indices of the picture table; -1 for the letter types).
struct Feliratok {
    std::array<QString, 3> szövegek;
    std::array<int, 3> képek{-1, -1, -1};
};

// The labels the settings give, or why there are none.
struct Feliratválasztás {
    std::optional<Feliratok> feliratok;
    QString hiba;
};
Feliratválasztás feliratválasztás(const DobozBeállítások& b);

// "s-sz-z" into s, sz and z: the text before the first "-", between the
// first and the second, and the rest after the second.
std::array<QString, 3> hármas_bontás(const QString& hármas);
// The syllable triples of a group's example text.
QStringList példa_hármasai(const QString& példa);
// A name's length in Hungarian letters, "sz" or "dzs" counting one.
int betűszám(const QString& név);

// The high-score file of a game type ("doboz" + its number + ".leg").
QString rekordfájlnév(int típus);
inline const QString kRekordcím = QStringLiteral("A legügyesebb dobozolók");
inline const QString kSikerlistacím = QStringLiteral("A legjobb dobozolók");

inline const QString kNincsHármas =
    QStringLiteral("Nincs kijelölt betűhármas. Jelölj ki legalább egyet a beállításokban!");
inline const QString kÜresSajátBetű =
    QStringLiteral("A saját betűk egyike sem maradhat üresen. Javítsd a beállításokban!");
inline const QString kNincsBetűcsoport =
    QStringLiteral("Nincs kiválasztott betűcsoport. Válassz egyet a beállításokban!");

// One game of jar sorting without its window: the labels, the score, the
// lives and the level, and what each dropped or lost jar does to them.
class Dobozjáték {
public:
    static constexpr int kKezdőéletek = 5;
    static constexpr int kLegnagyobbFokozat = 255;

    void új_játék(const std::array<QString, 3>& feliratok, int kezdőfokozat);

    const std::array<QString, 3>& feliratok() const { return feliratok_; }
    std::int32_t pontszám() const { return pontszám_; }
    int életek() const { return életek_; }
    int fokozat() const { return fokozat_; }
    int kezdőfokozat() const { return kezdőfokozat_; }
    bool vége() const { return életek_ <= 0; }

    // What a jar did to the game.
    struct Ítélet {
        bool jó = false;
        bool új_élet = false;
        bool fokozatváltás = false;
        bool életvesztés = false;
        bool vége = false;
    };
    // A jar with the text `befőtt` dropped into box `doboz` (0 to 2): right
    // when its text equals the box's label exactly.
    Ítélet ellenőrzés(const QString& befőtt, int doboz);
    // A lower jar let pass, or a wrong box.
    Ítélet életvesztés();

    // The text of the first upper jar of a game.
    QString első_felirat() const;
    // The next upper jar's text: any label but the lower jar's, each label
    // entry equally likely. When the three are all equal there is none
    // other, and the upper jar takes the same text again.
    QString következő_felirat(const QString& alsó) const;

private:
    std::array<QString, 3> feliratok_;
    std::int32_t pontszám_ = 0;
    int életek_ = kKezdőéletek;
    int fokozat_ = 1;
    int kezdőfokozat_ = 1;
};

// The end of a game: the score goes to the type's high-score table, the
// congratulation panel comes, and a game without points gives the reward
// countdown one step back. `él` tells whether the game window is still
// there after each modal window; false when it has gone meanwhile.
bool játékvég(int típus, std::int32_t pontszám, const std::function<bool()>& él);

} // namespace dobozoló
