/*
 * Reads and writes the settings files of sounds and music, line by line and by position: switches
 * come first, names after them. Every name read passes biztonságos_fájlnév, and sound names must
 * also exist as files, while playlist names are not looked up on the disk. Reading keeps apart a
 * missing file, a damaged switch and an empty list, so that the caller can decide what to keep.
 */
#include "shared/audio/hangfajlok.h"

#include "platform/paths.h"
#include "platform/textfile.h"

#include <QFileInfo>

namespace közös {

// The test for ".." looks anywhere in the name, so "a..b.wav" is refused as well, while single
// dots as in "a.b.wav" pass.
bool biztonságos_fájlnév(const QString& név)
{
    if (név.isEmpty() || név.contains(QLatin1String("..")))
        return false;
    for (const QChar c : név) {
        const char16_t u = c.unicode();
        // Refuses the control characters below the space, and DEL with the block after it up to
        // 0x9f.
        if (u < 0x20 || (u >= 0x7f && u <= 0x9f))
            return false;
        if (c == '/' || c == '\\' || c == ':' || c == '"')
            return false;
    }
    return true;
}

namespace {

QString forgol(const QString& adatgyökér, const char* fájl)
{
    return paths::withSeparator(adatgyökér) + QStringLiteral("forgol/") + QString::fromUtf8(fájl);
}

bool létező_hang(const QString& adatgyökér, const QString& név)
{
    // The name is checked first, so a refused one never becomes part of a path.
    return biztonságos_fájlnév(név)
           && QFileInfo(paths::local(paths::withSeparator(adatgyökér) + QStringLiteral("hangok/")
                                     + név))
                  .isFile();
}

QStringList létező_hangok(const QString& adatgyökér, const QStringList& sorok)
{
    QStringList result;
    for (const QString& sor : sorok) {
        if (létező_hang(adatgyökér, sor))
            result.append(sor);
    }
    return result;
}

// " 1 " gives true and " 0 " false; a number such as 7 gives no value, which is not the same as
// off.
std::optional<bool> kapcsoló(const QString& sor)
{
    const auto n = textfile::parseNumber(sor);
    if (n == 0)
        return false;
    if (n == 1)
        return true;
    return std::nullopt;
}

Hangkapcsolók kapcsolók_sorokból(const QStringList& sorok)
{
    Hangkapcsolók k;
    // A file of three lines fills elements 0 to 2 and leaves 3 and 4 unset.
    for (int i = 0; i < 5 && i < sorok.size(); ++i)
        k[i] = kapcsoló(sorok.at(i));
    return k;
}

std::optional<QStringList> grathang_sorai(const QString& adatgyökér)
{
    return textfile::readLines(paths::local(forgol(adatgyökér, "grathang.ini")), textfile::kSettingsMaxBytes);
}

} // namespace

std::optional<Hangkapcsolók> hangkapcsolók_olvasása(const QString& adatgyökér)
{
    if (const auto sorok = grathang_sorai(adatgyökér))
        return kapcsolók_sorokból(*sorok);
    return std::nullopt;
}

Hanglista_olvasás hanglisták_olvasása(const QString& adatgyökér)
{
    Hanglista_olvasás r;
    if (const auto sorok = grathang_sorai(adatgyökér)) {
        r.kapcsolók = kapcsolók_sorokból(*sorok);
        // The names start after the five switches. A shorter file gives an empty list, not
        // nullopt, since the file itself was there.
        r.gratula = létező_hangok(adatgyökér, sorok->size() > 5 ? sorok->mid(5) : QStringList());
    }
    const qint64 határ = textfile::kSettingsMaxBytes;
    if (const auto sorok = textfile::readLines(paths::local(forgol(adatgyökér, "helyeshang.ini")), határ))
        r.helyes = létező_hangok(adatgyökér, *sorok);
    if (const auto sorok = textfile::readLines(paths::local(forgol(adatgyökér, "hibahang.ini")), határ))
        r.hiba = létező_hangok(adatgyökér, *sorok);
    return r;
}

QStringList hanglisták_írása(const QString& adatgyökér, const std::array<bool, 5>& kapcsolók,
                             const QStringList& gratula, const QStringList& helyes, const QStringList& hiba)
{
    textfile::Writer grat;
    // The switches must come first and in enum order, because the reader knows them only by their
    // line.
    for (bool k : kapcsolók)
        grat.number(k ? 1 : 0);
    for (const QString& név : gratula)
        grat.line(név);
    textfile::Writer h, e;
    for (const QString& név : helyes)
        h.line(név);
    for (const QString& név : hiba)
        e.line(név);
    QStringList íratlan;
    // The first pair spells out its type, and the two braced ones take theirs from it. A failed
    // save is noted and the loop goes on.
    for (const auto& [író, fájl] : {std::pair{&grat, "grathang.ini"}, {&h, "helyeshang.ini"}, {&e, "hibahang.ini"}}) {
        const QString út = forgol(adatgyökér, fájl);
        if (!író->save(paths::local(út)))
            íratlan << út;
    }
    return íratlan;
}

QString zenebeállítás_fájl() { return QStringLiteral("c:\\ozvel\\forgol\\zenebeáll.ini"); }

Zenebeállítás_olvasás zenebeállítás_olvasása(const QString& adatgyökér)
{
    Zenebeállítás_olvasás r;
    QString fájl = paths::local(zenebeállítás_fájl());
    // The fallback depends on whether the file exists, not on whether it can be read.
    if (!QFileInfo(fájl).isFile())
        fájl = paths::local(forgol(adatgyökér, "zenebeáll.ini"));
    const auto sorok = textfile::readLines(fájl, textfile::kSettingsMaxBytes);
    if (!sorok)
        return r;
    r.van_fájl = true;
    // An empty file still counts as found, with the switch unset and no playlist.
    if (sorok->isEmpty())
        return r;
    r.zene_enged = kapcsoló(sorok->first());
    for (qsizetype i = 1; i < sorok->size(); ++i) {
        if (biztonságos_fájlnév(sorok->at(i)))
            r.lejátszólista.append(sorok->at(i));
    }
    return r;
}

bool zenebeállítás_írása(bool zene_enged, const QStringList& lejátszólista)
{
    // The outer folder is made first, since the second lies inside it. A failure here shows up in
    // the result of the save.
    paths::makeFolder(QStringLiteral("c:\\ozvel"));
    paths::makeFolder(QStringLiteral("c:\\ozvel\\forgol"));
    textfile::Writer w;
    w.number(zene_enged ? 1 : 0);
    for (const QString& név : lejátszólista)
        w.line(név);
    return w.save(paths::local(zenebeállítás_fájl()));
}

} // namespace közös
