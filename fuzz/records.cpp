#include "fuzz/families.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "shared/records/rekordfajl.h"

#include <QDir>

namespace fuzz {

// Input: a records file, then the file name a game built from its settings,
// then a new score. The name never leads out of the records folder; the list
// reads whatever the file holds, writes and reads back the same, and a new
// score takes its place.
void records(const QByteArray& input)
{
    const Parts parts(input);
    QDir(paths::local(rekordok::kMappa)).removeRecursively();
    const QString folder = QDir::cleanPath(paths::local(rekordok::kMappa));

    const QString named = textfile::splitLines(textfile::decode(parts[1])).value(0);
    const std::optional<QString> chosen = rekordok::útvonal(named.isEmpty() ? QStringLiteral("betű.rek") : named);
    if (chosen) {
        const QString local = paths::local(*chosen);
        check(QDir::cleanPath(local).startsWith(folder + '/'), "a records file stays in its folder");
    }
    const QString path = chosen.value_or(rekordok::kMappa + QStringLiteral("betű.rek"));
    if (!writeRaw(paths::local(path), parts[0]))
        return;

    const std::optional<rekordok::Lista> first = rekordok::betöltés(path);
    if (!check(first.has_value(), "an existing records file is read"))
        return;
    if (!check(rekordok::mentés(path, *first), "the list can be written"))
        return;
    const std::optional<rekordok::Lista> second = rekordok::betöltés(path);
    if (!check(second.has_value(), "the written list is read"))
        return;
    for (int i = 0; i < rekordok::kHelyek; ++i) {
        const rekordok::Bejegyzés& entry = (*second)[std::size_t(i)];
        check(entry.pont == (*first)[std::size_t(i)].pont, "scores read back unchanged");
        check(entry.név == rekordok::egysoros((*first)[std::size_t(i)].név), "names read back on one line");
    }
    if (check(rekordok::mentés(path, *second), "the list can be written again"))
        check(rekordok::betöltés(path) == second, "a list written twice reads the same");

    rekordok::Lista list = *second;
    const std::int32_t score = rekordok::szám_eleje(textfile::decode(parts[2]));
    if (const std::optional<int> place = rekordok::helyezés(list, score)) {
        check(*place >= 0 && *place < rekordok::kHelyek && list[std::size_t(*place)].pont < score,
              "a new score beats the entry it takes the place of");
        rekordok::beszúrás(list, *place, {QStringLiteral("új"), score});
        check(list[std::size_t(*place)].pont == score, "the new entry is in its place");
    }
}

} // namespace fuzz
