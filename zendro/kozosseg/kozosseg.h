#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The rules of "Közösség" without a window: the two kinds of task, the
// sentence with its blank, and the judging of an answer.
namespace zendro::közösség {

enum class Típus { kategória, kapcsolódó_szavak };

struct Feladat {
    Típus típus = Típus::kategória;
    int első = -1;
    int második = -1;
    // The text of every answer box; an empty one shows the fitting notice.
    QStringList dobozok;
    int válasz_helye = 0;
    // Which of the three category sentences the task uses.
    int minta = 0;
};

// Two pictures of one category (not "egyéb"), the category in a random box
// and other names of the category list in the rest, none of them found
// inside the names shown before it. None when the set or the list offers
// no such task.
std::optional<Feladat> kategóriafeladat(int dobozok);

// Two pictures that share a related word, the last shared word of the
// second picture's list in a random box, and in the rest the unrelated
// words that the two do not share, drawn from a word bag (empty once the bag
// runs dry). None when no two pictures share a word.
std::optional<Feladat> kapcsolódófeladat(int dobozok);

// The blanks the sentences start with, and the one a click on the sentence
// brings back.
inline const QString kRövidHely = QString(11, QLatin1Char('_'));
inline const QString kHosszúHely = QString(16, QLatin1Char('_'));

// The task's sentence with `t` in its blank.
QString mondat(const Feladat& f, const QString& t);

// A category task is solved by its category; a related-words task by any
// word that both pictures' lists hold.
bool helyes(const Feladat& f, const QString& válasz);

// The gap between the answer boxes stacked over a picture's height, to the
// nearest whole twip, a half to the even neighbour.
double hézag(double kép_magasság, double doboz_magasság, int n);

} // namespace zendro::közösség
