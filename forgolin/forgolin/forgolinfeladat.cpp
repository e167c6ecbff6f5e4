/*
 * Draws the next word from the picture table, splits it into tiles, judges the word laid out and
 * phrases the reply, all without touching a window. The draw filters names by letter count and by
 * a width that the caller measures through a callback. The check gives a result code, which
 * ellenőrzés_üzenete turns into text when the word is not right.
 */
#include "forgolin/forgolin/forgolinfeladat.h"

#include "shared/gamekit/beallitasfajl.h"
#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/text/letters.h"
#include "shared/wordtools/szotarban_van.h"

#include <QHash>

namespace forgolin {

namespace {

// The index is not checked here; callers keep it between 0 and utolsó_képindex.
const QString& név(int i)
{
    return Module_hasznos::képadatbázis[std::size_t(i)][Module_hasznos::mező_név];
}

} // namespace

void KisforgolBeállítások::mezők(játékkészlet::Beállításmezők& m)
{
    m.szám(betűszám, 4, 12)
        .opció(betűszabály, 0)
        .opció(betűszabály, 1)
        .opció(betűszabály, 2)
        .jelölő(keverés)
        .jelölő(rendezés)
        .jelölő(felfedés);
}

void KisforgolBeállítások::kapcsolatok()
{
    // szabály() casts this number unchecked, and betűszám_megfelel turns down every count under an
    // unknown rule, so a value outside 0 to 2 would leave no word to draw.
    if (betűszabály < 0 || betűszabály > 2)
        betűszabály = int(Betűszabály::legfeljebb);
}

QStringList betűk(const QString& név)
{
    return letters::split(név, letters::Rules{});
}

bool betűszám_megfelel(int betűszám, Betűszabály szabály, int n)
{
    switch (szabály) {
    case Betűszabály::pontosan:
        return betűszám == n;
    case Betűszabály::legfeljebb:
        return betűszám <= n;
    case Betűszabály::legalább:
        return betűszám >= n;
    }
    return false;
}

namespace {

// How many tiles a name makes, kept by name for the run: every new word
// looks over the whole picture table, and splitting each name anew cost an
// opening of the game as much as laying out its window.
int betűszám(const QString& szó)
{
    static QHash<QString, int> ismert;
    const auto it = ismert.constFind(szó);
    if (it != ismert.cend())
        return *it;
    if (ismert.size() >= 65536)
        ismert.clear();
    const int n = int(betűk(szó).size());
    ismert.insert(szó, n);
    return n;
}

} // namespace

std::optional<int> szóválasztás(int előző, Betűszabály szabály, int n,
                                const std::function<double(const QString&)>& szélesség, double határ)
{
    // The tests run from cheap to dear: a name is measured only once it is non-empty and keeps the
    // letter rule.
    return játékkészlet::véletlen_kép_nem_az_előző(előző, [&](int i) {
        const QString& szó = név(i);
        // An empty name deals no tile, and the empty board would read as
        // the name at once.
        return !szó.isEmpty() && betűszám_megfelel(betűszám(szó), szabály, n) && szélesség(szó) <= határ;
    });
}

Ellenőrzés megoldás_ellenőrzése(const QString& kirakott, int képindex, const QString& szólista)
{
    // The task's own picture is tried first. If pictures 3 and 8 share a name and 8 is the task,
    // the answer stays 8, where the loop below would give 3.
    if (képindex >= 0 && képindex <= Module_hasznos::utolsó_képindex && név(képindex) == kirakott)
        return {-1, képindex};
    for (int i = 0; i <= Module_hasznos::utolsó_képindex; ++i)
        if (!kirakott.isEmpty() && név(i) == kirakott)
            return {-1, i};
    if (!kirakott.isEmpty() && szótár_keresés::szótárban_van(kirakott, szólista))
        return {2, képindex};
    return {0, képindex};
}

QString ellenőrzés_üzenete(int eredmény, const QString& kirakott)
{
    if (eredmény == 2)
        return kirakott + QStringLiteral("\n\nHelyes megfejtés, de van\nmég egy kirakható szó, melyhez\n"
                                         "képet is tudok mutatni.\nKérlek, folytasd!");
    return kirakott + QStringLiteral("\n\nEz a szó sajnos nem szerepel az általam használt adatbázisban. ");
}

QString felfedés(const QString& név, int& felfedett_betűszám)
{
    const QStringList b = betűk(név);
    // The caller keeps the counter between calls. "szőlő" has four tiles, so the counter goes 1,
    // 2, 3, 4 and then stays at 4; the first message shows "sz".
    felfedett_betűszám = std::min(felfedett_betűszám + 1, int(b.size()));
    return QStringLiteral("A szó kezdete: \n\n") + b.mid(0, felfedett_betűszám).join(QString());
}

bool tanári_fogás(Qt::MouseButton gomb, Qt::KeyboardModifiers módosítók)
{
    const Qt::KeyboardModifiers mind = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    return gomb == Qt::MiddleButton && (módosítók & mind) == mind;
}

} // namespace forgolin
