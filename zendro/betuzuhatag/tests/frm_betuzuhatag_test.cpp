/*
 * Plays the game through its window: the pointer marks a group, the marked group sets the expected
 * points, and a click turns these into score and moves the remaining letters. Tests put own
 * letters into the live settings, let a game start with them and then lay a position on the field;
 * a game started later would replace that position with a full field. Finished games are checked
 * in the record file, because the labels already belong to the next game. Dialogs that a step
 * opens are answered by a Modálisok set up before that step.
 */
#include "zuhatag_fixture.h"

#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"

#include <QFontMetrics>

namespace {

using zendro::cellaszám;
using zendro::Zuhatagcél;

class FrmBetuzuhatagTest : public ZuhatagTeszt {
protected:
    // Own letters in the live settings, and the goal.
    static void saját_betűk(const zendro::Zuhatagbetűk& betűk, int cél = zendro::kLegtöbbBetű)
    {
        // The values go straight into the settings object, past the controls, the OK rule and the
        // file. They count from the next start of a game, so call this before the window is first
        // made or follow it with beáll().
        zendro::ZuhatagBeállítások& b = beállítás().beállítások;
        b.betűforrás = zendro::kSajátBetűk;
        b.saját = betűk;
        b.játékcél = cél;
    }
    // A position on the game's field in its own letters.
    static void állás(const QStringList& sorok)
    {
        zendro::Zuhatag& z = játék().zuhatag();
        // A digit is an index into the game's five letters: with kSaját a 1 is "dzs". Rows lie on
        // the bottom of the field and begin at its left edge, so of three rows the first is row 12
        // and the last row 14.
        z.állás(z.betűk(), sorok);
    }
    static QString várható() { return játék().Label_várható.text(); }
    static QStringList maradékok()
    {
        // Five counts in the order of the game's letters, then the total, so a comparison needs
        // six texts.
        QStringList s;
        for (const QLabel& l : játék().Label_maradékszám)
            s << l.text();
        return s << játék().Label_össz.text();
    }
    static QStringList csíkok()
    {
        QStringList sorok;
        for (int sor = 0; sor < zendro::kZuhatagOldal; ++sor)
            sorok << QString(zendro::kZuhatagOldal, QChar(u'0' + sor % 5));
        return sorok;
    }
};

// A letter of three characters, accented ones and a capital, so labels, cell width and comparisons
// meet more than plain single characters.
const zendro::Zuhatagbetűk kSaját{"a", "dzs", "ő", "sz", "Ü"};

TEST_F(FrmBetuzuhatagTest, AFreshGameShowsEachLetterFortyFiveTimesAndTheGoalsTexts)
{
    zendro::frm_betűzuhatag& w = játék();
    EXPECT_EQ(w.windowTitle().section(QStringLiteral(" - "), -1), QStringLiteral("Betűzuhatag"));
    const zendro::Zuhatagbetűk& betűk = w.zuhatag().betűk();
    EXPECT_TRUE(zendro::saját_betűk_jók(betűk));
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(w.Label_visszabetű[i].text(), betűk[i] + QStringLiteral(":"));
    EXPECT_EQ(maradékok(), (QStringList{"45", "45", "45", "45", "45", "225"}));
    EXPECT_EQ(w.Label_pontszám.text(), QStringLiteral("0"));
    EXPECT_EQ(várható(), QStringLiteral("0"));
    EXPECT_EQ(w.Label_összfelirat.text(), QStringLiteral("Össz:"));
    EXPECT_EQ(w.Frame_maradék.title(), QStringLiteral("Maradék"));
    EXPECT_EQ(w.Frame_várható.title(), QStringLiteral("Várható pontok"));
    EXPECT_EQ(w.Label_főcím.text(), QStringLiteral("Tüntesd el az összes betűt!"));
    EXPECT_EQ(w.Label_feladatleírás.text(),
              QStringLiteral("Tüntesse el a lehető legtöbb betűt! A cél az, hogy ne maradjon egy sem. Minden "
                             "eltüntetett kockáért egy pont jár. Mozgassa az egeret a betűk felett, és a program "
                             "pirossal kiemeli az összefüggő mezőt. Kattintson rá a mező egy betűjére, és a mező "
                             "eltűnik, Ön pedig megkapja az érte járó pontot."));

    // The score goal, with own letters, chosen in the dialog.
    zendro::frm_betűzuhatag_beáll& d = beállítás();
    // The source, the five letters and the goal have to be set before OKButton.click(), because
    // click() does nothing on a disabled button and OK reads the controls as they stand.
    d.Option_betűkészlet[2].click();
    for (std::size_t i = 0; i < 5; ++i)
        d.Text_sajátbetűkészlet[i].setText(kSaját[i]);
    d.Option_játékcélja[0].click();
    d.OKButton.click();
    EXPECT_EQ(w.zuhatag().betűk(), kSaját);
    EXPECT_EQ(w.Label_visszabetű[1].text(), QStringLiteral("dzs:"));
    EXPECT_EQ(w.Label_főcím.text(), QStringLiteral("Érj el minél több pontot!"));
    EXPECT_EQ(w.Label_feladatleírás.text(),
              QStringLiteral("Tüntesse el az egymás melletti azonos betűket! Minél több azonos betű van a mezőben, "
                             "annál több pontot kaphat. Mozgassa az egeret a betűk felett, és a program pirossal "
                             "kiemeli az összefüggő mezőt. Kattintson rá a mező egy betűjére, és a mező eltűnik, Ön "
                             "pedig megkapja az érte járó pontot."));
    // The widest letter fills a cell but stays inside it, and the whole
    // task text stands in its frame.
    const QRect cella = w.pic_mező.belső(0);
    // Measured in the font the field paints with. The upper bound keeps the text inside the cell;
    // the lower one, half the width, catches a font that has become far too small.
    const int dzs = QFontMetrics(w.pic_mező.betűtípus).horizontalAdvance(QStringLiteral("dzs"));
    EXPECT_LE(dzs, cella.width());
    EXPECT_GT(dzs, cella.width() / 2);
    // The rectangle has the label's width and far more height than needed, so the result is the
    // height the wrapped text really takes.
    const QRect szöveg = QFontMetrics(w.Label_feladatleírás.font())
                             .boundingRect(QRect(0, 0, w.Label_feladatleírás.width(), 100000), Qt::TextWordWrap,
                                           w.Label_feladatleírás.text());
    EXPECT_LE(szöveg.height(), w.Label_feladatleírás.height());
    EXPECT_LE(w.Frame_feladat.geometry().bottom(), w.pic_mező.geometry().bottom() + 1);
}

TEST_F(FrmBetuzuhatagTest, TheGroupUnderThePointerTurnsRedAndAClickRemovesIt)
{
    saját_betűk(kSaját, zendro::kLegtöbbPont);
    látható_játék();
    állás({QStringLiteral("1111"), QStringLiteral("0001"), QStringLiteral("1021")});
    // The 0s in columns 0 to 2 of row 13 and in column 1 of row 14 touch by their sides and make
    // one group of four. The 1 at column 0 of row 14 touches two of them but is another letter, so
    // it stays white.
    rámutat(cellaszám(0, 13));
    const zendro::Zuhatag& z = játék().zuhatag();
    EXPECT_TRUE(z.cella(0, 13).piros && z.cella(1, 13).piros && z.cella(2, 13).piros && z.cella(1, 14).piros);
    EXPECT_FALSE(z.cella(0, 14).piros);
    EXPECT_EQ(várható(), QStringLiteral("21"));
    // The red cells are painted red.
    const QImage kép = játék().pic_mező.grab().toImage();
    // The sample is taken one pixel inside the corner of the cell, where the background is
    // expected and not the letter.
    EXPECT_EQ(kép.pixelColor(játék().pic_mező.belső(cellaszám(1, 14)).topLeft() + QPoint(1, 1)), QColor(255, 0, 0));
    EXPECT_EQ(kép.pixelColor(játék().pic_mező.belső(cellaszám(0, 14)).topLeft() + QPoint(1, 1)), QColor(Qt::white));
    képernyőkép(játék(), "betuzuhatag");

    // A lone letter: red, worth nothing, a click only sounds the error.
    rámutat(cellaszám(2, 14));
    EXPECT_TRUE(z.cella(2, 14).piros);
    EXPECT_FALSE(z.cella(1, 14).piros);
    EXPECT_EQ(várható(), QStringLiteral("0"));
    // Sounds recorded so far must not count in the checks of the next click.
    rec->clear();
    kattint(cellaszám(2, 14));
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_EQ(szólt("lep.wav"), 0);
    // The position still stands whole: 3 + 1 letters 0, 4 + 1 + 2 letters 1 and a single 2 make
    // twelve.
    EXPECT_EQ(maradékok(), (QStringList{"4", "7", "1", "0", "0", "12"}));

    kattint(cellaszám(1, 14));
    // The recorder was not cleared since the refused click, so a total of one beep shows that this
    // click added none.
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_EQ(szólt("lep.wav"), 4);
    EXPECT_EQ(játék().Label_pontszám.text(), QStringLiteral("21"));
    EXPECT_EQ(maradékok(), (QStringList{"0", "7", "1", "0", "0", "8"}));
    // The 1s above fell; the pointer now stands on one of them.
    EXPECT_EQ(z.cella(1, 14).betű, QStringLiteral("dzs"));
    EXPECT_TRUE(z.cella(1, 14).piros);
}

TEST_F(FrmBetuzuhatagTest, AfterARemovalOnCellZeroItsNewGroupShowsWithItsOwnPoints)
{
    saját_betűk(kSaját);
    látható_játék();
    QStringList sorok;
    for (int sor = 0; sor < zendro::kZuhatagOldal; ++sor)
        sorok << (sor < 2 ? QStringLiteral("012121212121212") : QStringLiteral("034343434343434"));
    állás(sorok);
    rámutat(0);
    EXPECT_EQ(várható(), QStringLiteral("15"));
    kattint(0);
    // Column 0 closed; the pair of column 1 is under the pointer now.
    EXPECT_EQ(játék().zuhatag().cella(0).betű, kSaját[1]);
    // The old column 1 now stands in column 0 with its two 1s on top. The expected points must
    // follow it without a pointer move, and cell number 0 must count as a cell like the others.
    EXPECT_EQ(várható(), QStringLiteral("2"));
    EXPECT_EQ(játék().Label_pontszám.text(), QStringLiteral("15"));
}

// The last group goes: the score enters the goal's table, the panel comes
// and a new game starts.
TEST_F(FrmBetuzuhatagTest, TheEndOfAGameRecordsTheScoreInTheGoalsTable)
{
    struct Eset {
        int cél;
        QStringList sorok;
        int kattintások;
        const char* fájl;
        const char* cím;
        const char* pont;
    };
    // Stripes take fifteen clicks of 15 points each, 225 in all. In the second position one click
    // removes the three 2s of column 0 for 9 points; the 4, 1 and 3 left over have no equal
    // neighbour, so the game ends with letters on the field.
    const Eset esetek[] = {
        {zendro::kLegtöbbBetű, {}, 15, "zuhatag1.rec", "Zuhatag: A legtöbbet eltüntető játékosok", " 225 "},
        {zendro::kLegtöbbPont, {QStringLiteral("2"), QStringLiteral("24"), QStringLiteral("213")}, 1, "zuhatag.rec",
         "Zuhatag: A legtöbb pontot szerző játékosok", " 9 "},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.fájl);
        saját_betűk(kSaját, e.cél);
        // The game of the pass before started with the former goal, so a new one is needed before
        // the position is laid.
        játék().beáll();
        látható_játék();
        állás(e.sorok.isEmpty() ? csíkok() : e.sorok);
        // The panel count runs on through both passes, so the difference is what is checked.
        const int előző = panelek;
        {
            // The last click opens the name question and then the table before it returns, so both
            // answers have to be ready before the first click.
            Modálisok m{név(QStringLiteral("Panni")), táblázat([&](frm_rekord& t) {
                            EXPECT_EQ(t.legfile, QString::fromUtf8(e.fájl));
                            EXPECT_EQ(t.Label_főcím.text(), QString::fromUtf8(e.cím));
                        })};
            for (int i = 0; i < e.kattintások; ++i)
                kattint(cellaszám(0, 14));
        }
        EXPECT_EQ(panelek, előző + 1);
        const QStringList sorok = textfile::readLines(rekordútvonal(QString::fromUtf8(e.fájl))).value_or(QStringList());
        ASSERT_EQ(sorok.size(), 20);
        EXPECT_EQ(sorok.mid(0, 2), (QStringList{"Panni", QString::fromUtf8(e.pont)}));
        // A fresh game stands.
        EXPECT_EQ(maradékok(), (QStringList{"45", "45", "45", "45", "45", "225"}));
        EXPECT_EQ(játék().Label_pontszám.text(), QStringLiteral("0"));
    }
}

// A random game of the starter data, played to its end by always clicking
// the first group found.
TEST_F(FrmBetuzuhatagTest, ARandomGamePlaysToItsEnd)
{
    látható_játék();
    int pont = 0;
    int kattintások = 0;
    {
        Modálisok m{név(QStringLiteral("Bence")), táblázat([](frm_rekord&) {})};
        // The panel marks the end of the game. The bound on the clicks stops the loop if it never
        // comes; as a removal takes two letters or more, a real game stays far below it.
        while (panelek == 0 && kattintások < zendro::kZuhatagCellák) {
            const zendro::Zuhatag& z = játék().zuhatag();
            int k = 0;
            // Looks for the first letter with an equal one to its right (k + 1) or below it (k +
            // 15). The column check keeps k + 1 from running into the next row, the row check
            // keeps k + 15 on the field. The last cell has neither neighbour, so arriving there
            // means that no group is left.
            while (k < zendro::kZuhatagCellák - 1
                   && (z.cella(k).betű.isEmpty()
                       || !((zendro::oszlopa(k) < 14 && z.cella(k + 1).betű == z.cella(k).betű)
                            || (zendro::sora(k) < 14 && z.cella(k + 15).betű == z.cella(k).betű))))
                ++k;
            ASSERT_LT(k, zendro::kZuhatagCellák - 1) << "no group left, yet the game goes on";
            rámutat(k);
            // What the score becomes, and, in this goal, the letters gone.
            pont = játék().Label_pontszám.text().toInt() + várható().toInt();
            // One point for each letter: with 225 letters left and a group of 4 pointed at, 0 + 4
            // equals 225 - (225 - 4).
            EXPECT_EQ(pont, zendro::kZuhatagCellák - (z.össz() - várható().toInt()));
            kattint(k);
            ++kattintások;
        }
    }
    EXPECT_EQ(panelek, 1);
    const QStringList sorok = textfile::readLines(rekordútvonal("zuhatag1.rec")).value_or(QStringList());
    ASSERT_EQ(sorok.size(), 20);
    EXPECT_EQ(sorok[0], QStringLiteral("Bence"));
    // The stored score has spaces around it, so it is compared as a number.
    EXPECT_EQ(rekordok::szám_eleje(sorok[1]), pont);
    EXPECT_EQ(maradékok().last(), QStringLiteral("225"));
}

TEST_F(FrmBetuzuhatagTest, AScoreThatBeatsNoEntryStillBringsThePanelAndANewGame)
{
    textfile::Writer tábla;
    for (int i = 0; i < 10; ++i)
        tábla.line(QStringLiteral("Anna")).line(QStringLiteral(" 100 "));
    writeFile(rekordútvonal("zuhatag1.rec"), tábla.bytes());
    saját_betűk(kSaját);
    látható_játék();
    // The two letters are one group, so the game ends at the first click with 2 points, below the
    // ten entries of 100.
    állás({QStringLiteral("33")});
    {
        Modálisok m{};  // nothing to enter, so no table either
        kattint(cellaszám(0, 14));
    }
    EXPECT_EQ(panelek, 1);
    // Compared byte by byte, so even writing the same table in another form would fail.
    EXPECT_EQ(readFile(rekordútvonal("zuhatag1.rec")), tábla.bytes());
    EXPECT_EQ(maradékok(), (QStringList{"45", "45", "45", "45", "45", "225"}));
}

TEST_F(FrmBetuzuhatagTest, TheHighScoreListShowsTheCurrentGoalsTable)
{
    for (int cél : {zendro::kLegtöbbPont, zendro::kLegtöbbBetű}) {
        beállítás().beállítások.játékcél = cél;
        const zendro::Zuhatagrekord r = zendro::zuhatagrekord(beállítás().beállítások.cél());
        bool láttam = false;
        {
            Modálisok m{táblázat([&](frm_rekord& t) {
                // Without this flag the test would pass if the table never opened, as the checks
                // in the handler would not run.
                láttam = true;
                EXPECT_EQ(t.legfile, r.fájl);
                EXPECT_EQ(t.Label_főcím.text(), r.cím);
            })};
            játék().mnu_sikerlista_Click();
        }
        EXPECT_TRUE(láttam);
        EXPECT_TRUE(QFile::exists(rekordútvonal(r.fájl)));
    }
}

// Settings that give no letters: the game says why and waits without a
// field, instead of drawing for ever or playing with letters that break it.
TEST_F(FrmBetuzuhatagTest, SettingsWithoutUsableLettersLeaveAnEmptyFieldAndSaySo)
{
    struct Eset {
        const char* leírás;
        int forrás;
        bool csoportok;
        zendro::Zuhatagbetűk saját;
        QString üzenet;
    };
    // Each case spoils just the source it chooses: the first has good own letters, the other two
    // have the groups ticked. So the message has to come from the chosen source.
    const Eset esetek[] = {
        {"no group ticked", zendro::kBetűkészletből, false, kSaját, zendro::kNincsCsoport},
        {"an empty own letter", zendro::kSajátBetűk, true, {"a", "b", "", "d", "e"}, zendro::kRosszSajátBetűk},
        {"two equal own letters", zendro::kSajátBetűk, true, {"a", "b", "c", "b", "e"}, zendro::kRosszSajátBetűk},
    };
    látható_játék();
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.leírás);
        zendro::ZuhatagBeállítások& b = beállítás().beállítások;
        b.betűforrás = e.forrás;
        b.csoportok.fill(e.csoportok);
        b.saját = e.saját;
        {
            Modálisok m{üzenet(e.üzenet)};
            játék().beáll();
        }
        EXPECT_EQ(játék().zuhatag().össz(), 0);
        EXPECT_EQ(maradékok(), (QStringList{"0", "0", "0", "0", "0", "0"}));
        rec->clear();
        // With no letters there is nothing to remove, so the click must end in the error sound
        // alone.
        kattint(cellaszám(7, 14));
        EXPECT_EQ(rec->beeps(), 1);
    }
    // One ticked group is enough, and gives its letters in list order.
    zendro::ZuhatagBeállítások& b = beállítás().beállítások;
    b.betűforrás = zendro::kBetűkészletből;
    b.csoportok.fill(false);
    // Group 11 is d-dz-dzs-sz-zs, exactly the five letters a game needs, so there is no choice
    // left to chance and the order can be compared.
    b.csoportok[11] = true;
    játék().beáll();
    EXPECT_EQ(játék().zuhatag().betűk(), (zendro::Zuhatagbetűk{"d", "dz", "dzs", "sz", "zs"}));
}

// A settings file holds the own letters as typed, and a person may have
// edited it: letters the OK rule would refuse must not reach the field.
TEST_F(FrmBetuzuhatagTest, OwnLettersTheOkRuleWouldRefuseAreCheckedBeforeTheyArePlayed)
{
    látható_játék();
    zendro::ZuhatagBeállítások& b = beállítás().beállítások;
    b.betűforrás = zendro::kSajátBetűk;
    // With the default letters a, b, c, d, e this gives a, b, c, a, e, a repeated letter. It is
    // set after the window has come up, so the message belongs to beáll() below.
    b.saját[3] = QStringLiteral("a");
    {
        Modálisok m{üzenet(zendro::kRosszSajátBetűk)};
        játék().beáll();
    }
    EXPECT_EQ(játék().zuhatag().össz(), 0);
}

TEST_F(FrmBetuzuhatagTest, HelpOpensFromF1AndFromTheBlueLabel)
{
    zendro::frm_betűzuhatag& w = látható_játék();
    QTest::keyClick(&w, Qt::Key_F1);
    QTest::mouseClick(&w.Label_súgó, Qt::LeftButton);
    ASSERT_EQ(started.size(), 2u);
    for (const testsupport::Indítás& s : started)
        EXPECT_TRUE(s.argumentumok.join(u' ').endsWith(QStringLiteral("zendro/help/zuhatag.mht")))
            << s.argumentumok.join(u' ').toStdString();
    EXPECT_EQ(w.Label_súgó.palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(w.Label_súgó.font().underline());
}

TEST_F(FrmBetuzuhatagTest, ClosingTheGameUnloadsItsSettings)
{
    zendro::frm_betűzuhatag& w = látható_játék();
    beállítás();
    // Makes sure that the dialog is loaded before the close, or the last check would hold without
    // any unloading.
    ASSERT_TRUE(windows::isLoaded<zendro::frm_betűzuhatag_beáll>());
    w.close();
    EXPECT_FALSE(windows::isLoaded<zendro::frm_betűzuhatag_beáll>());
}

// The window fits a small screen and a large one, its menu bar included,
// and its field keeps square cells.
TEST_F(FrmBetuzuhatagTest, TheWindowStaysOnTheScreenWithSquareCells)
{
    for (const QSize képernyő : {QSize(1024, 768), QSize(1920, 1080), QSize(1280, 1024)}) {
        SCOPED_TRACE(képernyő.width());
        // The size is given in twips, 15 to a pixel at 96 dpi: 1024 pixels become 15360.
        windows::setScreenTwips(QSizeF(képernyő) * 15);
        windows::unload<zendro::frm_betűzuhatag>();
        // Objects given to deleteLater go away in a running event loop, which a test does not have
        // here. Sending these events by hand clears what the unload left for later, so that
        // játék() builds a window for the new screen.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zendro::frm_betűzuhatag& w = játék();
        EXPECT_LE(w.height(), képernyő.height());
        EXPECT_LE(w.width(), képernyő.width());
        // The last cell must end on the last pixel of the field both ways, with no strip left
        // over. The - 1 is there because right() and bottom() of a QRect name the last pixel
        // inside it.
        const QRect c = w.pic_mező.cellatéglalap(zendro::kZuhatagCellák - 1);
        EXPECT_EQ(c.width(), c.height());
        EXPECT_EQ(c.right(), w.pic_mező.width() - 1);
        EXPECT_EQ(c.bottom(), w.pic_mező.height() - 1);
        EXPECT_LE(w.pic_mező.geometry().bottom(), w.ügyfélterület.height());
    }
    // Takes the pretended screen size back, so that tests run after this one do not inherit it.
    windows::setScreenTwips(QSizeF());
}

} // namespace
