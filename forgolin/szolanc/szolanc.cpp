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
    if (ismert.size() > 50000)
        ismert.clear();
    return *ismert.insert(szó, letters::split(szó, letters::Rules{}));
}

int betűszám(Kapcsolás k) { return k == Kapcsolás::két_betű ? 2 : 1; }

QString jobbról(const QStringList& betűk, int n)
{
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
    if (!std::all_of(helyek.begin(), helyek.end(), van))
        return false;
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
    const double határ = (n - 1) / 6.0;
    for (int menet = 0; menet < kKeverőmenetek; ++menet) {
        for (int v = 0; v < n; ++v) {
            if (kártyák[std::size_t(v)] != osztott[std::size_t(v)])
                continue;
            // Any other card, each equally likely.
            int d = véletlen(n - 1);
            if (d >= v)
                ++d;
            std::swap(kártyák[std::size_t(v)], kártyák[std::size_t(d)]);
        }
        int helyben = 0;
        for (int v = 0; v < n; ++v)
            helyben += kártyák[std::size_t(v)] == osztott[std::size_t(v)];
        if (helyben <= határ)
            return;
    }
}

Láncépítő::Láncépítő(Kapcsolás k, int leghosszabb, Véletlen véletlen)
    : kapcsolás_(k), véletlen_(std::move(véletlen))
{
    const int utolsó = std::min<int>(mh::utolsó_képindex, int(mh::képadatbázis.size()) - 1);
    helyek_.assign(std::size_t(std::max(utolsó + 1, 0)), -1);
    QHash<QString, int> névszámok;
    for (int i = 0; i <= utolsó; ++i) {
        const QStringList betűk = betűi(név(i));
        if (betűk.size() < 3 || betűk.size() > leghosszabb)
            continue;
        const int hely = int(szavak_.size());
        if (!névszámok.contains(név(i)))
            névszámok.insert(név(i), int(névszámok.size()));
        const int névszám = névszámok.value(név(i));
        szavak_.push_back({i, név(i), kulcs_betűkből(k, betűk, szótagolt(i)), névszám, név(i).contains(',')});
        fejek_[fej_betűkből(k, betűk, szótagolt(i))].push_back(hely);
        helyek_[std::size_t(i)] = hely;
    }
}

bool Láncépítő::használható(int kép) const
{
    return kép >= 0 && std::size_t(kép) < helyek_.size() && helyek_[std::size_t(kép)] >= 0;
}

bool Láncépítő::lánckeresés(int kezdő, Lánc& lánc, int& maradt, int keret)
{
    if (!használható(kezdő))
        return false;
    const int szó = helyek_[std::size_t(kezdő)];
    int lépések = std::min(keret, maradt);
    const int volt = lépések;
    út_[0] = szó;
    const bool siker = keresés(szó, 1, lánc, lépések);
    maradt -= volt - lépések;
    return siker;
}

bool Láncépítő::láncban(const Szó& jelölt, int mélység) const
{
    bool vesszős = jelölt.vesszős;
    for (int i = 0; i < mélység; ++i) {
        const Szó& s = szavak_[std::size_t(út_[std::size_t(i)])];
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
        láncszöveg += QLatin1Char(',') + szavak_[std::size_t(út_[std::size_t(i)])].név;
    return (láncszöveg + QLatin1Char(',')).contains(QLatin1Char(',') + jelölt.név + QLatin1Char(','));
}

bool Láncépítő::keresés(int szó, int mélység, Lánc& lánc, int& keret)
{
    const auto fejűek = fejek_.constFind(szavak_[std::size_t(szó)].kulcs);
    if (fejűek == fejek_.cend())
        return false;
    // A name already in the chain is never taken again, so a name that
    // stands twice in the table never stands twice in a chain.
    // Each word looked at is a step: the time a link takes follows the
    // steps, however many records share one name.
    if (keret < int(fejűek->size())) {
        keret = 0;
        return false;
    }
    keret -= int(fejűek->size());
    lépések_ += int(fejűek->size());
    std::vector<int>& jelöltek = jelöltek_[std::size_t(mélység)];
    jelöltek.clear();
    for (const int h : *fejűek)
        if (!láncban(szavak_[std::size_t(h)], mélység))
            jelöltek.push_back(h);
    if (jelöltek.empty())
        return false;
    const int n = int(jelöltek.size());
    const int kezdet = véletlen_(n);
    for (int j = 0; j < n; ++j) {
        if (keret <= 0)
            return false;
        const int h = jelöltek[std::size_t((kezdet + j) % n)];
        út_[std::size_t(mélység)] = h;
        if (mélység == kLáncszavak - 1 || keresés(h, mélység + 1, lánc, keret)) {
            lánc[std::size_t(mélység)] = szavak_[std::size_t(h)].kép;
            return true;
        }
    }
    return false;
}

std::optional<Feladat> Láncépítő::feladat(int kártyák)
{
    kártyák = std::clamp(kártyák, kLáncszavak, kLegtöbbKártya);
    lépések_ = 0;
    std::vector<int> kezdők(szavak_.size());
    std::iota(kezdők.begin(), kezdők.end(), 0);
    int maradt = kFeladatkeret;
    Feladat f;
    bool van_lánc = false;
    while (!kezdők.empty() && maradt > 0 && !van_lánc) {
        const std::size_t i = std::size_t(véletlen_(int(kezdők.size())));
        const int kezdő = szavak_[std::size_t(kezdők[i])].kép;
        kezdők[i] = kezdők.back();
        kezdők.pop_back();
        f.lánc.fill(-1);
        if (lánckeresés(kezdő, f.lánc, maradt)) {
            f.lánc[0] = kezdő;
            van_lánc = true;
        }
    }
    f.lépések = lépések_;
    if (!van_lánc)
        return std::nullopt;

    QSet<QString> nevek;
    for (const int k : f.lánc)
        nevek.insert(név(k));
    const auto töltelék = [&](int i) { return használható(i) && !nevek.contains(név(i)); };
    QSet<QString> szabad;
    for (const Szó& s : szavak_)
        if (!nevek.contains(s.név))
            szabad.insert(s.név);
    int kell = kártyák - kLáncszavak;
    if (kell > szabad.size())
        kell = kLáncszavak * (int(szabad.size()) / kLáncszavak);
    f.kártyák.assign(f.lánc.begin(), f.lánc.end());
    for (const int k : játékkészlet::különböző_nevű_képek(kell, töltelék))
        f.kártyák.push_back(k);
    keverés(f.kártyák, véletlen_);
    return f;
}

} // namespace forgolin::szólánc
