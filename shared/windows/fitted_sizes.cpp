#include "shared/windows/fitted_sizes.h"

#include "platform/paths.h"
#include "platform/process.h"
#include "platform/regular_file.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

namespace windows {

size_t qHash(const FitQuestion& q, size_t seed)
{
    return qHashMulti(seed, q.family, q.weight, int(q.italic), q.text, q.maxWidth, q.maxHeight,
                      q.rule.startPoints, int(q.rule.stepBack));
}

namespace {

// The file's first bytes; another form of it has another mark.
constexpr char kSizesMark[] = "OZVMERET1";
constexpr QDataStream::Version kSizesStreamVersion = QDataStream::Qt_6_0;

bool possiblePoints(qint32 points) { return std::abs(points) <= kLargestPoints; }

} // namespace

FittedSizes FittedSizes::read(const QString& file)
{
    FittedSizes sizes;
    QFile f;
    if (!regular_file::open(f, file))
        return sizes;
    QDataStream in(&f);
    in.setVersion(kSizesStreamVersion);
    char mark[sizeof kSizesMark] = {};
    quint32 count = 0;
    if (in.readRawData(mark, sizeof mark) != int(sizeof mark) || std::memcmp(mark, kSizesMark, sizeof mark) != 0)
        return sizes;
    in >> count;
    if (in.status() != QDataStream::Ok || count > quint32(kMostKept))
        return sizes;
    for (quint32 i = 0; i < count; ++i) {
        FitQuestion q;
        qint32 weight = 0, start = 0, points = 0;
        Answer a;
        in >> q.family >> weight >> q.italic >> q.text >> q.maxWidth >> q.maxHeight >> start >> q.rule.stepBack
            >> a.fonts >> points;
        if (in.status() != QDataStream::Ok || !possiblePoints(points) || !possiblePoints(start)
            || a.fonts.isEmpty())
            return {};
        q.weight = weight;
        q.rule.startPoints = start;
        a.points = points;
        sizes.answers_.insert(std::move(q), std::move(a));
    }
    // Anything after the last size is not of this form.
    if (!in.atEnd())
        return {};
    return sizes;
}

std::optional<int> FittedSizes::find(const FitQuestion& question, const QByteArray& fonts)
{
    const auto it = answers_.find(question);
    if (it == answers_.end() || fonts.isEmpty() || fonts != it->fonts)
        return std::nullopt;
    it->asked = true;
    return it->points;
}

void FittedSizes::keep(const FitQuestion& question, const QByteArray& fonts, int points)
{
    if (fonts.isEmpty() || !possiblePoints(points))
        return;
    Answer& a = answers_[question];
    if (!a.fonts.isEmpty() && a.fonts == fonts && a.points == points) {
        a.asked = true;
        return;
    }
    a = {fonts, points, true};
    changed_ = true;
}

bool FittedSizes::write(const QString& file) const
{
    if (file.isEmpty())
        return false;
    // Those asked for first, and of the rest as many as there is room for.
    std::vector<QHash<FitQuestion, Answer>::const_iterator> kept;
    for (const bool asked : {true, false})
        for (auto it = answers_.cbegin(); it != answers_.cend(); ++it)
            if (it->asked == asked && qsizetype(kept.size()) < kMostKept)
                kept.push_back(it);
    // Two programs starting at once each write a file of their own, and
    // the one put in place last stands; a file is never read half written.
    return regular_file::saveCache(file, [&kept](QIODevice& f) {
        QDataStream out(&f);
        out.setVersion(kSizesStreamVersion);
        out.writeRawData(kSizesMark, sizeof kSizesMark);
        out << quint32(kept.size());
        for (const auto& entry : kept) {
            const FitQuestion& q = entry.key();
            const Answer& a = entry.value();
            out << q.family << qint32(q.weight) << q.italic << q.text << q.maxWidth << q.maxHeight
                << qint32(q.rule.startPoints) << q.rule.stepBack << a.fonts << qint32(a.points);
        }
        return out.status() == QDataStream::Ok;
    });
}

namespace {

FittedSizes*& keptNow()
{
    static FittedSizes* sizes = nullptr;
    return sizes;
}

std::mutex writingMutex;
std::future<void> writing;

void waitForWrite()
{
    std::future<void> w;
    {
        std::lock_guard lock(writingMutex);
        w = std::move(writing);
    }
    if (w.valid())
        w.wait();
}

} // namespace

FittedSizes* keptFittedSizes() { return keptNow(); }

void KeptFittedSizes::waitForWriting() { waitForWrite(); }

QString KeptFittedSizes::fileOf(const QString& program)
{
    return paths::cacheFile(program + QStringLiteral(".betumeretek"));
}

KeptFittedSizes::KeptFittedSizes(const QString& program) : file_(fileOf(program))
{
    // A window built again in the same process reads what the last one
    // wrote.
    waitForWrite();
    sizes_ = FittedSizes::read(file_);
    outer_ = std::exchange(keptNow(), &sizes_);
}

KeptFittedSizes::~KeptFittedSizes()
{
    keptNow() = outer_;
    if (!sizes_.changed() || file_.isEmpty())
        return;
    // Only after sizes were fitted anew: the first start, or one after the
    // captions, their boxes or the fonts changed. The window goes on to its
    // first paint meanwhile.
    auto sizes = std::make_shared<FittedSizes>(std::move(sizes_));
    std::lock_guard lock(writingMutex);
    if (writing.valid())
        writing.wait();
    writing = std::async(std::launch::async, [sizes, file = file_] { sizes->write(file); });
    static bool waitsAtExit = false;
    if (!waitsAtExit && QCoreApplication::instance()) {
        qAddPostRoutine(waitForWrite);
        process::awaitBeforeShownExit(waitForWrite);
        waitsAtExit = true;
    }
}

} // namespace windows
