/*
 * Keeps the letter board and works out each move on it, returning the slides, cursor change and
 * sound for the window to show. The moves rely on one rule and restore it: a column is either
 * empty or a single unbroken run of letters that covers the reading row. New names drop letters
 * onto these runs, pushes and turns shift them, and a name found in the reading row is then
 * removed, with the columns closing behind it. Letters change at once, so a report describes
 * slides for a board that has already moved on.
 */
#include "forgolin/ravodoz/stackboard.h"

#include "platform/rnd.h"
#include "shared/text/trimla.h"

#include <algorithm>

namespace ravodoz {

namespace {

// Splitting, searching and highlighting build their text here, so they agree on what one letter is
// in the game's language.
trimla szöveg(const QString& név, int nyelvkód)
{
    trimla t;
    t.szövegnyelv(Variant(nyelvkód));
    t.value(név);
    return t;
}

} // namespace

QString hangfájl(Hang hang)
{
    switch (hang) {
    case Hang::lépés:
        return QStringLiteral("rd_kick_2.wav");
    case Hang::döccenés:
        return QStringLiteral("kerchunk.wav");
    case Hang::nincs:
        break;
    }
    return {};
}

// Gives lépések + 1 frames, from standing still to exactly one cell away. In a turn the column at
// the leading end is left out because its letter wraps; in a push the cell at the leading edge is
// left out, being empty.
std::vector<Képkocka> képkockák(const Csúszás& cs, int szélesség, int magasság)
{
    using F = Csúszás::Fajta;
    std::vector<int> cellák;
    int lépések = 4;
    QPoint irány;
    switch (cs.fajta) {
    case F::fel:
        for (int r = 1; r < kSorok; ++r)
            cellák.push_back(cella(r, cs.oszlop));
        irány = {0, -1};
        break;
    case F::le:
        for (int r = 0; r < kSorok - 1; ++r)
            cellák.push_back(cella(r, cs.oszlop));
        irány = {0, 1};
        break;
    case F::jobbra:
        for (int c = 0; c < kOszlopok - 1; ++c)
            cellák.push_back(cella(kOlvasósor, c));
        irány = {1, 0};
        lépések = 6;
        break;
    case F::balra:
        for (int c = 1; c < kOszlopok; ++c)
            cellák.push_back(cella(kOlvasósor, c));
        irány = {-1, 0};
        lépések = 6;
        break;
    case F::felső_süllyed:
        for (int r = 0; r < kOlvasósor; ++r)
            cellák.push_back(cella(r, cs.oszlop));
        irány = {0, 1};
        lépések = 7;
        break;
    case F::alsó_emelkedik:
        for (int r = kOlvasósor + 1; r < kSorok; ++r)
            cellák.push_back(cella(r, cs.oszlop));
        irány = {0, -1};
        lépések = 7;
        break;
    }
    const int hossz = irány.x() != 0 ? szélesség : magasság;
    std::vector<Képkocka> kockák;
    for (int k = 0; k <= lépések; ++k) {
        // Multiplying before dividing keeps rounding from adding up: a height of 30 in 4 steps
        // gives 0, 7, 15, 22 and 30.
        const int d = hossz * k / lépések;
        Képkocka kocka;
        for (int c : cellák)
            kocka.eltolások.emplace_back(c, irány * d);
        kockák.push_back(std::move(kocka));
    }
    return kockák;
}

// A default QString is not the blank that marks an empty cell, so without this filling every cell
// would count as occupied and no slot as free.
StackBoard::StackBoard() { ürítés(); }

QStringList StackBoard::betűkre(const QString& név) const
{
    const trimla t = szöveg(név, nyelvkód_);
    QStringList betűk;
    const int n = int(t.MAGYARBETŰKSZÁMA().toNumber());
    for (int i = 1; i <= n; ++i)
        betűk.append(t.szóbetűje(i).toText());
    return betűk;
}

int StackBoard::betűszám() const
{
    return int(std::count_if(cellák_.begin(), cellák_.end(), [](const QString& b) { return b != kÜres; }));
}

// The path holds both ends. With the cursor in column 4, a click on cell 47 aims at column 7 and
// gives 4, 5, 6, 7; a click in the cursor's own column gives just that column.
std::vector<int> StackBoard::kurzorút(int kattintott_cella) const
{
    const int cél = kattintott_cella % kOszlopok;
    const int lépés = cél > kurzor_ ? 1 : -1;
    std::vector<int> út;
    for (int i = kurzor_;; i += lépés) {
        út.push_back(i);
        if (lépés > 0 ? i >= cél : i <= cél)
            break;
    }
    return út;
}

std::vector<int> StackBoard::szabad_helyek() const
{
    std::vector<int> helyek;
    for (int k = 0; k < kHelyek; ++k)
        if (szabad(k))
            helyek.push_back(k);
    return helyek;
}

QString StackBoard::láthatók_listája() const
{
    QString lista = QStringLiteral(",");
    for (const QString& n : nevek_)
        lista += n + QLatin1Char(',');
    return lista;
}

void StackBoard::ürítés()
{
    cellák_.fill(kÜres);
    nevek_.fill(kÜres);
}

bool StackBoard::új_kép(int hely, const QString& név)
{
    const QStringList betűk = betűkre(név);
    // A full board has no empty edge cell on either side; a name that
    // would not fit is refused whole rather than half dropped.
    if (betűk.size() > kCellák - betűszám() || !szabad(hely) || betűk.isEmpty())
        return false;
    // From here on nothing can fail. As columns are unbroken runs through the reading row, any
    // empty cell on the board means some column still has an empty edge cell, so comparing letter
    // counts is enough: with 168 letters standing, a three-letter name is refused.
    nevek_[std::size_t(hely)] = név;
    for (const QString& b : betűk)
        betű_ejtése(b);
    return true;
}

// The span is the distance between the topmost and the lowest letter, so rows 6 to 9 score 3. An
// empty column scores 0, the same as one with a lone letter in the reading row, and the strict
// comparison keeps the leftmost of them.
int StackBoard::oszlopválasztás() const
{
    int legjobb = 0;
    int legkisebb = kSorok;
    for (int c = 0; c < kOszlopok; ++c) {
        int teteje = kOlvasósor;
        for (int r = 0; r <= kOlvasósor; ++r)
            if (foglalt(cella(r, c))) {
                teteje = r;
                break;
            }
        int alja = kOlvasósor;
        for (int r = kSorok - 1; r >= kOlvasósor; --r)
            if (foglalt(cella(r, c))) {
                alja = r;
                break;
            }
        if (alja - teteje < legkisebb) {
            legkisebb = alja - teteje;
            legjobb = c;
        }
    }
    return legjobb;
}

void StackBoard::betű_ejtése(const QString& betű)
{
    const int kezdő = oszlopválasztás();
    bool felülről = rnd::next() < 0.5;
    // A column full towards the drawn edge sends the letter to the next
    // one; when every column is full there, the other edge takes it.
    for (int oldal = 0; oldal < 2; ++oldal, felülről = !felülről) {
        const int szél = felülről ? 0 : kSorok - 1;
        const int irány = felülről ? 1 : -1;
        for (int i = 0; i < kOszlopok; ++i) {
            const int c = (kezdő + i) % kOszlopok;
            if (foglalt(cella(szél, c)))
                continue;
            // The letter falls until the next cell is taken or it reaches the reading row, which
            // keeps the run unbroken. Over a run in rows 7 to 9 it stops at row 6 from above and
            // at row 10 from below.
            int r = szél;
            while (r != kOlvasósor && !foglalt(cella(r + irány, c)))
                r += irány;
            cellák_[std::size_t(cella(r, c))] = betű;
            return;
        }
    }
}

// A key that does nothing, including a push that is refused, returns an untouched report with no
// slide and no sound.
Jelentés StackBoard::billentyű(int kulcs, Qt::KeyboardModifiers módosítók)
{
    // Other modifier bits, such as the keypad's, are dropped so that they cannot spoil the exact
    // comparisons below. Ctrl and Shift held together match neither turn and just step the cursor.
    const Qt::KeyboardModifiers mód = módosítók & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mód == Qt::ShiftModifier && kulcs == Qt::Key_Left)
        kulcs = Qt::Key_Y;
    else if (mód == Qt::ShiftModifier && kulcs == Qt::Key_Right)
        kulcs = Qt::Key_X;

    Jelentés j;
    const auto lépés = [&](int oszlop, Hang hang) {
        kurzor_beállítás(oszlop);
        j.kurzor_mozdult = true;
        j.hang = hang;
    };
    const int c = kurzor_;
    switch (kulcs) {
    case Qt::Key_Home:
        lépés(0, Hang::nincs);
        break;
    case Qt::Key_End:
        lépés(kOszlopok - 1, Hang::nincs);
        break;
    case Qt::Key_Left:
        if (mód == Qt::ControlModifier)
            return középsor_forgatás(true);
        // Stepping off either end is allowed, as the cursor setter wraps: -1 becomes column 9 and
        // 10 becomes column 0.
        lépés(c - 1, Hang::lépés);
        break;
    case Qt::Key_Right:
        if (mód == Qt::ControlModifier)
            return középsor_forgatás(false);
        lépés(c + 1, Hang::lépés);
        break;
    case Qt::Key_Y:
        return középsor_forgatás(true);
    case Qt::Key_Space:
    case Qt::Key_X:
        return középsor_forgatás(false);
    case Qt::Key_Up:
        // A push up needs an empty top cell, or a letter would be lost, and a letter just below
        // the reading row to take its place there. A run in rows 6 to 9 moves to 5 to 8 and then
        // refuses another push.
        if (foglalt(cella(0, c)) || !foglalt(cella(kOlvasósor + 1, c)))
            break;
        for (int r = 0; r < kSorok - 1; ++r)
            cellák_[std::size_t(cella(r, c))] = cellák_[std::size_t(cella(r + 1, c))];
        cellák_[std::size_t(cella(kSorok - 1, c))] = kÜres;
        j.csúszások.push_back({Csúszás::Fajta::fel, c});
        j.kurzor_mozdult = true;
        j.hang = Hang::döccenés;
        break;
    case Qt::Key_Down:
        if (foglalt(cella(kSorok - 1, c)) || !foglalt(cella(kOlvasósor - 1, c)))
            break;
        // Copying starts at the bottom so that each letter is read before its cell is overwritten;
        // the push up runs the other way for the same reason.
        for (int r = kSorok - 1; r > 0; --r)
            cellák_[std::size_t(cella(r, c))] = cellák_[std::size_t(cella(r - 1, c))];
        cellák_[std::size_t(cella(0, c))] = kÜres;
        j.csúszások.push_back({Csúszás::Fajta::le, c});
        j.kurzor_mozdult = true;
        j.hang = Hang::döccenés;
        break;
    case Qt::Key_Escape:
        j.kilépés = true;
        break;
    default:
        break;
    }
    return j;
}

// The turn's slide is reported first and the gap closings after it, in column order, matching the
// order in which the letters change.
Jelentés StackBoard::középsor_forgatás(bool balra)
{
    Jelentés j;
    j.csúszások.push_back({balra ? Csúszás::Fajta::balra : Csúszás::Fajta::jobbra, 0});
    // The row is copied first, since writing in place would destroy the letter that wraps round.
    std::array<QString, kOszlopok> sor;
    for (int c = 0; c < kOszlopok; ++c)
        sor[std::size_t(c)] = betű(cella(kOlvasósor, c));
    for (int c = 0; c < kOszlopok; ++c) {
        // Turning left, column 0 takes from column 1 and column 9 from column 0. Turning right,
        // adding 9 instead of subtracting 1 keeps the index from going negative: column 0 takes
        // from column 9.
        const int honnan = (c + (balra ? 1 : kOszlopok - 1)) % kOszlopok;
        cellák_[std::size_t(cella(kOlvasósor, c))] = sor[std::size_t(honnan)];
    }
    // Only an empty reading cell moves its column: a letter that came in
    // keeps the run unbroken already.
    for (int c = 0; c < kOszlopok; ++c)
        if (!foglalt(cella(kOlvasósor, c)))
            hézagzárás(c, j);
    j.kurzor_mozdult = true;
    j.hang = Hang::döccenés;
    return j;
}

// Drops whatever stands in the reading cell, so it serves both a cell left empty by a turn and a
// solved letter. The part above goes first; if there is none the part below rises, and with
// neither the column becomes empty and no slide is reported.
void StackBoard::hézagzárás(int oszlop, Jelentés& j)
{
    if (foglalt(cella(kOlvasósor - 1, oszlop))) {
        j.csúszások.push_back({Csúszás::Fajta::felső_süllyed, oszlop});
        felső_rész_süllyesztés(oszlop);
    } else if (foglalt(cella(kOlvasósor + 1, oszlop))) {
        j.csúszások.push_back({Csúszás::Fajta::alsó_emelkedik, oszlop});
        alsó_rész_emelés(oszlop);
    } else {
        cellák_[std::size_t(cella(kOlvasósor, oszlop))] = kÜres;
    }
}

void StackBoard::felső_rész_süllyesztés(int oszlop)
{
    for (int r = kOlvasósor; r > 0; --r)
        cellák_[std::size_t(cella(r, oszlop))] = cellák_[std::size_t(cella(r - 1, oszlop))];
    cellák_[std::size_t(cella(0, oszlop))] = kÜres;
}

void StackBoard::alsó_rész_emelés(int oszlop)
{
    for (int r = kOlvasósor; r < kSorok - 1; ++r)
        cellák_[std::size_t(cella(r, oszlop))] = cellák_[std::size_t(cella(r + 1, oszlop))];
    cellák_[std::size_t(cella(kSorok - 1, oszlop))] = kÜres;
}

std::optional<Megfejtés> StackBoard::szóellenőrzés() const
{
    // Commas keep letters of several characters whole: one cell with "sz" reads ",sz," while two
    // cells with "s" and "z" read ",s,z,".
    QString sor = QStringLiteral(",");
    for (int c = 0; c < kOszlopok; ++c)
        sor += betű(cella(kOlvasósor, c)) + QLatin1Char(',');
    // Slot order decides between several names in the row, and within one name the leftmost place
    // is taken.
    for (int k = 0; k < kHelyek; ++k) {
        if (szabad(k))
            continue;
        const trimla t = szöveg(név(k), nyelvkód_);
        const QString keresett = t.VesszősSzöveg();
        const qsizetype hol = sor.indexOf(keresett);
        if (hol < 0)
            continue;
        // The commas before the match count the cells to its left.
        const int kezdet = int(sor.left(hol).count(QLatin1Char(',')));
        return Megfejtés{k, kezdet, int(t.MAGYARBETŰKSZÁMA().toNumber())};
    }
    return std::nullopt;
}

// Expects a result of szóellenőrzés() for the board as it stands, because columns are found by
// position alone: a start of 3 and a length of 4 clear columns 3 to 6. Only the reading cell of
// each is lost; the rest of the column moves in.
Jelentés StackBoard::eltávolítás(const Megfejtés& m)
{
    Jelentés j;
    nevek_[std::size_t(m.hely)] = kÜres;
    for (int c = m.kezdet; c < m.kezdet + m.hossz && c < kOszlopok; ++c)
        hézagzárás(c, j);
    return j;
}

bool StackBoard::betűkiemelés(int cél, bool bekapcsolva)
{
    if (!bekapcsolva || cél == utolsó_mutatott_)
        return false;
    // Marks are rebuilt from nothing for each new target, so a target outside the slots leaves all
    // cells normal. Cells are matched by letter, not by origin: one dropped by another picture
    // turns red too if the name contains its letter.
    pirosak_.fill(false);
    if (cél >= 0 && cél < kHelyek) {
        const trimla t = szöveg(név(cél), nyelvkód_);
        for (int i = 0; i < kCellák; ++i) {
            const QString& b = cellák_[std::size_t(i)];
            pirosak_[std::size_t(i)] = b != kÜres && !b.isEmpty() && t.vanebenne(b);
        }
    }
    utolsó_mutatott_ = cél;
    return true;
}

} // namespace ravodoz
