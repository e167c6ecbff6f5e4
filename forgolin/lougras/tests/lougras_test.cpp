/*
 * Checks a word puzzle in which the letters of picture names are hidden along a path of knight or
 * neighbour steps on a board. The tests go from the pure rules (splitting names into cells,
 * accepting names, legal steps) to the path search and the filler, then to a whole task drawn from
 * the picture table, the settings file and the player's walk. Path search, filler and task all
 * draw from the shared generator in rnd, so their tests seed it first to make each run repeat. The
 * task tests also fill the global picture table in Module_hasznos, which their fixture empties
 * again after each test.
 */
#include "forgolin/lougras/lougras.h"

#include "platform/rnd.h"
#include "shared/pictureset/kepadatbazis.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <set>
#include <gtest/gtest.h>

namespace {

using namespace forgolin;

// Lets expected cells be written as one comma-separated UTF-8 literal, so that "a,sz" gives two
// cells, the second of two characters. Empty parts are dropped, so an empty cell cannot be
// expressed this way.
QStringList betűk(const char* s) { return QString::fromUtf8(s).split(QLatin1Char(','), Qt::SkipEmptyParts); }

// The Hungarian split knows only letters, not word parts. At "zszög" in "rajzszög" it takes "zs"
// and leaves "z", although the compound is rajz + szög. "dzs" must be tried before its shorter
// beginnings, or "dzsungel" would start with another cell.
TEST(LóugrásBetűk, HungarianGreedyFromTheLongLettersEnglishOneCellACharacter)
{
    struct Eset {
        const char* név;
        int nyelv;
        const char* cellák;
    };
    const Eset esetek[] = {
        {"rajzszög", kNyelvMagyar, "r,a,j,zs,z,ö,g"},
        {"asszony", kNyelvMagyar, "a,s,sz,o,ny"},
        {"dzsungel", kNyelvMagyar, "dzs,u,n,g,e,l"},
        {"macska", kNyelvMagyar, "m,a,cs,k,a"},
        {"horse", kNyelvAngol, "h,o,r,s,e"},
        {"ship", kNyelvAngol, "s,h,i,p"},
    };
    for (const Eset& e : esetek) {
        const auto c = cellabetűk(QString::fromUtf8(e.név), e.nyelv);
        // Must be an ASSERT: the next line dereferences the optional, which is undefined when the
        // name could not be split.
        ASSERT_TRUE(c.has_value()) << e.név;
        EXPECT_EQ(*c, betűk(e.cellák)) << e.név;
    }
    EXPECT_EQ(betűlista().size(), 45);
    // One character that is no letter makes the whole split fail; no partial list of cells comes
    // back.
    EXPECT_FALSE(cellabetűk(QStringLiteral("r2d2"), kNyelvMagyar).has_value());
    EXPECT_FALSE(cellabetűk(QStringLiteral("o'clock"), kNyelvAngol).has_value());
}

TEST(LóugrásNevek, RefusalBySubstringOfTheListAndTheSizeOfTheBoard)
{
    const QString lista = QStringLiteral("lóhere,");
    // The match goes one way only. "ló" occurs inside the list "lóhere," and is refused, while
    // "lóhere" does not occur inside "ló," and is accepted.
    EXPECT_FALSE(név_elfogadható(QStringLiteral("ló"), lista, 12, kNyelvMagyar));
    EXPECT_TRUE(név_elfogadható(QStringLiteral("lóhere"), QStringLiteral("ló,"), 12, kNyelvMagyar));
    // A space, a hyphen, an empty name and a digit are each refused, even with an empty list and
    // room to spare.
    EXPECT_FALSE(név_elfogadható(QStringLiteral("fa ág"), {}, 12, kNyelvMagyar));
    EXPECT_FALSE(név_elfogadható(QStringLiteral("sí-bot"), {}, 12, kNyelvMagyar));
    EXPECT_FALSE(név_elfogadható(QString(), {}, 12, kNyelvMagyar));
    // The limit is inclusive: this name has 11 characters against a limit of 10, and the next one
    // has exactly 10.
    EXPECT_FALSE(név_elfogadható(QStringLiteral("hatalmasház"), {}, 10, kNyelvMagyar));
    EXPECT_TRUE(név_elfogadható(QStringLiteral("hatalmasha"), {}, 10, kNyelvMagyar));
    EXPECT_FALSE(név_elfogadható(QStringLiteral("kő2"), {}, 10, kNyelvMagyar));

    // 6 × 6 × 0.8 = 28.8: 28 characters with the commas fit, 29 do not.
    EXPECT_TRUE(névlista_elfér(QString(28, QLatin1Char('a')), 6, 6));
    EXPECT_FALSE(névlista_elfér(QString(29, QLatin1Char('a')), 6, 6));
    // 8 × 8 × 0.8 = 51.2, so 51 characters fit and 52 do not.
    EXPECT_TRUE(névlista_elfér(QString(51, QLatin1Char('a')), 8, 8));
    EXPECT_FALSE(névlista_elfér(QString(52, QLatin1Char('a')), 8, 8));
}

TEST(LóugrásSzabály, StepsTablesAndTaskTexts)
{
    // Ties the two sources of the rule together: each offset in the direction table must also be
    // legal to the step check. Starting from 5, 5 keeps the targets of two-cell offsets from going
    // negative.
    for (bool ló : {true, false})
        for (const Lépésirány& i : iránytábla(ló))
            EXPECT_TRUE(szabályos_lépés(ló, 5, 5, 5 + i.oszlop, 5 + i.sor));
    EXPECT_FALSE(szabályos_lépés(true, 0, 0, 1, 1));
    EXPECT_FALSE(szabályos_lépés(true, 0, 0, 2, 2));
    EXPECT_FALSE(szabályos_lépés(false, 0, 0, 0, 2));
    // Staying on the same cell is not a neighbour step.
    EXPECT_FALSE(szabályos_lépés(false, 3, 3, 3, 3));
    EXPECT_EQ(feladatszöveg(true), QStringLiteral("A képekhez tartozó szavak betűit elrejtettem a táblán. Indulj a "
                                                  "*-tól, és mindig lépj lólépésben!"));
    EXPECT_EQ(feladatszöveg(false), QStringLiteral("A képekhez tartozó szavak betűit elrejtettem a táblán. Indulj a "
                                                   "*-tól, és mindig lépj a szomszédos mezőkre!"));
}

// The laid path spells the cells in order, every step legal from the start
// cell on, on free cells of the block only, each cell used once.
TEST(LóugrásÚtvonal, ThePathIsLegalUnderBothRulesFromAnyStart)
{
    const QStringList cellák = betűk("m,a,cs,k,a,l,ó,h,e,r,e,f,a,l,e,v,é,l");
    for (bool ló : {true, false}) {
        for (std::uint64_t mag = 1; mag <= 30; ++mag) {
            rnd::seed(mag);
            // The block runs from 6 to 12 columns and from 6 to 8 rows. Seed 1 gives 7 × 7 with
            // the start at column 5, row 3; seed 21 gives the smallest block, 6 × 6, where 18
            // cells and the start must fit on 36.
            const int C = 6 + int(mag % 7), R = 6 + int(mag % 3);
            const Pont start{int(mag * 5 % std::uint64_t(C)), int(mag * 3 % std::uint64_t(R))};
            Lóugrástábla t;
            // The start is marked before the search, so that its cell is already taken when the
            // path looks for free ones.
            t.mező(start.oszlop, start.sor).felirat = QStringLiteral("*");
            ASSERT_TRUE(útvonal_rejtés(t, cellák, start, ló, C, R)) << mag;
            // The hidden path holds the start at index 0, so it is one longer than the list of
            // cells, and path index k carries cell k - 1. The loop below relies on this, hence the
            // ASSERT.
            ASSERT_EQ(t.rejtett.size(), std::size_t(cellák.size() + 1));
            EXPECT_EQ(t.rejtett[0], start);
            // Seeded with the start, so a path that returned to it would fail the insert just as a
            // repeated cell does.
            std::set<std::pair<int, int>> látott{{start.oszlop, start.sor}};
            for (std::size_t k = 1; k < t.rejtett.size(); ++k) {
                const Pont p = t.rejtett[k], e = t.rejtett[k - 1];
                EXPECT_TRUE(szabályos_lépés(ló, e.oszlop, e.sor, p.oszlop, p.sor)) << mag << " " << k;
                EXPECT_LT(p.oszlop, C);
                EXPECT_LT(p.sor, R);
                EXPECT_TRUE(látott.insert({p.oszlop, p.sor}).second);
                EXPECT_EQ(t.mező(p.oszlop, p.sor).felirat, cellák[qsizetype(k - 1)]);
                EXPECT_TRUE(t.mező(p.oszlop, p.sor).engedélyezett);
            }
        }
    }
}

// A chain that cannot fit leaves the board untouched and reports it, within
// the step budget.
TEST(LóugrásÚtvonal, NoChainFitsReportsFailureWithinTheBudget)
{
    rnd::seed(7);
    Lóugrástábla t;
    t.mező(0, 0).felirat = QStringLiteral("*");
    // A 6 × 6 knight board has 35 free cells: 36 letters cannot lie on it.
    QStringList sok;
    for (int i = 0; i < 36; ++i)
        sok << QStringLiteral("a");
    // Receives the number of steps the search used. The exact 5000 expected below shows that it
    // stopped because the budget ran out.
    long lépések = 0;
    EXPECT_FALSE(útvonal_rejtés(t, sok, {0, 0}, true, 6, 6, 5000, &lépések));
    EXPECT_EQ(lépések, 5000);
    // Starts at 1 because cell 0 is the start and still carries its mark.
    for (int i = 1; i < kMezőszám; ++i)
        EXPECT_TRUE(t.mezők[std::size_t(i)].felirat.isEmpty());
    EXPECT_TRUE(t.rejtett.empty());
}

// The switch's value 2 (a greyed box, from the file) is no tick in
// Hungarian and a tick in English.
TEST(LóugrásTöltelék, TheCasesOfLanguageAndSwitch)
{
    struct Eset {
        int nyelv;
        int pipa;
        // The expected kind of filler: a letter from the pool of the names, the fixed filler
        // character, or a random English letter.
        enum { készletből, karakter, angol_betű } várt;
    };
    // The switch works in opposite senses: in Hungarian 1 asks for letters and 0 for the
    // character, in English 0 asks for letters and 1 for the character.
    const Eset esetek[] = {{kNyelvMagyar, 1, Eset::készletből}, {kNyelvMagyar, 0, Eset::karakter},
                           {kNyelvMagyar, 2, Eset::karakter},   {kNyelvAngol, 1, Eset::karakter},
                           {kNyelvAngol, 2, Eset::karakter},    {kNyelvAngol, 0, Eset::angol_betű}};
    const QStringList nevek{QStringLiteral("asszony"), QStringLiteral("kutya")};
    // The pool as the filler sees it: "asszony" gives a, ssz, o, ny, whereas the path split gives
    // a, s, sz, o, ny.
    const QStringList készlet = betűk("a,ssz,o,ny,k,u,ty,a");
    for (const Eset& e : esetek) {
        rnd::seed(3);
        LóugrásBeállítások b;
        b.nyelv = e.nyelv;
        b.chktöltelékbetűk = e.pipa;
        b.txt_töltelékkarakter = QStringLiteral("#");
        b.udoszlopokszáma = 7;
        b.udsorokszáma = 6;
        Lóugrástábla t;
        t.mező(0, 0).felirat = QStringLiteral("*");
        töltelék_kitöltés(t, b, nevek);
        // Being in the pool is not proof enough, since cells showing only single letters would
        // pass too. At least one of the 41 filler cells has to show "ssz"; the fixed seed keeps
        // that draw the same on each run.
        bool volt_ssz = false;
        for (int r = 0; r < kTáblaSor; ++r) {
            for (int c = 0; c < kTáblaOszlop; ++c) {
                const Mező& m = t.mező(c, r);
                // The board is larger than the 7 × 6 block in play, and filler must not spill into
                // the rest.
                if (c >= 7 || r >= 6) {
                    EXPECT_TRUE(m.felirat.isEmpty());
                    continue;
                }
                if (c == 0 && r == 0)
                    continue;
                EXPECT_TRUE(m.látható);
                switch (e.várt) {
                case Eset::készletből:
                    EXPECT_TRUE(készlet.contains(m.felirat)) << m.felirat.toStdString();
                    EXPECT_TRUE(m.engedélyezett);
                    volt_ssz = volt_ssz || m.felirat == QStringLiteral("ssz");
                    break;
                case Eset::karakter:
                    EXPECT_EQ(m.felirat, QStringLiteral("#"));
                    // Cells with the filler character are disabled, while filler letters are
                    // enabled just like the letters of the path.
                    EXPECT_FALSE(m.engedélyezett);
                    break;
                case Eset::angol_betű:
                    // An ASSERT, because the next lines index the first character.
                    ASSERT_EQ(m.felirat.size(), 1);
                    EXPECT_GE(m.felirat[0], QLatin1Char('a'));
                    EXPECT_LE(m.felirat[0], QLatin1Char('z'));
                    EXPECT_TRUE(m.engedélyezett);
                    break;
                }
            }
        }
        if (e.várt == Eset::készletből) {
            EXPECT_TRUE(volt_ssz) << "the pool follows the text class: ssz is one filler cell";
        }
    }
}

TEST(LóugrásTábla, ChessboardColoursAndSevenColumnsCentred)
{
    EXPECT_TRUE(sötét_mező(0, 0));
    EXPECT_FALSE(sötét_mező(1, 0));
    EXPECT_FALSE(sötét_mező(0, 1));
    EXPECT_TRUE(sötét_mező(3, 5));
    // 7 columns of 50 around 400: the middle column (3) straddles the centre.
    EXPECT_DOUBLE_EQ(mező_bal(400, 7, 0, 50), 225);
    EXPECT_DOUBLE_EQ(mező_bal(400, 7, 3, 50), 375);
    EXPECT_DOUBLE_EQ(mező_bal(400, 8, 4, 50), 400);
}

class LóugrásFeladatTeszt : public ::testing::Test {
protected:
    void SetUp() override { rnd::seed(11); }
    void TearDown() override
    {
        // The table and its last index are globals that outlive the test, so they are reset
        // together; -1 means an empty table.
        Module_hasznos::képadatbázis.clear();
        Module_hasznos::utolsó_képindex = -1;
    }
    // Pictures whose table names are `nevek`; the reader gives `olvasott`
    // (the name read from the description file) for each.
    static void tábla(const QStringList& nevek)
    {
        Module_hasznos::képadatbázis.clear();
        for (const QString& n : nevek) {
            Module_hasznos::képadat r;
            r[Module_hasznos::mező_név] = n;
            Module_hasznos::képadatbázis.push_back(r);
        }
        // The index of the last picture, not the count: three names give 2 and an empty list gives
        // -1, matching the reset in TearDown.
        Module_hasznos::utolsó_képindex = std::int16_t(nevek.size() - 1);
    }
    // The lambda holds its own copy of the names, so it may outlive the argument. An empty name
    // stands for a description that cannot be read. The index is not checked, so the list must
    // cover each picture in the table.
    static Névolvasó olvasó(const QStringList& nevek)
    {
        return [nevek](int r) -> std::optional<QString> {
            if (nevek[r].isEmpty())
                return std::nullopt;
            return nevek[r];
        };
    }
};

// Consecutive names are one legal step apart: the path spells the names one
// after the other with no cell between them.
TEST_F(LóugrásFeladatTeszt, NamesFollowOneLegalStepApartAlongThePath)
{
    const QStringList n{QStringLiteral("macska"), QStringLiteral("kutya"), QStringLiteral("ló"),
                        QStringLiteral("alma"), QStringLiteral("körte")};
    tábla(n);
    LóugrásBeállítások b;
    for (std::uint64_t mag = 1; mag <= 20; ++mag) {
        rnd::seed(mag);
        const auto f = lóugrás_feladat(b, olvasó(n));
        ASSERT_TRUE(f.has_value());
        // Five pictures are on offer and the default settings ask for four, so the count is met
        // and nothing is reported as fewer.
        EXPECT_EQ(f->nevek.size(), 4);
        EXPECT_FALSE(f->kevesebb);
        QString út;
        // Starts at 1 so that the mark on the start cell stays out of the spelled text.
        for (std::size_t k = 1; k < f->tábla.rejtett.size(); ++k) {
            const Pont p = f->tábla.rejtett[k], e = f->tábla.rejtett[k - 1];
            EXPECT_TRUE(szabályos_lépés(true, e.oszlop, e.sor, p.oszlop, p.sor));
            út += f->tábla.mező(p.oszlop, p.sor).felirat;
        }
        EXPECT_EQ(út, f->nevek.join(QString()));
        const Pont s = f->tábla.rejtett[0];
        EXPECT_EQ(f->tábla.mező(s.oszlop, s.sor).felirat, QStringLiteral("*"));
        EXPECT_FALSE(f->tábla.mező(s.oszlop, s.sor).engedélyezett);
    }
}

// Names that cannot be laid, unreadable or with a digit, are drawn past
// within bounds; when nothing fits the task has fewer pictures or none.
TEST_F(LóugrásFeladatTeszt, BadNamesAreRefusedAndTheDrawEnds)
{
    // The reader's names differ from the table's at index 1: the table says "x", but the
    // description is unreadable, so that picture is refused as well. Only index 2 remains of the
    // two pictures asked for.
    const QStringList jók{QStringLiteral("r2d2"), QString(), QStringLiteral("sas")};
    tábla({QStringLiteral("r2d2"), QStringLiteral("x"), QStringLiteral("sas")});
    LóugrásBeállítások b;
    b.udképekszáma = 2;
    const auto f = lóugrás_feladat(b, olvasó(jók));
    ASSERT_TRUE(f.has_value());
    EXPECT_TRUE(f->kevesebb);
    EXPECT_EQ(f->nevek, QStringList{QStringLiteral("sas")});
    EXPECT_EQ(f->képek, std::vector<int>{2});

    tábla({QStringLiteral("r2d2")});
    EXPECT_FALSE(lóugrás_feladat(b, olvasó({QStringLiteral("r2d2")})).has_value());
    // With no pictures the task must end before the reader is called, as it would index an empty
    // list.
    tábla({});
    EXPECT_FALSE(lóugrás_feladat(b, olvasó({})).has_value());
}

// A set of names too long for the board is drawn again, then fewer
// pictures are taken; a chain the search cannot lay is never shown as a task.
TEST_F(LóugrásFeladatTeszt, TooLongOrUnlayableSetsFallBackToFewerPicturesOrNone)
{
    // Nine letters each, one cell per letter and no name contained in another, so only the size of
    // the board can rule a set out.
    const QStringList n{QStringLiteral("aaaaaaaaa"), QStringLiteral("bbbbbbbbb"), QStringLiteral("ccccccccc"),
                        QStringLiteral("ddddddddd")};
    tábla(n);
    LóugrásBeállítások b;
    b.udoszlopokszáma = 6;
    b.udsorokszáma = 6;
    // 40 characters with the commas do not fit 28.8, nor do 30; 20 do.
    const auto f = lóugrás_feladat(b, olvasó(n));
    ASSERT_TRUE(f.has_value());
    EXPECT_TRUE(f->kevesebb);
    EXPECT_EQ(f->nevek.size(), 2);
    // Two names of nine cells and the start: 2 × 9 + 1 = 19.
    EXPECT_EQ(f->tábla.rejtett.size(), 19u);

    // No step allowed: every start cell fails, and no board without its
    // hidden letters is given.
    EXPECT_FALSE(lóugrás_feladat(b, olvasó(n), 0).has_value());
}

class LóugrásFájl : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Each call replaces the previous contents, as opening with WriteOnly truncates. Text mode is
    // not used, so the \r\n endings reach the disk unchanged. The file is closed when f goes out
    // of scope, before the caller reads it.
    QString írj(const QByteArray& tartalom)
    {
        const QString út = dir.filePath(QStringLiteral("lóugrás.ini"));
        QFile f(út);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tartalom);
        return út;
    }
};

TEST_F(LóugrásFájl, FourteenLinesReadAndWrittenInTheirOrder)
{
    LóugrásBeállítások b;
    const QString út =
        írj(" 6 \r\n 10 \r\n 9 \r\n 2 \r\n 2 \r\n 1 \r\n 0 \r\nxyz\r\n 1 \r\n 1 \r\nFalse\r\nTrue\r\nFalse\r\nTrue\r\n");
    ASSERT_TRUE(lóugrás_olvasás(b, út));
    EXPECT_EQ(b.udsorokszáma, 6);
    EXPECT_EQ(b.udoszlopokszáma, 10);
    EXPECT_EQ(b.udszóbetmaxszám, 9);
    EXPECT_EQ(b.udképekszáma, 2);
    EXPECT_TRUE(b.befejezés_után_olvasás);
    EXPECT_FALSE(b.chktöltelékbetűk);
    EXPECT_EQ(b.txt_töltelékkarakter, QStringLiteral("x"));
    EXPECT_TRUE(b.chk_képekbemutatása);
    EXPECT_TRUE(b.chk_segítség_engedélyezése);
    EXPECT_FALSE(b.lólépés());
    // The "Angol" button wins over line 5, as choosing it sets the language.
    EXPECT_EQ(b.nyelv, kNyelvAngol);

    ASSERT_TRUE(játékkészlet::írás(b, út));
    QFile f(út);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(" 6 \r\n 10 \r\n 9 \r\n 2 \r\n 4 \r\n 1 \r\n 0 \r\nx\r\n 1 \r\n 1 \r\nFalse\r\nTrue\r\n"
                                      "False\r\nTrue\r\n"));
}

// Line 7 is the filler box's value: 0, 1 or a greyed 2 are taken, and
// written back as read; any other number leaves the value in force. A
// greyed box in a Hungarian game gives the filler character.
TEST_F(LóugrásFájl, TheFillerSwitchTakesTheBoxsThreeValues)
{
    const struct {
        const char* sor;
        int várt;
        bool betűk;
    } esetek[] = {{" 0 ", 0, false}, {" 1 ", 1, true}, {" 2 ", 2, false}, {" 3 ", 1, true}, {" -1 ", 1, true}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.sor);
        // Fresh settings for each case, or a refused value would leave the result of the case
        // before it.
        LóugrásBeállítások b;
        const QString út = írj(QByteArray(" 8 \r\n 8 \r\n 12 \r\n 4 \r\n 2 \r\n 0 \r\n") + e.sor + "\r\n");
        ASSERT_TRUE(lóugrás_olvasás(b, út));
        EXPECT_EQ(b.chktöltelékbetűk, e.várt);
        EXPECT_EQ(b.töltelékbetűk(), e.betűk);
        ASSERT_TRUE(játékkészlet::írás(b, út));
        QFile f(út);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll().split('\n').value(6), QByteArray(" %1 \r").replace("%1", QByteArray::number(e.várt)));
    }
}

TEST_F(LóugrásFájl, SizesOutsideTheSpinnersAreRefusedNotClamped)
{
    LóugrásBeállítások b;
    // Set by hand before reading, to show that the refused 13 keeps the value in force.
    b.udoszlopokszáma = 10;
    ASSERT_TRUE(lóugrás_olvasás(b, írj(" 9 \r\n 13 \r\n 3 \r\n 0 \r\n 2 \r\n")));
    EXPECT_EQ(b.udsorokszáma, 8);
    EXPECT_EQ(b.udoszlopokszáma, 10);
    EXPECT_EQ(b.udszóbetmaxszám, 12);
    EXPECT_EQ(b.udképekszáma, 4);
    EXPECT_EQ(b.nyelv, kNyelvMagyar);
    // Without a filler character a dot is used.
    EXPECT_EQ(töltelékkarakter(QString()), QStringLiteral("."));
    EXPECT_EQ(töltelékkarakter(QStringLiteral("xyz")), QStringLiteral("x"));
}

} // namespace

namespace {

using namespace forgolin;

// "sz" on a label that needs one more letter overflows into the next; a step
// on full labels adds nothing, and taking it back removes nothing.
TEST(LóugrásSéta, LettersAppendOverflowAndStepBackTakesExactlyWhatWasAdded)
{
    Lóugrásséta s({QStringLiteral("kas"), QStringLiteral("ló")}, true);
    // Before the first step there is no cell to step from, so the start may be placed anywhere.
    EXPECT_TRUE(s.szabályos({5, 5}));
    s.lépés({0, 0}, QStringLiteral("*"));
    EXPECT_FALSE(s.szabályos({1, 1}));
    EXPECT_TRUE(s.szabályos({1, 2}));
    s.lépés({1, 2}, QStringLiteral("k"));
    s.lépés({2, 0}, QStringLiteral("a"));
    // "sz" meets "ka", which has room for one letter: "s" completes "kas" and "z" moves on to the
    // second label.
    s.lépés({3, 2}, QStringLiteral("sz"));
    EXPECT_EQ(s.feliratok(), (QStringList{QStringLiteral("kas"), QStringLiteral("z")}));
    s.lépés({4, 0}, QStringLiteral("ó"));
    // Both labels have reached their length, but "zó" is not "ló": full, and still not solved.
    EXPECT_TRUE(s.tele_de_hibás());
    EXPECT_FALSE(s.megoldva());
    s.lépés({5, 2}, QStringLiteral("ty"));
    EXPECT_EQ(s.feliratok(), (QStringList{QStringLiteral("kas"), QStringLiteral("zó")}));
    // Takes back "ty", which had added nothing, so the labels stay as they are. The next two calls
    // remove "ó" and then "sz", the latter from both labels at once.
    ASSERT_TRUE(s.vissza());
    EXPECT_EQ(s.feliratok(), (QStringList{QStringLiteral("kas"), QStringLiteral("zó")}));
    ASSERT_TRUE(s.vissza());
    ASSERT_TRUE(s.vissza());
    EXPECT_EQ(s.feliratok(), (QStringList{QStringLiteral("ka"), QString()}));
    s.lépés({3, 2}, QStringLiteral("s"));
    s.lépés({4, 0}, QStringLiteral("l"));
    s.lépés({5, 2}, QStringLiteral("ó"));
    EXPECT_TRUE(s.megoldva());
    while (s.vissza()) {
    }
    // The start counts as a step and cannot be taken back, so the loop ends with one left.
    EXPECT_EQ(s.lépésszám(), 1);
    EXPECT_EQ(s.feliratok(), (QStringList{QString(), QString()}));
}

TEST(LóugrásSéta, NeighbourRuleAndTheGridsCellCountBoundThePath)
{
    // The label is long enough not to fill up during the walk.
    Lóugrásséta s({QString(200, QLatin1Char('a'))}, false);
    s.lépés({0, 0}, QStringLiteral("*"));
    EXPECT_TRUE(s.szabályos({1, 1}));
    EXPECT_FALSE(s.szabályos({2, 1}));
    // Goes row by row, so i = 12 jumps from column 11 of row 0 to column 0 of row 1, which is no
    // neighbour step. It is counted all the same: lépés records what it is given, and the caller
    // has to ask szabályos first.
    for (int i = 1; i < kMezőszám; ++i)
        s.lépés({i % 12, i / 12}, QStringLiteral("a"));
    EXPECT_EQ(s.lépésszám(), kMezőszám);
    EXPECT_FALSE(s.szabályos({0, 0}));
}

TEST(LóugrásSéta, HintLinesFollowTheHiddenPathNeverPastItsEnd)
{
    const std::vector<Pont> rejtett{{0, 0}, {1, 2}, {2, 0}, {3, 2}};
    EXPECT_EQ(segítővonalak(rejtett, 1).size(), 1u);
    const auto négy = segítővonalak(rejtett, 3);
    ASSERT_EQ(négy.size(), 3u);
    // Line k joins path points k and k + 1, so four points give at most three lines, even when ten
    // are asked for.
    EXPECT_EQ(négy[2].first, (Pont{2, 0}));
    EXPECT_EQ(négy[2].second, (Pont{3, 2}));
    EXPECT_EQ(segítővonalak(rejtett, 10).size(), 3u);
}

} // namespace
