#pragma once

#include "shared/gamekit/beallitasfajl.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

// The rules of the flashed-word game, apart from its window: the settings
// and their file, which six pictures come and whose name flashes, and the
// three timers that count down, flash the word and bring up "?".
namespace forgolin {

// `szóvillám.ini`: the shortest and the longest name, the flash time in
// seconds, tenths and hundredths, then the two language options.
struct SzóvillámBeállítások {
    int betszámmin = 3;
    int betszámmax = 10;
    int mp = 1;
    int tizedmp = 0;
    int századmp = 0;
    bool magyar = true;
    bool angol = false;

    static constexpr int kMinAlsó = 3;
    static constexpr int kMinFelső = 10;
    static constexpr int kMaxFelső = 17;
    static constexpr int kMpFelső = 30;
    // A flash shorter than this cannot be shown; a file may hold one that
    // the dialog never writes.
    static constexpr int kLegrövidebbVillanás = 10;
    static constexpr int kAlapVillanás = 1000;

    void mezők(játékkészlet::Beállításmezők& m);
    // The shortest is applied first, against the longest in force before
    // the reading, then the longest against it; a file that chooses both
    // languages or neither chooses "Magyar".
    void kapcsolatok();

    // The flash in milliseconds.
    int villanásidő() const;
    // As the dialog shows it: "1.00", "12.05".
    QString idő_szöveg() const;

private:
    int olvasás_előtti_max_ = 10;
};

// The length that the limits count: Hungarian letters of the name, or the
// characters of the English name.
int névhossz(int kép, bool angol);
// The name that flashes and that the result slot shows.
QString villanó_név(int kép, bool angol);

inline constexpr int kFeladatképek = 6;

struct SzóvillámFeladat {
    std::array<int, kFeladatképek> képek{};
    // Which of the six flashes, 0 to 5.
    int helyes = 0;
};

// Six pictures whose names in the chosen language are within the limits
// and differ from one another, so that a click on any of them showing the
// flashed word is the right one; none when the table has fewer.
std::optional<SzóvillámFeladat> feladat_választás(const SzóvillámBeállítások& b);

// The three timers of a task as one machine: counting down 3, 2, 1 every
// half second, flashing the word, waiting two seconds, then asking with
// "?". The window runs the timers; the tests run a fake clock.
class Villámóra {
public:
    enum Időzítő { visszaszámláló = 0, villám = 1, kérdőjel = 2 };
    enum class Állapot { számlálás, villanás, várakozás, kérdés };

    static constexpr int kSzámlálóköz = 500;
    static constexpr int kKérdőjelkésés = 2000;

    struct Óra {
        virtual ~Óra() = default;
        virtual bool fut(Időzítő i) const = 0;
        // Starts the timer afresh with the interval.
        virtual void indít(Időzítő i, int ms) = 0;
        // Switches the timer on with its own interval unless it runs: one
        // that runs keeps its rhythm.
        virtual void bekapcsol(Időzítő i) = 0;
        virtual void leállít(Időzítő i) = 0;
    };

    explicit Villámóra(Óra& óra) : óra_(óra) {}

    // Read when the flash begins: the word and how long it shows.
    std::function<QString()> szó;
    std::function<int()> villanásidő;
    // Called whenever the word box or "?" changes.
    std::function<void()> változás;

    // A new task: whatever flashed or waited for "?" is over, and the
    // countdown starts.
    void új_feladat();
    // A wrong click: the countdown is switched on; one that runs goes on.
    void hibás_kattintás() { számláló_be(); }
    // "?": it hides, and the countdown runs again for the same word.
    void újra();
    // Every task ends: nothing runs any more.
    void leállítás();

    void visszaszámláló_tick();
    void villám_tick();
    void kérdőjel_tick();

    const QString& felirat() const { return felirat_; }
    bool kérdőjel_látszik() const { return kérdőjel_; }
    Állapot állapot() const;

private:
    void számláló_be();
    void kiírás(const QString& szöveg);

    Óra& óra_;
    int visszaszámlálás_ = 4;
    QString felirat_;
    bool kérdőjel_ = false;
};

} // namespace forgolin
