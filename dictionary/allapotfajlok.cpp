/*
 * Loads and saves two small settings files, turning each drive C path into a local one before
 * touching the disk. The recent list is plain lines, filtered by existence when read and put in
 * order by sorok before writing. The mini window's state is three numbers without names, so olvas
 * and ír must keep the same order: left, top, mode.
 */
#include "dictionary/allapotfajlok.h"

#include "platform/paths.h"
#include "platform/textfile.h"
#include "shared/windows/geometry.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <limits>

namespace szótár {

namespace legutóbbiak {

QStringList olvas(const QString& fájl)
{
    QStringList utak;
    const std::optional<QStringList> sorok = textfile::readLines(paths::local(fájl), textfile::kSettingsMaxBytes);
    if (!sorok)
        return utak;
    for (const QString& sor : *sorok) {
        if (utak.size() >= kMenüpontok)
            break;
        // Only the check uses the local path; the list keeps the line as the file spells it.
        if (sor.isEmpty() || !QFileInfo(paths::local(sor)).isFile())
            continue;
        utak << sor;
    }
    return utak;
}

QStringList sorok(const QString& nyitott, const QStringList& menüpontok)
{
    QStringList s{nyitott};
    // With b open, the menu a, b, c gives b, a, c.
    for (const QString& út : menüpontok)
        if (út != nyitott)
            s << út;
    return s;
}

bool ír(const QString& nyitott, const QStringList& menüpontok, const QString& fájl)
{
    const QString hely = paths::local(fájl);
    // Drive C's own folder is always there on the desktop this mirrors.
    paths::makeFolder(QFileInfo(hely).absolutePath());
    return textfile::writeLines(hely, sorok(nyitott, menüpontok));
}

} // namespace legutóbbiak

Kisablakállapot Kisablakállapot::alapállapot()
{
    const QSizeF képernyő = windows::screenTwips();
    return {std::int32_t(std::lround(képernyő.width() / 2)), std::int32_t(std::lround(képernyő.height() / 2)), 0};
}

namespace {

template <class T>
bool szám(textfile::Reader& olvasó, T& hová)
{
    const std::optional<qint64> n = olvasó.number();
    // Compared before narrowing: 40000 fits bal but not the 16-bit mód, where a cast would change
    // it.
    if (!n || *n < std::numeric_limits<T>::min() || *n > std::numeric_limits<T>::max())
        return false;
    hová = T(*n);
    return true;
}

} // namespace

Kisablakállapot Kisablakállapot::olvas(const Kisablakállapot& alap, const QString& fájl)
{
    const QString hely = paths::local(fájl);
    if (!QFileInfo(hely).isFile())
        return alapállapot();
    Kisablakállapot á = alap;
    std::optional<textfile::Reader> olvasó = textfile::Reader::open(hely);
    // If the second number is refused, bal is already replaced and mód is not read.
    if (olvasó && szám(*olvasó, á.bal) && szám(*olvasó, á.fent))
        szám(*olvasó, á.mód);
    return á;
}

bool Kisablakállapot::ír(const QString& fájl) const
{
    const QString hely = paths::local(fájl);
    const QDir mappa = QFileInfo(hely).absoluteDir();
    if (!mappa.exists() || mappa.entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty())
        return false;
    textfile::Writer w;
    w.number(bal).number(fent).number(mód);
    return w.save(hely);
}

} // namespace szótár
