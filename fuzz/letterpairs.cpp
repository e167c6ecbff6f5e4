#include "forgolin/betuvalogato/betuvalogatas.h"
#include "fuzz/families.h"

namespace fuzz {

// Input: `betűpár.kvl`, then words to sort, one a line. The pairs read are
// at most the list's 31 lines, each of two letters; the row the settings
// list shows for a pair gives that pair back when it is chosen; and no word
// may stand under both letters of a pair.
void letterpairs(const QByteArray& input)
{
    const Parts parts(input);
    const QString folder = freshFolder(QStringLiteral("betűpár"));
    if (!writeRaw(folder + QStringLiteral("/betűpár.kvl"), parts[0]))
        return;
    const std::vector<forgolin::Betűpár> pairs =
        forgolin::betűpárok_olvasása(QStringLiteral("c:\\fuzz\\betűpár\\betűpár.kvl"));
    check(pairs.size() <= std::size_t(forgolin::kBetűpársorok), "at most 31 pairs are read");
    for (const bool hungarian : {true, false}) {
        const QStringList rows = forgolin::listasorok(pairs, hungarian);
        check(rows.size() <= qsizetype(pairs.size()), "a row for each pair at most");
        for (const QString& row : rows) {
            const std::optional<forgolin::Betűpár> back = forgolin::betűpár_listasorból(row);
            bool listed = false;
            for (const forgolin::Betűpár& pair : pairs)
                listed = listed || (back && *back == pair);
            check(listed, "a list row gives its pair back");
        }
    }
    QStringList words = wordFileLines(parts[1]);
    words.append({QStringLiteral("sz"), QStringLiteral("ssz"), QStringLiteral("dzsungel"), QStringLiteral("cukor")});
    for (const forgolin::Betűpár& pair : pairs) {
        check(!pair.első.isEmpty() && !pair.második.isEmpty(), "a pair has two letters");
        for (const QString& word : words) {
            check(!(forgolin::oldalra_illik(word, pair, 0, 100) && forgolin::oldalra_illik(word, pair, 1, 100)),
                  "a word fits one side of a pair at most");
            forgolin::betűt_tartalmaz(word, pair.első);
            forgolin::betűt_tartalmaz(word, pair.második);
        }
    }
}

} // namespace fuzz
