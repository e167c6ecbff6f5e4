#include "shared/wordtools/szotagolo.h"

#include "platform/textfile.h"
#include "shared/text/szotagsor.h"

namespace {

struct Betű {
    QString szöveg;
    bool magánhangzó = false;
    // What stands in its place when a hyphen follows it.
    QString kötve = szöveg;
};

// The hyphen rule: a hyphen between two vowels, and before a single
// consonant letter that a vowel follows, but never before the first vowel
// of the text. A blank is copied and takes no hyphen.
QString kötőjelezés(const QVector<Betű>& betűk)
{
    QString eredmény;
    bool voltMagánhangzó = false;
    const qsizetype n = betűk.size();
    for (qsizetype i = 0; i < n; ++i) {
        const Betű& b = betűk[i];
        if (b.szöveg == QLatin1String(" ")) {
            eredmény += b.szöveg;
            continue;
        }
        if (b.magánhangzó)
            voltMagánhangzó = true;
        const bool kötőjel =
            (i + 1 < n && b.magánhangzó && betűk[i + 1].magánhangzó)
            || (i + 2 < n && !betűk[i + 1].magánhangzó && betűk[i + 2].magánhangzó && voltMagánhangzó);
        eredmény += kötőjel ? b.kötve + QLatin1Char('-') : b.szöveg;
    }
    return eredmény;
}

// Replaces every occurrence of `keresett` that is followed by at least one
// more character, starting over after each replacement; one that ends the
// text stays. Callers skip a replacement that holds what it looks for, but
// one can still rebuild it with the letters around it ("ab" to "bbaa" in
// "aab" does so for ever, the name growing all the while). A real rewrite
// needs no more steps than the name has letters, so that many are made.
//
// Starting over finds no occurrence wholly before the last one replaced
// (there was none), so the text is read once from the front: a finished
// part, and the rest still to read with a replacement put back in front of
// it. That keeps a name typed or pasted at any length linear in time.
QString átír(const QString& t, const QString& keresett, const QString& csere)
{
    // Last character first, so that both ends change at the back.
    QString hátra;
    hátra.reserve(t.size());
    for (qsizetype i = t.size() - 1; i >= 0; --i)
        hátra += t[i];
    QString kész;
    kész.reserve(t.size());
    for (qsizetype lépés = t.size(); !hátra.isEmpty();) {
        kész += hátra.back();
        hátra.chop(1);
        if (lépés > 0 && !hátra.isEmpty() && kész.endsWith(keresett)) {
            kész.chop(keresett.size());
            for (qsizetype i = csere.size() - 1; i >= 0; --i)
                hátra += csere[i];
            --lépés;
        }
    }
    return kész;
}

} // namespace

void Szótagoló::szótagolási_táblák_betöltés(const QString& máscsere, const QString& magánmással)
{
    QVector<Cserepár> párok;
    if (const auto sorok = textfile::readLines(máscsere, textfile::kSettingsMaxBytes)) {
        for (int k = 0; k < kCserepárok && 2 * k + 1 < sorok->size(); ++k)
            párok.append({sorok->at(2 * k), sorok->at(2 * k + 1)});
    }
    QVector<Betűosztály> osztályok;
    if (const auto sorok = textfile::readLines(magánmással, textfile::kSettingsMaxBytes)) {
        for (int k = 0; k < kBetűosztályok && 2 * k + 1 < sorok->size(); ++k)
            osztályok.append({sorok->at(2 * k), sorok->at(2 * k + 1) == QStringLiteral("magánhangzó")});
    }
    beállít(std::move(párok), std::move(osztályok));
}

void Szótagoló::beállít(QVector<Cserepár> cserepárok, QVector<Betűosztály> betűosztályok)
{
    cserepárok_ = std::move(cserepárok);
    betűosztályok_ = std::move(betűosztályok);
}

QString Szótagoló::szótagol(const QString& név) const
{
    QString t = név;
    for (const Cserepár& pár : cserepárok_) {
        // Such a pair would rewrite its own result for ever.
        if (pár.keresett.isEmpty() || pár.csere.contains(pár.keresett))
            continue;
        t = átír(t, pár.keresett, pár.csere);
    }

    QVector<Betű> betűk;
    for (qsizetype hol = 0; hol < t.size();) {
        const QStringView hátra = QStringView(t).mid(hol);
        Betű betű{hátra.left(1).toString(), false};
        for (const Betűosztály& osztály : betűosztályok_) {
            if (!osztály.betű.isEmpty() && hátra.startsWith(osztály.betű)) {
                betű = {osztály.betű, osztály.magánhangzó};
                break;
            }
        }
        hol += betű.szöveg.size();
        betűk.append(betű);
    }

    return kötőjelezés(betűk);
}

QString Szótagoló::javaslat(const QString& név) const
{
    const QString szétválasztva = szótagol(név);
    if (szótagsor::szótagolható(név, szétválasztva))
        return szétválasztva;
    // The row's labels, each a vowel as the letter list says.
    const QList<szótagsor::Sorcímke> sor = szótagsor::felbontott_betűk(név);
    QVector<Betű> betűk;
    for (qsizetype i = 0; i < sor.size(); ++i) {
        Betű b{sor[i].szöveg, false, sor[i].szöveg};
        for (const Betűosztály& osztály : betűosztályok_)
            if (osztály.betű == b.szöveg) {
                b.magánhangzó = osztály.magánhangzó;
                break;
            }
        if (i + 1 < sor.size() && sor[i + 1].második_fél)
            b.kötve = sor[i + 1].szöveg;
        betűk.append(b);
    }
    return kötőjelezés(betűk);
}
