/*
 * Keeps the table of the families and the helpers their bodies share: reporting a broken check,
 * cutting an input into parts and laying files out on drive C. A caller looks a body up by name
 * and runs it with the input. The check handler and the step bound are kept for the whole process,
 * so they should be set before a body runs.
 */
#include "fuzz/families.h"

#include "platform/paths.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

const std::vector<Family>& families()
{
    static const std::vector<Family> all = {
        {"picture", picture},
        {"textlayer", textlayer},
        {"descriptions", descriptions},
        {"settings", settings},
        {"records", records},
        {"lists", lists},
        {"wordsearch", wordsearch},
        {"tomzi", tomzi},
        {"glossary", glossary},
        {"gamesettings", gamesettings},
        {"directionplace", directionplace},
        {"directionsets", directionsets},
        {"letterpairs", letterpairs},
        {"insertion", insertion},
    };
    return all;
}

// The match is exact, case included. The pointer leads into the static table, so it stays valid
// and the caller must not free it.
const Family* family(const QString& name)
{
    for (const Family& f : families()) {
        if (name == QLatin1String(f.name))
            return &f;
    }
    return nullptr;
}

namespace {

std::function<void(const char*)>& handler()
{
    static std::function<void(const char*)> h;
    return h;
}

} // namespace

// False comes back only when a handler is set; otherwise the process ends here. A caller must
// therefore test the answer before it uses a value that the check found missing.
bool check(bool ok, const char* what)
{
    if (ok)
        return true;
    if (handler()) {
        handler()(what);
        return false;
    }
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

void setCheckHandler(std::function<void(const char* what)> h) { handler() = std::move(h); }

namespace {
std::chrono::milliseconds& stepBound()
{
    static std::chrono::milliseconds bound{0};
    return bound;
}
} // namespace

void setLongestStep(std::chrono::milliseconds bound) { stepBound() = bound; }
std::chrono::milliseconds longestStep() { return stepBound(); }

QString wordOf(const QByteArray& part)
{
    QByteArray bytes = part;
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    return textfile::decode(bytes);
}

QStringList wordFileLines(const QByteArray& file)
{
    QStringList lines;
    QString line;
    const QString text = textfile::decode(file);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) {
            line += c;
            continue;
        }
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        lines.append(line);
        line.clear();
    }
    // Only an unfinished last line is added here: "a\n\n" gives "a" and one empty line, not two.
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

Parts::Parts(const QByteArray& input)
{
    // Our own loop rather than a library search, so that the fuzzer's
    // comparison tracing sees the marker being looked for.
    static constexpr char marker[] = "%%%%";
    constexpr qsizetype n = sizeof marker - 1;
    qsizetype start = 0;
    // Markers do not overlap: "a%%%%%b" is cut into "a" and "%b". An input shorter than the marker
    // skips the loop.
    for (qsizetype i = 0; i + n <= input.size();) {
        bool here = true;
        for (qsizetype k = 0; k < n && here; ++k)
            here = input[i + k] == marker[k];
        if (here) {
            parts_.append(input.mid(start, i - start));
            i += n;
            start = i;
        } else {
            ++i;
        }
    }
    // The rest is added even when empty, so there is at least one part, and callers may take the
    // last one without asking.
    parts_.append(input.mid(start));
}

QString freshFolder(const QString& name)
{
    const QString folder = paths::driveC() + QStringLiteral("/fuzz/") + name;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

bool writeRaw(const QString& localPath, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(localPath).absolutePath());
    QFile file(localPath);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace fuzz
