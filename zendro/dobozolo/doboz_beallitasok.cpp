/*
 * Keeps the settings in a text file of one value per line: a head, the flags of the triples, a
 * separator line and a tail. Small functions bind the members to a field list in file order, and
 * reading and writing share them so that the two orders cannot drift apart. Reading finds the
 * separator first and fills the parts one by one, then kapcsolatok() brings the values into
 * agreement. elfogadható() is a separate question: whether the chosen type has what it needs.
 */
#include "zendro/dobozolo/doboz_beallitasok.h"

#include "platform/textfile.h"
#include "shared/gamekit/beallitasfajl.h"

#include <algorithm>

namespace dobozoló {

namespace {

const QString kElválasztó = QStringLiteral("--");

// An empty line ends the block of triples as well as the separator does, and spaces around either
// are ignored.
bool blokkvég(const QString& sor)
{
    const QString s = sor.trimmed();
    return s.isEmpty() || s == kElválasztó;
}

// The level and the type flags. kFej in olvasás() must equal the number of lines bound here.
void fejmezők(DobozBeállítások& b, játékkészlet::Beállításmezők& m)
{
    m.szám(b.fokozat, kLegkisebbFokozat, kLegnagyobbFokozat);
    for (bool& t : b.típusok)
        m.igaz_hamis(t);
}

void hármasmezők(DobozBeállítások& b, játékkészlet::Beállításmezők& m)
{
    for (bool& h : b.hármasok)
        m.igaz_hamis(h);
}

void farokmezők(DobozBeállítások& b, játékkészlet::Beállításmezők& m)
{
    m.jelölő(b.saját);
    for (QString& s : b.sajátbetűk)
        m.szöveg(s);
    // A group outside the list, or none (-1), reads as the nearest one: the
    // game needs one to make its labels.
    m.szám(b.csoport, 0, kCsoportszám - 1);
    // Both lengths are limited on their own here; their relation to each other is left to
    // kapcsolatok().
    m.szám(b.legrövidebb, kRövidAlja, kRövidTeteje);
    m.szám(b.leghosszabb, kHosszúAlja, kHosszúTeteje);
}

// The whole file in its order, as it is written.
void mindenmező(DobozBeállítások& b, QString& elválasztó, játékkészlet::Beállításmezők& m)
{
    // This order is the file format: olvasás() cuts the file at the same places, so a change here
    // has to be made there too.
    fejmezők(b, m);
    hármasmezők(b, m);
    m.szöveg(elválasztó);
    farokmezők(b, m);
}

} // namespace

const std::array<QString, kHármasszám>& betűhármasok()
{
    static const std::array<QString, kHármasszám> h = {
        QStringLiteral("a-á-o"), QStringLiteral("b-d-p"),  QStringLiteral("b-h-d"),  QStringLiteral("c-cs-o"),
        QStringLiteral("e-é-i"), QStringLiteral("e-é-í"),  QStringLiteral("f-v-g"),  QStringLiteral("g-k-h"),
        QStringLiteral("l-ly-ny"), QStringLiteral("n-m-ny"), QStringLiteral("o-ó-ö"), QStringLiteral("ö-ő-ó"),
        QStringLiteral("s-sz-z"), QStringLiteral("t-d-k")};
    return h;
}

// The chosen group is saved as its index in this list, so a new entry in the middle would give
// saved files another group.
const std::array<Betűcsoport, kCsoportszám>& betűcsoportok()
{
    static const std::array<Betűcsoport, kCsoportszám> cs = {{
        {QStringLiteral("b-d-p"), QStringLiteral("baba-dada-papa, bibi-didi-pipi, bpd-dpb-pbp")},
        {QStringLiteral("a-á-o"), QStringLiteral("bab-báb-bob, hat-hát-hot, aáo-áaá-oáa")},
        {QStringLiteral("e-é-i"), QStringLiteral("lep-lép-lip, epe-épé-ipi, eée-éié-iei")},
        {QStringLiteral("e-é-í"), QStringLiteral("pel-pél-píl, égé-ege-ígí, eéí-éíe-íeé")},
        {QStringLiteral("f-v-g"), QStringLiteral("afa-ava-aga, fav-gaf-vag, fog-gov-fov")},
        {QStringLiteral("s-sz-z"), QStringLiteral("sóz-zós-szóz, szósz-sós-zóz, eze-ese-esze")},
        {QStringLiteral("n-m-ny"), QStringLiteral("nom-mony-nyom, íny-ín-ím, nyám-mány-nám")},
        {QStringLiteral("t-d-k"), QStringLiteral("tok-kod-dot, tokod-kotod-dotok, téka-déta-kéda")},
        {QStringLiteral("g-k-h"), QStringLiteral("ege-eke-ehe, kék-gég-héh")},
        {QStringLiteral("b-h-d"), QStringLiteral("bab-hah-dad, dob-doh-boh, bobi-dobi-dohi")},
        {QStringLiteral("o-ó-ö"), QStringLiteral("tok-tók-tök, ofo-ófó-öfö, ofó-öfó-ófö")},
    }};
    return cs;
}

// The first flag set wins, and with none set the type is kBetűk.
int DobozBeállítások::típus() const
{
    for (int i = 0; i < 3; ++i)
        if (típusok[std::size_t(i)])
            return i;
    return kBetűk;
}

// Leaves one flag set for 0 to 2; any other number clears all three, which típus() then reads as
// kBetűk.
void DobozBeállítások::típus_választás(int t)
{
    for (int i = 0; i < 3; ++i)
        típusok[std::size_t(i)] = i == t;
}

int leghosszabb_alja(int legrövidebb) { return std::max(legrövidebb, kHosszúLegalább); }

int legrövidebb_teteje(int leghosszabb) { return std::min(leghosszabb, kRövidTeteje); }

void DobozBeállítások::kapcsolatok()
{
    // Reduces the flags to one: with the second and third both set, the second stays.
    típus_választás(típus());
    fokozat = std::clamp(fokozat, kLegkisebbFokozat, kLegnagyobbFokozat);
    csoport = std::clamp(csoport, 0, kCsoportszám - 1);
    legrövidebb = std::clamp(legrövidebb, kRövidAlja, kRövidTeteje);
    // legrövidebb has to be limited first, because this line builds on it: with 4 as the shortest,
    // a longest of 3 is raised to 5 before its own limits apply. std::clamp needs a lower limit no
    // greater than the upper, so kHosszúTeteje must not fall below kRövidTeteje or
    // kHosszúLegalább.
    leghosszabb = std::clamp(std::max(leghosszabb, legrövidebb + 1), leghosszabb_alja(legrövidebb), kHosszúTeteje);
}

// Returns false and leaves the members as they were if the file cannot be read; a short file still
// counts as read.
bool DobozBeállítások::olvasás(const QString& útvonal)
{
    const std::optional<QStringList> sorok = textfile::readLines(útvonal, textfile::kSettingsMaxBytes);
    if (!sorok)
        return false;
    constexpr qsizetype kFej = 4;
    qsizetype vég = kFej;
    // The number of triple lines may vary, so the end is searched for. With fourteen of them vég
    // is 18 and the tail starts at 19.
    while (vég < sorok->size() && !blokkvég((*sorok)[vég]))
        ++vég;

    játékkészlet::Beállításmezők fej;
    fejmezők(*this, fej);
    fej.sorokból(sorok->mid(0, kFej));
    játékkészlet::Beállításmezők hármas;
    hármasmezők(*this, hármas);
    hármas.sorokból(sorok->mid(kFej, vég - kFej));
    // Without a separator there is no tail, and its members keep their earlier values except for
    // the limits applied below.
    if (vég < sorok->size()) {
        játékkészlet::Beállításmezők farok;
        farokmezők(*this, farok);
        farok.sorokból(sorok->mid(vég + 1));
    }
    kapcsolatok();
    return true;
}

QByteArray DobozBeállítások::bájtok() const
{
    // The fields bind to members that can be written, so this const method hands them a copy;
    // írás() does the same.
    DobozBeállítások b = *this;
    QString elválasztó = kElválasztó;
    játékkészlet::Beállításmezők m;
    mindenmező(b, elválasztó, m);
    return m.bájtok();
}

bool DobozBeállítások::írás(const QString& útvonal) const
{
    DobozBeállítások b = *this;
    QString elválasztó = kElválasztó;
    játékkészlet::Beállításmezők m;
    mindenmező(b, elválasztó, m);
    return m.írás(útvonal);
}

bool elfogadható(const DobozBeállítások& b)
{
    switch (b.típus()) {
    case kBetűk:
        // Own letters need all their fields filled, while one chosen triple is enough below.
        if (b.saját)
            return std::none_of(b.sajátbetűk.begin(), b.sajátbetűk.end(), [](const QString& s) { return s.isEmpty(); });
        return std::any_of(b.hármasok.begin(), b.hármasok.end(), [](bool h) { return h; });
    case kBetűcsoportok:
        return b.csoport >= 0 && b.csoport < kCsoportszám;
    default:
        // Equal lengths are refused as well: the longest must be greater than the shortest.
        return b.legrövidebb < b.leghosszabb;
    }
}

} // namespace dobozoló
