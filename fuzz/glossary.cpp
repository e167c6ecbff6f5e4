/*
 * Feeds fuzzed bytes to three readers, for glossaries, the recent-files list and the mini window's
 * state, and checks what they give back. The input is split into parts, and each helper writes its
 * part to a real file in the run's folder before the reader opens it. Glossaries and window states
 * are also written out and read again, which must change nothing. The helpers share only that
 * folder, under different file names.
 */
#include "dictionary/allapotfajlok.h"
#include "dictionary/szoszedet.h"
#include "fuzz/families.h"
#include "platform/paths.h"
#include "platform/textfile.h"

#include <QFileInfo>

namespace fuzz {

namespace {

using szótár::Szószedet;
namespace szószedetfájl = szótár::szószedetfájl;

void glossary(const QString& folder, const QByteArray& file)
{
    writeRaw(folder + QStringLiteral("/szavak.szs"), file);
    // The file was written as szavak.szs and is asked for as SZAVAK.szs under drive C, so the
    // reader has to map the Windows path and find the name whatever its letter case.
    const szószedetfájl::Olvasás read = szószedetfájl::beolvas(QStringLiteral("c:\\fuzz\\szoszedet\\SZAVAK.szs"));
    if (file.size() > szószedetfájl::kLegnagyobbMéret) {
        check(!read.hiba.isEmpty(), "a file too large is refused");
        return;
    }
    // These two are worked out from the raw bytes, apart from the reader's own result, to say what
    // it should have found: the lines "a:b", "" and "  " make filled 1.
    qsizetype filled = 0;
    bool fits = true;
    for (const QString& line : textfile::splitLines(textfile::decode(file))) {
        filled += line.trimmed().isEmpty() ? 0 : 1;
        const Szószedet::Pár p = szószedetfájl::sorból(line);
        fits = fits && (line.trimmed().isEmpty() || (p.angol.size() <= Szószedet::kLeghosszabbOldal
                                                     && p.magyar.size() <= Szószedet::kLeghosszabbOldal));
    }
    // A side longer than the edit boxes can lay out at once refuses the file.
    if (!check(read.hiba.isEmpty() == fits, "only a file with too long a side is refused") || !fits)
        return;
    check(qsizetype(read.párok.size()) == filled, "every line that holds something is a pair");
    for (const Szószedet::Pár& p : read.párok)
        check(!p.angol.contains(QLatin1Char(':')), "the English side ends at the first colon");

    // What is read is written back whole and reads back the same.
    Szószedet glossary;
    glossary.hozzáfűz(read.párok);
    if (!check(szószedetfájl::ment(folder + QStringLiteral("/vissza.szs"), glossary), "a glossary read can be saved"))
        return;
    const szószedetfájl::Olvasás again = szószedetfájl::beolvas(folder + QStringLiteral("/vissza.szs"));
    check(again.hiba.isEmpty() && again.párok == read.párok, "a saved glossary reads back the same");

    // Merging keeps the pairs' number and never loses a meaning.
    Szószedet merged;
    for (const Szószedet::Pár& p : read.párok) {
        const int i = merged.hozzáad(p.angol, p.magyar);
        check(i >= 0 && i < merged.darab() && merged.pár(i).angol == p.angol, "an added pair is found");
    }
    check(merged.darab() <= glossary.darab(), "merging never adds pairs");
}

void recentList(const QString& folder, const QByteArray& file)
{
    const QString path = folder + QStringLiteral("/ozvelfnh.ini");
    writeRaw(path, file);
    const QStringList recent = szótár::legutóbbiak::olvas(path);
    check(recent.size() <= szótár::legutóbbiak::kMenüpontok, "at most four recent files");
    for (const QString& p : recent)
        check(!p.isEmpty() && QFileInfo(paths::local(p)).isFile(), "only existing files are offered");
}

void miniWindowState(const QString& folder, const QByteArray& file)
{
    const QString path = folder + QStringLiteral("/kisablak.ini");
    writeRaw(path, file);
    // Both reads get the same starting state, so a difference between them can only come from the
    // file.
    const szótár::Kisablakállapot before{11, 22, 1};
    const szótár::Kisablakállapot read = szótár::Kisablakállapot::olvas(before, path);
    if (!check(read.ír(path), "the state is written beside the file it was read from"))
        return;
    check(szótár::Kisablakállapot::olvas(before, path) == read, "the state reads back as written");
}

} // namespace

// Input: a glossary file, the recent-glossaries file and the mini window's
// state file.
void glossary(const QByteArray& input)
{
    const Parts parts(input);
    // The name has to match the folder in the c:\fuzz path that the glossary is read through.
    const QString folder = freshFolder(QStringLiteral("szoszedet"));
    glossary(folder, parts[0]);
    recentList(folder, parts[1]);
    miniWindowState(folder, parts[2]);
}

} // namespace fuzz
