/*
 * Keeps a text and a table of its letters, and answers reads, cuts, insertions and replacements on
 * them. Only assigning the value fills the table, under the language set at that moment; the
 * editing members change the text alone, so afterwards the two may differ. The letter members read
 * the table, the others the text. Arguments are converted and lengths checked before a member is
 * assigned, so an error leaves the object as it was.
 */
#include "tools/trimla/szovegosztaly.h"

#include "shared/text/letters.h"
#include "shared/text/variant.h"
#include "tools/trimla/hiba.h"

namespace szövegosztály_szerver {

namespace {

// Takes the length in 64 bits, so callers can pass a sum before building the text. Exactly
// 1,048,576 characters still pass.
void határon_belül(qint64 hossz)
{
    if (hossz > kSzöveghatár)
        throw Hiba(Hibafajta::túl_nagy);
}

// An insertion position between 1 and length + 1; the caller's position is
// written back only when it was clamped.
qint64 beszúrási_hely(Érték& hely, const QString& szöveg)
{
    const qint64 kért = hely.számként();
    if (kért < 1) {
        hely = Érték(1);
        return 1;
    }
    if (kért > szöveg.size() + 1) {
        // The cast cannot overflow: no text grows past the cap, so the position is at most
        // 1,048,577.
        hely = Érték(static_cast<qint32>(szöveg.size() + 1));
        return szöveg.size() + 1;
    }
    return kért;
}

// A cut's length for the reads that leave the text alone: not above 0 is
// written back as 0, above the length as the length.
qint64 vágott_hossz(Érték& hossz, const QString& szöveg)
{
    const qint64 kért = hossz.számként();
    if (kért <= 0) {
        hossz = Érték(0);
        return 0;
    }
    if (kért > szöveg.size()) {
        hossz = Érték(static_cast<qint32>(szöveg.size()));
        return szöveg.size();
    }
    return kért;
}

// A cut's length for the members that cut: 0 or less cuts nothing and is
// not written back; above the length it is clamped and written back.
qint64 levágandó(Érték& hossz, const QString& szöveg)
{
    const qint64 kért = hossz.számként();
    if (kért <= 0)
        return 0;
    if (kért > szöveg.size()) {
        hossz = Érték(static_cast<qint32>(szöveg.size()));
        return szöveg.size();
    }
    return kért;
}

} // namespace

trimla::trimla() : m_töltelékkarakter(QStringLiteral(" ")), m_szövegnyelv(letters::magyar) {}

void trimla::value(const Érték& új)
{
    // Null raises here, before anything is changed.
    const QString szöveg = új.szövegként();
    határon_belül(szöveg.size());
    // The compound words split at their seam whatever the language; the
    // multi-character letters join only in Hungarian.
    m_betűk = letters::split(szöveg, letters::Rules{.units = m_szövegnyelv == letters::magyar, .exceptionWords = true});
    // The table's last position counts characters, not letters: "rajzszög" has 7 letters in
    // Hungarian but positions up to 8.
    m_táblavég = szöveg.size();
    m_szöveg = szöveg;
}

Érték trimla::jobbrólvágott(Érték& hossz) const
{
    const qint64 h = vágott_hossz(hossz, m_szöveg);
    return Érték(m_szöveg.left(m_szöveg.size() - h));
}

// A length of -3 cuts nothing and stays -3 for the caller, while 99 on "alma" empties the text and
// comes back as 4.
void trimla::levág_jobbról(Érték& hossz) { m_szöveg.chop(levágandó(hossz, m_szöveg)); }

Érték trimla::balrólvágott(Érték& hossz) const
{
    const qint64 h = vágott_hossz(hossz, m_szöveg);
    return Érték(m_szöveg.mid(h));
}

void trimla::levág_balról(Érték& hossz) { m_szöveg.remove(0, levágandó(hossz, m_szöveg)); }

void trimla::beszúr(Érték& hely, QString& beszúrandószöveg)
{
    // If the insertion raises, the assignment is never reached and the text stays.
    m_szöveg = beszúr_nem_változik(hely, beszúrandószöveg).szövegként();
}

Érték trimla::beszúr_nem_változik(Érték& hely, QString& beszúrandószöveg) const
{
    // The clamping works on a copy, because the length check after it may still raise and the
    // caller's position must then be unchanged. For "Xalma" and 99 the position becomes 6, so the
    // new text goes after all five characters.
    Érték visszaírt = hely;
    const qint64 h = beszúrási_hely(visszaírt, m_szöveg);
    határon_belül(m_szöveg.size() + beszúrandószöveg.size());
    hely = visszaírt;
    return Érték(m_szöveg.left(h - 1) + beszúrandószöveg + m_szöveg.mid(h - 1));
}

void trimla::lenght(const Érték& újhossz)
{
    // A negative length empties the text. Growing takes the first fill character, which exists
    // because the setter ignores an empty text.
    const qint64 h = std::max<qint64>(0, újhossz.számként());
    határon_belül(h);
    if (h > m_szöveg.size())
        m_szöveg += QString(h - m_szöveg.size(), m_töltelékkarakter.szövegként().at(0));
    else
        m_szöveg.truncate(h);
}

void trimla::töltelékkarakter(const Érték& új)
{
    const QString szöveg = új.szövegként();
    if (!szöveg.isEmpty())
        m_töltelékkarakter = Érték(szöveg.left(1));
}

void trimla::csere(QString& cserélendő, QString& amirecserél)
{
    if (cserélendő.isEmpty())
        return;
    // The result is built apart and assigned last, so passing the cap midway leaves the text
    // whole. The search goes on behind each match in the old text, so a replacement that contains
    // the sought text is not replaced again: "aaa" with "aa" turned into "b" gives "ba".
    QString eredmény;
    qsizetype honnan = 0;
    qsizetype hol;
    while ((hol = m_szöveg.indexOf(cserélendő, honnan, Qt::CaseSensitive)) >= 0) {
        határon_belül(eredmény.size() + (hol - honnan) + amirecserél.size());
        eredmény += QStringView(m_szöveg).mid(honnan, hol - honnan);
        eredmény += amirecserél;
        honnan = hol + cserélendő.size();
    }
    határon_belül(eredmény.size() + (m_szöveg.size() - honnan));
    eredmény += QStringView(m_szöveg).mid(honnan);
    m_szöveg = eredmény;
}

void trimla::szövegnyelv(const Érték& új)
{
    // Null would raise in the conversion below; here it leaves the language alone, as does any
    // value not recognised. A new language shows in the letters only at the next value assignment.
    if (új.null() || új.logikai())
        return;
    const std::optional<double> szám = új.szám() ? std::optional<double>(új.számérték())
                                                 : Variant(új.szövegként()).numeric();
    const QString név = új.szöveg() ? új.szövegként().toLower() : QString();
    // Unlike the games' class, "4" as a text is English too: callers of the
    // server often hand numbers over as text.
    if ((!új.semmi() && szám == 2.0) || név == QString::fromUtf8("magyar"))
        m_szövegnyelv = letters::magyar;
    else if ((!új.semmi() && szám == 4.0) || név == QString::fromUtf8("english") || név == QString::fromUtf8("angol"))
        m_szövegnyelv = letters::angol;
}

Érték trimla::szóbetűje(qint32& sorszám) const
{
    // Before the first value the count is 0, so any positive index is written back as 0 and the
    // result is nothing. An index of 0 or less comes back unchanged.
    if (sorszám > betűszám())
        sorszám = betűszám();
    if (sorszám > 0)
        return Érték(m_betűk->at(sorszám - 1));
    return Érték();
}

const QString& trimla::táblahely(qint64 n) const
{
    static const QString üres;
    // For "rajzszög" positions 0 and 8 give "", and 9 raises. The returned reference into the
    // table holds only until the next value assignment.
    if (!m_betűk || n < 0 || n > m_táblavég)
        throw Hiba(Hibafajta::tartományon_kívül);
    return n >= 1 && n <= betűszám() ? m_betűk->at(n - 1) : üres;
}

QString trimla::táblaszakasz(qint64 első, qint64 utolsó) const
{
    QString eredmény;
    for (qint64 n = első; n <= utolsó; ++n)
        eredmény += táblahely(n);
    return eredmény;
}

bool trimla::EzabetűMagánhangzóE(qint32& sorszám) const { return letters::isSmallVowel(táblahely(sorszám)); }

QString trimla::magyarright(qint32& n) const
{
    if (n <= 0)
        return {};
    // One more than the count is allowed, since the range then starts at position 0, which adds
    // "". For "ab", 3 gives "ab" and 4 raises.
    if (!m_betűk || n > qint64(betűszám()) + 1)
        throw Hiba(Hibafajta::tartományon_kívül);
    return táblaszakasz(qint64(betűszám()) - n + 1, betűszám());
}

QString trimla::magyarleft(qint32& n) const
{
    if (n <= 0)
        return {};
    // The limit is the split text's length, not the letter count: 8 on "rajzszög" gives all seven
    // letters, 9 raises.
    if (!m_betűk || n > m_táblavég)
        throw Hiba(Hibafajta::tartományon_kívül);
    return táblaszakasz(1, n);
}

Érték trimla::magyarbetűkszáma() const { return m_betűk ? Érték(betűszám()) : Érték(); }

QString trimla::vesszősszöveg() const
{
    QString eredmény = QStringLiteral(",");
    if (m_betűk) {
        for (const QString& betű : *m_betűk)
            eredmény += betű + u',';
    }
    return eredmény;
}

bool trimla::vanebenne(QString& kérdés) const
{
    // The commas around the question make it match whole letters: in ",sz,ö,g," the question "s"
    // is not found, but "sz" is, and so is the run "sz,ö".
    return vesszősszöveg().contains(u',' + kérdés + u',', Qt::CaseSensitive);
}

} // namespace szövegosztály_szerver
