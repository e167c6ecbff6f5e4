#include "forgolin/merremutat/iranykepek.h"
#include "fuzz/families.h"

#include <QFileInfo>
#include <algorithm>

namespace fuzz {

// Input: up to six question files `<n>.swm` of the pointing-direction game's
// picture sets. Set n has the pictures of the directions of n's bits (set 0
// none). A set stands for a readable question file with pictures, and its
// question is the file's first line, with no line end left in it.
void directionsets(const QByteArray& input)
{
    const Parts parts(input);
    const QString folder = freshFolder(QStringLiteral("merre"));
    const QString sets = folder + QStringLiteral("/irkep");
    const qsizetype n = std::min<qsizetype>(parts.size(), 6);
    int withPictures = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QString base = sets + QLatin1Char('/') + QString::number(i);
        writeRaw(base + QStringLiteral(".swm"), parts[i]);
        for (int d = 0; d < forgolin::kIrányszám; ++d)
            if (i & (1 << d))
                writeRaw(base + QLatin1Char('_') + forgolin::irányok()[std::size_t(d)].utótag + QStringLiteral(".wmf"),
                         {});
        withPictures += i > 0;
    }
    const std::vector<forgolin::Irányképkészlet> read = forgolin::képkészletek_betöltés(QStringLiteral("c:\\fuzz\\merre\\"));
    check(qsizetype(read.size()) <= withPictures, "only a question file with pictures gives a set");
    for (const forgolin::Irányképkészlet& set : read) {
        check(!set.kérdés.trimmed().isEmpty(), "a set has a question");
        check(!set.kérdés.contains(QLatin1Char('\r')) && !set.kérdés.contains(QLatin1Char('\n')),
              "a question holds no line end");
        bool any = false;
        for (int d = 0; d < forgolin::kIrányszám; ++d) {
            if (!set.van(d))
                continue;
            any = true;
            check(QFileInfo(set.képfájlok[std::size_t(d)]).isFile(), "a set's pictures exist");
        }
        check(any, "a set has a picture");
        // The question must be the first line of one of the files.
        bool found = false;
        for (qsizetype i = 1; i < n && !found; ++i) {
            const QStringList lines = wordFileLines(parts[i]);
            found = !lines.isEmpty() && lines.front() == set.kérdés;
        }
        check(found, "a question is the first line of its file");
    }
}

} // namespace fuzz
