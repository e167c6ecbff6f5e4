#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The rules of the extra-letter game, apart from its window: which names
// may come, where the extra letter goes and which letter it is, which click
// finds it, and the word closed up again.
namespace forgolin {

// The 38 letters an extra letter is drawn from, in their fixed order: the
// digraphs first, no "dz" and no "dzs".
const QStringList& felesleges_betűk();

// The Hungarian letters of a name.
QStringList szóbetűk(const QString& név);

// Where the extra letter goes for a name of `n` letters and a draw `r` in
// [0, 1): right after letter Int((n - 2) r + 1), counted from 1; so never
// first, last, or between the last two, and between the two letters of a
// two-letter name. Names of fewer than two letters have no place.
std::optional<int> beszúrási_hely(int n, double r);

// Whether a name may come: two letters at least, at most `leghosszabb`.
bool felesleg_jelölt(const QString& név, int leghosszabb);

// One word with its extra letter: the letters as shown, one label each, and
// the marked one, the letter the child has to find.
class Felesleg {
public:
    // The name's letters with `betű` put right after letter `hely`.
    Felesleg(const QString& név, const QString& betű, int hely);
    // A random one: the extra letter from the 38 letters, or from the
    // name's own letters when `saját_betűiből`, each position equally
    // likely. None for a name of fewer than two letters.
    static std::optional<Felesleg> húzás(const QString& név, bool saját_betűiből);

    const QStringList& betűk() const { return betűk_; }
    int jel() const { return jel_; }
    const QString& név() const { return név_; }

    // A click on letter `i`: right on the marked letter, or on its next
    // neighbour when that is exactly the same letter (the mark moves
    // there); any farther letter is wrong.
    bool kattintás(int i);
    // The word without the marked letter, closed up.
    QStringList összezárva() const;

private:
    QString név_;
    QStringList betűk_;
    int jel_ = 0;
};

} // namespace forgolin
