/*
 * Runs the syllabifier and the launcher's tip window on fuzzed files and checks their limits and
 * results. The input's first three parts feed the syllabifier and the fourth the tips. Both
 * helpers write their files into one folder first, then have them read through its drive C path.
 */
#include "fuzz/families.h"
#include "launcher/zizava/frmtip.h"
#include "platform/textfile.h"
#include "shared/wordtools/szotagolo.h"

namespace fuzz {

namespace {

void syllabifier(const QString& folder, const Parts& parts)
{
    writeRaw(folder + QStringLiteral("/máscsere.txt"), parts[0]);
    writeRaw(folder + QStringLiteral("/magánmással.txt"), parts[1]);
    Szótagoló splitter;
    splitter.szótagolási_táblák_betöltés(QStringLiteral("c:\\fuzz\\lista\\MÁSCSERE.txt"),
                                           QStringLiteral("c:\\fuzz\\lista\\magánmással.TXT"));
    check(splitter.cserepárok().size() <= Szótagoló::kCserepárok, "at most six pairs are read");
    check(splitter.betűosztályok().size() <= Szótagoló::kBetűosztályok, "at most 44 letters are read");

    // The letter classes alone only put hyphens between the name's letters.
    Szótagoló lettersOnly;
    // The empty first list leaves out the pairs, so this splitter can be held to the name's
    // letters; the full one is only run, its result unused.
    lettersOnly.beállít({}, splitter.betűosztályok());

    const QStringList names = textfile::splitLines(textfile::decode(parts[2]));
    for (const QString& name : names.mid(0, 8)) {
        splitter.szótagol(name);
        // Hyphens are taken out of both sides because a name may hold its own: "a-b" is compared
        // as "ab".
        QString plain = lettersOnly.szótagol(name);
        check(plain.remove(QLatin1Char('-')) == QString(name).remove(QLatin1Char('-')),
              "syllables keep the name's letters");
    }
}

void tips(const QString& folder, const QByteArray& file)
{
    writeRaw(folder + '/' + zizava::kÖtletfájl, file);
    const auto lines = textfile::readLines(folder + '/' + zizava::kÖtletfájl);
    // The window fills TipList while it is constructed, so the file has to be written before this
    // line.
    zizava::frmTip tip(nullptr, QStringLiteral("c:\\fuzz\\lista"));
    if (file.size() > textfile::kSettingsMaxBytes) {
        check(tip.TipList.isEmpty(), "a tips file too large to be one is not read");
        return;
    }
    if (!check(lines && tip.TipList == *lines, "every line of the file is a tip"))
        return;
    for (int i = 0; i < 3 && !tip.TipList.isEmpty(); ++i) {
        const int before = tip.ShownTipIndex;
        check(tip.TipList.contains(tip.lblTipText.text()), "a tip of the file is shown");
        tip.cmdNextTip.click();
        // A lone tip has no other to move to, so only a list of two or more must give a new index.
        check(tip.TipList.size() < 2 || tip.ShownTipIndex != before, "the next tip is another one");
    }
}

} // namespace

// Input: the syllabifier's two lists, names to split (one a line) and the
// launcher's tips file.
void lists(const QByteArray& input)
{
    const Parts parts(input);
    const QString folder = freshFolder(QStringLiteral("lista"));
    syllabifier(folder, parts);
    tips(folder, parts[3]);
}

} // namespace fuzz
