#pragma once

#include "tools/mobrit/leosztas.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

// The board between and during turns, without a window: which cards are on
// the board, which one waits for its partner, what a turn leads to.
namespace mobrit {

// The face a card shows.
enum class Arc { hát, kép, szó };

// What turning a card leads to.
enum class Kimenet {
    semmi,      // the card is already up, or not on the board
    első,       // the card stays up and waits for its partner
    nem_pár,    // the two cards turn back after the reveal time
    pár,        // the two cards leave the board
};

class Játékállás {
public:
    struct Kártya {
        QString tag;
        bool képoldal = false;
        bool látható = false;
        bool felfordítva = false;
        Arc arc = Arc::hát;
    };

    // A fresh board: every card shows its back, none is up; cells without a
    // picture stay hidden.
    void leosztás(const std::array<Lap, kártyaszám>& lapok);

    const Kártya& operator[](int i) const { return kártyák_[static_cast<std::size_t>(i)]; }

    // The face card i turns to: with "Kép - Szó" the partner shows its word,
    // otherwise every card shows its picture.
    Arc új_arc(int i, bool kép_szó) const;

    // The card that is up and waits, if any.
    std::optional<int> felfordított() const;

    // Whether card i can be turned now.
    bool fordítható(int i) const;

    // Card i has been given its face: it waits, or it meets the card that
    // waited (`társ` is then that card). Pairs match by picture.
    Kimenet fordítás(int i, Arc arc, int* társ = nullptr);

    // After the reveal time: both cards show their backs again.
    void visszafordítás(int i, int j);
    // A found pair leaves the board. True when the board is then empty.
    bool eltávolítás(int i, int j);

    bool üres() const;

    // Help for card i: only while it is enabled, and with "only on cards
    // shown" only on the card that is up.
    bool segíthet(int i, bool engedélyezve, bool csak_felfordítottnál) const;

private:
    bool érvényes(int i) const { return i >= 0 && i < kártyaszám; }
    Kártya& at(int i) { return kártyák_[static_cast<std::size_t>(i)]; }
    std::array<Kártya, kártyaszám> kártyák_;
};

// The clock of the game: local time in milliseconds; the game reads it in
// whole seconds.
namespace idő {

// When a pause that starts at `t0` ends. It lasts while the whole seconds
// passed are not more than the reveal time for cards that do not match, so
// they stay up for more than the reveal time and at most a second longer;
// a found pair waits for the next whole second, at most a second.
qint64 szünet_vége(qint64 t0, bool pár, int felfedési_idő);

// The time from `kezdés` to `most` in whole seconds as "hh:mm:ss"; the hours
// start again after a day.
QString eltelt(qint64 kezdés, qint64 most);

} // namespace idő

// The congratulation that ends a game, with the time it took.
QString gratuláció(const QString& eltelt_idő);

} // namespace mobrit
