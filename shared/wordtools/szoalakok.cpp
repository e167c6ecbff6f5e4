/*
 * Builds the two suffixed forms from the end of a name. képzés first tests for an ending that
 * takes no linking vowel, then searches backwards for the last vowel, which later picks both the
 * linking vowel and the ból/ből ending. The final letter then confirms or overrides the first
 * decision, so the order of these steps matters.
 */
#include "shared/wordtools/szoalakok.h"

#include <QStringList>

namespace szóalakok {

namespace {

const QString kMagánhangzók = QStringLiteral("aáeéiíoóöőuúüű");

// After these the suffix follows without a linking vowel; the first match
// in this order decides.
const QStringList& közvetlenVégződések()
{
    static const QStringList list{QStringLiteral("sz"), QStringLiteral("ny"), QStringLiteral("ly"),
                                  QStringLiteral("s"),  QStringLiteral("l"),  QStringLiteral("n"),
                                  QStringLiteral("r"),  QStringLiteral("j")};
    return list;
}

QString elatívusz(QChar v)
{
    return QStringLiteral("aáoóuú").contains(v) ? QStringLiteral("ból") : QStringLiteral("ből");
}

QString kötőhang(QChar v)
{
    switch (v.unicode()) {
    case u'a': case u'á': case u'o': case u'ó': return QStringLiteral("o");
    case u'e': case u'é': case u'ő': case u'ü': case u'ű': return QStringLiteral("e");
    case u'i': case u'í': case u'u': case u'ú': return QStringLiteral("a");
    case u'ö': return QStringLiteral("ö");
    default: return {};
    }
}

} // namespace

bool magánhangzó(QChar c) { return kMagánhangzók.contains(c); }

Alakok képzés(const QString& név)
{
    const qsizetype hossz = név.size();
    bool kötő = true;
    for (const QString& végződés : közvetlenVégződések()) {
        if (név.endsWith(végződés)) {
            kötő = false;
            break;
        }
    }

    qsizetype pozíció = 0; // 1-based place of the last vowel, 0 when none
    QChar utolsó;
    for (qsizetype i = hossz; i >= 1; --i) {
        if (magánhangzó(név[i - 1])) {
            pozíció = i;
            utolsó = név[i - 1];
            break;
        }
    }

    // This test must precede the next one: an empty name also has pozíció 0 and would otherwise be
    // reported as NincsMagánhangzó.
    if (név.isEmpty())
        return {};
    if (pozíció == 0)
        return {Eredmény::NincsMagánhangzó, {}, {}};

    const QString fej = név.left(hossz - 1);
    QString vég = név.right(1);
    if (vég == QLatin1String("a")) {
        vég = QStringLiteral("á");
        kötő = false;
    } else if (vég == QLatin1String("e")) {
        vég = QStringLiteral("é");
        kötő = false;
    } else {
        if (pozíció == hossz)
            kötő = false;
        const QString utolsóKettő = név.right(2);
        // Two or more characters after the last vowel bring the linking vowel back, even where the
        // ending list had dropped it: "kulcs" has its vowel at 2 of 5, so it becomes "kulcsat",
        // while "kés" (2 of 3) stays "kést".
        if (pozíció < hossz - 1 && utolsóKettő != QLatin1String("sz")
            && utolsóKettő != QLatin1String("ny"))
            kötő = true;
    }

    const QString k = kötő ? kötőhang(utolsó) : QString();
    // Both forms share the stem with its lengthened final vowel, but only the accusative takes the
    // linking vowel: "ing" gives "ingat" and "ingből".
    return {Eredmény::Képzett, fej + vég + k + 't', fej + vég + elatívusz(utolsó)};
}

} // namespace szóalakok
