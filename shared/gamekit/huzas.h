#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// Random draws that always end. Where a game would draw again until the
// draw fits, it chooses uniformly among the candidates that fit: the same
// odds for each, and an answer at once when none is left.
namespace játékkészlet {

// A uniform index below `darab`; none for an empty choice.
std::optional<int> egyenletes(int darab);

template <class T>
std::optional<T> választás(const std::vector<T>& jelöltek)
{
    const std::optional<int> i = egyenletes(int(jelöltek.size()));
    if (!i)
        return std::nullopt;
    return jelöltek[std::size_t(*i)];
}

// An element of `mik` drawn evenly and taken out of it, so that the next
// draw chooses among the rest; -1 for an empty choice.
int kivétel(std::vector<int>& mik);

using Képfeltétel = std::function<bool(int index)>;

// The pictures of the table that pass the test, in index order.
std::vector<int> képjelöltek(const Képfeltétel& feltétel);
// One of them, each equally likely.
std::optional<int> véletlen_kép(const Képfeltétel& feltétel);
// The same, never the previous picture (`előző`, -1 for none), unless it is
// the only one that fits.
std::optional<int> véletlen_kép_nem_az_előző(int előző, const Képfeltétel& feltétel);
// The text of a picture that must differ among the pictures of one task.
using Képszöveg = std::function<QString(int index)>;
// Field `mező` of the picture's record (English name, definition, ...).
Képszöveg mezőszöveg(int mező);

// `darab` pictures of different names, drawn one after the other; empty when
// the table has fewer names that fit. With `szöveg`, that text must differ
// instead of the Hungarian name: the English name, the definition, the text
// as the game shows it.
std::vector<int> különböző_nevű_képek(int darab, const Képfeltétel& feltétel, const Képszöveg& szöveg = {});

// The categories of the category list that pass the test, never "egyéb" nor
// an empty entry, each once.
QStringList kategóriajelöltek(const std::function<bool(const QString&)>& feltétel = {});
std::optional<QString> véletlen_kategória(const std::function<bool(const QString&)>& feltétel = {});

// What a game says when it has no task to give, instead of drawing for ever.
inline const QString kNincsFeladat =
    QStringLiteral("Nincs elég megfelelő kép ehhez a játékhoz. Változtass a beállításokon!");
// Shows that message for a while, through the collection's timed message.
void nincs_feladat(const QString& szöveg = kNincsFeladat);

} // namespace játékkészlet
