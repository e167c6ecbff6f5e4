#include "fuzz/families.h"
#include "platform/textfile.h"
#include "shared/wordtools/szotarban_van.h"
#include "zendro/tomzi/jatekmentes.h"
#include "zendro/tomzi/tomzi.h"

#include <algorithm>

namespace fuzz {

namespace {

// A saved game the reader took must be one the game can deal and save
// again, and saving it must give back what was read.
void savedGame(const QByteArray& bytes)
{
    const std::optional<tomzi::Játékmentés> game = tomzi::olvasás(bytes);
    const std::optional<QString> letters = tomzi::betűsor_mentésből(bytes);
    if (!game)
        return;
    check(!game->betűk.isEmpty() && game->betűk.size() <= tomzi::kLegtöbbBetű, "at most 40 letters");
    check(tomzi::betűsor_érvényes(game->betűk.join(QLatin1Char(','))), "the letters can be dealt");
    check(game->szavak.size() <= tomzi::kLegtöbbSzó, "a bounded number of words");
    for (const QString& word : game->szavak)
        check(!word.isEmpty() && word.size() <= tomzi::kLeghosszabbSzó, "words of bounded length");
    check(letters.has_value(), "a saved game has letters for the settings");
    const std::optional<tomzi::Játékmentés> again = tomzi::olvasás(tomzi::bájtok(*game));
    check(again && again->betűk == game->betűk && again->szavak == game->szavak && again->pont == game->pont,
          "a saved game reads back as it was saved");
}

} // namespace

// Input: a word, a word list, a saved game. The word is looked up in the
// list as it stands, where only a listed word may be found, and in its
// lines sorted as the list ships, where exactly the listed words are; the
// saved game goes through the game's reader.
void tomzi(const QByteArray& input)
{
    const Parts parts(input);
    const QString word = wordOf(parts[0]);

    const QString folder = freshFolder(QStringLiteral("tomzi"));
    const QString listPath = QStringLiteral("c:\\fuzz\\tomzi\\ms.skt");
    if (writeRaw(folder + QStringLiteral("/ms.skt"), parts[1])) {
        const QStringList lines = wordFileLines(parts[1]);
        if (szótár_keresés::szótárban_van(word, listPath))
            check(lines.contains(word), "only a listed word is found");

        QStringList sorted = lines;
        std::sort(sorted.begin(), sorted.end());
        QByteArray bytes;
        for (const QString& line : sorted)
            bytes += textfile::encode(line) + "\r\n";
        // A line with a CR or LF of its own, or a character that code page
        // 1250 turns into another, no longer reads back as the same line.
        const QStringList read = wordFileLines(bytes);
        if (writeRaw(folder + QStringLiteral("/ms.skt"), bytes) && read == sorted
            && textfile::decode(textfile::encode(word)) == word && !word.contains(QLatin1Char('\n'))
            && !word.contains(QLatin1Char('\r')))
            check(szótár_keresés::szótárban_van(word, listPath) == sorted.contains(word),
                  "a sorted list finds exactly its words");
    }
    savedGame(parts[2]);
}

} // namespace fuzz
