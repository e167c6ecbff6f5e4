/*
 * Tests the rules behind the direction game without a window: loading picture sets from a folder,
 * turning setting lines into an option, drawing a task and dealing the four words onto buttons.
 * Directions are the numbers 0 to 3, matching the file endings bal, fel, jobb and le, and the
 * helpers write them as strings of digits. The first test reads its sets from files in a scratch
 * folder, the later ones build them in memory. Each test that depends on drawn numbers seeds the
 * generator first, so a failure can be repeated.
 */
#include "forgolin/merremutat/iranykepek.h"

#include "platform/rnd.h"
#include "platform/textfile.h"
#include "testsupport/qt_printers.h"
#include "testsupport/temp_drive.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using forgolin::Irányképkészlet;
using forgolin::kIrányszám;

class Iranykepek : public testsupport::TempDriveTest {
protected:
    void SetUp() override
    {
        TempDriveTest::SetUp();
        rnd::seed(80);
        gyökér = scratch() + QStringLiteral("/gyoker/");
        QDir().mkpath(gyökér + QStringLiteral("irkep"));
    }
    // A failed ASSERT leaves only this helper; the calling test still goes on.
    void fájl(const QString& név, const QByteArray& tartalom = "wmf") const
    {
        QFile f(gyökér + QStringLiteral("irkep/") + név);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tartalom);
    }
    // The second line is there to be ignored: a loader that took the whole file as the question
    // would fail the comparison. Each ending adds one picture file, which holds only the text
    // "wmf".
    void készlet(const QString& alap, const QString& kérdés, const QStringList& utótagok) const
    {
        fájl(alap + QStringLiteral(".swm"), textfile::encode(kérdés + QStringLiteral("\r\nmásodik sor\r\n")));
        for (const QString& u : utótagok)
            fájl(alap + QLatin1Char('_') + u + QStringLiteral(".wmf"));
    }
    // Each set as "question:directions", e.g. "Merre néz a hal:0123".
    QStringList leírás() const
    {
        QStringList l;
        for (const Irányképkészlet& k : forgolin::képkészletek_betöltés(gyökér)) {
            QString irányok;
            for (int d = 0; d < kIrányszám; ++d)
                if (k.van(d))
                    irányok += QString::number(d);
            l << k.kérdés + QLatin1Char(':') + irányok;
        }
        return l;
    }
    QString gyökér;
};

TEST_F(Iranykepek, SetsAreReadFromTheQuestionFilesWithTheirPicturesInListingOrder)
{
    készlet(QStringLiteral("nyíl"), QString::fromUtf8("Merre mutat a nyíl"), {"bal", "fel", "jobb", "le"});
    készlet(QStringLiteral("galamb"), QStringLiteral("Merre repül a galamb"), {"bal", "fel", "jobb"});
    készlet(QStringLiteral("csiga"), QString::fromUtf8("Merre mászik a csiga"), {"bal", "jobb", "le"});
    // An upper-case extension names its base just the same.
    fájl(QStringLiteral("HAL.SWM"), textfile::encode(QString::fromUtf8("Merre úszik a hal\r\n")));
    fájl(QStringLiteral("HAL_le.wmf"));
    // Lone CRs end the question's line as CR LF does.
    fájl(QStringLiteral("ló.swm"), textfile::encode(QString::fromUtf8("Merre fut a ló\rmásodik sor\r")));
    fájl(QStringLiteral("ló_jobb.wmf"));
    // No question, no picture, an empty question, a folder: no set.
    fájl(QStringLiteral("béka_bal.wmf"));
    // The empty list of endings writes the question file alone.
    készlet(QStringLiteral("kígyó"), QString::fromUtf8("Merre kúszik"), {});
    fájl(QStringLiteral("üres.swm"), "");
    fájl(QStringLiteral("üres_bal.wmf"));
    QDir().mkpath(gyökér + QStringLiteral("irkep/mappa.swm"));
    // The expected order ignores case: HAL stands between galamb and ló, where plain code order
    // would put it first. The digits follow the endings present, so bal, jobb and le give 023.
    EXPECT_EQ(leírás(), (QStringList{QString::fromUtf8("Merre mászik a csiga:023"),
                                     QStringLiteral("Merre repül a galamb:012"),
                                     QString::fromUtf8("Merre úszik a hal:3"),
                                     QString::fromUtf8("Merre fut a ló:2"),
                                     QString::fromUtf8("Merre mutat a nyíl:0123")}));
    // A missing folder gives an empty list, just as a folder without sets would.
    QDir(gyökér + QStringLiteral("irkep")).removeRecursively();
    EXPECT_TRUE(leírás().isEmpty());
}

TEST(Merremutat, SettingsReadOneOptionAndNoneMeansAllFour)
{
    struct Eset {
        QStringList sorok;
        int opció;
    };
    // The lines may be fewer than three: a lone True still picks option 0, and "igen" does not
    // count as True, so that row falls back to 2.
    const Eset esetek[] = {
        {{"True", "False", "False"}, 0},
        {{"False", "True", "False"}, 1},
        {{"False", "False", "True"}, 2},
        {{"False", "False", "False"}, 2},
        {{"False", "igen"}, 2},
        {{"True"}, 0},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.sorok.join('|').toStdString());
        forgolin::MerremutatBeállítások b;
        játékkészlet::Beállításmezők m;
        // The fields are tied to b first and then filled from the lines; opt_irány is compared
        // only after kapcsolatok has run.
        b.mezők(m);
        m.sorokból(e.sorok);
        b.kapcsolatok();
        EXPECT_EQ(b.opt_irány, e.opció);
    }
    // Untouched settings are written as option 2: True on the third of three lines, each closed by
    // CR LF.
    forgolin::MerremutatBeállítások b;
    játékkészlet::Beállításmezők m;
    b.mezők(m);
    EXPECT_EQ(QString::fromLatin1(m.bájtok()), QStringLiteral("False\r\nFalse\r\nTrue\r\n"));
}

TEST(Merremutat, DirectionFirstThenASetThatShowsIt)
{
    rnd::seed(7);
    auto készlet = [](const QString& irányok) {
        Irányképkészlet k;
        k.kérdés = QStringLiteral("Merre");
        // Each digit is the index of its direction, so "023" fills slots 0, 2 and 3 and leaves
        // slot 1 empty.
        for (QChar c : irányok)
            k.képfájlok[std::size_t(c.digitValue())] = QStringLiteral("/x/%1.wmf").arg(c);
        return k;
    };
    // The dove has no down picture, the snail no up picture.
    const std::vector<Irányképkészlet> készletek = {készlet("012"), készlet("023"), készlet("0123")};
    struct Eset {
        int opció;
        QSet<int> irányok;
    };
    // Comparing the whole set after 100 draws catches both a direction outside the option and one
    // that does not turn up.
    for (const Eset& e : {Eset{0, {0, 2}}, Eset{1, {1, 3}}, Eset{2, {0, 1, 2, 3}}}) {
        QSet<int> látott;
        for (int i = 0; i < 100; ++i) {
            const auto f = forgolin::irányfeladat(készletek, e.opció);
            ASSERT_TRUE(f);
            látott.insert(f->irány);
            EXPECT_TRUE(készletek[std::size_t(f->készlet)].van(f->irány));
        }
        EXPECT_EQ(látott, e.irányok);
    }
    // The only set shows direction 1, while option 0 asks for 0 or 2, so there is no task.
    EXPECT_FALSE(forgolin::irányfeladat({készlet("1")}, 0));
    EXPECT_FALSE(forgolin::irányfeladat({}, 2));
    // Option 1 allows 1 and 3. No set here shows both, yet each has a set of its own, so a task
    // exists whichever is drawn.
    const auto csak_le = forgolin::irányfeladat({készlet("12"), készlet("3")}, 1);
    ASSERT_TRUE(csak_le);
    // The question mark is added without looking at the end, so a text that already has one ends
    // with two.
    EXPECT_EQ(forgolin::kérdésszöveg(QStringLiteral("Merre néz")), QString::fromUtf8("Merre néz?"));
    EXPECT_EQ(forgolin::kérdésszöveg(QStringLiteral("Merre néz?")), QString::fromUtf8("Merre néz??"));
}

// Every button changes its word, all four words stay on the bar, each such
// deal as likely as the others.
TEST(Merremutat, WordsDealtSoThatEveryButtonChanges)
{
    rnd::seed(3);
    std::array<QString, kIrányszám> feliratok{};
    QSet<QString> első_osztások;
    for (int i = 0; i < 300; ++i) {
        // Empty labels rule out no word, so all 4! = 24 orders are possible.
        const auto o = forgolin::szóosztás({});
        első_osztások.insert(QStringLiteral("%1%2%3%4").arg(o[0]).arg(o[1]).arg(o[2]).arg(o[3]));
    }
    EXPECT_EQ(első_osztások.size(), 24);

    QMap<QString, int> osztások;
    // The labels start empty and then take over each deal, so every round is checked against the
    // one before it.
    for (int i = 0; i < 900; ++i) {
        const std::array<int, kIrányszám> o = forgolin::szóosztás(feliratok);
        QSet<int> szavak(o.begin(), o.end());
        EXPECT_EQ(szavak.size(), kIrányszám);
        for (int b = 0; b < kIrányszám; ++b) {
            const QString szó = forgolin::irányok()[std::size_t(o[std::size_t(b)])].szó;
            EXPECT_NE(szó, feliratok[std::size_t(b)]);
            feliratok[std::size_t(b)] = szó;
        }
        if (i >= 1) // after a deal of four words
            ++osztások[QStringLiteral("%1%2%3%4").arg(o[0]).arg(o[1]).arg(o[2]).arg(o[3])];
    }
    // From a fixed deal nine deals are left; from a moving one, over many
    // tasks, every deal comes.
    EXPECT_EQ(osztások.size(), 24);
    // These labels stay fixed. Orders that leave no word in its old place number 24 - 24 + 12 - 4
    // + 1 = 9.
    std::array<QString, kIrányszám> rögzített = {QStringLiteral("balra"), QStringLiteral("fel"),
                                                  QStringLiteral("jobbra"), QStringLiteral("le")};
    QSet<QString> innen;
    for (int i = 0; i < 400; ++i) {
        const auto o = forgolin::szóosztás(rögzített);
        innen.insert(QStringLiteral("%1%2%3%4").arg(o[0]).arg(o[1]).arg(o[2]).arg(o[3]));
    }
    EXPECT_EQ(innen.size(), 9);
}

} // namespace
