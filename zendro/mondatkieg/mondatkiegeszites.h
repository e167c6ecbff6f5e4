#pragma once

#include "shared/text/mondat.h"

#include <QString>
#include <QStringList>
#include <optional>

// The rules of "Mondatkiegészítő", without a window: which picture's true
// statement makes a task, which word becomes the blank, which words are
// offered for it, and how the sentence reads with a word in the blank.
namespace zendro::mondatkieg {

// The words never blanked nor offered. Every word stands between two
// semicolons, the last one too, so that "egy" counts like the others.
inline const QString kTöltelékszavak = QStringLiteral(";a;az;és;is;.;,;vagy;ez;sok;ezt;ilyen;egy;");

// The blank that stands for the missing word: nine underscores.
inline const QString kHiány = QStringLiteral("_________");

// The longest sentence the settings allow that still means a limit; the
// setting's top value stands for any length.
inline constexpr int kKorlátlan = 12;

// A token may be the blank or an offered word: it is not empty (a lone
// mark after a blank leaves an empty token) and its lower-case form is no
// stop word.
bool használható(const QString& token);

// The sentence's tokens in order, a blank before each but the first unless
// it is "," or ".", token `hiányzó` (from 1) given as `helyette`; in three
// pieces, so that the word in the blank can be shown in a colour of its own.
struct Mondatdarabok {
    QString eleje;  // up to the blank, with the blank's leading space
    QString szó;    // the blank's word
    QString vége;
    QString egész() const { return eleje + szó + vége; }
};
Mondatdarabok darabolás(const mondat& m, int hiányzó, const QString& helyette);
inline QString összerakás(const mondat& m, int hiányzó, const QString& helyette)
{
    return darabolás(m, hiányzó, helyette).egész();
}

// The pictures that can make a task: a true statement with a usable token
// and at most `szóhatár` words without their marks (any length at the top
// value of the setting).
bool feladatkép(int kép, int szóhatár);

struct Mondatfeladat {
    int kép = -1;
    mondat feladat;
    int hiányzó = 0;      // the blank's token number, from 1
    QStringList szavak;   // the offered words, one a box, top first
    int helyes_doboz = 0; // the box with the missing word as written

    // The sentence with the blank.
    QString hiányos() const { return összerakás(feladat, hiányzó, kHiány); }
    // The sentence with box `doboz`'s word in the blank.
    Mondatdarabok kiegészítve(int doboz) const { return darabolás(feladat, hiányzó, szavak.value(doboz)); }
    // The answer is right when it reads exactly as the statement, letter
    // case included: "alma" in place of "Alma" is wrong.
    bool helyes(const QString& mondat_szövege) const { return mondat_szövege == feladat.value(); }
};

// The word choices for the blank of `m`'s token `hiányzó`: the missing word
// as written, and up to `dobozok` − 1 other words in lower case, each a
// usable token of a true statement (the task's own included) that is not
// yet offered exactly. Fewer when the pictures hold fewer such words.
// Returns the words in box order and the box of the right one.
struct Választék {
    QStringList szavak;
    int helyes_doboz = 0;
};
Választék választék_készítés(const mondat& m, int hiányzó, int dobozok);

// A whole task for `dobozok` word boxes and sentences up to `szóhatár`
// words; none when no picture fits or no other word can stand beside the
// missing one.
std::optional<Mondatfeladat> feladat_készítés(int dobozok, int szóhatár);

} // namespace zendro::mondatkieg
