#include "dictionary/szotarkereses.h"
#include "fuzz/families.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "shared/wordtools/szotar_kereses.h"

#include <algorithm>

namespace fuzz {

namespace {

using szótár_keresés::Találat;

// Every line whose headword begins with the word, in file order: what a
// reading of the whole file would find.
Találat wholeFile(const QStringList& lines, const QString& word)
{
    Találat found;
    if (word.isEmpty())
        return found;
    for (const QString& line : lines) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        const QString headword = colon < 0 ? line : line.left(colon);
        if (!headword.startsWith(word))
            continue;
        found.címszavak.append(headword);
        found.fordítások.append(colon < 0 ? QString() : line.mid(colon + 1));
        if (headword == word)
            found.kiválasztott = int(found.címszavak.size() - 1);
    }
    if (found.kiválasztott < 0 && !found.címszavak.isEmpty())
        found.kiválasztott = 0;
    return found;
}

void wellFormed(const Találat& t, const QString& word)
{
    check(t.fordítások.size() == t.címszavak.size(), "a translation for each headword");
    check(t.címszavak.isEmpty() ? t.kiválasztott == -1 : t.kiválasztott >= 0 && t.kiválasztott < t.címszavak.size(),
          "the selection is a found entry");
    for (const QString& headword : t.címszavak)
        check(headword.startsWith(word), "a found headword begins with the word");
}

// True when `part` is `whole` with some entries left out.
bool within(const Találat& part, const Találat& whole)
{
    qsizetype k = 0;
    for (qsizetype i = 0; i < part.címszavak.size(); ++i) {
        while (k < whole.címszavak.size()
               && (whole.címszavak[k] != part.címszavak[i] || whole.fordítások[k] != part.fordítások[i]))
            ++k;
        if (k == whole.címszavak.size())
            return false;
        ++k;
    }
    return true;
}

// The dictionary's look-up: a headword is found by its beginning, or by
// its beginning past a leading "to ". Its file is sorted by whole lines, so
// "to " entries stand apart from their stripped neighbours and the search
// may pass some by; whatever it lists must be such entries of the file, in
// file order, each with its translations.
void dictionaryLookUp(const QString& word, const QString& windowsPath, const QStringList& lines)
{
    const szótár::Találatok t = szótár::keres(word, windowsPath);
    check(t.olvasható, "a written word file can be read");
    check(t.fordításlisták.size() == t.címszavak.size(), "translations for each dictionary headword");
    check(t.címszavak.isEmpty() ? t.kiválasztott == -1 : t.kiválasztott >= 0 && t.kiválasztott < t.címszavak.size(),
          "the dictionary's selection is a found entry");
    const QString stripped = szótár::lecsupaszít(word);
    Találat candidates;
    for (const QString& line : lines) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        const QString headword = colon < 0 ? line : line.left(colon);
        if (!headword.startsWith(word) && szótár::lecsupaszít(headword).left(stripped.size()) != word)
            continue;
        candidates.címszavak.append(headword);
        candidates.fordítások.append(colon < 0 ? QString() : line.mid(colon + 1));
    }
    Találat found;
    found.címszavak = t.címszavak;
    found.fordítások = t.fordításlisták;
    check(within(found, candidates), "the dictionary finds only matching entries of the file");
}

} // namespace

// Input: a word, then a word file. The word is looked up in the file as it
// stands, where the search may miss entries of an unsorted file but finds
// nothing that is not there; then in the file's lines sorted as the
// dictionary ships them, with both kinds of line end, where the editor's
// search must find exactly what a reading of the whole file finds. The
// dictionary's own look-up reads each layout too.
void wordsearch(const QByteArray& input)
{
    const Parts parts(input);
    const QString word = wordOf(parts[0]);
    const QByteArray file = parts[1];

    const QString folder = freshFolder(QStringLiteral("szótár"));
    const QString windowsPath = QStringLiteral("c:\\fuzz\\szótár\\ma.txt");
    if (!writeRaw(folder + QStringLiteral("/ma.txt"), file))
        return;
    const QStringList lines = wordFileLines(file);
    const Találat asItStands = szótár_keresés::keres(word, windowsPath);
    wellFormed(asItStands, word);
    check(within(asItStands, wholeFile(lines, word)), "the search finds only entries of the file");
    dictionaryLookUp(word, windowsPath, lines);

    QStringList sorted = lines;
    std::sort(sorted.begin(), sorted.end());
    for (const char* end : {"\r\n", "\n", "\r"}) {
        QByteArray bytes;
        for (const QString& line : sorted)
            bytes += textfile::encode(line) + end;
        if (!writeRaw(folder + QStringLiteral("/ma.txt"), bytes))
            return;
        // A character that code page 1250 turns into another may undo the
        // order; and a colon in the word cuts the headwords short of it,
        // so that their order is no longer the order of the lines.
        const QStringList read = wordFileLines(bytes);
        const bool exact = std::is_sorted(read.begin(), read.end()) && !word.contains(QLatin1Char(':'));
        const Találat expected = wholeFile(read, word);
        const Találat found = szótár_keresés::keres(word, windowsPath);
        wellFormed(found, word);
        dictionaryLookUp(word, windowsPath, read);
        if (exact) {
            check(found.címszavak == expected.címszavak && found.fordítások == expected.fordítások
                      && found.kiválasztott == expected.kiválasztott,
                  "a sorted file gives what a reading of the whole file gives");
        } else {
            check(within(found, expected), "the search finds only entries of the file");
        }
    }
}

} // namespace fuzz
