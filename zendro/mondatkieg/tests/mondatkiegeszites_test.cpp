/*
 * Checks the rules of the sentence game without a window: how a sentence is split at a blank and
 * put together again, which words may be blanked or offered, and which pictures can carry a task.
 * The first two tests call the text functions directly. The others fill the shared picture table
 * first and repeat random draws, so that a rule is tested over many outcomes and not on a single
 * lucky one.
 */
#include "zendro/mondatkieg/mondatkiegeszites.h"

#include "platform/rnd.h"
#include "shared/pictureset/kepadatbazis.h"
#include "testsupport/jatek_segedek.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using namespace zendro::mondatkieg;

mondat mondatból(const QString& szöveg)
{
    mondat m;
    m.value(szöveg);
    return m;
}

// A picture table of true statements alone.
class Mondatok : public ::testing::Test {
protected:
    // A fixed seed makes the random draws the same on every run, so a failure can be repeated.
    void SetUp() override { rnd::seed(30); }
    // The picture table is global. Emptied here, it cannot lend its words to a test that runs
    // later.
    void TearDown() override { testsupport::képtábla_ürítés(); }
    static void mondatok(const QStringList& igazak) { testsupport::igaz_mondatok(igazak); }
};

TEST(Mondatszabalyok, SentenceWithTheBlankKeepsMarksOnTheirWords)
{
    struct Eset {
        const char* mondat;
        // Tokens are counted from 1 and a comma is one of them: in "Piros, nagy alma." the word
        // "nagy" is number 3. A question or exclamation mark stays part of its word, so "tél!" is
        // number 5 in its sentence, after "Jaj", the comma, "itt" and "a".
        int hiányzó;
        const char* hiányos;
        const char* szó;
    } esetek[] = {
        {"A kutya ugat.", 2, "A _________ ugat.", "kutya"},
        {"Piros, nagy alma.", 3, "Piros, _________ alma.", "nagy"},
        {"Piros, nagy alma.", 1, "_________, nagy alma.", "Piros"},
        // A lone mark stays apart as it was written: its empty token keeps
        // the blank before it.
        {"Ez egy   alma .", 3, "Ez egy _________ .", "alma"},
        {"Hol van a labda?", 4, "Hol van a _________", "labda?"},
        {"Jaj, itt a tél!", 5, "Jaj, itt a _________", "tél!"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.mondat);
        const mondat m = mondatból(QString::fromUtf8(e.mondat));
        EXPECT_EQ(m.szó(e.hiányzó), QString::fromUtf8(e.szó));
        EXPECT_EQ(összerakás(m, e.hiányzó, kHiány), QString::fromUtf8(e.hiányos));
        // Its own word in the blank gives the statement back exactly.
        EXPECT_EQ(összerakás(m, e.hiányzó, m.szó(e.hiányzó)), m.value());
        // The split form and the joined form must agree, since the window prints the pieces but
        // judges the whole.
        const Mondatdarabok d = darabolás(m, e.hiányzó, QStringLiteral("X"));
        EXPECT_EQ(d.szó, QStringLiteral("X"));
        EXPECT_EQ(d.egész(), összerakás(m, e.hiányzó, QStringLiteral("X")));
    }
}

TEST(Mondatszabalyok, StopWordsMarksAndEmptyTokensAreNeverUsable)
{
    // Case does not matter for stop words: "Egy" is refused just like "egy".
    for (const char* nem : {"a", "Az", "és", "is", ".", ",", "vagy", "Ez", "sok", "ezt", "ilyen", "egy", "Egy", ""})
        EXPECT_FALSE(használható(QString::fromUtf8(nem))) << nem;
    // The match is on the whole token: "egyik" passes although it begins with "egy". A single
    // letter such as "ő" is a word too, and so is a lone question mark, unlike a lone full stop or
    // comma.
    for (const char* igen : {"alma", "Alma", "labda?", "egyik", "ő", "?"})
        EXPECT_TRUE(használható(QString::fromUtf8(igen))) << igen;
}

TEST_F(Mondatok, NeitherEgyNorAnEmptyTokenIsBlankedOrOffered)
{
    mondatok({QStringLiteral("Ez egy alma ."), QStringLiteral("Egy körte , egy szilva ."),
              QStringLiteral("Ez egy ."), QStringLiteral("Itt egy dió.")});
    // "Ez egy ." holds no word to blank: never the task's picture.
    EXPECT_FALSE(feladatkép(2, kKorlátlan));
    for (int i = 0; i < 200; ++i) {
        // The table has "alma", "körte", "szilva" and "dió", so four boxes can be filled and the
        // count below must be exactly 4.
        const std::optional<Mondatfeladat> f = feladat_készítés(4, kKorlátlan);
        ASSERT_TRUE(f);
        EXPECT_NE(f->kép, 2);
        EXPECT_TRUE(használható(f->feladat.szó(f->hiányzó))) << f->feladat.szó(f->hiányzó).toStdString();
        EXPECT_EQ(f->szavak.size(), 4);
        for (const QString& w : f->szavak) {
            EXPECT_FALSE(w.isEmpty());
            // Lower-cased first, so that the "Egy" that opens the second sentence would be caught
            // as well.
            EXPECT_NE(w.toLower(), QStringLiteral("egy"));
        }
    }
}

TEST_F(Mondatok, CapitalisedFirstWordIsRightAndItsLowerCaseTwinIsWrong)
{
    // "Alma" is the only word of the first sentence to blank; the other
    // lends "körte" and "alma".
    mondatok({QStringLiteral("Alma az ."), QStringLiteral("Körte és alma.")});
    const mondat m = mondatból(QStringLiteral("Alma az ."));
    for (int i = 0; i < 50; ++i) {
        // Besides "Alma" the table has just "alma" and "körte" to lend, so a request for three
        // gives the same set each time and only the order varies. "Körte" is lent in lower case,
        // although it opens its sentence.
        const Választék v = választék_készítés(m, 1, 3);
        ASSERT_EQ(v.szavak.size(), 3);
        EXPECT_EQ(v.szavak[v.helyes_doboz], QStringLiteral("Alma"));
        QStringList rossz = v.szavak;
        rossz.removeAt(v.helyes_doboz);
        rossz.sort();
        EXPECT_EQ(rossz, (QStringList{QStringLiteral("alma"), QStringLiteral("körte")}));
    }

    Module_hasznos::utolsó_képindex = 0;
    const std::optional<Mondatfeladat> f = feladat_készítés(2, kKorlátlan);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->hiányos(), QStringLiteral("_________ az ."));
    // With two words, 0 and 1, the wrong index is 1 minus the right one.
    const int rossz = 1 - f->helyes_doboz;
    EXPECT_EQ(f->szavak[rossz], QStringLiteral("alma"));
    // The whole sentence is compared with regard to case: "alma az ." fails against "Alma az .".
    EXPECT_FALSE(f->helyes(f->kiegészítve(rossz).egész()));
    EXPECT_TRUE(f->helyes(f->kiegészítve(f->helyes_doboz).egész()));
}

TEST_F(Mondatok, OfferedWordsNeverRepeatAndComeFromAnyStatement)
{
    mondatok({QStringLiteral("A piros alma a fán van."), QStringLiteral("A kutya a kertben ugat."),
              QStringLiteral("Nincs igaz mondata.")});
    // Leaves a picture whose true statement is empty in the middle of an otherwise good table. It
    // must be passed over and lend nothing.
    Module_hasznos::képadatbázis[2][Module_hasznos::mező_igaz].clear();
    const mondat m = mondatból(QStringLiteral("A piros alma a fán van."));
    QSet<QString> látott;
    for (int i = 0; i < 100; ++i) {
        // Token 3 is "alma", after "A" and "piros". The words are collected over 100 draws,
        // because one draw of six need not show each word that can be lent.
        const Választék v = választék_készítés(m, 3, 6);
        ASSERT_EQ(v.szavak.size(), 6);
        EXPECT_EQ(QSet<QString>(v.szavak.begin(), v.szavak.end()).size(), 6);
        for (const QString& w : v.szavak)
            látott.insert(w);
    }
    // The task's own sentence lends too; "alma" never stands twice.
    EXPECT_TRUE(látott.contains(QStringLiteral("piros")));
    EXPECT_TRUE(látott.contains(QStringLiteral("kutya")));
    // Looked for in lower case, the form in which the first word of a sentence is lent.
    EXPECT_FALSE(látott.contains(QStringLiteral("nincs")));
}

TEST_F(Mondatok, FewerWordsThanBoxesGiveFewerBoxesAndNoneGivesNoTask)
{
    mondatok({QStringLiteral("Ez egy alma."), QStringLiteral("Ez egy körte.")});
    // Six boxes are asked for, but "alma" and "körte" are all the usable words, so the task comes
    // with two.
    const std::optional<Mondatfeladat> f = feladat_készítés(6, 5);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->szavak.size(), 2);

    // A single word in the whole table has nothing to stand beside it.
    mondatok({QStringLiteral("Ez egy alma."), QStringLiteral("Ez is alma.")});
    EXPECT_FALSE(feladat_készítés(2, 5));
    // One sentence of stop words and one empty sentence: there are rows, yet no word to blank. The
    // empty table below must end the same way, without a draw from nothing.
    mondatok({QStringLiteral("Ez egy."), QString()});
    EXPECT_FALSE(feladat_készítés(2, kKorlátlan));
    mondatok({});
    EXPECT_FALSE(feladat_készítés(2, kKorlátlan));
}

TEST_F(Mondatok, TheLongestSettingAdmitsAnyLength)
{
    const QString hosszú = QStringLiteral(
        "Egy két három négy öt hat hét nyolc kilenc tíz tizenegy tizenkettő tizenhárom, tizennégy tizenöt.");
    mondatok({QStringLiteral("Ez egy alma, piros ."), hosszú});
    // Marks do not count: the first sentence has four words.
    EXPECT_TRUE(feladatkép(0, 5));
    EXPECT_FALSE(feladatkép(1, 5));
    // The sentence has fifteen words, so a limit of 11 still refuses it, while kKorlátlan lets it
    // through.
    EXPECT_FALSE(feladatkép(1, 11));
    EXPECT_TRUE(feladatkép(1, kKorlátlan));
    for (int i = 0; i < 20; ++i) {
        // Under a limit of 5 the first picture is the one candidate left, so each draw must return
        // index 0.
        const std::optional<Mondatfeladat> f = feladat_készítés(2, 5);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->kép, 0);
    }
}

} // namespace
