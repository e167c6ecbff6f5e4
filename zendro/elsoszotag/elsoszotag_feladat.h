#pragma once

#include <QPoint>
#include <QRectF>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The rules of "Első szótag": which pictures make a task, which syllable
// each box shows, the links the child draws and whether they are right.
namespace elsőszótag {

// Pictures and syllable boxes of a task.
inline constexpr int kDarab = 8;

// The syllable a name begins with, as its box shows it: the part of the
// syllabified name before the first "-" (all of it when there is none), in
// lower case. An empty name has an empty first syllable.
QString első_szótag(const QString& szótagolt);

// Eight pictures of the table with different names, each of `legalább` to
// `legfeljebb` syllables, in the order drawn; empty when the table has fewer
// such names than that.
std::vector<int> képválasztás(int legalább, int legfeljebb);

// The first box in index order that the point lies strictly inside (an edge
// is outside) and that `szabad` allows; -1 for none. Places and the point in
// the same twips.
int célpont(const std::array<QRectF, kDarab>& dobozok, QPoint pont, const std::function<bool(int)>& szabad);

class Feladat {
public:
    // Pictures by slot and the syllables by box, for a task laid out by hand.
    Feladat(const std::array<int, kDarab>& képek, const std::array<QString, kDarab>& szótagok);

    // A new task: the pictures of `képválasztás`, each one's first syllable
    // in a box drawn among those still free. None when there are too few
    // pictures.
    static std::optional<Feladat> új(int legalább, int legfeljebb);
    // The same for pictures already chosen.
    static Feladat kiosztás(const std::array<int, kDarab>& képek);

    int kép(int p) const { return képek_[std::size_t(p)]; }
    const QString& szótag(int s) const { return szótagok_[std::size_t(s)]; }
    const std::array<std::int16_t, kDarab>& kapcsolatok() const { return kapcsolatok_; }

    bool kép_kötött(int p) const { return kapcsolatok_[std::size_t(p)] >= 0; }
    bool szótag_kötött(int s) const;
    // Every picture has its line.
    bool kész() const;

    // Links picture `p` with box `s`.
    void kötés(int p, int s) { kapcsolatok_[std::size_t(p)] = std::int16_t(s); }
    // Every link undone: the task as it was built.
    void bontás() { kapcsolatok_.fill(-1); }

    // Every picture is linked with a box that shows its first syllable,
    // whichever of several such boxes it is.
    bool helyes() const;

private:
    std::array<int, kDarab> képek_;
    std::array<QString, kDarab> szótagok_;
    std::array<std::int16_t, kDarab> kapcsolatok_;
};

} // namespace elsőszótag
