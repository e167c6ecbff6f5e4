#include "fuzz/families.h"
#include "platform/textfile.h"
#include "shared/wordtools/szotarban_van.h"
#include "zendro/tomzi/szobeszuras.h"

namespace fuzz {

namespace {

bool sorted(const QStringList& lines)
{
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (szótár_keresés::kódpont_előbb(lines[i], lines[i - 1]))
            return false;
    return true;
}

} // namespace

// Input: a word, the word list `ms.skt`. Tomzi adds the word to the list in
// place, as its upkeep mode does. A word the list holds, as the look-up
// reads its lines, is never written again; otherwise the new list is the
// old one's lines with the word among them, once, and a list that was
// sorted stays sorted, so that the look-up finds the word.
void insertion(const QByteArray& input)
{
    const Parts parts(input);
    const QString word = wordOf(parts[0]);
    // The game offers only words of its letters: one line, in the list's
    // code page.
    if (word.isEmpty() || word.contains(QLatin1Char('\n')) || word.contains(QLatin1Char('\r'))
        || textfile::decode(textfile::encode(word)) != word)
        return;
    const QString folder = freshFolder(QStringLiteral("tomzi"));
    // The game passes the list as the data root names it: a local path.
    const QString list = folder + QStringLiteral("/ms.skt");
    if (!writeRaw(list, parts[1]))
        return;
    const QStringList before = wordFileLines(parts[1]);
    const tomzi::Beszúrás b = tomzi::szó_beszúrása(word, list, list);
    const std::optional<QByteArray> after = textfile::readBytes(list);
    if (!check(after.has_value(), "the list is still there"))
        return;
    if (before.contains(word)) {
        check(!b.sikerült && b.megvolt, "a listed word is not added");
        check(*after == parts[1], "a listed word leaves the list as it was");
        return;
    }
    check(!b.megvolt, "an unlisted word is not taken as listed");
    if (!b.sikerült) {
        check(!b.hiba.isEmpty(), "a word not added says why");
        check(*after == parts[1], "a word not added leaves the list as it was");
        return;
    }
    QStringList lines = wordFileLines(*after);
    check(lines.count(word) == 1, "the word is added once");
    lines.removeOne(word);
    check(lines == before, "the other words stay as they were");
    if (sorted(before)) {
        check(sorted(wordFileLines(*after)), "a sorted list stays sorted");
        check(szótár_keresés::szótárban_van(word, list), "the look-up finds the added word");
    }
}

} // namespace fuzz
