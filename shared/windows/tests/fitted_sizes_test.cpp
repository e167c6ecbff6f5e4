/*
 * Checks that fitted font sizes outlive a run: a size is kept under its whole question and the
 * fingerprint of the font it was measured with, written to a file, and found again only when both
 * match. The first tests use FittedSizes alone, with made-up fingerprints and files in a temporary
 * folder. The KeptFittedSizesTest ones call fitPoints while a KeptFittedSizes object is alive,
 * then let it go and wait for the writing before they look at the program's file. Each of those
 * uses program names of its own, so no test meets another's sizes.
 */
#include "shared/windows/fitted_sizes.h"

#include "platform/form.h"
#include "shared/windows/tests/fake_measurer.h"
#include "testsupport/qt_printers.h"

#include <QFile>
#include <QFont>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using windows::FitQuestion;
using windows::FitRule;
using windows::FittedSizes;
using windows::KeptFittedSizes;

namespace {

// The question the tests start from: weight 400, upright, a box 1620 wide and 337.5 high, searched
// from 6 points with no step back. Tests alter a copy of it to ask something else.
FitQuestion caption()
{
    return {QStringLiteral("Times New Roman"), 400, false, QStringLiteral("Betűvadász"), 1620, 337.5, FitRule{6, false}};
}

const QByteArray kFont = "betű-1";

TEST(FittedSizesTest, ASizeIsFoundOnlyForItsOwnQuestionAndFont)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("gyorstár/zendro.betumeretek"));
    FittedSizes kept;
    kept.keep(caption(), "betű-1", 17);
    EXPECT_TRUE(kept.changed());
    ASSERT_TRUE(kept.write(file));  // its folder made too

    FittedSizes read = FittedSizes::read(file);
    // Reading does not count as a change; otherwise a start that fitted nothing new would write
    // its file again.
    EXPECT_FALSE(read.changed());
    EXPECT_EQ(read.find(caption(), kFont), 17);

    struct Change {
        const char* what;
        void (*change)(FitQuestion&);
    };
    const Change changes[] = {
        {"another text", [](FitQuestion& q) { q.text = QStringLiteral("Betűvadá"); }},
        {"a wider box", [](FitQuestion& q) { q.maxWidth += 15; }},
        {"a lower box", [](FitQuestion& q) { q.maxHeight -= 0.5; }},
        {"another family", [](FitQuestion& q) { q.family = QStringLiteral("MS Sans Serif"); }},
        {"bold", [](FitQuestion& q) { q.weight = 700; }},
        {"italic", [](FitQuestion& q) { q.italic = true; }},
        {"another first size", [](FitQuestion& q) { q.rule.startPoints = 8; }},
        {"stepping back", [](FitQuestion& q) { q.rule.stepBack = true; }},
    };
    for (const Change& c : changes) {
        // A new copy each time, so exactly one field differs from the question kept. The lower
        // box, 337 for 337.5, also shows that halves are not rounded away.
        FitQuestion q = caption();
        c.change(q);
        EXPECT_FALSE(read.find(q, kFont)) << c.what;
    }
    // The font's file replaced, or no file to tell it by.
    EXPECT_FALSE(read.find(caption(), QByteArray("betű-2")));
    EXPECT_FALSE(read.find(caption(), QByteArray()));
}

TEST(FittedSizesTest, ARefitReplacesTheSizeAndOnlyNewSizesChangeTheSet)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("meretek"));
    FittedSizes first;
    first.keep(caption(), "betű-1", 17);
    ASSERT_TRUE(first.write(file));

    FittedSizes again = FittedSizes::read(file);
    again.keep(caption(), "betű-1", 17);  // the same answer again
    EXPECT_FALSE(again.changed());
    // A question has one entry, with its fingerprint beside it: 18 under the new font takes the
    // place of 17, so the count stays 1 and the old font finds nothing.
    again.keep(caption(), "betű-2", 18);  // fitted anew in a new font
    EXPECT_TRUE(again.changed());
    EXPECT_EQ(again.size(), 1);
    EXPECT_FALSE(again.find(caption(), kFont));
    EXPECT_EQ(again.find(caption(), QByteArray("betű-2")), 18);

    // An unknown font is not kept.
    FittedSizes unknown;
    unknown.keep(caption(), QByteArray(), 17);
    EXPECT_FALSE(unknown.changed());
    EXPECT_EQ(unknown.size(), 0);
}

TEST(FittedSizesTest, TheSizesAskedForAreKeptFirstWhenThereAreTooMany)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("meretek"));
    FittedSizes old;
    // Fills the set to its limit with questions that differ in width alone, from 1000 upward.
    for (int i = 0; i < FittedSizes::kMostKept; ++i) {
        FitQuestion q = caption();
        q.maxWidth = 1000 + i;
        old.keep(q, "betű-1", 10);
    }
    ASSERT_TRUE(old.write(file));

    FittedSizes read = FittedSizes::read(file);
    ASSERT_EQ(read.size(), FittedSizes::kMostKept);
    FitQuestion asked = caption();
    asked.maxWidth = 1000;
    // Looking a size up marks it as asked for. With the fresh one added below, the set is one over
    // its limit, and the size that write drops must be neither of these two.
    ASSERT_EQ(read.find(asked, kFont), 10);
    FitQuestion fresh = caption();
    // Has to lie beyond the widths filled in above, or keep would replace an entry instead of
    // adding one.
    fresh.maxWidth = 99999;
    read.keep(fresh, "betű-1", 30);
    ASSERT_TRUE(read.write(file));

    FittedSizes after = FittedSizes::read(file);
    EXPECT_EQ(after.size(), FittedSizes::kMostKept);
    EXPECT_EQ(after.find(asked, kFont), 10);
    EXPECT_EQ(after.find(fresh, kFont), 30);
}

// A file cut short, of another form or holding nonsense gives no sizes: all
// are fitted afresh, and nothing breaks.
TEST(FittedSizesTest, AFileThatIsNotAWholeSetOfSizesIsNotRead)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("jo"));
    FittedSizes kept;
    kept.keep(caption(), "betű-1", 17);
    FitQuestion second = caption();
    second.text = QStringLiteral("Kakukktojás");
    kept.keep(second, "betű-1", 14);
    ASSERT_TRUE(kept.write(good));
    QFile f(good);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    // The good file must be readable first, as the cases below expect no sizes and would pass on
    // any unreadable file.
    ASSERT_EQ(FittedSizes::read(good).size(), 2);

    // Turns the 1 that ends the mark OZVMERET1 into a 2.
    QByteArray otherMark = whole;
    otherMark[8] = '2';
    QByteArray impossible = whole;
    // The last size, a 32-bit number at the end: far beyond any font.
    impossible[impossible.size() - 2] = '\x7f';
    // One bad place loses the whole set: with 3 bytes cut off the first entry is still complete,
    // yet it must not be given out. The last case states its length, 14, because the zero byte
    // after the mark would otherwise end the text at 9.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"cut short", whole.left(whole.size() - 3)},
        {"cut after the count", whole.left(14)},
        {"something after it", whole + "x"},
        {"another form", otherMark},
        {"an impossible size", impossible},
        {"noise", QByteArray(4096, '\xff')},
        {"a count beyond any set", QByteArray("OZVMERET1\0\xff\xff\xff\xff", 14)},
    };
    for (const auto& c : cases) {
        const QString file = dir.filePath(QStringLiteral("rossz"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.bytes);
        // Closed before reading, as bytes still in the buffer would be missing from the file.
        out.close();
        FittedSizes read = FittedSizes::read(file);
        EXPECT_EQ(read.size(), 0) << c.what;
        EXPECT_FALSE(read.find(caption(), kFont)) << c.what;
    }
    EXPECT_EQ(FittedSizes::read(dir.filePath(QStringLiteral("nincs"))).size(), 0);
    EXPECT_EQ(FittedSizes::read(QString()).size(), 0);
}

// On the real fonts, while sizes are kept, the fitter answers from them,
// and what it fits anew is written for the next start.
class KeptFittedSizesTest : public ::testing::Test {
protected:
    void SetUp() override { form::installFontSubstitutes(); }

    static QString file(const char* program) { return KeptFittedSizes::fileOf(QString::fromLatin1(program)); }

    // A failed ASSERT leaves only this helper; the test that called it goes on.
    static void writeKept(const char* program, const FitQuestion& q, const QByteArray& fonts, int points)
    {
        FittedSizes sizes;
        sizes.keep(q, fonts, points);
        ASSERT_TRUE(sizes.write(file(program)));
    }

    // Goes through the measurer in force, so a UseMeasurer in the test takes effect here. The
    // question's weight and slant are not put on the font: a kept size matches only if they are
    // QFont's defaults, 400 and upright.
    static int fit(const FitQuestion& q)
    {
        QFont f(q.family);
        return windows::fitPoints(windows::measurer(), f, q.text, q.maxWidth, q.maxHeight, q.rule);
    }

    static QByteArray realFonts(const FitQuestion& q) { return windows::fontFingerprint(QFont(q.family)); }
};

TEST_F(KeptFittedSizesTest, AKeptSizeIsTheAnswerWhileItsFontIsTheSame)
{
    const FitQuestion q = caption();
    // Searched before any sizes are kept, so this is the fitter's own answer to compare with.
    const int fitted = fit(q);
    ASSERT_FALSE(realFonts(q).isEmpty()) << "no font file found for Times New Roman";

    // A size no search would give, to tell where the answer came from.
    writeKept("megorzott", q, realFonts(q), 40);
    {
        const KeptFittedSizes kept(QStringLiteral("megorzott"));
        EXPECT_EQ(fit(q), 40);
        // Not for another box, nor for a fake font, nor in another family.
        FitQuestion wider = q;
        wider.maxWidth += 1;
        EXPECT_EQ(fit(wider), windows::fitPoints(windows::qtMeasurer(), QFont(q.family), q.text, wider.maxWidth,
                                                 wider.maxHeight, q.rule));
        // In the fake font the 10 characters take 100 twips across and 23 down per point. The
        // height gives out first: 14 points need 322 of the 337.5, 15 need 345. The search thus
        // ends far from the planted 40. The fake is declared before its user, so it outlives it.
        windows::testing::FakeMeasurer fake;
        windows::testing::UseMeasurer use(fake);
        EXPECT_EQ(fit(q), windows::fitPointsStepwise(fake, QFont(), q.text, q.maxWidth, q.maxHeight, q.rule));
    }
    // Without sizes kept, the search as always.
    EXPECT_EQ(fit(q), fitted);

    // Measured with another font file: fitted afresh, and kept so.
    writeKept("masik_betu", q, "egy régebbi betűkészlet", 40);
    {
        const KeptFittedSizes kept(QStringLiteral("masik_betu"));
        EXPECT_EQ(fit(q), fitted);
    }
    // The file is written in the background; read at once, it could still hold the old size.
    KeptFittedSizes::waitForWriting();
    FittedSizes written = FittedSizes::read(file("masik_betu"));
    EXPECT_EQ(written.find(q, realFonts(q)), fitted);
}

TEST_F(KeptFittedSizesTest, TheFirstStartWritesWhatItFittedAndABrokenFileIsReplaced)
{
    FitQuestion link = caption();
    link.text = QStringLiteral("Kvarda programcsalád - www.example.hu");
    link.rule = FitRule{8, false};
    const int fitted = fit(link);

    // No file at all, then one that starts with the right mark but goes on with nonsense. The
    // missing file comes first: writing it makes the folder, which QFile::open would not do.
    for (const QByteArray& before : {QByteArray(), QByteArray("OZVMERET1 és utána semmi értelmes")}) {
        QFile::remove(file("elso"));
        if (!before.isEmpty()) {
            QFile f(file("elso"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(before);
        }
        {
            const KeptFittedSizes kept(QStringLiteral("elso"));
            EXPECT_EQ(fit(link), fitted);
            // The answer is not needed; this is the second of the two sizes expected in the file.
            fit(caption());
        }
        KeptFittedSizes::waitForWriting();
        FittedSizes written = FittedSizes::read(file("elso"));
        EXPECT_EQ(written.size(), 2);
        EXPECT_EQ(written.find(link, realFonts(link)), fitted);
    }

    // A start that fitted nothing new leaves the file as it is: the same
    // file, not one written anew in its place.
    const auto inode = [&] {
        // A file put in place of the old one has another inode number. 0 stands for a failed stat,
        // which the assertion below rules out.
        struct stat st {};
        return ::stat(QFile::encodeName(file("elso")).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const ino_t before = inode();
    ASSERT_NE(before, ino_t(0));
    {
        // Both questions were kept by the last pass of the loop, so nothing is fitted anew and the
        // set stays unchanged.
        const KeptFittedSizes again(QStringLiteral("elso"));
        EXPECT_EQ(fit(link), fitted);
        fit(caption());
    }
    KeptFittedSizes::waitForWriting();
    EXPECT_EQ(inode(), before);
}

// A font is told by the files its family is drawn from: those of the family
// and of its stand-ins. Without any, its sizes are fitted afresh each time.
TEST_F(KeptFittedSizesTest, AFontIsToldByTheFilesOfItsFamilyAndItsStandIns)
{
    // Substitutions hold for the whole process, hence family names that no other test uses.
    // Neither family has files of its own, so the fingerprints can come only from the substitutes.
    QFont::insertSubstitution(QStringLiteral("Ozvel próba talpas"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Ozvel próba talpatlan"), QStringLiteral("Liberation Sans"));
    const QByteArray serif = windows::fontFingerprint(QFont(QStringLiteral("Ozvel próba talpas")));
    const QByteArray sans = windows::fontFingerprint(QFont(QStringLiteral("Ozvel próba talpatlan")));
    EXPECT_FALSE(serif.isEmpty());
    EXPECT_FALSE(sans.isEmpty());
    EXPECT_NE(serif, sans);
    EXPECT_EQ(windows::fontFingerprint(QFont(QStringLiteral("Ozvel próba talpas"))), serif);

    FitQuestion unknown = caption();
    // With no font files and no substitute the fingerprint is empty. Qt still draws the text in
    // some fallback font, so a size is found, at least the 6 points the search starts from, but it
    // is not kept.
    unknown.family = QStringLiteral("Ozvel próba nincs ilyen");
    EXPECT_TRUE(windows::fontFingerprint(QFont(unknown.family)).isEmpty());
    // A file left by an earlier run would fail the check at the end.
    QFile::remove(file("ismeretlen"));
    {
        const KeptFittedSizes kept(QStringLiteral("ismeretlen"));
        EXPECT_GE(fit(unknown), unknown.rule.startPoints);
    }
    // Waited for here too, or a file written late would escape the check.
    KeptFittedSizes::waitForWriting();
    EXPECT_FALSE(QFile::exists(file("ismeretlen")));
}

} // namespace
