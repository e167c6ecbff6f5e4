/*
 * Chooses the pictures and words of a task, judges an arrangement and works out what a key does,
 * without touching a window. feladat filters the picture table through alkalmas, draws six
 * pictures and scatters both case forms of their words over the tiles. The same kisbetűs and
 * nagybetűs make the tiles and check the slots, so a right arrangement matches character for
 * character. billentyű only computes the new markers and the action; carrying them out is left to
 * its caller.
 */
#include "zendro/kisesnagy/kisesnagy.h"

#include "platform/textfile.h"
#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/text/trimla.h"

#include <QHash>
#include <QSet>
#include <vector>

namespace zendro::kisésnagy {

namespace {

// A character whose other case the picture set's code page can hold.
bool írható(QChar c)
{
    // Asked of every letter of every picture's name, as a task is drawn:
    // the answer for a character is kept.
    static QHash<char16_t, bool> ismert;
    const auto it = ismert.constFind(c.unicode());
    if (it != ismert.cend())
        return *it;
    // A character the code page lacks does not survive the trip there and back.
    const bool igen = textfile::decode(textfile::encode(QString(c))) == QString(c);
    ismert.insert(c.unicode(), igen);
    return igen;
}

// Works character by character on a copy, so the length stays the same.
template <class Váltás>
QString esetváltás(const QString& szó, Váltás váltás)
{
    QString más = szó;
    for (QChar& c : más) {
        const QChar v = váltás(c);
        if (v != c && írható(v))
            c = v;
    }
    return más;
}

} // namespace

QString kisbetűs(const QString& szó)
{
    return esetváltás(szó, [](QChar c) { return c.toLower(); });
}

QString nagybetűs(const QString& szó)
{
    return esetváltás(szó, [](QChar c) { return c.toUpper(); });
}

int betűszám(const QString& név)
{
    trimla t;
    t.value(név);
    return int(t.MAGYARBETŰKSZÁMA().toNumber());
}

QString sorszó(int kép, bool szótagolva)
{
    const Module_hasznos::képadat& adat = Module_hasznos::képadatbázis[std::size_t(kép)];
    return szótagolva ? adat[Module_hasznos::mező_szótagolva] : adat[Module_hasznos::mező_név];
}

bool alkalmas(int kép, const Korlátok& k)
{
    const int n = betűszám(Module_hasznos::képadatbázis[std::size_t(kép)][Module_hasznos::mező_név]);
    if (n < k.legrövidebb || n > k.leghosszabb)
        return false;
    const QString szó = sorszó(kép, k.szótagolva);
    return !szó.isEmpty() && kisbetűs(szó) != nagybetűs(szó);
}

std::optional<Feladat> feladat(const Korlátok& k)
{
    std::vector<int> jelöltek = játékkészlet::képjelöltek([&](int i) { return alkalmas(i, k); });
    Feladat f;
    QSet<QString> nevek;
    QSet<QString> szavak;
    std::array<QString, kSorok> sorszavak;
    for (int sor = 0; sor < kSorok; ++sor) {
        // Names differ, as the task asks; the words differ too, or two
        // tiles could not be told apart when one goes back to the bank.
        std::erase_if(jelöltek, [&](int i) {
            const QString szó = sorszó(i, k.szótagolva);
            // Both forms are tested because names that differ only in case give the same tiles:
            // with "alma" taken, "Alma" goes too. The name test also removes the picture drawn in
            // the round before.
            return nevek.contains(Module_hasznos::képadatbázis[std::size_t(i)][Module_hasznos::mező_név])
                   || szavak.contains(kisbetűs(szó)) || szavak.contains(nagybetűs(szó));
        });
        const std::optional<int> kép = játékkészlet::választás(jelöltek);
        if (!kép)
            return std::nullopt;
        f.képek[std::size_t(sor)] = *kép;
        nevek.insert(Module_hasznos::képadatbázis[std::size_t(*kép)][Module_hasznos::mező_név]);
        sorszavak[std::size_t(sor)] = sorszó(*kép, k.szótagolva);
        szavak.insert(kisbetűs(sorszavak[std::size_t(sor)]));
        szavak.insert(nagybetűs(sorszavak[std::size_t(sor)]));
    }
    std::vector<int> szabad;
    for (int d = 0; d < kCsempék; ++d)
        szabad.push_back(d);
    const auto elhelyez = [&](const QString& szó) {
        // The draw is an index into the free tiles, not a tile number: with tile 3 gone, index 3
        // means tile 4. Twelve words meet twelve tiles, so a free one is left at each draw.
        const int i = *játékkészlet::egyenletes(int(szabad.size()));
        f.csempék[std::size_t(szabad[std::size_t(i)])] = szó;
        szabad.erase(szabad.begin() + i);
    };
    for (const QString& szó : sorszavak) {
        elhelyez(kisbetűs(szó));
        elhelyez(nagybetűs(szó));
    }
    return f;
}

// For "őz" in row 2, place 2 must hold "őz" and place 8 "ŐZ"; the two swapped are wrong, and so is
// an empty place.
bool sor_helyes(const Helyszavak& helyek, int sor, const QString& szó)
{
    return helyek[std::size_t(sor)] == kisbetűs(szó) && helyek[std::size_t(sor + kSorok)] == nagybetűs(szó);
}

bool helyes(const Helyszavak& helyek, const std::array<QString, kSorok>& szavak)
{
    for (int sor = 0; sor < kSorok; ++sor)
        if (!sor_helyes(helyek, sor, szavak[std::size_t(sor)]))
            return false;
    return true;
}

int visszatétel_csempéje(const Csempeszavak& csempék, const Láthatóság& látható, const QString& szó)
{
    for (int t = 0; t < kCsempék; ++t)
        if (!látható[std::size_t(t)] && csempék[std::size_t(t)] == szó)
            return t;
    return -1;
}

namespace {

// The inner ends of the columns are caught by value: Down from 5 reaches 6 and returns 0, Up from
// 6 reaches 5 and returns 11. With no place marked (-1), Down gives 0, while Up and Right both
// give 5.
int helylépés(int kulcs, int hely)
{
    switch (kulcs) {
    case Qt::Key_Down:
        ++hely;
        if (hely == kSorok)
            return 0;
        return hely > kHelyek - 1 ? kSorok : hely;
    case Qt::Key_Up:
        --hely;
        if (hely == kSorok - 1)
            return kHelyek - 1;
        return hely < 0 ? kSorok - 1 : hely;
    default:  // Right, and Left as Right
        hely += kSorok;
        return hely > kHelyek - 1 ? hely - kHelyek : hely;
    }
}

} // namespace

Billentyűhatás billentyű(int kulcs, bool visszafelé, int hely, int szó, const Láthatóság& látható)
{
    Billentyűhatás h{true, hely, szó, Teendő::semmi};
    switch (kulcs) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        h.hely = helylépés(kulcs, hely);
        return h;
    case Qt::Key_Space: {
        h.szó = -1;
        bool van = false;
        for (bool l : látható)
            van = van || l;
        // Without this return the loop below would never end on an empty bank; h.szó is already
        // -1, which means no marked word.
        if (!van)
            return h;
        // From no word (-1) a forward step gives tile 0 and a backward one -2, which wraps to 11.
        // If the marked tile is the only one shown, the loop goes round and comes back to it.
        int s = szó;
        do {
            s += visszafelé ? -1 : 1;
            if (s > kCsempék - 1)
                s = 0;
            if (s < 0)
                s = kCsempék - 1;
        } while (!látható[std::size_t(s)]);
        h.szó = s;
        return h;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (hely >= 0 && szó >= 0)
            h.teendő = Teendő::ejtés;
        return h;
    case Qt::Key_Escape:
        if (hely >= 0)
            h.teendő = Teendő::visszavétel;
        return h;
    default:
        // Place and word are -1 here as well, so the caller must look at kezelve before it takes
        // them over.
        return {};
    }
}

} // namespace zendro::kisésnagy
