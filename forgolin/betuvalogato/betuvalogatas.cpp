/*
 * Picks the letter pair and the twelve pictures of a sorting series, hands the pictures out one at
 * a time and computes the flight of a sorted one. Lines of the pair file become Betűpár values,
 * then list rows; the selected rows come back through következő_kép, which parses them again,
 * drops the pairs that too few words fit and draws one of the rest. The fitting rule is illik,
 * shared by the free functions and by Betűtár, which keeps the split words for one draw. The
 * waiting flags of the slots carry the state between calls: when none is set, the next call builds
 * a new series.
 */
#include "forgolin/betuvalogato/betuvalogatas.h"

#include "platform/textfile.h"
#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/text/short_search.h"
#include "shared/text/text_memo.h"
#include "shared/text/trimla.h"

#include <QHash>
#include <QSet>
#include <cmath>

namespace forgolin {

namespace {

// Both sor and betűpár_listasorból use this text, so a row shown in the list can be turned back
// into its pair. The file itself has a bare "-".
const QString kListaelválasztó = QStringLiteral(" - ");

// A word's letters as the text class splits them: how many, and the list
// between commas.
struct Betűk {
    int szám = 0;
    QString vesszős;
};

Betűk betűkre(const QString& szó)
{
    // Every opening draws from the words of the whole picture set anew; a
    // word's letters never change.
    thread_local TextMemo<Betűk> ismert;
    return ismert.get(szó, [](const QString& sz) {
        trimla t;
        t.value(sz);
        return Betűk{int(t.MAGYARBETŰKSZÁMA().toNumber()), t.VesszősSzöveg()};
    });
}

// Every picture is tried against both sides of every pair in the list.
bool tartalmaz(const Betűk& b, const QString& betű) { return short_search::inCommaList(b.vesszős, betű); }

// The length counts letters, not characters, and the limit itself still fits. For the pair "s -
// sz", "sas" fits side 0 and "kosz" side 1, while a word holding both letters fits neither. So no
// picture can stand on both sides, and a pair of two equal letters fits no word at all.
bool illik(const Betűk& b, const Betűpár& pár, int oldal, int leghosszabb)
{
    if (b.szám > leghosszabb)
        return false;
    const QString& saját = oldal == 0 ? pár.első : pár.második;
    const QString& másik = oldal == 0 ? pár.második : pár.első;
    return tartalmaz(b, saját) && !tartalmaz(b, másik);
}

// The pictures' words split once for a whole draw: choosing a pair tries
// every picture against both sides of every pair of the list, and splitting
// the words again each time made the game slow to open.
class Betűtár {
public:
    explicit Betűtár(const Szóválasztás& sz) : sz_(sz) {}

    bool oldalra_illik(int kép, const Betűpár& pár, int oldal)
    {
        auto it = tár_.find(kép);
        if (it == tár_.end())
            it = tár_.insert(kép, betűkre(szó(kép, sz_)));
        return illik(*it, pár, oldal, sz_.leghosszabb);
    }
    std::vector<int> oldal_képei(const Betűpár& pár, int oldal)
    {
        return játékkészlet::képjelöltek([&](int i) { return oldalra_illik(i, pár, oldal); });
    }
    bool kitölthető(const Betűpár& pár)
    {
        for (int oldal = 0; oldal < 2; ++oldal) {
            // Words are counted, not pictures: seven pictures of which two share a word still give
            // six. sorozat_építés needs this count, because it fills a side with pictures of
            // different names.
            QSet<QString> szavak;
            for (int i : oldal_képei(pár, oldal))
                szavak.insert(szó(i, sz_));
            if (szavak.size() < kOldalrés)
                return false;
        }
        return true;
    }

private:
    const Szóválasztás& sz_;
    QHash<int, Betűk> tár_;
};

int kerekítés(double x) { return int(std::lround(x)); }

} // namespace

QString Betűpár::sor() const { return első + kListaelválasztó + második; }

std::optional<Betűpár> betűpár_sorból(const QString& sor)
{
    const qsizetype kötőjel = sor.indexOf(QLatin1Char('-'));
    if (kötőjel < 0)
        return std::nullopt;
    Betűpár pár{sor.left(kötőjel), sor.mid(kötőjel + 1)};
    if (pár.első.isEmpty() || pár.második.isEmpty())
        return std::nullopt;
    return pár;
}

std::vector<Betűpár> betűpárok_olvasása(const QString& útvonal)
{
    std::vector<Betűpár> párok;
    const std::optional<QStringList> sorok = textfile::readLines(útvonal, textfile::kSettingsMaxBytes);
    if (!sorok)
        return párok;
    // The limit counts lines and not pairs: an unusable line among the first 31 uses up its place,
    // and no later line replaces it.
    for (qsizetype i = 0; i < std::min<qsizetype>(sorok->size(), kBetűpársorok); ++i)
        if (const std::optional<Betűpár> pár = betűpár_sorból(sorok->at(i)))
            párok.push_back(*pár);
    return párok;
}

std::optional<Betűpár> betűpár_listasorból(const QString& sor)
{
    const qsizetype hely = sor.indexOf(kListaelválasztó);
    if (hely < 0)
        return std::nullopt;
    // A first letter read from the file holds no "-", so the first separator in a row made by sor
    // is the real one and the pair comes back unchanged.
    return Betűpár{sor.left(hely), sor.mid(hely + kListaelválasztó.size())};
}

bool angolul_kínálható(const Betűpár& pár)
{
    const auto sima = [](const QString& betű) {
        if (betű.size() != 1)
            return false;
        // A character the code page lacks comes back as "?", which is no
        // letter of the English list either.
        const QByteArray kód = textfile::encode(betű);
        // The byte is compared as unsigned: "á" is 225 in this code page, which a signed char
        // would hold as -31 and let through. A "?" counts only when it was the character asked
        // for.
        return kód.size() == 1 && (kód[0] != '?' || betű == QLatin1String("?"))
               && static_cast<unsigned char>(kód[0]) <= 192;
    };
    return sima(pár.első) && sima(pár.második);
}

QStringList listasorok(const std::vector<Betűpár>& párok, bool magyar)
{
    QStringList sorok;
    for (const Betűpár& pár : párok)
        if (magyar || angolul_kínálható(pár))
            sorok.push_back(pár.sor());
    return sorok;
}

QString szó(int kép, const Szóválasztás& sz)
{
    if (kép < 0 || std::size_t(kép) >= Module_hasznos::képadatbázis.size())
        return {};
    const Module_hasznos::képadat& r = Module_hasznos::képadatbázis[std::size_t(kép)];
    // The syllabified switch has no effect in English, which returns before it is looked at.
    if (!sz.magyar)
        return r[Module_hasznos::mező_angol];
    return r[sz.szótagolva ? Module_hasznos::mező_szótagolva : Module_hasznos::mező_név];
}

bool betűt_tartalmaz(const QString& szó, const QString& betű) { return tartalmaz(betűkre(szó), betű); }

bool oldalra_illik(const QString& szó, const Betűpár& pár, int oldal, int leghosszabb)
{
    return illik(betűkre(szó), pár, oldal, leghosszabb);
}

bool kitölthető(const Betűpár& pár, const Szóválasztás& sz) { return Betűtár(sz).kitölthető(pár); }

std::vector<QRect> repülés_kockái(const QRect& kép, const QRect& rés, int n)
{
    std::vector<QRect> kockák;
    // At least one step is needed: with no frames the window's timer handler returns at once, the
    // picture is never filed and the game stays busy.
    if (n < 1)
        n = 1;
    const double T = kép.top(), L = kép.left(), H = kép.height(), W = kép.width();
    const double t = rés.top(), l = rés.left(), h = rés.height(), w = rés.width();
    // The corner that centres the small picture in the large one is rounded once and used by both
    // loops, so the move starts where the shrinking ends. A 100 by 100 picture at (0, 0) and a 20
    // by 20 slot at (300, 0) give (40, 40); with n = 1 the frames are (20, 20) sized 60, (40, 40)
    // sized 20, then eight moves ending at (300, 0).
    const double cT = kerekítés(T + H / 2 - h / 2);
    const double cL = kerekítés(L + W / 2 - w / 2);
    for (int k = 1; k <= 2 * n; ++k) {
        const double r = double(k) / (2 * n);
        kockák.emplace_back(kerekítés(L - (L - cL) * r), kerekítés(T - (T - cT) * r), kerekítés(W - (W - w) * r),
                            kerekítés(H - (H - h) * r));
    }
    for (int k = 1; k <= 8 * n; ++k) {
        const double r = double(k) / (8 * n);
        kockák.emplace_back(kerekítés(cL - (cL - l) * r), kerekítés(cT - (cT - t) * r), int(w), int(h));
    }
    return kockák;
}

bool Betűválogatás::sorozat_vége() const
{
    // A new object has no waiting slot either, so the very first call of következő_kép builds a
    // series.
    for (const Rés& r : rések_)
        if (r.vár)
            return false;
    return true;
}

void Betűválogatás::új_sorozat()
{
    // Only the flags are cleared; the pair, the words and the middle picture stay until
    // következő_kép replaces them.
    for (Rés& r : rések_)
        r.vár = false;
}

bool Betűválogatás::sorozat_építés(const QStringList& kijelölt_sorok, const Szóválasztás& sz)
{
    Betűtár tár(sz);
    std::vector<Betűpár> jelöltek;
    for (const QString& sor : kijelölt_sorok)
        if (const std::optional<Betűpár> pár = betűpár_listasorból(sor); pár && tár.kitölthető(*pár))
            jelöltek.push_back(*pár);
    const std::optional<Betűpár> pár = játékkészlet::választás(jelöltek);
    // Nothing has been changed up to here, so a failed build leaves the previous pair and slots as
    // they were.
    if (!pár)
        return false;
    pár_ = *pár;
    for (int oldal = 0; oldal < 2; ++oldal) {
        const std::vector<int> képek = játékkészlet::különböző_nevű_képek(
            kOldalrés, [&](int i) { return tár.oldalra_illik(i, pár_, oldal); },
            [&](int i) { return szó(i, sz); });
        for (int j = 0; j < kOldalrés; ++j) {
            // Side 1 with j = 2 gives slot 8. helyes_válasz judges by this layout, so the two must
            // change together.
            Rés& r = rések_[std::size_t(oldal * kOldalrés + j)];
            // The list is indexed without a size check: kitölthető has already found six different
            // words on this side with the same rule and the same tár.
            r.kép = képek[std::size_t(j)];
            r.szó = szó(r.kép, sz);
            r.vár = true;
        }
    }
    return true;
}

bool Betűválogatás::következő_kép(const QStringList& kijelölt_sorok, const Szóválasztás& sz)
{
    if (sorozat_vége() && !sorozat_építés(kijelölt_sorok, sz)) {
        // With -1 in the middle, válasz is false for either letter and the window ignores clicks.
        középső_ = -1;
        return false;
    }
    std::vector<int> várók;
    for (int i = 0; i < kRésszám; ++i)
        if (rések_[std::size_t(i)].vár)
            várók.push_back(i);
    // várók cannot be empty here: either a slot was still waiting or the build has just set all
    // twelve.
    középső_ = *játékkészlet::választás(várók);
    // The flag falls when the picture is shown, not when it is answered, so a picture passed over
    // does not return in this series. With the twelfth picture in the middle sorozat_vége is
    // already true, which is why the window asks gratuláció_jár before it calls this method.
    rések_[std::size_t(középső_)].vár = false;
    volt_kép_ = true;
    return true;
}

} // namespace forgolin
