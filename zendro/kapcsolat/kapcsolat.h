#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The rules of "Kapcsolat" without a window: which pictures make a task,
// which words become cards, and how a sorting is judged.
namespace zendro::kapcsolat {

// A picture makes a task when both of its word lists hold a real word.
bool használható(int kép);
// The next task's picture: never the previous one (-1 for none) unless it
// is the only one; none when no picture makes a task.
std::optional<int> kép_sorsolás(int előző);

// The cards of a picture: its related words first, then its unrelated
// ones, each list in its own order.
QStringList szavak(int kép);

// A card as the child left it: its word and whether it lies in the box of
// the related words.
struct Kártya {
    QString szó;
    bool kapcsolódó_dobozban = false;
};

// The first card lying in the wrong box: a card in the box of related words
// must be one of the picture's related words, any other one of its
// unrelated words, each by a whole word of the list. None when all are
// right.
std::optional<int> első_hibás(int kép, const std::vector<Kártya>& kártyák);

// "az" before a word whose first letter is a lower-case vowel, else "a".
QString névelő(const QString& szó);

// What the game says of a misplaced card.
QString hibaüzenet(const QString& szó, const QString& név, bool kapcsolódó_dobozban);

} // namespace zendro::kapcsolat
