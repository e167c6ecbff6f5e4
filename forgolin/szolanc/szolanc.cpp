/*
 * Builds word-chain tasks over the global picture table and checks finished rows. A Láncépítő
 * holds an index of the usable words; feladat draws start words, lánckeresés runs the recursive
 * keresés for each within a step budget, töltelékek adds other names and keverés mixes the cards.
 * Inside the search a word is a place in szavak, while chains and cards hold picture indexes;
 * helyek leads from the second to the first. The members út_, jelöltek_ and lépések_ are working
 * state of the running task, so one builder serves one search at a time.
 */
#include "forgolin/szolanc/szolanc.h"

#include "platform/rnd.h"
#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/text/letters.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <numeric>

namespace forgolin::szólánc {

namespace {

namespace mh = Module_hasznos;

// A deal whose passes keep finding the same few cards in place (a random
// source that repeats itself) still ends.
constexpr int kKeverőmenetek = 1000;

// Every new task indexes the whole picture set by its names' letters; the
// names seldom change, so each is cut up once.
QStringList betűi(const QString& szó)
{
    static QHash<QString, QStringList> ismert;
    if (const auto it = ismert.constFind(szó); it != ismert.cend())
        return *it;
    // The cache is emptied whole once it holds more than 50000 names, which bounds its memory.
    // Results are returned by value, so lists handed out earlier survive the clearing.
    if (ismert.size() > 50000)
        ismert.clear();
    return *ismert.insert(szó, letters::split(szó, letters::Rules{}));
}

int betűszám(Kapcsolás k) { return k == Kapcsolás::két_betű ? 2 : 1; }

QString jobbról(const QStringList& betűk, int n)
{
    // A word with fewer than n letters yields all of its letters instead of a start position below
    // zero.
    n = std::min(n, int(betűk.size()));
    return betűk.mid(betűk.size() - n).join(QString());
}

QString balról(const QStringList& betűk, int n) { return betűk.mid(0, n).join(QString()); }

QString kulcs_betűkből(Kapcsolás k, const QStringList& betűk, const QString& szótagolt)
{
    return k == Kapcsolás::szótag ? utolsó_szótag(szótagolt) : jobbról(betűk, betűszám(k));
}

QString fej_betűkből(Kapcsolás k, const QStringList& betűk, const QString& szótagolt)
{
    return k == Kapcsolás::szótag ? első_szótag(szótagolt) : balról(betűk, betűszám(k));
}

// Both limits count: the last index in use and the real size of the table. An empty slot's -1
// fails the first test, so callers can pass slots unchecked.
bool van(int kép) { return kép >= 0 && kép <= mh::utolsó_képindex && std::size_t(kép) < mh::képadatbázis.size(); }

const QString& név(int kép) { return mh::képadatbázis[std::size_t(kép)][mh::mező_név]; }
const QString& szótagolt(int kép) { return mh::képadatbázis[std::size_t(kép)][mh::mező_szótagolva]; }

} // namespace

Véletlen programvéletlen()
{
    return [](int n) { return rnd::below(n); };
}

QString első_szótag(const QString& szótagolt)
{
    const qsizetype i = szótagolt.indexOf(QLatin1Char('-'));
    return i < 0 ? szótagolt : szótagolt.left(i);
}

QString utolsó_szótag(const QString& szótagolt)
{
    const qsizetype i = szótagolt.lastIndexOf(QLatin1Char('-'));
    return i < 0 ? szótagolt : szótagolt.mid(i + 1);
}

QString kulcs(Kapcsolás k, const QString& név, const QString& szótagolt)
{
    // The syllable rule reads only the syllabified name, so the name is not cut into letters for
    // it.
    return kulcs_betűkből(k, k == Kapcsolás::szótag ? QStringList() : betűi(név), szótagolt);
}

QString fej(Kapcsolás k, const QString& név, const QString& szótagolt)
{
    return fej_betűkből(k, k == Kapcsolás::szótag ? QStringList() : betűi(név), szótagolt);
}

QString feladatszöveg(Kapcsolás k)
{
    switch (k) {
    case Kapcsolás::két_betű:
        return QStringLiteral("Alkoss szóláncot, melyben az egyik szó utolsó két betűje megegyezik a következő szó "
                              "első két betűjével!");
    case Kapcsolás::egy_betű:
        return QStringLiteral(
            "Alkoss szóláncot,melyben az egyik szó utolsó betűje megegyezik a következő szó első betűjével!");
    case Kapcsolás::szótag:
        break;
    }
    return QStringLiteral("Alkoss szóláncot, melyben az egyik szó utolsó szótagja megegyezik a következő szó első "
                          "szótagjával!");
}

QString nincs_lánc_szöveg(Kapcsolás k)
{
    QString szabály;
    switch (k) {
    case Kapcsolás::szótag:
        szabály = QStringLiteral("utolsó szótagja megegyezik a következő szó első szótagjával");
        break;
    case Kapcsolás::két_betű:
        szabály = QStringLiteral("utolsó két betűje megegyezik a következő szó első két betűjével");
        break;
    case Kapcsolás::egy_betű:
        szabály = QStringLiteral("utolsó betűje megegyezik a következő szó első betűjével");
        break;
    }
    return QStringLiteral("Nem találtam hét képből álló szóláncot, melyben az egyik szó %1. "
                          "Változtass a beállításokon!")
        .arg(szabály);
}

bool láncellenőrzés(Kapcsolás k, const Lánc& helyek)
{
    // This must come first: név and szótagolt index the table without a check of their own.
    if (!std::all_of(helyek.begin(), helyek.end(), van))
        return false;
    // Seven pictures make six links. Under the syllable rule "ka-ba" followed by "ba-ce" passes,
    // as the key "ba" equals the head "ba".
    for (std::size_t i = 0; i + 1 < helyek.size(); ++i)
        if (kulcs(k, név(helyek[i]), szótagolt(helyek[i])) != fej(k, név(helyek[i + 1]), szótagolt(helyek[i + 1])))
            return false;
    return true;
}

void keverés(std::vector<int>& kártyák, const Véletlen& véletlen)
{
    const int n = int(kártyák.size());
    if (n < 2)
        return;
    const std::vector<int> osztott = kártyák;
    // For 7 cards the limit is 1; for 28 it is 4.5, so at most 4 cards may stay in place.
    const double határ = (n - 1) / 6.0;
    for (int menet = 0; menet < kKeverőmenetek; ++menet) {
        for (int v = 0; v < n; ++v) {
            if (kártyák[std::size_t(v)] != osztott[std::size_t(v)])
                continue;
            // Any other card, each equally likely.
            int d = véletlen(n - 1);
            // The draw covers n - 1 values, and stepping over v turns them into the other
            // positions. With n = 7 and v = 2, draws 0 to 5 become 0, 1, 3, 4, 5, 6.
            if (d >= v)
                ++d;
            std::swap(kártyák[std::size_t(v)], kártyák[std::size_t(d)]);
        }
        // Counted afresh after the pass, because a swap can also carry a card back to its dealt
        // place.
        int helyben = 0;
        for (int v = 0; v < n; ++v)
            helyben += kártyák[std::size_t(v)] == osztott[std::size_t(v)];
        if (helyben <= határ)
            return;
    }
}

// A snapshot of the table for one rule and one longest length. Builders share it as const, so one
// that holds an older index keeps it alive and unchanged when a newer one replaces it in
// a_táblához.
struct Láncépítő::Index {
    struct Szó {
        int kép;
        QString név;
        QString kulcs;
        // The same name has the same number.
        int névszám;
        bool vesszős;
    };

    Index(Kapcsolás k, int leghosszabb) : kapcsolás(k), leghosszabb(leghosszabb)
    {
        const int utolsó = utolsó_kép();
        // An empty table gives utolsó = -1 and so an empty list.
        helyek.assign(std::size_t(std::max(utolsó + 1, 0)), -1);
        sorok.reserve(helyek.size());
        QHash<QString, int> névszámok;
        for (int i = 0; i <= utolsó; ++i) {
            // Recorded before the length test, so that illik also notices a change in a record
            // that was not usable, which may have become usable since.
            sorok.emplace_back(név(i), szótagolt(i));
            const QStringList betűk = betűi(név(i));
            if (betűk.size() < 3 || betűk.size() > leghosszabb)
                continue;
            const int hely = int(szavak.size());
            auto névszám = névszámok.constFind(név(i));
            // The size before the insertion is the new number, so the numbers run from 0 to nevek
            // - 1 without gaps; töltelékek relies on this to use them as vector indexes.
            if (névszám == névszámok.cend())
                névszám = névszámok.insert(név(i), int(névszámok.size()));
            szavak.push_back({i, név(i), kulcs_betűkből(k, betűk, szótagolt(i)), *névszám, név(i).contains(',')});
            fejek[fej_betűkből(k, betűk, szótagolt(i))].push_back(hely);
            helyek[std::size_t(i)] = hely;
        }
        nevek = int(névszámok.size());
    }

    static int utolsó_kép() { return std::min<int>(mh::utolsó_képindex, int(mh::képadatbázis.size()) - 1); }

    // Whether the index stands for the table as it is now.
    bool illik(Kapcsolás k, int hossz) const
    {
        if (k != kapcsolás || hossz != leghosszabb || int(sorok.size()) != utolsó_kép() + 1)
            return false;
        for (std::size_t i = 0; i < sorok.size(); ++i)
            if (sorok[i].first != név(int(i)) || sorok[i].second != szótagolt(int(i)))
                return false;
        return true;
    }

    // The index of the table as it is now: the last one built while it
    // still fits, else a new one.
    static std::shared_ptr<const Index> a_táblához(Kapcsolás k, int leghosszabb)
    {
        static std::shared_ptr<const Index> utolsó;
        // Only the last index is kept: changing the rule or length and then changing back builds
        // it anew each time.
        if (!utolsó || !utolsó->illik(k, leghosszabb))
            utolsó = std::make_shared<const Index>(k, leghosszabb);
        return utolsó;
    }

    Kapcsolás kapcsolás;
    int leghosszabb;
    // Each record's name and syllabified name as the index was built from
    // them: all that decides what it holds.
    std::vector<std::pair<QString, QString>> sorok;
    std::vector<Szó> szavak;
    // Picture index -> place in `szavak`, -1 when the picture is unusable.
    std::vector<int> helyek;
    // Head -> the places of the words with that head, in table order.
    QHash<QString, std::vector<int>> fejek;
    // Different names among the words.
    int nevek = 0;
};

Láncépítő::Láncépítő(Kapcsolás k, int leghosszabb, Véletlen véletlen)
    : kapcsolás_(k), véletlen_(std::move(véletlen)), index_(Index::a_táblához(k, leghosszabb))
{
}

bool Láncépítő::használható(int kép) const
{
    return kép >= 0 && std::size_t(kép) < index_->helyek.size() && index_->helyek[std::size_t(kép)] >= 0;
}

int Láncépítő::használhatók() const { return int(index_->szavak.size()); }

bool Láncépítő::lánckeresés(int kezdő, Lánc& lánc, int& maradt, int keret)
{
    if (!használható(kezdő))
        return false;
    const int szó = index_->helyek[std::size_t(kezdő)];
    // The start word gets the smaller of its own limit and what the task has left: with 30000
    // left, a limit of 100000 becomes 30000. Only the steps used are then taken from maradt.
    int lépések = std::min(keret, maradt);
    const int volt = lépések;
    // The start word must be in the path before the search, since láncban compares candidates with
    // places 0 to mélység - 1.
    út_[0] = szó;
    const bool siker = keresés(szó, 1, lánc, lépések);
    maradt -= volt - lépések;
    return siker;
}

bool Láncépítő::láncban(int hely, int mélység) const
{
    const std::vector<Index::Szó>& szavak = index_->szavak;
    const Index::Szó& jelölt = szavak[std::size_t(hely)];
    // The costly text comparison below is needed only if the candidate or a word already in the
    // path has a comma in its name.
    bool vesszős = jelölt.vesszős;
    for (int i = 0; i < mélység; ++i) {
        const Index::Szó& s = szavak[std::size_t(út_[std::size_t(i)])];
        if (s.névszám == jelölt.névszám)
            return true;
        vesszős = vesszős || s.vesszős;
    }
    if (!vesszős)
        return false;
    // A comma inside a name: the chain is judged as it reads, ",name,"
    // anywhere in the names joined by commas.
    QString láncszöveg;
    for (int i = 0; i < mélység; ++i)
        láncszöveg += QLatin1Char(',') + szavak[std::size_t(út_[std::size_t(i)])].név;
    // With "a,b" in the chain the text is ",a,b,", so the candidate "b" is refused although its
    // name number differs. The added commas at both ends keep "b" from matching inside "ab".
    return (láncszöveg + QLatin1Char(',')).contains(QLatin1Char(',') + jelölt.név + QLatin1Char(','));
}

bool Láncépítő::keresés(int szó, int mélység, Lánc& lánc, int& keret)
{
    const Index& x = *index_;
    const auto fejűek = x.fejek.constFind(x.szavak[std::size_t(szó)].kulcs);
    // No usable word begins with this key, so the path ends here and the caller tries its next
    // candidate.
    if (fejűek == x.fejek.cend())
        return false;
    // A name already in the chain is never taken again, so a name that
    // stands twice in the table never stands twice in a chain.
    // Each word looked at is a step: the time a link takes follows the
    // steps, however many records share one name.
    if (keret < int(fejűek->size())) {
        // Setting the budget to zero makes the callers up the recursion stop too, rather than go
        // on with their other candidates.
        keret = 0;
        return false;
    }
    keret -= int(fejűek->size());
    lépések_ += int(fejűek->size());
    // Each depth has its own list, because the deeper calls refill theirs while this one is still
    // being walked.
    std::vector<int>& jelöltek = jelöltek_[std::size_t(mélység)];
    jelöltek.clear();
    for (const int h : *fejűek)
        if (!láncban(h, mélység))
            jelöltek.push_back(h);
    if (jelöltek.empty())
        return false;
    const int n = int(jelöltek.size());
    const int kezdet = véletlen_(n);
    for (int j = 0; j < n; ++j) {
        if (keret <= 0)
            return false;
        // With four candidates and kezdet = 2 the order is 2, 3, 0, 1.
        const int h = jelöltek[std::size_t((kezdet + j) % n)];
        út_[std::size_t(mélység)] = h;
        // Depth 6 is the seventh word and ends the recursion. Pictures are written on the way
        // back, so lánc is touched only once the whole chain stands.
        if (mélység == kLáncszavak - 1 || keresés(h, mélység + 1, lánc, keret)) {
            lánc[std::size_t(mélység)] = x.szavak[std::size_t(h)].kép;
            return true;
        }
    }
    return false;
}

std::vector<int> Láncépítő::töltelékek(const Lánc& lánc, int kell) const
{
    const std::vector<Index::Szó>& szavak = index_->szavak;
    // A name of the chain or one drawn already is no longer a candidate.
    std::vector<char> foglalt(std::size_t(index_->nevek), 0);
    // The chain must consist of usable pictures: a -1 from helyek would become an index far out of
    // range.
    for (const int k : lánc)
        foglalt[std::size_t(szavak[std::size_t(index_->helyek[std::size_t(k)])].névszám)] = 1;
    const auto foglalt_név = [&](int h) { return foglalt[std::size_t(szavak[std::size_t(h)].névszám)] != 0; };
    std::vector<int> jelöltek;
    for (int h = 0; h < int(szavak.size()); ++h)
        if (!foglalt_név(h))
            jelöltek.push_back(h);
    std::vector<int> húzott;
    while (int(húzott.size()) < kell) {
        // Runs before each draw and removes every record bearing the name just taken, so
        // duplicates in the table cannot bring a name in twice.
        std::erase_if(jelöltek, foglalt_név);
        // This draw does not go through véletlen_, so a fixed sequence given to the builder
        // governs the start words, the search and the shuffle, but not the extras.
        const std::optional<int> i = játékkészlet::egyenletes(int(jelöltek.size()));
        if (!i)
            return {};
        const Index::Szó& s = szavak[std::size_t(jelöltek[std::size_t(*i)])];
        húzott.push_back(s.kép);
        foglalt[std::size_t(s.névszám)] = 1;
    }
    return húzott;
}

std::optional<Feladat> Láncépítő::feladat(int kártyák)
{
    const std::vector<Index::Szó>& szavak = index_->szavak;
    kártyák = std::clamp(kártyák, kLáncszavak, kLegtöbbKártya);
    lépések_ = 0;
    std::vector<int> kezdők(szavak.size());
    std::iota(kezdők.begin(), kezdők.end(), 0);
    int maradt = kFeladatkeret;
    Feladat f;
    bool van_lánc = false;
    while (!kezdők.empty() && maradt > 0 && !van_lánc) {
        const std::size_t i = std::size_t(véletlen_(int(kezdők.size())));
        const int kezdő = szavak[std::size_t(kezdők[i])].kép;
        // The last start word fills the gap, which removes the drawn one without shifting the
        // rest; order is irrelevant as the next draw is random.
        kezdők[i] = kezdők.back();
        kezdők.pop_back();
        f.lánc.fill(-1);
        if (lánckeresés(kezdő, f.lánc, maradt)) {
            // The search writes places 1 to 6 only, so the start word is added here.
            f.lánc[0] = kezdő;
            van_lánc = true;
        }
    }
    f.lépések = lépések_;
    if (!van_lánc)
        return std::nullopt;

    // The names left for extras: all but the chain's, which differ.
    QSet<int> lánc_nevei;
    for (const int k : f.lánc)
        lánc_nevei.insert(szavak[std::size_t(index_->helyek[std::size_t(k)])].névszám);
    const int szabad = index_->nevek - int(lánc_nevei.size());
    int kell = kártyák - kLáncszavak;
    // If 28 cards are asked for, kell is 21; with 10 names free it becomes 7 * (10 / 7) = 7,
    // giving 14 cards in two full rows.
    if (kell > szabad)
        kell = kLáncszavak * (szabad / kLáncszavak);
    f.kártyák.assign(f.lánc.begin(), f.lánc.end());
    for (const int k : töltelékek(f.lánc, kell))
        f.kártyák.push_back(k);
    // Until now the chain lies first and in order, so the shuffle is what hides it.
    keverés(f.kártyák, véletlen_);
    return f;
}

} // namespace forgolin::szólánc
