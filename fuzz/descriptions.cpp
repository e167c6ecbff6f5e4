/*
 * Lays one input out as a small picture set on drive C and runs the description and category
 * readers over it, then writes what they read and reads it back. The entry function counts the
 * descriptions that readable() accepts, and that count is what the first collection and the editor
 * must list, while the standalone editor must list the pictures. The loaders fill shared tables,
 * so each check calls its loader before it looks at them. Both editors write their copies to the
 * same file in the folder ki, which must exist by then.
 */
#include "fuzz/families.h"
#include "platform/textfile.h"
#include "shared/pictureset/kategorialista.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/pictureset/leirasfajl.h"
#include "shared/pictureset/szerkeszto_kepkeszlet.h"
#include "tools/talvend/leiras.h"

#include <QDir>
#include <QSet>
#include <limits>

namespace fuzz {

namespace {

// The bytes that the line reader refuses: too large or binary.
bool readable(const QByteArray& bytes)
{
    // A file of exactly the limit passes, as does an empty one; a single zero byte anywhere
    // refuses it. The record counts expected further down rest on this rule, so it must stay in
    // step with the reader's.
    return bytes.size() <= képkészlet::leírás_max_bájt && !bytes.contains('\0');
}

// The result from memory is the yardstick: the file, named in either style, must give an equal
// one, and two refusals are equal too. The file must already hold these bytes.
void lineReader(const QByteArray& bytes, const QString& localPath, const QString& windowsPath)
{
    // Refusal may not depend on the limit, so it is checked again for a single line, the
    // standalone editor's eight, the full description and no practical limit.
    for (const int most : {1, 8, képkészlet::leírás_sorszám, std::numeric_limits<int>::max()}) {
        const auto fromMemory = képkészlet::leírás_sorai_bájtokból(bytes, most);
        check(fromMemory.has_value() == readable(bytes), "only large or binary files are refused");
        check(képkészlet::leírás_sorai(localPath, most) == fromMemory, "a file reads as its bytes");
        check(képkészlet::leírás_sorai(windowsPath, most) == fromMemory, "a Windows-style path reads alike");
        if (!fromMemory)
            continue;
        check(fromMemory->size() <= most, "no more lines than asked for");
        for (const QString& line : *fromMemory) {
            check(line.size() <= képkészlet::leírás_max_sorhossz, "long lines are cut");
            check(!line.contains(QLatin1Char('\n')), "no line holds a line feed");
        }
    }
}

// The first collection's table of the set: one record for each readable
// description, its fields as the games expect them.
void firstCollection(const QString& root, int readableCount)
{
    using namespace Module_hasznos;
    const std::vector<képadat> table = képadatbázis_olvasás(root);
    check(int(table.size()) == readableCount, "every readable description is a record");
    for (const képadat& record : table) {
        check(record[mező_kép].endsWith(QLatin1String("wmf")), "the picture is the description's metafile");
        check(record[mező_kategória] == record[mező_kategória].trimmed(), "the category is trimmed");
        for (const auto field : {mező_kapcsolódó, mező_nem_kapcsolódó}) {
            check(!record[field].endsWith(QLatin1Char(',')) && !record[field].endsWith(QLatin1Char(' ')),
                  "related words end in no comma or blank");
        }
    }
    // The table above is a local value; the list, the draw and the count below need these two
    // loads first.
    képadatbázis_betöltés(root);
    kategóriák_betöltés(root);
    check(!kategóriák.isEmpty(), "the category list is never empty");
    const QString drawn = véletlen_kategória();
    check(drawn.isEmpty() || (kategóriák.contains(drawn) && drawn != egyéb), "a drawn category is listed");
    check(kategória_képszám(drawn) <= utolsó_képindex + 1, "no category has more pictures than the set");
}

// The editor's table, and its own round trip: a description it has read and
// written reads back as it wrote it.
void editor(const QString& windowsFolder, const QString& writeTo, int readableCount)
{
    using namespace képkészlet;
    képkészlet_betöltés({}, {}, windowsFolder);
    check(int(szerkesztő_képtábla.size()) == readableCount, "the editor lists every readable description");
    // The cast to int comes before the subtraction, so an empty table asks for -1 instead of a
    // wrapped unsigned number.
    check(szerkesztő_utolsó_index == int(szerkesztő_képtábla.size()) - 1, "the last index fits the table");
    // Each record is a copy, so pointing it at the scratch file changes neither the table nor the
    // descriptions in the picture folder.
    for (szerkesztő_képadat once : szerkesztő_képtábla) {
        once.leírásútvonal = writeTo;
        if (!check(képleírás_írás(once), "the editor writes a description"))
            continue;
        const auto twice = képleírás_olvasás(writeTo);
        if (!check(twice.has_value(), "the editor reads what it wrote"))
            continue;
        // Control characters become blanks on writing; every other word
        // list reads back as it was read, its final commas too.
        for (const auto field : {&szerkesztő_képadat::kapcsolódó_szavak, &szerkesztő_képadat::nem_kapcsolódó_szavak}) {
            // A list that egy_sorba would change cannot read back equal to the original, so it is
            // left out of the comparison.
            if (egy_sorba(once.*field) == once.*field)
                check((*twice).*field == once.*field, "a word list reads back as it was read");
        }
        szerkesztő_képadat again = *twice;
        again.leírásútvonal = writeTo;
        if (!check(képleírás_írás(again), "the editor writes it again"))
            continue;
        const auto thrice = képleírás_olvasás(writeTo);
        // The third reading may fail, but as twice holds a value here, an empty result also counts
        // as a difference.
        check(thrice == twice, "a description written twice reads the same");
        check(!twice->kategória.trimmed().isEmpty(), "a written description has a category");
    }
}

// The standalone editor's eight-line reader: it lists every picture, and a
// description it rewrites keeps every line after the eighth and its count.
void standaloneEditor(const QString& windowsFolder, const QString& writeTo, int pictureCount)
{
    using namespace talvend;
    képkészlet_betöltés({}, {}, windowsFolder);
    check(int(képtábla.size()) == pictureCount, "the standalone editor lists every picture");
    check(utolsó_index == int(képtábla.size()) - 1, "its last index fits the table");
    for (képrekord once : képtábla) {
        // Pictures whose description is refused are in the table too, so a failed reading is
        // passed over here, not reported.
        const auto read = leírás_olvasás(once.leírásútvonal);
        if (!read)
            continue;
        once.leírásútvonal = writeTo;
        if (!check(leírás_írás(once), "the standalone editor writes a description"))
            continue;
        const auto lines = képkészlet::leírás_sorai(writeTo, std::numeric_limits<int>::max());
        if (!check(lines.has_value(), "what it wrote reads as lines"))
            continue;
        // With three kept lines the file must have 8 + 3 = 11; with none it must have exactly
        // eight.
        check(lines->size() == 8 + once.további.size(), "eight lines and the kept ones");
        check(lines->mid(8) == once.további, "the lines after the eighth are kept unchanged");
        auto twice = leírás_olvasás(writeTo);
        if (!check(twice.has_value(), "it reads what it wrote"))
            continue;
        // Both records get the same path before they are compared, so this field cannot make them
        // differ.
        twice->leírásútvonal = writeTo;
        if (!check(leírás_írás(*twice), "it writes it again"))
            continue;
        auto thrice = leírás_olvasás(writeTo);
        if (check(thrice.has_value(), "it reads it again")) {
            thrice->leírásútvonal = writeTo;
            check(*thrice == *twice, "a description written twice reads the same");
        }
    }
}

void categories(const QString& path, const QString& writeFolder, const QString& typed)
{
    using namespace képkészlet;
    QStringList list = kategórialista_olvasás(path);
    QSet<QString> seen;
    for (const QString& entry : list) {
        check(!entry.isEmpty() && entry == entry.trimmed(), "categories are trimmed and not blank");
        check(!seen.contains(entry), "a category is listed once");
        seen.insert(entry);
    }
    const QString written = útvonal_hozzá(writeFolder, kategórialista_név);
    if (check(kategórialista_írás(list, writeFolder), "the category list can be written"))
        check(kategórialista_olvasás(written) == list, "the written category list reads back");
    // The call may succeed without making the list longer, so the saved file is compared only when
    // an entry was really added.
    const qsizetype before = list.size();
    check(kategória_felvétel(list, typed, writeFolder), "a category can be added");
    if (list.size() > before)
        check(kategórialista_olvasás(written) == list, "an added category is saved with the list");
}

} // namespace

// Input: up to four description files, then the category file as the last
// part (a single part is both). Each goes through the line reader, the
// first collection's and the editor's readers of the eleven lines, and the
// category list.
void descriptions(const QByteArray& input)
{
    const Parts parts(input);
    const QString root = freshFolder(QStringLiteral("leírás"));
    const QString pictures = root + QStringLiteral("/kepek");
    // The same folder as pictures, in the form the games' readers take; the two must change
    // together with the name given to freshFolder.
    const QString windowsFolder = QStringLiteral("c:\\fuzz\\leírás\\kepek\\");
    const qsizetype count = std::min<qsizetype>(parts.size(), 4);
    int readableCount = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const QString base = QString::number(i + 1);
        if (!writeRaw(pictures + '/' + base + QStringLiteral(".wms"), parts[i])
            || !writeRaw(pictures + '/' + base + QStringLiteral(".wmf"), {}))
            return;
        readableCount += readable(parts[i]) ? 1 : 0;
        // The upper-case path names the file just written in lower case, so the look-up must
        // ignore case, in the accented letter of the folder too.
        lineReader(parts[i], pictures + '/' + base + QStringLiteral(".wms"),
                   windowsFolder.toUpper() + base + QStringLiteral(".WMS"));
    }
    // The editor writes into a folder that exists, as its own set's does.
    QDir().mkpath(root + QStringLiteral("/ki"));
    // Parts holds at least one part, so the index is valid. With six parts, the first four are
    // descriptions, the sixth is the category file and the fifth is not used; with two, the second
    // serves as both.
    const QByteArray categoryFile = parts[parts.size() - 1];
    if (!writeRaw(pictures + QStringLiteral("/categ.kat"), categoryFile))
        return;

    firstCollection(root, readableCount);
    editor(windowsFolder, QStringLiteral("c:\\fuzz\\leírás\\ki\\1.wms"), readableCount);
    // The first line of the first part stands for a typed category; value(0) gives an empty string
    // when there is no line, so that case is tried too.
    const QString typed = textfile::splitLines(textfile::decode(parts[0])).value(0);
    standaloneEditor(windowsFolder, QStringLiteral("c:\\fuzz\\leírás\\ki\\1.wms"), int(count));
    categories(windowsFolder + QStringLiteral("categ.kat"), QStringLiteral("c:\\fuzz\\leírás\\ki\\"), typed);
}

} // namespace fuzz
