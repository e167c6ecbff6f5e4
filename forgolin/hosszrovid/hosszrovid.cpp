#include "forgolin/hosszrovid/hosszrovid.h"

#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/text/letters.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <optional>

namespace forgolin {

using Module_hasznos::képadatbázis;

const std::array<QString, kPárszám>& betűpárok()
{
    static const std::array<QString, kPárszám> párok = {
        QStringLiteral("i-í"),   QStringLiteral("o-ó"),   QStringLiteral("ö-ő"),   QStringLiteral("u-ú"),
        QStringLiteral("ü-ű"),   QStringLiteral("a-á"),   QStringLiteral("e-é"),   QStringLiteral("o-ö"),
        QStringLiteral("ó-ő"),   QStringLiteral("u-ü"),   QStringLiteral("ú-ű"),   QStringLiteral("b-p"),
        QStringLiteral("b-d"),   QStringLiteral("c-cs"),  QStringLiteral("f-v"),   QStringLiteral("g-gy"),
        QStringLiteral("h-d"),   QStringLiteral("k-g"),   QStringLiteral("j-ly"),  QStringLiteral("l-ly"),
        QStringLiteral("m-n"),   QStringLiteral("ö-ü"),   QStringLiteral("ő-ű"),   QStringLiteral("r-v"),
        QStringLiteral("r-h"),   QStringLiteral("sz-s"),  QStringLiteral("sz-z"),  QStringLiteral("zs-s"),
        QStringLiteral("zs-z"),  QStringLiteral("t-d"),   QStringLiteral("ty-gy"), QStringLiteral("ty-ny"),
        QStringLiteral("gy-ny"),
    };
    return párok;
}

Hosszpár pár_bontás(const QString& bejegyzés)
{
    const qsizetype jel = bejegyzés.indexOf(u'-');
    if (jel < 0)
        return {bejegyzés, {}};
    return {bejegyzés.left(jel), bejegyzés.mid(jel + 1)};
}

void HosszrövidBeállítások::mezők(játékkészlet::Beállításmezők& m)
{
    m.szám(maxbetűszám, kMaxAlsó, kMaxFelső).szám(minbetűszám, kMaxAlsó, kMinFelső).jelölő(szótagolva);
    for (bool& p : párok)
        m.igaz_hamis(p);
}

void HosszrövidBeállítások::kapcsolatok()
{
    maxbetűszám = std::clamp(maxbetűszám, kMaxAlsó, kMaxFelső);
    minbetűszám = std::clamp(minbetűszám, kMaxAlsó, std::min(kMinFelső, maxbetűszám));
    if (!van_bejelölt())
        párok.fill(true);
}

bool HosszrövidBeállítások::van_bejelölt() const
{
    return std::any_of(párok.begin(), párok.end(), [](bool p) { return p; });
}

QStringList betűi(const QString& szöveg) { return letters::split(szöveg, letters::Rules{}); }

namespace {

const QString& mutatott(const Module_hasznos::képadat& r, bool szótagolva)
{
    return r[szótagolva ? Module_hasznos::mező_szótagolva : Module_hasznos::mező_név];
}

struct Tag {
    int pár;
    QString betű;
    std::vector<int> képek;
};

// A pair's members one after the other, the upper first: member `2p` and
// `2p + 1` of pair p.
constexpr std::size_t kTagszám = 2 * kPárszám;

// What a picture may serve, whatever the settings: the letters of its plain
// name decide whether it may come at all (a name with "-" never may); a
// member is sought in what the child sees, since only there can it become
// the gap (the hyphen of "köz-ség" splits the "zs" of "község").
struct Képtagok {
    int kép;
    int betűszám;
    bool kötőjeles;
};

// The members in the order of their numbers.
const std::array<QString, kTagszám>& tagok()
{
    static const std::array<QString, kTagszám> tagok = [] {
        std::array<QString, kTagszám> t;
        for (std::size_t p = 0; p < std::size_t(kPárszám); ++p) {
            const Hosszpár pár = pár_bontás(betűpárok()[p]);
            t[2 * p] = pár.felső;
            t[2 * p + 1] = pár.alsó;
        }
        return t;
    }();
    return tagok;
}

// Every picture's letters, for every task: cutting each name into its
// letters anew cost more than all else the window does before it shows. The
// table's names seldom change; the lists are made again when any name or
// syllabified name, or the number of pictures, differs from what they were
// made from, and the syllabified names are cut only once a game shows them.
class Képtagolás {
public:
    // For each member, the places in `képek` of the pictures whose name, or
    // syllabified name, holds it, in table order.
    using Tartók = std::array<std::vector<int>, kTagszám>;

    const std::vector<Képtagok>& képek()
    {
        if (!illik()) {
            sorok_.clear();
            képek_.clear();
            a_névben_ = {};
            szótagolva_.reset();
            for (int i : játékkészlet::képjelöltek({})) {
                const Module_hasznos::képadat& r = képadatbázis[std::size_t(i)];
                const QString& név = r[Module_hasznos::mező_név];
                sorok_.emplace_back(név, r[Module_hasznos::mező_szótagolva]);
                const int hely = int(képek_.size());
                const QStringList betűk = betűi(név);
                képek_.push_back({i, int(betűk.size()), név.contains(u'-')});
                tartóiba(betűk, hely, a_névben_);
            }
        }
        return képek_;
    }

    // Call after `képek`.
    const Tartók& tartók(bool szótagolva)
    {
        if (!szótagolva)
            return a_névben_;
        if (!szótagolva_) {
            szótagolva_.emplace();
            for (std::size_t hely = 0; hely < sorok_.size(); ++hely)
                tartóiba(betűi(sorok_[hely].second), int(hely), *szótagolva_);
        }
        return *szótagolva_;
    }

private:
    static void tartóiba(const QStringList& l, int hely, Tartók& tartók)
    {
        const QSet<QString> betűk(l.begin(), l.end());
        for (std::size_t t = 0; t < kTagszám; ++t)
            if (betűk.contains(tagok()[t]))
                tartók[t].push_back(hely);
    }

    bool illik() const
    {
        const std::size_t db = std::size_t(std::max(
            std::min<int>(Module_hasznos::utolsó_képindex, int(képadatbázis.size()) - 1) + 1, 0));
        if (db != sorok_.size())
            return false;
        for (std::size_t i = 0; i < db; ++i)
            if (sorok_[i].first != képadatbázis[i][Module_hasznos::mező_név]
                || sorok_[i].second != képadatbázis[i][Module_hasznos::mező_szótagolva])
                return false;
        return true;
    }

    std::vector<std::pair<QString, QString>> sorok_;
    std::vector<Képtagok> képek_;
    Tartók a_névben_;
    std::optional<Tartók> szótagolva_;
};

// For each ticked pair, its members with the pictures that hold them.
std::vector<std::vector<Tag>> felhasználható_párok(const HosszrövidBeállítások& b, int kizárt)
{
    static Képtagolás tagolás;
    const std::vector<Képtagok>& képek = tagolás.képek();
    std::vector<char> jó(képek.size());
    for (std::size_t h = 0; h < képek.size(); ++h) {
        const Képtagok& k = képek[h];
        jó[h] = k.kép != kizárt && !k.kötőjeles && k.betűszám >= b.minbetűszám && k.betűszám <= b.maxbetűszám;
    }
    const Képtagolás::Tartók& tartók = tagolás.tartók(b.szótagolva);
    std::vector<std::vector<Tag>> párok;
    for (int p = 0; p < kPárszám; ++p) {
        if (!b.párok[std::size_t(p)])
            continue;
        std::vector<Tag> tagjai;
        for (const std::size_t tag : {std::size_t(2 * p), std::size_t(2 * p + 1)}) {
            Tag t{p, tagok()[tag], {}};
            for (const int h : tartók[tag])
                if (jó[std::size_t(h)])
                    t.képek.push_back(képek[std::size_t(h)].kép);
            if (!t.képek.empty())
                tagjai.push_back(std::move(t));
        }
        if (!tagjai.empty())
            párok.push_back(std::move(tagjai));
    }
    return párok;
}

} // namespace

std::optional<HosszrövidFeladat> feladat_választás(const HosszrövidBeállítások& b, int előző)
{
    std::vector<std::vector<Tag>> párok = felhasználható_párok(b, előző);
    // A set where a single picture serves would otherwise end the game after
    // its first word.
    if (párok.empty() && előző >= 0)
        párok = felhasználható_párok(b, -1);
    const std::optional<int> p = játékkészlet::egyenletes(int(párok.size()));
    if (!p)
        return std::nullopt;
    const std::vector<Tag>& tagok = párok[std::size_t(*p)];
    const Tag& tag = tagok[std::size_t(*játékkészlet::egyenletes(int(tagok.size())))];

    HosszrövidFeladat f;
    f.kép = *játékkészlet::választás(tag.képek);
    f.pár = pár_bontás(betűpárok()[std::size_t(tag.pár)]);
    f.keresett = tag.betű;
    const Module_hasznos::képadat& r = képadatbázis[std::size_t(f.kép)];
    f.név = r[Module_hasznos::mező_név];
    f.szótagolt = r[Module_hasznos::mező_szótagolva];
    f.cellák = betűi(mutatott(r, b.szótagolva));
    std::vector<int> helyek;
    for (int i = 0; i < int(f.cellák.size()); ++i)
        if (f.cellák[i] == f.keresett)
            helyek.push_back(i);
    f.hézag = *játékkészlet::választás(helyek);
    return f;
}

bool helyes(const HosszrövidFeladat& f, bool alsó_választva)
{
    if (f.hézag < 0 || f.hézag >= int(f.cellák.size()))
        return false;
    QStringList szó = f.cellák;
    szó[f.hézag] = alsó_választva ? f.pár.alsó : f.pár.felső;
    const QString kirakott = szó.join(QString());
    return kirakott == f.név || kirakott == f.szótagolt;
}

Sorelrendezés betűk_elrendezése(const std::vector<int>& szélességek, int hézag, int felső_szélesség,
                                int alsó_szélesség, int közép)
{
    Sorelrendezés e;
    e.hézagszélesség = std::max(felső_szélesség, alsó_szélesség);
    for (int i = 0; i < int(szélességek.size()); ++i)
        e.szélesség += i == hézag ? e.hézagszélesség : szélességek[std::size_t(i)];
    int bal = int(std::lround(közép - e.szélesség / 2.0));
    for (int i = 0; i < int(szélességek.size()); ++i) {
        e.bal.push_back(bal);
        bal += i == hézag ? e.hézagszélesség : szélességek[std::size_t(i)];
    }
    return e;
}

void Csúszóoszlop::megfogás(int mutató)
{
    fogás_ = mutató - hézag_;
    fogva_ = true;
}

Csúszóoszlop::Lépés Csúszóoszlop::húzás(int mutató)
{
    if (!fogva_)
        return {};
    return mozgatás(mutató - fogás_);
}

Csúszóoszlop::Lépés Csúszóoszlop::mozgatás(int cél)
{
    cél = std::clamp(cél, sor_ - magasság_, sor_ + magasság_);
    Lépés l;
    if (cél == hézag_)
        return l;
    hézag_ = cél;
    l.mozdult = true;
    const bool alsó_benn = alsó_teteje() == sor_;
    l.alsó_kattan = alsó_benn && !alsó_helyén_;
    alsó_helyén_ = alsó_benn;
    const bool felső_benn = felső_teteje() == sor_;
    l.felső_kattan = felső_benn && !felső_helyén_;
    felső_helyén_ = felső_benn;
    return l;
}

bool Csúszóoszlop::kész() const
{
    const double határ = 0.85 * magasság_;
    return hézag_ > sor_ + határ || hézag_ < sor_ - határ;
}

} // namespace forgolin
