/*
 * Cuts, pads, extends and replaces parts of one text, and answers questions about the letters it
 * was last split into. Cutting lengths and insertion positions are clamped to the current text,
 * and the clamped value can travel back through the caller's variable. The letter queries read the
 * stored list and not the text, so their answers change only when betűkre_bont runs.
 */
#include "shared/text/trimla.h"

#include "shared/text/letters.h"

#include <algorithm>

namespace {

// std::clamp needs arguments of one type, and qsizetype need not be long long.
long long hossza(const QString& s) { return s.size(); }

// The length to cut, clamped to 0 .. the text's length.
long long vágáshossz(const Variant& hossz, const QString& szöveg)
{
    // With a text of 4 characters, 9 becomes 4 and -2 becomes 0.
    return std::clamp(hossz.toNumber(), 0LL, hossza(szöveg));
}

// An insertion position, clamped to 1 .. length + 1.
long long beszúrási_hely(const Variant& hely, const QString& szöveg)
{
    // The upper bound stands for appending; an empty text leaves 1 as the sole position.
    return std::clamp(hely.toNumber(), 1LL, hossza(szöveg) + 1);
}

} // namespace

// The language has no initialiser in the class, so it must be set here before a split reads it.
trimla::trimla()
    : m_töltelékkarakter(QStringLiteral(" "))
    , m_szövegnyelv(letters::magyar)
{
}

void trimla::betűkre_bont(const QString& újszöveg)
{
    m_value = újszöveg;
    const bool magyar = m_szövegnyelv == letters::magyar;
    // The compound words are a Hungarian matter: in English every character
    // counts, rajzszög included.
    m_betűk = letters::split(újszöveg, letters::Rules{.units = magyar, .exceptionWords = magyar});
    m_bontva = true;
}

Variant trimla::jobbrólvágott(Variant& hossz) const
{
    const long long h = vágáshossz(hossz, m_value);
    // Written back even when it already fitted, so a length given as the text "2" returns as the
    // number 2.
    hossz = h;
    return m_value.left(m_value.size() - h);
}


void trimla::levág_jobbról(Variant& hossz)
{
    // Leaves before the write-back, so a negative length stays as the caller had it, whereas
    // jobbrólvágott turns it into 0.
    if (hossz.toNumber() <= 0)
        return;
    const long long h = vágáshossz(hossz, m_value);
    // A length that fits keeps its kind: the text "2" stays a text.
    if (h != hossz.toNumber())
        hossz = h;
    m_value.chop(h);
}


Variant trimla::balrólvágott(Variant& hossz) const
{
    const long long h = vágáshossz(hossz, m_value);
    hossz = h;
    return m_value.mid(h);
}


void trimla::levág_balról(Variant& hossz)
{
    // Same contract as levág_jobbról: zero or less changes neither the text nor the argument.
    if (hossz.toNumber() <= 0)
        return;
    const long long h = vágáshossz(hossz, m_value);
    if (h != hossz.toNumber())
        hossz = h;
    m_value.remove(0, h);
}


void trimla::beszúr(Variant& hely, const QString& beszúrandószöveg)
{
    m_value = beszúr_nem_változik(hely, beszúrandószöveg).toText();
}


Variant trimla::beszúr_nem_változik(Variant& hely, const QString& beszúrandószöveg) const
{
    const long long h = beszúrási_hely(hely, m_value);
    hely = h;
    // Positions count from 1: "X" at 2 in "abc" gives "aXbc".
    return m_value.left(h - 1) + beszúrandószöveg + m_value.mid(h - 1);
}


void trimla::lenght(const Variant& újhossz)
{
    const long long h = std::max(0LL, újhossz.toNumber());
    if (h > m_value.size())
        m_value += QString(h - m_value.size(), m_töltelékkarakter.toText().at(0));
    else
        m_value.truncate(h);
}

void trimla::töltelékkarakter(const Variant& újkarakter)
{
    const QString szöveg = újkarakter.toText();
    // An empty filler is ignored because lenght takes character 0 of it when padding.
    if (!szöveg.isEmpty())
        m_töltelékkarakter = szöveg.left(1);
}

void trimla::csere(const QString& cserélendő, const QString& AmireCserél)
{
    QString eredmény;
    QString maradék = m_value;
    // An empty search text would be found at 0 each time without shortening the rest, and the loop
    // would never end.
    if (!cserélendő.isEmpty()) {
        qsizetype hol;
        while ((hol = maradék.indexOf(cserélendő, 0, Qt::CaseSensitive)) >= 0) {
            // The search goes on behind the match, so inserted text is not searched again: "a" to
            // "aa" turns "aba" into "aabaa".
            eredmény += maradék.left(hol) + AmireCserél;
            maradék = maradék.mid(hol + cserélendő.size());
        }
    }
    betűkre_bont(eredmény + maradék);
}

// Takes effect at the next split; the stored letters stay as they are. An unrecognised value keeps
// the current language.
void trimla::szövegnyelv(const Variant& újnyelv)
{
    // Only Hungarian may come as digits in a text; English comes as the
    // number or by name.
    const QString név = újnyelv.isText() ? újnyelv.toText().toLower() : QString();
    if ((!újnyelv.isEmpty() && újnyelv.numeric() == 2.0) || név == QString::fromUtf8("magyar"))
        m_szövegnyelv = letters::magyar;
    else if ((újnyelv.isNumber() && újnyelv.toNumber() == 4) || név == QString::fromUtf8("english") ||
             név == QString::fromUtf8("angol"))
        m_szövegnyelv = letters::angol;
}

Variant trimla::szóbetűje(int& sorszám) const
{
    // With 5 letters, 9 becomes 5 for the caller too; an index below 1 is left alone and yields an
    // empty Variant.
    if (sorszám > betűszám())
        sorszám = betűszám();
    if (sorszám >= 1)
        return m_betűk.at(sorszám - 1);
    return Variant();
}

bool trimla::EzabetűMagánhangzóE(int sorszám) const
{
    if (sorszám < 1 || sorszám > betűszám())
        return false;
    return letters::isSmallVowel(m_betűk.at(sorszám - 1));
}

QString trimla::magyarright(int betűszám_) const
{
    const int n = std::clamp(betűszám_, 0, betűszám());
    return m_betűk.mid(betűszám() - n).join(QString());
}

QString trimla::magyarleft(int betűszám_) const
{
    const int n = std::clamp(betűszám_, 0, betűszám());
    return m_betűk.mid(0, n).join(QString());
}

Variant trimla::MAGYARBETŰKSZÁMA() const
{
    if (!m_bontva)
        return Variant();
    return Variant(betűszám());
}

QString trimla::VesszősSzöveg() const
{
    QString eredmény = QStringLiteral(",");
    for (const QString& betű : m_betűk)
        eredmény += betű + u',';
    return eredmény;
}

bool trimla::vanebenne(const QString& kérdés) const
{
    // The commas on both sides make only whole letters match: with the letters "sz" and "ó",
    // asking for "s" finds nothing.
    return VesszősSzöveg().contains(u',' + kérdés + u',', Qt::CaseSensitive);
}

QString trimla::Névelővel(bool nagybetűvel) const
{
    QString névelő;
    // Decided by the first stored letter; with no letters the answer is false and the article is
    // "a".
    if (EzabetűMagánhangzóE(1))
        névelő = nagybetűvel ? QStringLiteral("Az ") : QStringLiteral("az ");
    else
        névelő = nagybetűvel ? QStringLiteral("A ") : QStringLiteral("a ");
    return névelő + m_value;
}
