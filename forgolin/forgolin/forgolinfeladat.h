#pragma once

#include <QString>
#include <QStringList>
#include <Qt>
#include <functional>
#include <optional>

namespace játékkészlet {
class Beállításmezők;
}

// The rules of the scramble "Forgolin", apart from its window: which
// picture's name is dealt, how a word laid out on the board is judged and
// answered, how far the reveal help goes, and the teacher's chord.
namespace forgolin {

// The word-length rule of the settings, in the order of its option buttons.
enum class Betűszabály { pontosan = 0, legfeljebb = 1, legalább = 2 };

// "kisforgol.ini": the number, the three option buttons, the three helps.
struct KisforgolBeállítások {
    int betűszám = 12;
    // The option button that is on; the file may leave none on.
    int betűszabály = int(Betűszabály::legfeljebb);
    bool keverés = false;
    bool rendezés = true;
    bool felfedés = true;

    void mezők(játékkészlet::Beállításmezők& m);
    // A file with none of the three options "True" would leave the draw
    // without a rule: it reads as "Legfeljebb".
    void kapcsolatok();
    Betűszabály szabály() const { return Betűszabály(betűszabály); }
};

// The Hungarian letters of a name, one tile each: "sz", "dzs", "ggy" and the
// other units of the text class are one letter; a blank or a hyphen is a
// letter of its own.
QStringList betűk(const QString& név);

bool betűszám_megfelel(int betűszám, Betűszabály szabály, int n);

// The next word's picture: a name that keeps the rule and whose width on the
// board (`szélesség`) is at most `határ`; never an empty name, never the
// previous picture while another fits. None when no picture fits.
std::optional<int> szóválasztás(int előző, Betűszabály szabály, int n,
                                const std::function<double(const QString&)>& szélesség, double határ);

// The check of "Kész". −1: right, the current name or, at the lowest index,
// another picture's name, whose picture then becomes the task's
// (`képindex`); 2: a word of the sorted word list `szólista`; 0: neither.
// Every comparison is exact, letter case included. A word list that is
// missing or unreadable knows no word.
struct Ellenőrzés {
    int eredmény = 0;
    int képindex = -1;
};
Ellenőrzés megoldás_ellenőrzése(const QString& kirakott, int képindex, const QString& szólista);

// What the game says to a word that is not right (result 2 or 0).
QString ellenőrzés_üzenete(int eredmény, const QString& kirakott);

// The reveal help: one more letter of the name each time, never more than
// the name has; the text of the message.
QString felfedés(const QString& név, int& felfedett_betűszám);

// The teacher's function: the middle button with Shift, Ctrl and Alt all
// held, and no other of the three left out.
bool tanári_fogás(Qt::MouseButton gomb, Qt::KeyboardModifiers módosítók);

inline const QString kForgolinFeladat =
    QStringLiteral("A keretben egy szó betűit láthatod összekeverve. Rakd ki a betűkből a szót!");

} // namespace forgolin
