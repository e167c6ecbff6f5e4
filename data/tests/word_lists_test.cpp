// The shipped word lists are searched by bisection over byte positions, so a
// single line out of order, a stray LF or a byte outside code page 1250 makes
// words silently unfindable. These tests read the files as committed.

#include "data/tests/shipped.h"
#include "platform/textfile.h"
#include "testsupport/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using datatest::dataDir;
const QChar divider(0x00F7); // "÷"

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Every line ends in CR LF, with no bare CR or LF anywhere; returns the first
// offending byte position, or nullopt.
std::optional<qsizetype> badLineEnd(const QByteArray& bytes)
{
    if (!bytes.isEmpty() && !bytes.endsWith("\r\n"))
        return bytes.size();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))
            return i;
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return i;
    }
    return std::nullopt;
}

// The undefined bytes of the code page decode to C1 controls, which no word
// list may hold; nor may any other control character.
bool hasControl(const QString& line)
{
    for (QChar c : line)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
            return true;
    return false;
}

// The lines of a shipped list, after checking the encoding rules that every
// list shares.
QStringList shippedList(const QString& relative)
{
    const QByteArray bytes = readAll(dataDir + "/" + relative);
    EXPECT_FALSE(bytes.isEmpty()) << relative.toStdString() << " is missing or empty";
    const auto bad = badLineEnd(bytes);
    EXPECT_FALSE(bad.has_value()) << relative.toStdString() << ": line end not CR LF at byte "
                                  << bad.value_or(0);
    const QStringList lines = textfile::splitLines(textfile::decode(bytes));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (hasControl(lines[i])) {
            ADD_FAILURE() << relative.toStdString() << " line " << i + 1
                          << " holds a control character or an undefined byte";
            break;
        }
    }
    return lines;
}

QString stripTo(const QString& line)
{
    return line.startsWith(QLatin1String("to ")) ? line.mid(3) : line;
}

// The first pair of neighbours out of ascending code-point order under a sort
// key (QString's operator< compares UTF-16 code units, which is code-point
// order for the code page's characters, all of them in the BMP).
template <class Key>
std::optional<qsizetype> firstDisorder(const QStringList& lines, Key key, bool strict)
{
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString a = key(lines[i - 1]), b = key(lines[i]);
        if (strict ? !(a < b) : (b < a))
            return i;
    }
    return std::nullopt;
}

QStringList pictureNames()
{
    QStringList names;
    const QDir kepek(dataDir + "/kepek");
    for (const QString& file : kepek.entryList({"*.wms"}, QDir::Files)) {
        const auto lines = textfile::readLines(kepek.filePath(file));
        if (lines && lines->size() >= 2 && !lines->at(1).isEmpty())
            names << lines->at(1);
    }
    return names;
}

// ---------------------------------------------------------------- ms.skt

TEST(SortedWordListFile, IsOneWordALineInStrictCodePointOrder)
{
    const QStringList words = shippedList("ms.skt");
    ASSERT_GE(words.size(), 50000);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& w = words[i];
        ASSERT_FALSE(w.isEmpty()) << "empty line " << i + 1;
        ASSERT_EQ(w, w.trimmed()) << "blanks around line " << i + 1;
    }
    const auto bad = firstDisorder(words, [](const QString& s) { return s; }, true);
    EXPECT_FALSE(bad.has_value()) << "line " << bad.value_or(0) + 1 << " \""
                                  << words.value(bad.value_or(0)).toStdString()
                                  << "\" does not come after the line before it";
}

// Code-point order is not the Hungarian alphabet and not what `sort` in a
// Hungarian locale gives: every accented letter follows z, ö precedes ő and
// ü precedes ű. These words are all in the list, so their places show which
// order the file was sorted in.
TEST(SortedWordListFile, UsesCodePointOrderNotTheAlphabet)
{
    const QStringList words = shippedList("ms.skt");
    const struct {
        const char* before;
        const char* after;
    } pairs[] = {
        {"zsűri", "ábra"},   // á after z
        {"ok", "ól"},        // ó after o..z
        {"ötlet", "őz"},     // ö before ő
        {"üveg", "űr"},      // ü before ű
        {"csiga", "cukor"},  // cs is no letter of its own: s before u
        {"alma", "almafa"},  // a prefix first
    };
    for (const auto& p : pairs) {
        const qsizetype a = words.indexOf(QString::fromUtf8(p.before));
        const qsizetype b = words.indexOf(QString::fromUtf8(p.after));
        ASSERT_GE(a, 0) << p.before << " is not listed";
        ASSERT_GE(b, 0) << p.after << " is not listed";
        EXPECT_LT(a, b) << p.before << " should come before " << p.after;
    }
}

// The spelling dictionary the list comes from also holds stems that are no
// words: misspellings it forbids, stems that need an ending, and rude words
// it never suggests. The letter-tile game must not praise any of them, while
// the right spelling beside each stays in.
TEST(SortedWordListFile, RejectsWhatTheSpellingDictionaryMarksAsNoWord)
{
    const QStringList words = shippedList("ms.skt");
    const auto listed = [&words](const char* w) {
        return std::binary_search(words.begin(), words.end(), QString::fromUtf8(w));
    };
    const struct {
        const char* noWord;
        const char* word;
    } cases[] = {
        {"fehérit", "fehérít"}, // forbidden misspelling
        {"dühit", "dühít"},     // forbidden misspelling
        {"horderej", "horderő"}, // a stem that needs an ending
        {"segg", "seb"},        // never suggested
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(listed(c.noWord)) << c.noWord;
        EXPECT_TRUE(listed(c.word)) << c.word;
    }
}

TEST(SortedWordListFile, HoldsEveryPictureName)
{
    const QStringList names = pictureNames();
    if (names.isEmpty())
        GTEST_SKIP() << "no picture set in data/kepek yet";
    const QStringList words = shippedList("ms.skt");
    for (const QString& name : names)
        EXPECT_TRUE(std::binary_search(words.begin(), words.end(), name))
            << "picture name \"" << name.toStdString() << "\" is missing from ms.skt";
}

// ---------------------------------------------------------- am.txt, ma.txt

struct WordFileCase {
    const char* file;
    bool stripsTo; // am.txt is ordered with a leading "to " taken off
};

void PrintTo(const WordFileCase& c, std::ostream* os) { *os << c.file; }

class DictionaryWordFile : public ::testing::TestWithParam<WordFileCase> {};

TEST_P(DictionaryWordFile, EveryLineIsHeadwordColonAndDividedTranslations)
{
    const QStringList lines = shippedList(QString("angol/") + GetParam().file);
    ASSERT_GT(lines.size(), 10000);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const qsizetype colon = line.indexOf(':');
        ASSERT_GT(colon, 0) << "line " << i + 1 << " has no headword before a colon";
        const QString translations = line.mid(colon + 1);
        ASSERT_TRUE(translations.endsWith(divider)) << "line " << i + 1 << " does not end in ÷";
        // An empty translation would show as a blank entry in the lists.
        ASSERT_FALSE(translations.startsWith(divider)) << "line " << i + 1;
        ASSERT_FALSE(translations.contains(QString(2, divider))) << "line " << i + 1;
        ASSERT_FALSE(line.left(colon).contains(divider)) << "line " << i + 1;
    }
}

TEST_P(DictionaryWordFile, IsInTheOrderTheLookUpsBisect)
{
    const QStringList lines = shippedList(QString("angol/") + GetParam().file);
    const bool strips = GetParam().stripsTo;
    const auto bad = firstDisorder(
        lines, [strips](const QString& s) { return strips ? stripTo(s) : s; }, false);
    EXPECT_FALSE(bad.has_value()) << "line " << bad.value_or(0) + 1 << " \""
                                  << lines.value(bad.value_or(0)).toStdString()
                                  << "\" sorts before the line above it";
}

INSTANTIATE_TEST_SUITE_P(WordFiles, DictionaryWordFile,
                         ::testing::Values(WordFileCase{"am.txt", true},
                                           WordFileCase{"ma.txt", false}),
                         [](const auto& info) { return std::string(info.param.stripsTo ? "am" : "ma"); });

// The dictionary strips a leading "to " when it bisects ma.txt, the picture
// editor's look-up does not: the two orders agree only while no Hungarian
// headword begins so.
TEST(DictionaryWordFiles, NoHungarianHeadwordBeginsWithTo)
{
    for (const QString& line : shippedList("angol/ma.txt"))
        ASSERT_FALSE(line.startsWith(QLatin1String("to "))) << line.toStdString();
}

QString translationsOf(const QStringList& lines, const QString& headword)
{
    const QString prefix = headword + ':';
    for (const QString& line : lines)
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    return QString();
}

// Entries checked against the source dictionaries; they show the mendings
// the conversion makes: ő and ű where the English-Hungarian source writes ô
// and û, the sense numbers "1. " taken off, backticks turned to apostrophes,
// and the everyday translation first where the source lists it fifth.
TEST(DictionaryWordFiles, KnownEntriesAreConvertedAndMended)
{
    const QStringList am = shippedList("angol/am.txt");
    const QStringList ma = shippedList("angol/ma.txt");
    const struct {
        const QStringList* lines;
        const char* headword;
        const char* translations; // exact, or the start of the list with `prefix`
        bool prefix;
    } cases[] = {
        {&am, "apple mint", "kereklevelű menta÷", false},
        {&am, "-breasted", "-mellű÷", false},
        {&am, "cat", "macska÷", true},
        {&am, "adam's apple", "ádámcsutka÷", false},
        {&ma, "alma", "apple÷", false},
        {&ma, "kutya", "dog÷", false},
        {&ma, "autó", "car÷", true},
        {&ma, "-a", "one's÷", false},
    };
    for (const auto& c : cases) {
        const QString got = translationsOf(*c.lines, QString::fromUtf8(c.headword));
        const QString want = QString::fromUtf8(c.translations);
        if (c.prefix)
            EXPECT_TRUE(got.startsWith(want)) << c.headword << ": " << got.toStdString();
        else
            EXPECT_EQ(got, want) << c.headword;
    }
    for (const QString& line : am) {
        const QString hungarian = line.mid(line.indexOf(':') + 1);
        ASSERT_FALSE(hungarian.contains(QChar(0x00F4)) || hungarian.contains(QChar(0x00FB)))
            << "ô or û left in: " << line.toStdString();
    }
    const QRegularExpression senseNumber(QStringLiteral("^\\d{1,2}\\. "));
    for (const QStringList* lines : {&am, &ma})
        for (const QString& line : *lines)
            for (const QString& t : line.mid(line.indexOf(':') + 1).split(divider))
                ASSERT_FALSE(senseNumber.match(t).hasMatch())
                    << "sense number left in: " << line.toStdString();
}

// Children read these files: the vulgar words of FreeDict are left out, in
// headwords and translations alike, while the ordinary words spelt like them
// stay, and so do the decent senses of a word that also has a vulgar one.
TEST(DictionaryWordFiles, HoldNoVulgarWordsButKeepTheirOrdinaryNeighbours)
{
    const QStringList am = shippedList("angol/am.txt");
    const QStringList ma = shippedList("angol/ma.txt");
    const struct {
        const QStringList* lines;
        const char* file;
        std::vector<const char*> absent;
        std::vector<const char*> present;
    } cases[] = {
        {&am, "am.txt", {"fuck", "to fuck", "shit", "cunt", "arse", "asshole", "bugger"},
         {"fudge", "shield", "cunning", "arsenal", "ass", "cock", "bitch"}},
        {&ma, "ma.txt", {"basz", "fasz", "szar", "kurva", "segg", "pina", "buzi"},
         {"baszk sapka", "faszén", "szarka", "szarvas", "kurta", "pinty", "buzgó", "kúra"}},
    };
    for (const auto& c : cases) {
        for (const char* word : c.absent)
            EXPECT_TRUE(translationsOf(*c.lines, QString::fromUtf8(word)).isEmpty())
                << c.file << " lists " << word;
        for (const char* word : c.present)
            EXPECT_FALSE(translationsOf(*c.lines, QString::fromUtf8(word)).isEmpty())
                << c.file << " lost " << word;
    }
    EXPECT_TRUE(translationsOf(am, "ass").startsWith(QString::fromUtf8("szamár") + divider));
    EXPECT_TRUE(translationsOf(am, "cock").startsWith(QString("kakas") + divider));

    const QRegularExpression vulgar(QString::fromUtf8("\\b(fuck|fucking|shit|cunt|fasz|kurva|segg|basz|baszik)\\b"),
                                    QRegularExpression::CaseInsensitiveOption
                                        | QRegularExpression::UseUnicodePropertiesOption);
    for (const QStringList* lines : {&am, &ma})
        for (const QString& line : *lines)
            ASSERT_FALSE(vulgar.match(line).hasMatch())
                << line.toStdString();
}

// The entries of a word file by headword, each with its translations.
QHash<QString, QStringList> entriesOf(const QStringList& lines)
{
    QHash<QString, QStringList> entries;
    for (const QString& line : lines) {
        const qsizetype colon = line.indexOf(':');
        QStringList translations = line.mid(colon + 1).split(divider);
        translations.removeLast(); // the text after the last divider
        entries.insert(line.left(colon), translations);
    }
    return entries;
}

// The look-up selects a word typed bare ("see") ahead of its verb ("to see,
// saw, seen"), so a bare line that is a noun of the same spelling must give
// the verb first wherever the verb is the everyday word. Of the bare words
// that have a verb, FreeDict's own bare line leads with a translation of the
// verb for under one in a hundred; where the verb is the everyday sense (about
// half of them) the conversion puts the verb's translations first.
TEST(DictionaryWordFiles, ABareWordOfAnEverydayVerbLeadsWithTheVerb)
{
    const QStringList am = shippedList("angol/am.txt");
    const QHash<QString, QStringList> entries = entriesOf(am);
    QHash<QString, QString> verbOf; // bare word -> the first verb line in file order
    for (const QString& line : am) {
        const QString head = line.left(line.indexOf(':'));
        const QString bare = stripTo(head).section(',', 0, 0).trimmed();
        if (bare != head && entries.contains(bare) && !verbOf.contains(bare))
            verbOf.insert(bare, head);
    }
    qsizetype verbFirst = 0;
    for (auto it = verbOf.cbegin(); it != verbOf.cend(); ++it)
        if (entries.value(it.value()).contains(entries.value(it.key()).value(0)))
            ++verbFirst;
    ASSERT_GT(verbOf.size(), 1000);
    EXPECT_GT(verbFirst * 100, verbOf.size() * 30)
        << verbFirst << " of " << verbOf.size() << " bare words lead with their verb";
}

// The picture editors propose a picture's English name from the first
// translation of its Hungarian name; the starter set ships with the
// dictionary, so its own names lead their entries both ways.
TEST(DictionaryWordFiles, ThePictureSetsNamesLeadTheirEntries)
{
    QList<std::pair<QString, QString>> pairs; // Hungarian, English
    const QDir kepek(dataDir + "/kepek");
    for (const QString& file : kepek.entryList({"*.wms"}, QDir::Files)) {
        const auto lines = textfile::readLines(kepek.filePath(file));
        if (lines && lines->size() >= 4 && !lines->at(1).isEmpty() && !lines->at(3).isEmpty())
            pairs.append({lines->at(1).trimmed(), lines->at(3).trimmed()});
    }
    if (pairs.isEmpty())
        GTEST_SKIP() << "no picture set in data/kepek yet";
    const QHash<QString, QStringList> am = entriesOf(shippedList("angol/am.txt"));
    const QHash<QString, QStringList> ma = entriesOf(shippedList("angol/ma.txt"));
    const auto name = [](const QString& translation) { return translation.section(',', 0, 0).trimmed(); };
    qsizetype held[2] = {0, 0}, first[2] = {0, 0};
    for (const auto& [hu, en] : pairs) {
        const auto inMa = ma.constFind(hu), inAm = am.constFind(en);
        const QStringList* lists[2] = {inMa != ma.cend() ? &*inMa : nullptr,
                                       inAm != am.cend() ? &*inAm : nullptr};
        const QString wanted[2] = {en, hu};
        for (int d = 0; d < 2; ++d) {
            if (!lists[d] || std::none_of(lists[d]->cbegin(), lists[d]->cend(),
                                          [&](const QString& t) { return name(t) == wanted[d]; }))
                continue;
            ++held[d];
            first[d] += name(lists[d]->first()) == wanted[d];
        }
    }
    for (int d = 0; d < 2; ++d) {
        ASSERT_GT(held[d], pairs.size() / 2) << (d ? "am.txt" : "ma.txt");
        EXPECT_GE(first[d] * 100, held[d] * 92)
            << (d ? "am.txt: " : "ma.txt: ") << first[d] << " of " << held[d] << " give the set's name first";
    }
}

// Slurs, in either language, are left out as the conversion's blocklist
// says, and a word that is a slur in only one of its senses (a "~" line
// there) never comes before an entry's other translations.
TEST(DictionaryWordFiles, NoSlurIsAnOrdinaryWordsTranslation)
{
    const auto blocklist = textfile::readLines(dataDir + "/../scripts/wordlists/blocklist.txt");
    ASSERT_TRUE(blocklist.has_value());
    QStringList out, last;
    for (const QString& line : *blocklist) {
        const QString p = line.trimmed();
        if (!p.isEmpty() && !p.startsWith('#'))
            (p.startsWith('~') ? last : out) << "(?:" + p.mid(p.startsWith('~') ? 1 : 0) + ")";
    }
    const auto whole = [](const QStringList& ps) {
        return QRegularExpression("^(?:" + ps.join('|') + ")$", QRegularExpression::UseUnicodePropertiesOption);
    };
    const QRegularExpression blocked = whole(out), notFirst = whole(last);
    const QRegularExpression word(QStringLiteral("[^\\W\\d_]+"), QRegularExpression::UseUnicodePropertiesOption);
    ASSERT_TRUE(blocked.isValid() && notFirst.isValid() && !last.isEmpty());
    const auto holds = [&](const QString& text, const QRegularExpression& which) {
        for (auto it = word.globalMatch(text.toLower()); it.hasNext();)
            if (which.match(it.next().captured()).hasMatch())
                return true;
        return false;
    };
    for (const char* file : {"angol/am.txt", "angol/ma.txt"}) {
        qsizetype withSlur = 0, slurFirst = 0;
        for (const QString& line : shippedList(QLatin1String(file))) {
            withSlur += holds(line, blocked);
            const QStringList ts = line.mid(line.indexOf(':') + 1).split(divider);
            if (holds(ts.first(), notFirst)
                && std::any_of(ts.cbegin() + 1, ts.cend() - 1, [&](const QString& t) { return !holds(t, notFirst); }))
                ++slurFirst;
        }
        EXPECT_EQ(withSlur, 0) << file << ": lines holding a blocked word";
        EXPECT_EQ(slurFirst, 0) << file << ": lines leading with a slur before an ordinary word";
    }
}

} // namespace
