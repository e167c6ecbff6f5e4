#include "forgolin/lougras/frm_lougras.h"
#include "forgolin/lougras/frm_lougras_beall.h"

#include "forgolin/kozos/szoveguzenet.h"
#include "forgolin/kozos/uzenet.h"
#include "platform/rnd.h"
#include "platform/textfile.h"
#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "testsupport/forgolin_jatekteszt.h"
#include "testsupport/jatekteszt.h"
#include "testsupport/layout_guard.h"
#include "testsupport/modalis.h"

#include <QFile>
#include <QTest>
#include <map>
#include <numeric>
#include <set>

namespace {

using forgolin::frm_lóugrás;
using forgolin::frm_lóugrás_beáll;
using forgolin::Pont;

class LóugrásTeszt
    : public testsupport::ForgolinJátékteszt<testsupport::Játékteszt<frm_lóugrás, frm_lóugrás_beáll>> {
protected:
    LóugrásTeszt() : ForgolinJátékteszt(QStringLiteral("lóugrás.ini")) {}
    void SetUp() override
    {
        ForgolinJátékteszt::SetUp();
        készlet(testsupport::Képkészlet::kezdő);
        rnd::seed(5);
    }
    QString gyári() const { return root + QStringLiteral("forgol/lóugrás.ini"); }
    static const std::vector<Pont>& rejtett() { return játék().feladat()->tábla.rejtett; }
    static void kattint(Pont p)
    {
        QTest::mouseClick(&játék().mező(p), Qt::LeftButton);
    }
    static QString feliratok() { return játék().séta().feliratok().join(QLatin1Char('|')); }
};

// With neither file the design values stand; the shipped default is read
// while the user's file is missing, and after OK the user's file is.
TEST_F(LóugrásTeszt, DesignValuesShippedDefaultAndTheUsersFileAfterOk)
{
    QFile::remove(gyári());
    {
        frm_lóugrás_beáll& d = beállító();
        EXPECT_EQ(d.txt[0].text() + d.txt[1].text() + d.txt[2].text() + d.txt[3].text(), QStringLiteral("88124"));
        EXPECT_TRUE(d.chktöltelékbetűk.isChecked());
        EXPECT_EQ(d.txt_töltelékkarakter.text(), QStringLiteral("."));
        EXPECT_FALSE(d.chk_segítség_engedélyezése.isChecked());
        EXPECT_TRUE(d.optszabály[0].isChecked());
        EXPECT_TRUE(d.optnyelv[0].isChecked());
    }
    windows::unload<frm_lóugrás_beáll>();
    ASSERT_TRUE(textfile::writeLines(gyári(), {" 6 ", " 7 ", " 9 ", " 2 ", " 2 ", " 0 ", " 0 ", "#", " 0 ", " 1 ",
                                               "False", "True", "True", "False"}));
    frm_lóugrás_beáll& d = beállító();
    EXPECT_EQ(d.beállítások.udsorokszáma, 6);
    EXPECT_EQ(d.txt[1].text(), QStringLiteral("7"));
    EXPECT_TRUE(d.optszabály[1].isChecked());
    látható_játék();
    EXPECT_EQ(játék().lbl_feladat.text(), forgolin::feladatszöveg(false));
    {
        Modálisok m{[](QWidget* w) {
            auto* d = dynamic_cast<frm_lóugrás_beáll*>(w);
            ASSERT_NE(d, nullptr);
            d->ud[0].stepUp();
            d->optszabály[0].click();
            d->OKButton.click();
        }};
        d.megjelenítés();
    }
    EXPECT_EQ(ini_sorai(), (QStringList{" 7 ", " 7 ", " 9 ", " 2 ", " 2 ", " 0 ", " 0 ", "#", " 0 ", " 1 ", "True",
                                        "False", "True", "False"}));
    EXPECT_EQ(játék().lbl_feladat.text(), forgolin::feladatszöveg(true));
    EXPECT_TRUE(játék().mező({0, 6}).isVisible());
    EXPECT_FALSE(játék().mező({0, 7}).isVisible());
    EXPECT_FALSE(játék().mező({7, 0}).isVisible());
    windows::unload<frm_lóugrás>();
    windows::unload<frm_lóugrás_beáll>();
    ASSERT_TRUE(QFile::remove(gyári()));
    EXPECT_EQ(beállító().beállítások.udsorokszáma, 7);
}

// A greyed filler box from the file shows greyed and is written back so;
// a click ticks it, and from then on it only ticks and clears.
TEST_F(LóugrásTeszt, AGreyedFillerBoxStaysGreyedUntilClicked)
{
    ini({" 8 ", " 8 ", " 12 ", " 4 ", " 2 ", " 0 ", " 2 ", ".", " 0 ", " 0 ", "True", "False", "True", "False"});
    frm_lóugrás_beáll& d = beállító();
    const auto ok = [](QWidget* w, int kattintás) {
        auto* d = dynamic_cast<frm_lóugrás_beáll*>(w);
        ASSERT_NE(d, nullptr);
        for (int i = 0; i < kattintás; ++i)
            QTest::mouseClick(&d->chktöltelékbetűk, Qt::LeftButton);
        d->OKButton.click();
    };
    const struct {
        int kattintás;
        const char* sor;
        Qt::CheckState állapot;
    } lépések[] = {{0, " 2 ", Qt::PartiallyChecked}, {1, " 1 ", Qt::Checked}, {2, " 1 ", Qt::Checked},
                   {1, " 0 ", Qt::Unchecked}};
    for (const auto& l : lépések) {
        SCOPED_TRACE(l.kattintás);
        {
            Modálisok m{[&](QWidget* w) { ok(w, l.kattintás); }};
            d.megjelenítés();
        }
        EXPECT_EQ(ini_sorai().value_or(QStringList{}).value(6), QString::fromLatin1(l.sor));
        EXPECT_EQ(d.chktöltelékbetűk.checkState(), l.állapot);
    }
}

TEST_F(LóugrásTeszt, FillerBoxHoldsExactlyOneCharacter)
{
    frm_lóugrás_beáll& d = beállító();
    d.txt_töltelékkarakter.setText(QStringLiteral("xyz"));
    EXPECT_EQ(d.txt_töltelékkarakter.text(), QStringLiteral("x"));
    EXPECT_EQ(d.txt_töltelékkarakter.selectedText(), QStringLiteral("x"));
    d.txt_töltelékkarakter.clear();
    EXPECT_EQ(d.txt_töltelékkarakter.text(), QStringLiteral("."));
}

// Help and the language act at once; "Mégsem" gives both back from the file;
// every opening plays in Hungarian and shows "?" only with help allowed.
TEST_F(LóugrásTeszt, CancelGivesBackLanguageAndHelpAndEveryOpeningIsHungarian)
{
    ini({" 8 ", " 8 ", " 12 ", " 4 ", " 4 ", " 0 ", " 1 ", ".", " 0 ", " 0 ", "True", "False", "False", "True"});
    látható_játék();
    frm_lóugrás_beáll& d = beállító();
    EXPECT_EQ(d.beállítások.nyelv, forgolin::kNyelvMagyar);
    EXPECT_TRUE(d.optnyelv[0].isChecked());
    EXPECT_FALSE(játék().cmd_súgó.isVisible());
    {
        Modálisok m{[](QWidget* w) {
            auto* d = dynamic_cast<frm_lóugrás_beáll*>(w);
            ASSERT_NE(d, nullptr);
            d->chk_segítség_engedélyezése.click();
            EXPECT_TRUE(játék().cmd_súgó.isVisible());
            d->optnyelv[1].click();
            EXPECT_EQ(d->beállítások.nyelv, forgolin::kNyelvAngol);
            d->CancelButton.click();
        }};
        d.megjelenítés();
    }
    EXPECT_FALSE(játék().cmd_súgó.isVisible());
    // The file says English: "Mégsem" reads it back.
    EXPECT_EQ(d.beállítások.nyelv, forgolin::kNyelvAngol);
    windows::unload<frm_lóugrás>();
    látható_játék();
    EXPECT_EQ(beállító().beállítások.nyelv, forgolin::kNyelvMagyar);
    EXPECT_FALSE(játék().cmd_súgó.isVisible());
}

// The set-up ends with "*" as step 1, the keyboard cell at (0, 0) enlarged,
// the picture row centred and the names in the labels' tooltips.
TEST_F(LóugrásTeszt, TheBuildEndsWithTheStartAsStepOne)
{
    frm_lóugrás& j = látható_játék();
    ASSERT_TRUE(j.feladat());
    EXPECT_EQ(j.séta().lépésszám(), 1);
    const Pont s = rejtett()[0];
    EXPECT_EQ(j.mező(s).text(), QStringLiteral("*"));
    EXPECT_FALSE(j.mező(s).isEnabled());
    EXPECT_EQ(j.kurzor(), (Pont{0, 0}));
    EXPECT_GT(j.mező({0, 0}).width(), j.mező({1, 0}).width());
    const int n = j.képszám();
    ASSERT_GE(n, 1);
    const int bal = j.Kép[0].x(), jobb = j.Kép[std::size_t(n - 1)].geometry().right();
    EXPECT_NEAR(bal + jobb, j.ügyfélterület.width(), 4);
    EXPECT_EQ(j.lbl_feladat.text(), forgolin::feladatszöveg(true));
    // The keyboard cell is enlarged over its neighbours on purpose.
    testsupport::LayoutExceptions kivétel;
    kivétel.overlap(&j.mező({0, 0}), nullptr, QStringLiteral("the keyboard cell"));
    EXPECT_TRUE(testsupport::layoutFindings(&j, kivétel).empty())
        << testsupport::describe(testsupport::layoutFindings(&j, kivétel));
    Modálisok m{[](QWidget* w) {
        EXPECT_TRUE(testsupport::layoutFindings(w).empty()) << testsupport::describe(testsupport::layoutFindings(w));
        beállító().CancelButton.click();
    }};
    beállító().megjelenítés();
}

// A legal step spells its letter; an illegal one only sounds; a click on
// a visited cell does nothing; the current cell and Command1 step back,
// never past the start, which is enabled again.
TEST_F(LóugrásTeszt, StepsStepBackAndClicksThatDoNothing)
{
    frm_lóugrás& j = látható_játék();
    const auto& r = rejtett();
    ASSERT_GE(r.size(), 3u);
    // An illegal cell: on the board, free of the path, not a knight's move.
    Pont rossz{-1, -1};
    for (int c = 0; c < 8 && rossz.oszlop < 0; ++c)
        for (int s = 0; s < 8 && rossz.oszlop < 0; ++s)
            if (!forgolin::szabályos_lépés(true, r[0].oszlop, r[0].sor, c, s) && Pont{c, s} != r[0] &&
                j.mező({c, s}).isEnabled())
                rossz = {c, s};
    ASSERT_GE(rossz.oszlop, 0);
    kattint(rossz);
    EXPECT_TRUE(szólt(QStringLiteral("cointabl.wav")));
    EXPECT_EQ(j.séta().lépésszám(), 1);

    kattint(r[1]);
    EXPECT_EQ(j.séta().lépésszám(), 2);
    EXPECT_TRUE(szólt(QStringLiteral("rd_kick_2.wav")));
    EXPECT_TRUE(j.séta().nevek()[0].startsWith(j.képnév[0].text()));
    EXPECT_FALSE(j.képnév[0].text().isEmpty());
    kattint(r[2]);
    EXPECT_EQ(j.séta().lépésszám(), 3);
    EXPECT_FALSE(j.mező(r[1]).isEnabled());
    EXPECT_EQ(windows::backColor(&j.mező(r[1])), frm_lóugrás::zöld(r[1].oszlop, r[1].sor));
    kattint(r[1]);
    EXPECT_EQ(j.séta().lépésszám(), 3);

    kattint(r[2]);
    EXPECT_EQ(j.séta().lépésszám(), 2);
    EXPECT_TRUE(szólt(QStringLiteral("branch.wav")));
    j.Command1.click();
    EXPECT_EQ(j.séta().lépésszám(), 1);
    EXPECT_TRUE(j.mező(r[0]).isEnabled());
    EXPECT_TRUE(j.képnév[0].text().isEmpty());
    j.Command1.click();
    kattint(r[0]);
    EXPECT_EQ(j.séta().lépésszám(), 1);
}

// The name labels show their letters at the size at which the task's widest
// name no longer fits them (the family's fitting rule from 8 points), from
// the first letter on: each new task's names are fitted anew, never shown at
// the size of the task before.
TEST_F(LóugrásTeszt, NameLabelsShowTheirLettersAtTheSizeOfTheTasksWidestName)
{
    frm_lóugrás& j = látható_játék();
    std::set<int> méretek;
    for (int feladat = 0; feladat < 6; ++feladat) {
        SCOPED_TRACE(feladat);
        if (feladat > 0)
            j.beáll();
        ASSERT_TRUE(j.feladat().has_value());
        kattint(rejtett()[1]);
        ASSERT_FALSE(j.képnév[0].text().isEmpty());
        QFont f = j.képnév[0].font();
        f.setPointSize(8);
        QString legszélesebb;
        for (const QString& n : j.séta().nevek())
            if (legszélesebb.isEmpty() || windows::measurer().measure(f, 8, n).width >
                                              windows::measurer().measure(f, 8, legszélesebb).width)
                legszélesebb = n;
        const windows::Twips hely = windows::placeOf(&j.képnév[0]);
        const int várt = windows::fitPointsStepwise(windows::measurer(), f, legszélesebb, 0.9 * hely.width,
                                                    0.9 * hely.height, windows::FitRule{8, false});
        for (int i = 0; i < j.képszám(); ++i)
            EXPECT_EQ(j.képnév[std::size_t(i)].font().pointSize(), várt) << i;
        méretek.insert(várt);
    }
    // The tasks differ in size, or a size kept from the task before would pass.
    EXPECT_GE(méretek.size(), 2u);
}

// Walking the hidden path solves the task: the panel, then a new task. A
// rule changed in the dialog after the build does not change the walk.
TEST_F(LóugrásTeszt, WalkingTheHiddenPathSolvesTheTaskWhateverTheRuleSaysSince)
{
    frm_lóugrás& j = látható_játék();
    const std::vector<Pont> r = rejtett();
    beállító().beállítások.optszabály = 1;
    for (std::size_t k = 1; k < r.size(); ++k)
        kattint(r[k]);
    EXPECT_EQ(panelek, 1);
    EXPECT_EQ(j.séta().lépésszám(), 1);
    EXPECT_EQ(j.lbl_feladat.text(), forgolin::feladatszöveg(true));
}

TEST_F(LóugrásTeszt, SolvingWithTheReadingShowGivesTheMessageThenEveryPicture)
{
    beállító().beállítások.befejezés_után_olvasás = true;
    beállító().beállítások.udképekszáma = 2;
    frm_lóugrás& j = látható_játék();
    j.beáll();
    const std::vector<Pont> r = rejtett();
    const QStringList nevek = j.séta().nevek();
    ASSERT_EQ(nevek.size(), 2);
    for (std::size_t k = 1; k + 1 < r.size(); ++k)
        kattint(r[k]);
    QStringList látott;
    {
        Modálisok m{[&](QWidget* w) {
                        auto* ü = dynamic_cast<forgolin::szövegüzenet*>(w);
                        ASSERT_NE(ü, nullptr);
                        látott << ü->szöveg.text();
                        w->close();
                    },
                    [&](QWidget* w) {
                        auto* ü = dynamic_cast<forgolin::üzenet*>(w);
                        ASSERT_NE(ü, nullptr);
                        látott << ü->üzenet_szöveg.text();
                        w->close();
                    },
                    [&](QWidget* w) {
                        auto* ü = dynamic_cast<forgolin::üzenet*>(w);
                        ASSERT_NE(ü, nullptr);
                        látott << ü->üzenet_szöveg.text();
                        w->close();
                    }};
        kattint(r.back());
    }
    ASSERT_EQ(látott.size(), 3);
    // Its lone CRs shown as the line ends they are.
    EXPECT_EQ(látott[0], windows::textLines(frm_lóugrás::bemutatószöveg(true, 2)).join(QLatin1Char('\n')));
    EXPECT_EQ(látott.mid(1), nevek);
    EXPECT_EQ(panelek, 1);
}

TEST_F(LóugrásTeszt, PictureShowTexts)
{
    EXPECT_EQ(frm_lóugrás::bemutatószöveg(false, 1), QStringLiteral("Most megmutatom Neked a képet, amivel játszani fogunk!"));
    EXPECT_EQ(frm_lóugrás::bemutatószöveg(false, 3),
              QStringLiteral("Most megmutatom Neked a képeket, amikkel játszani fogunk!"));
    EXPECT_EQ(frm_lóugrás::bemutatószöveg(true, 1),
              QStringLiteral("Nagyon ügyesen megfejtetted!\r\rKérlek, olvasd fel a kép nevét!"));
    EXPECT_EQ(frm_lóugrás::bemutatószöveg(true, 4),
              QStringLiteral("Nagyon ügyesen megfejtetted!\r\rKérlek, olvasd fel a képek nevét!"));
}

// The hint draws k lines after k steps, animated blue one line a tick, then
// yellow again; any key hides it. The current cell blinks to its green.
TEST_F(LóugrásTeszt, HintLinesTheirAnimationAndTheBlinking)
{
    frm_lóugrás& j = látható_játék();
    const auto& r = rejtett();
    j.cmd_súgó_Click();
    EXPECT_EQ(j.Line1.vonalak.size(), 1u);
    kattint(r[1]);
    EXPECT_FALSE(j.Line1.isVisible());
    kattint(r[2]);
    j.cmd_súgó_Click();
    ASSERT_EQ(j.Line1.vonalak.size(), 3u);
    j.Timer_segítő_Timer();
    képernyőkép(j, "lougras_segitseg");
    Modálisok m{[](QWidget* w) {
        képernyőkép(*w, "lougras_beallitasok");
        beállító().CancelButton.click();
    }};
    beállító().megjelenítés();
    j.cmd_súgó_Click();
    EXPECT_TRUE(j.Timer_segítő.isActive());
    for (int i = 1; i <= 3; ++i) {
        j.Timer_segítő_Timer();
        EXPECT_EQ(j.Line1.kékek, i);
    }
    j.Timer_segítő_Timer();
    EXPECT_EQ(j.Line1.kékek, 0);
    billentyű(Qt::Key_A);
    EXPECT_FALSE(j.Line1.isVisible());
    EXPECT_FALSE(j.Timer_segítő.isActive());

    const Pont p = r[2];
    const QColor előtte = windows::backColor(&j.mező(p));
    j.Timer1_Timer();
    EXPECT_EQ(windows::backColor(&j.mező(p)), frm_lóugrás::zöld(p.oszlop, p.sor));
    j.Timer1_Timer();
    EXPECT_EQ(windows::backColor(&j.mező(p)), frm_lóugrás::mezőszín(p.oszlop, p.sor));
    EXPECT_EQ(előtte, frm_lóugrás::mezőszín(p.oszlop, p.sor));
}

// The arrows wrap round the configured board; Enter on a filler does
// nothing; Space steps and never presses the focused button.
TEST_F(LóugrásTeszt, KeyboardWrapsAndPlays)
{
    beállító().beállítások.udoszlopokszáma = 7;
    beállító().beállítások.chktöltelékbetűk = false;
    frm_lóugrás& j = látható_játék();
    billentyű(Qt::Key_Left);
    EXPECT_EQ(j.kurzor(), (Pont{6, 0}));
    EXPECT_TRUE(szólt(QStringLiteral("moving.wav")));
    billentyű(Qt::Key_Right);
    billentyű(Qt::Key_Up);
    EXPECT_EQ(j.kurzor(), (Pont{0, 7}));
    billentyű(Qt::Key_Down);
    EXPECT_EQ(j.kurzor(), (Pont{0, 0}));

    const auto& r = rejtett();
    // Walk the keyboard cell onto the first letter and take it with Space
    // while the step-back button has the focus.
    j.Command1.setFocus();
    while (j.kurzor().oszlop != r[1].oszlop)
        billentyű(Qt::Key_Right);
    while (j.kurzor().sor != r[1].sor)
        billentyű(Qt::Key_Down);
    billentyű(Qt::Key_Space);
    EXPECT_EQ(j.séta().lépésszám(), 2);
    billentyű(Qt::Key_Space);
    // The same cell again is a step back, by the key, not by the button.
    EXPECT_EQ(j.séta().lépésszám(), 1);

    for (int c = 0; c < 7; ++c) {
        for (int s = 0; s < 8; ++s) {
            if (j.mező({c, s}).text() != QStringLiteral("."))
                continue;
            while (j.kurzor() != Pont{c, s})
                billentyű(j.kurzor().oszlop != c ? Qt::Key_Right : Qt::Key_Down);
            billentyű(Qt::Key_Return);
            EXPECT_EQ(j.séta().lépésszám(), 1);
            return;
        }
    }
}

// A cell the keyboard leaves stands where and as large as on a fresh board,
// however long the walk, on every board size the dialog allows and on both
// screens; the keyboard cell is 1.2 times as large about its centre. A
// new task on the way lays the board again with the keyboard cell back at
// (0, 0).
TEST_F(LóugrásTeszt, TheKeyboardCellLeavesEveryCellWhereItStood)
{
    using B = forgolin::LóugrásBeállítások;
    const auto hely = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    };
    struct Képernyővissza {
        ~Képernyővissza() { windows::setScreenTwips({}); }
    } képernyővissza;
    // A walk that wraps round every edge, goes back and forth across the
    // board, and asks for a new task half way (Ctrl+N).
    const auto séta = [](int oszlopok, int sorok) {
        std::vector<Qt::Key> k;
        const auto ismét = [&](Qt::Key key, int n) { k.insert(k.end(), std::size_t(n), key); };
        ismét(Qt::Key_Right, oszlopok + 2);
        ismét(Qt::Key_Down, sorok + 1);
        for (int i = 0; i < 10; ++i) {
            k.push_back(Qt::Key_Left);
            k.push_back(Qt::Key_Right);
        }
        for (int i = 0; i < 6; ++i) {
            k.push_back(Qt::Key_Up);
            k.push_back(Qt::Key_Down);
        }
        k.push_back(Qt::Key_N);
        ismét(Qt::Key_Left, oszlopok + 3);
        ismét(Qt::Key_Up, sorok + 2);
        for (int i = 0; i < 8; ++i) {
            k.push_back(Qt::Key_Right);
            k.push_back(Qt::Key_Down);
        }
        return k;
    };
    for (const QSizeF képernyő : {QSizeF(19200, 15360), QSizeF(15360, 11520)}) {
        windows::setScreenTwips(képernyő);
        for (int sorok = B::kSorAlja; sorok <= B::kSorTeteje; ++sorok) {
            for (int oszlopok = B::kOszlopAlja; oszlopok <= B::kOszlopTeteje; ++oszlopok) {
                SCOPED_TRACE(testing::Message() << képernyő.width() / 15 << " px wide, " << oszlopok << " x "
                                                << sorok);
                beállító().beállítások.udoszlopokszáma = oszlopok;
                beállító().beállítások.udsorokszáma = sorok;
                windows::unload<frm_lóugrás>();
                frm_lóugrás& j = látható_játék();
                ASSERT_TRUE(j.feladat());
                ASSERT_EQ(j.kurzor(), (Pont{0, 0}));
                // The fresh board, the keyboard cell (0, 0) as its column
                // and its row place it.
                std::map<std::pair<int, int>, QRect> friss;
                for (int c = 0; c < oszlopok; ++c)
                    for (int s = 0; s < sorok; ++s)
                        friss[{c, s}] = j.mező({c, s}).geometry();
                friss[{0, 0}] = QRect(j.mező({0, 1}).x(), j.mező({1, 0}).y(), j.mező({0, 1}).width(),
                                      j.mező({1, 0}).height());
                const QRect tábla = std::accumulate(friss.begin(), friss.end(), QRect(),
                                                    [](const QRect& r, const auto& m) { return r | m.second; });
                ASSERT_TRUE(j.ügyfélterület.rect().contains(tábla))
                    << hely(tábla) << " in " << hely(j.ügyfélterület.rect());
                int lépés = 0;
                const auto ellenőrzés = [&] {
                    for (const auto& [hol, g] : friss) {
                        const Pont p{hol.first, hol.second};
                        const QRect most = j.mező(p).geometry();
                        if (p != j.kurzor()) {
                            ASSERT_EQ(most, g) << "cell " << p.oszlop << "," << p.sor << " after key " << lépés
                                               << ": " << hely(most) << " instead of " << hely(g);
                            continue;
                        }
                        EXPECT_NEAR(most.width(), 1.2 * g.width(), 0.5) << "key " << lépés;
                        EXPECT_NEAR(most.height(), 1.2 * g.height(), 0.5) << "key " << lépés;
                        // Doubled centres, to the half pixel an odd growth
                        // leaves.
                        EXPECT_LE(std::abs(2 * most.x() + most.width() - 2 * g.x() - g.width()), 1)
                            << "key " << lépés;
                        EXPECT_LE(std::abs(2 * most.y() + most.height() - 2 * g.y() - g.height()), 1)
                            << "key " << lépés;
                    }
                };
                ellenőrzés();
                for (const Qt::Key k : séta(oszlopok, sorok)) {
                    ++lépés;
                    if (k == Qt::Key_N) {
                        QTest::keyClick(&j, Qt::Key_N, Qt::ControlModifier);
                        ASSERT_EQ(j.kurzor(), (Pont{0, 0}));
                    } else {
                        billentyű(k);
                    }
                    ellenőrzés();
                    if (HasFatalFailure())
                        return;
                }
            }
        }
    }
}

} // namespace

namespace {

// A click on a picture shows it with its name, the help the look-again
// message promises.
TEST_F(LóugrásTeszt, AClickOnAPictureShowsItWithItsName)
{
    frm_lóugrás& j = látható_játék();
    ASSERT_GE(j.képszám(), 1);
    QString látott;
    {
        Modálisok m{[&](QWidget* w) {
            auto* ü = dynamic_cast<forgolin::üzenet*>(w);
            ASSERT_NE(ü, nullptr);
            látott = ü->üzenet_szöveg.text();
            w->close();
        }};
        QTest::mouseClick(&j.Kép[0], Qt::LeftButton);
    }
    EXPECT_EQ(látott, j.séta().nevek()[0]);
    EXPECT_EQ(j.Kép[0].toolTip(), j.séta().nevek()[0]);
}

} // namespace

namespace {

// A wrong last letter fills the labels without the names: the look-again
// message comes; stepping back and onto the right cell then solves it.
TEST_F(LóugrásTeszt, FullButWrongLabelsBringTheLookAgainMessage)
{
    frm_lóugrás& j = látható_játék();
    const std::vector<Pont> r = rejtett();
    for (std::size_t k = 1; k + 1 < r.size(); ++k)
        kattint(r[k]);
    const Pont utolsó = r.back(), most = r[r.size() - 2];
    const QString kell = j.mező(utolsó).text();
    std::optional<Pont> rossz;
    for (int c = 0; c < 8 && !rossz; ++c)
        for (int s = 0; s < 8 && !rossz; ++s)
            if (forgolin::szabályos_lépés(true, most.oszlop, most.sor, c, s) && j.mező({c, s}).isEnabled() &&
                j.mező({c, s}).text() != kell && j.mező({c, s}).text().size() >= kell.size())
                rossz = Pont{c, s};
    if (!rossz)
        GTEST_SKIP() << "no wrong cell one step away on this board";
    QString látott;
    {
        Modálisok m{[&](QWidget* w) {
            auto* ü = dynamic_cast<forgolin::szövegüzenet*>(w);
            ASSERT_NE(ü, nullptr);
            látott = ü->szöveg.text();
            w->close();
        }};
        kattint(*rossz);
    }
    EXPECT_EQ(látott, frm_lóugrás::kNézdÁt);
    EXPECT_EQ(panelek, 0);
    j.Command1.click();
    kattint(utolsó);
    EXPECT_EQ(panelek, 1);
}

} // namespace

// A board cell looks as a label framed by the style would: on a dark and a
// light cell, with a letter and without, in another text colour, large, and
// greyed. A cell drawn again from the picture kept of the first looks the
// same, and a cell differing in one thing is not drawn from another's.
TEST(LóugrásCella, LooksAsAFramedLabel)
{
    struct Eset {
        const char* mi;
        QString szöveg;
        QColor háttér;
        QColor betűszín;
        QSize méret;
        bool engedélyezett = true;
        int pont = 22;
        QColor szürke = QColor(120, 120, 120);  // the greyed text colour
    } esetek[] = {
        {"a letter on a dark cell", QStringLiteral("á"), QColor(128, 128, 128), Qt::black, {40, 40}},
        {"an empty light cell", QString(), QColor(255, 255, 192), Qt::black, {40, 40}},
        {"a red letter on green", QStringLiteral("*"), QColor(0, 200, 0), Qt::red, {40, 40}},
        {"a large cell", QStringLiteral("W"), QColor(255, 255, 255), Qt::blue, {120, 90}},
        {"a greyed letter", QStringLiteral("dzs"), QColor(0, 120, 0), Qt::black, {40, 40}, false},
        {"the same letter not greyed", QStringLiteral("dzs"), QColor(0, 120, 0), Qt::black, {40, 40}},
        {"the same letter smaller", QStringLiteral("dzs"), QColor(0, 120, 0), Qt::black, {40, 40}, true, 12},
        {"the same letter on light", QStringLiteral("dzs"), QColor(255, 255, 192), Qt::black, {40, 40}, true, 12},
        {"the same letter wider", QStringLiteral("dzs"), QColor(255, 255, 192), Qt::black, {48, 40}, true, 12},
        {"a letter too large for the glyph cache", QStringLiteral("W"), QColor(255, 255, 192), Qt::black, {120, 90},
         true, 60},
        {"a letter too large for its cell", QStringLiteral("dzs"), QColor(255, 255, 192), Qt::black, {40, 40}, true,
         60},
    };
    for (const Eset& e : esetek) {
        QImage rajzolt[3];
        for (int mező = 0; mező < 3; ++mező) {
            QWidget ablak;
            ablak.resize(e.méret + QSize(20, 20));
            forgolin::Cellacímke cella;
            QLabel címke;
            QLabel& c = mező ? static_cast<QLabel&>(cella) : címke;
            c.setParent(&ablak);
            if (!mező)
                c.setFrameShape(QFrame::Box);
            c.setGeometry(QRect(QPoint(10, 10), e.méret));
            c.setAlignment(Qt::AlignCenter);
            c.setFont(QFont(QStringLiteral("Times New Roman"), e.pont, QFont::Bold));
            c.setText(e.szöveg);
            c.setEnabled(e.engedélyezett);
            windows::setBackColor(&c, e.háttér);
            QPalette p = c.palette();
            p.setColor(QPalette::WindowText, e.betűszín);
            p.setColor(QPalette::Disabled, QPalette::WindowText, e.szürke);
            c.setPalette(p);
            rajzolt[mező] = ablak.grab().toImage();
            if (mező == 2)
                rajzolt[mező] = ablak.grab().toImage();
        }
        EXPECT_TRUE(rajzolt[0] == rajzolt[1]) << e.mi;
        EXPECT_TRUE(rajzolt[0] == rajzolt[2]) << e.mi << " drawn again";
    }
}
