#include "shared/text/letters.h"

#include "shared/text/text_memo.h"

namespace letters {

namespace {

// Kept as the one comma-separated constant it has always been, so that the
// search order is visible in one place.
const char* const unitConstant = "dzs,ccs,ddz,ggy,lly,nny,ssz,tty,zzs,cs,dz,gy,ly,ny,sz,ty,zs,";

QStringList buildUnits()
{
    QStringList table;
    QString rest = QString::fromLatin1(unitConstant);
    for (int position = 1; position <= 17; ++position) {
        const qsizetype comma = rest.indexOf(u',');
        table << rest.left(comma);
        rest = rest.mid(comma + 1);
    }
    return table;
}

// The unit starts `text` at `at`, compared letter by letter in lower case.
// The units are plain ASCII, so comparing character by character is the same
// as lower-casing the leading piece and comparing that.
bool startsWithUnit(const QString& text, qsizetype at, const QString& unit)
{
    if (text.size() - at < unit.size())
        return false;
    for (qsizetype i = 0; i < unit.size(); ++i) {
        if (text[at + i].toLower() != unit[i])
            return false;
    }
    return true;
}

// A game splits whole word lists, and most letters begin no unit: those
// are passed without trying the seventeen.
bool mayStartUnit(QChar c)
{
    static const QString firsts = [] {
        QString s;
        for (const QString& unit : units())
            if (!s.contains(unit.front()))
                s += unit.front();
        return s;
    }();
    return firsts.contains(c.toLower());
}

} // namespace

const QStringList& units()
{
    static const QStringList table = buildUnits();
    return table;
}

bool isSmallVowel(const QString& letter)
{
    static const QStringList vowels = QString::fromUtf8("a,á,e,é,i,í,o,ó,ö,ő,u,ú,ü,ű").split(u',');
    return vowels.contains(letter);
}

std::optional<QStringList> exceptionWord(const QString& text)
{
    // Every name of a game goes through here; most are none of the four.
    if (text.size() != 8 && text.size() != 9 && text.size() != 12)
        return std::nullopt;
    const QString lower = text.toLower();
    // The compound "rajz" + "szög": its letters come from the text itself, so
    // a capital R stays a capital. The length check guards the indexing should
    // lower-casing ever change a text's length.
    if ((lower == QString::fromUtf8("rajzszög") || lower == QString::fromUtf8("rajzszeg")) && text.size() == 8) {
        return QStringList{text.mid(0, 1), text.mid(1, 1), text.mid(2, 1), text.mid(3, 1),
                           text.mid(4, 2), text.mid(6, 1), text.mid(7, 1)};
    }
    if (lower == QString::fromUtf8("karosszék"))
        return QString::fromUtf8("k,a,r,o,s,sz,é,k").split(u',');
    if (lower == QString::fromUtf8("magánnyomozó"))
        return QString::fromUtf8("m,a,g,á,n,ny,o,m,o,z,ó").split(u',');
    return std::nullopt;
}

QStringList splitUnits(const QString& text)
{
    QStringList result;
    result.reserve(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype length = 1;
        if (!mayStartUnit(text[at])) {
            result << text.mid(at, 1);
            ++at;
            continue;
        }
        for (const QString& unit : units()) {
            if (startsWithUnit(text, at, unit)) {
                length = unit.size();
                break;
            }
        }
        result << text.mid(at, length);
        at += length;
    }
    return result;
}

QStringList splitCharacters(const QString& text)
{
    QStringList result;
    result.reserve(text.size());
    for (const QChar c : text)
        result << QString(c);
    return result;
}

namespace {

QStringList splitAfresh(const QString& text, const Rules& rules)
{
    if (rules.exceptionWords) {
        if (auto compound = exceptionWord(text))
            return *compound;
    }
    return rules.units ? splitUnits(text) : splitCharacters(text);
}

} // namespace

QStringList split(const QString& text, const Rules& rules)
{
    if (!rules.units)
        return splitAfresh(text, rules);
    // The games split the names of the whole picture set again at every
    // opening, to choose the pictures a task can use; a word's letters never
    // change, and a list handed out is shared, not copied, until changed.
    thread_local TextMemo<QStringList> known[2];
    return known[rules.exceptionWords ? 1 : 0].get(text, [&](const QString& t) { return splitAfresh(t, rules); });
}

} // namespace letters
