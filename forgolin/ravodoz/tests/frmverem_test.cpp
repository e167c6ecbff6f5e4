#include "forgolin/ravodoz/frmverem.h"
#include "forgolin/ravodoz/frmverem_beall.h"
#include "forgolin/ravodoz/frmveremigennem.h"
#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/uzenet.h"
#include "platform/rnd.h"
#include "platform/textfile.h"
#include "testsupport/forgolin_jatekteszt.h"
#include "testsupport/jatekteszt.h"
#include "testsupport/kezi_beallitas.h"
#include "testsupport/layout_guard.h"
#include "testsupport/modalis.h"
#include "testsupport/qt_printers.h"
#include "testsupport/varakozas.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QTest>
#include <optional>
#include <set>

namespace {

using forgolin::Cella;
using forgolin::frmverem;
using forgolin::frmverembeállítások;
using namespace ravodoz;

class VeremAblak : public testsupport::ForgolinJátékteszt<
                       testsupport::Játékteszt<frmverem, frmverembeállítások, forgolin::üzenet>> {
protected:
    VeremAblak() : ForgolinJátékteszt(QStringLiteral("verem.ini")) {}

    void SetUp() override
    {
        ForgolinJátékteszt::SetUp();
        készlet(testsupport::Képkészlet::kezdő);
        rnd::seed(86);
    }

    // The given names in slots 0 onwards, their letters dropped, and only
    // those slots' pictures shown.
    static void tábla_nevekkel(const QStringList& nevek)
    {
        frmverem& w = játék();
        w.tábla.ürítés();
        for (int k = 0; k < nevek.size(); ++k)
            EXPECT_TRUE(w.tábla.új_kép(k, nevek[k]));
        for (int k = 0; k < kHelyek; ++k)
            w.kép[std::size_t(k)].setVisible(k < nevek.size());
    }
    static void sorba(const QStringList& betűk)
    {
        frmverem& w = játék();
        for (int i = 0; i < kCellák; ++i)
            w.tábla.betű_beírás(i, kÜres);
        for (int c = 0; c < betűk.size(); ++c)
            w.tábla.betű_beírás(cella(kOlvasósor, c), betűk[c]);
    }
    static void gomb(QWidget* ablak, const QString& felirat)
    {
        for (QAbstractButton* b : ablak->findChildren<QAbstractButton*>())
            if (b->text() == felirat) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no button " << felirat.toStdString();
    }
    static void kulcs(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyPress, k, m);
        QApplication::sendEvent(&játék().ügyfélterület, &e);
    }
    // With the highlighting switched on, the pointer over the first picture
    // shown turns its name's letters red.
    static void első_név_pirosra()
    {
        frmverem& w = játék();
        beállító().chb_betűkiemelés.setChecked(true);
        int hely = 0;
        while (w.kép[std::size_t(hely)].isHidden())
            ++hely;
        QMouseEvent mozgás(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                           Qt::NoModifier);
        QApplication::sendEvent(&w.kép[std::size_t(hely)], &mozgás);
    }
};

TEST_F(VeremAblak, OpensWithTheBoardTenPicturesAndTheCursor)
{
    frmverem& w = látható_játék();
    képernyőkép(w, "ravodoz");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Forgolin - Ravodoz"));
    EXPECT_EQ(w.Timer1.interval(), 65000);
    EXPECT_TRUE(w.Timer1.isActive());
    int képek = 0;
    for (int k = 0; k < kHelyek; ++k)
        if (!w.kép[std::size_t(k)].isHidden()) {
            ++képek;
            EXPECT_EQ(w.kép[std::size_t(k)].toolTip(), w.tábla.név(k));
            EXPECT_TRUE(w.képnév[std::size_t(k)].isHidden()); // names off by default
            EXPECT_EQ(w.képnév[std::size_t(k)].text(), w.tábla.név(k));
            // Pictures lie on white, whatever colour the window has.
            const QImage kép = w.kép[std::size_t(k)].grab().toImage();
            EXPECT_EQ(kép.pixelColor(2, 2), QColor(Qt::white)) << k;
        }
    EXPECT_EQ(képek, 10);
    EXPECT_EQ(w.tábla.kurzor(), 4);
    EXPECT_TRUE(w.kurzor_kiemelve());
    // An empty cell shows its ground alone; the cursor's cell its frame too.
    const auto egyszínű = [](QWidget& c) {
        const QImage kép = c.grab().toImage();
        for (int y = 0; y < kép.height(); ++y)
            for (int x = 0; x < kép.width(); ++x)
                if (kép.pixel(x, y) != kép.pixel(0, 0))
                    return false;
        return true;
    };
    EXPECT_TRUE(egyszínű(w.betű[0]));
    EXPECT_FALSE(egyszínű(w.betű[std::size_t(cella(kOlvasósor, 4))]));
    for (std::size_t i = 0; i < w.betű.size(); ++i)
        if (!w.betű[i].text().isEmpty() && int(i) != cella(kOlvasósor, 4)) {
            EXPECT_FALSE(egyszínű(w.betű[i])) << "a letter shows, cell " << i;
            break;
        }
    // Cells in one grid; slot 2's right edge is the rightmost, slot 17's
    // bottom the lowest; the picture column starts right of the board.
    const QRect c0 = w.betű[0].geometry(), c169 = w.betű[kCellák - 1].geometry();
    EXPECT_NEAR(c169.left() - c0.left(), 9 * c0.width(), 9);
    EXPECT_GT(w.kép[0].geometry().left(), c169.right());
    EXPECT_NEAR(w.kép[0].width(), w.kép[0].height(), 1);
    EXPECT_LE(w.képnév[17].geometry().bottom(), w.ügyfélterület.height());
    testsupport::LayoutExceptions kivétel;
    kivétel.overlap(&w.betű[std::size_t(cella(kOlvasósor, 4))], nullptr,
                    QStringLiteral("the cursor's cell is drawn larger, over its neighbours"));
    EXPECT_EQ(testsupport::describe(testsupport::layoutFindings(&w, kivétel)), "");
    QStringList fájl;
    for (QAction* a : w.mnufile.actions())
        fájl << (a->isSeparator() ? QStringLiteral("-") : a->text() + '/' + a->shortcut().toString());
    EXPECT_EQ(fájl, (QStringList{"&Beállítások.../Ctrl+B", "-", "&Új játék/Ctrl+U", "-", "&Kilép/"}));
}

TEST_F(VeremAblak, LevelSetsTheIntervalAtTheNextGame)
{
    frmverem& w = játék();
    beállító().udfokozat.setValue(1);
    EXPECT_EQ(w.Timer1.interval(), 65000);
    w.újjáték_Click();
    EXPECT_EQ(w.Timer1.interval(), 25000);
}

TEST_F(VeremAblak, WonBelowFifteenLettersAtAnyKey)
{
    frmverem& w = látható_játék();
    tábla_nevekkel({"alma", "róka", "ló", "bab", "e"}); // 14 letters
    bool óra_járt = true;
    játékkészlet::gratuláció() = [&] {
        ++panelek;
        óra_járt = w.Timer1.isActive();
    };
    kulcs(Qt::Key_Shift);
    EXPECT_EQ(panelek, 1);
    EXPECT_FALSE(óra_járt); // no picture arrives under the panel
    EXPECT_TRUE(w.Timer1.isActive());
    EXPECT_EQ(w.tábla.betűszám() >= 15, true); // a new game of ten pictures
    tábla_nevekkel({"alma", "róka", "ló", "bab", "eb"}); // 15 letters
    kulcs(Qt::Key_A);
    EXPECT_EQ(panelek, 1);
}

TEST_F(VeremAblak, NameShownForTheWaitThenRemoved)
{
    for (int vár : {0, 2}) {
        frmverem& w = látható_játék();
        beállító().udváridmegfejt.setValue(vár);
        tábla_nevekkel({"ló", "kutya", "alma", "bab", "eper", "tök"});
        sorba({"x", "l", "ó", "y"});
        // Enough letters elsewhere that the game is not won.
        for (int r = 0; r < 15; ++r)
            if (r != kOlvasósor)
                w.tábla.betű_beírás(cella(r, 9), "q");
        w.tábla.betű_beírás(cella(kOlvasósor, 9), "q");
        rec->clear();
        kulcs(Qt::Key_Home);
        if (vár == 0) {
            EXPECT_FALSE(w.elfoglalt());
            EXPECT_FALSE(szólt("swallow1.wav"));
        } else {
            ASSERT_TRUE(w.elfoglalt());
            EXPECT_TRUE(w.bemutató.isActive());
            // Two clock seconds: up to the second tick of the clock after now.
            EXPECT_LE(w.bemutató.interval(), 2000);
            EXPECT_GT(w.bemutató.interval(), 1000);
            EXPECT_FALSE(w.Timer1.isActive());
            EXPECT_TRUE(w.kép[1].isHidden());
            EXPECT_FALSE(w.kép[0].isHidden());
            EXPECT_EQ(w.kép[0].geometry().topLeft(), w.kép[3].geometry().topLeft());
            EXPECT_FALSE(w.betű[std::size_t(cella(kOlvasósor, 1))].isHidden());
            EXPECT_TRUE(w.betű[std::size_t(cella(kOlvasósor, 0))].isHidden());
            képernyőkép(w, "ravodoz_megfejtes");
            // A key during the show waits for its end.
            kulcs(Qt::Key_End);
            EXPECT_EQ(w.tábla.kurzor(), 0);
            w.bemutatás_vége();
            EXPECT_TRUE(w.Timer1.isActive());
            EXPECT_EQ(w.tábla.kurzor(), 9);
        }
        while (w.elfoglalt())
            w.animáció_vége();
        EXPECT_TRUE(w.tábla.szabad(0));
        EXPECT_TRUE(w.kép[0].isHidden());
        EXPECT_EQ(w.kép[0].toolTip(), kÜres);
        EXPECT_EQ(w.tábla.betű(cella(kOlvasósor, 1)), kÜres);
        EXPECT_EQ(w.tábla.betű(cella(kOlvasósor, 0)), QStringLiteral("x"));
        windows::unload<frmverem>();
    }
}

TEST_F(VeremAblak, LossQuestionAskedAgainAfterTheCloseBoxThenYesStartsAnew)
{
    frmverem& w = látható_játék();
    QStringList nevek;
    for (int k = 0; k < kHelyek; ++k)
        nevek << QString(QChar('a' + k));
    tábla_nevekkel(nevek);
    bool futott_a_kérdés_alatt = true;
    {
        Modálisok m{[&](QWidget* k) {
                        futott_a_kérdés_alatt = w.Timer1.isActive();
                        EXPECT_EQ(k->windowTitle(), QStringLiteral("Forgolin"));
                        k->close();
                    },
                    [](QWidget* k) { gomb(k, QStringLiteral("&Igen")); }};
        w.Timer1_Timer();
    }
    EXPECT_FALSE(futott_a_kérdés_alatt);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.tábla.szabad_helyek().size(), std::size_t(kHelyek - 10));
    EXPECT_TRUE(w.Timer1.isActive());

    tábla_nevekkel(nevek);
    {
        Modálisok m{[](QWidget* k) { QTest::keyClick(k, Qt::Key_Escape); }};
        w.Timer1_Timer();
    }
    EXPECT_FALSE(windows::isLoaded<frmverem>() && játék().isVisible());
    EXPECT_TRUE(ini_sorai().has_value());
}

TEST_F(VeremAblak, SettingsWrittenByEveryWayOutAndReadBack)
{
    const std::vector<std::function<void(frmverem&)>> utak = {
        [](frmverem& w) { w.kilép_Click(); },
        [](frmverem&) { kulcs(Qt::Key_Escape); },
        [](frmverem& w) { w.close(); },
    };
    for (const auto& út : utak) {
        QFile::remove(iniútvonal());
        frmverem& w = látható_játék();
        beállító().optnyelv_Click(4);
        beállító().udszóhossz.setValue(6);
        w.újjáték_Click();
        EXPECT_EQ(w.nyelvkód(), 4);
        út(w);
        EXPECT_EQ(ini_sorai(), (QStringList{" 6 ", " 10 ", " 5 ", " 2 ", " 4 ", " 0 ", " 0 "}));
        windows::unload<frmverem>();
        windows::unload<frmverembeállítások>();
    }
    ini({" 5", "7", "3", "x", "4", "1"});
    frmverem& w = játék();
    EXPECT_EQ(beállító().udszóhossz.Value(), 5);
    EXPECT_EQ(beállító().udképekszámakezdéskor.Value(), 7);
    EXPECT_EQ(beállító().udfokozat.Value(), 3);
    EXPECT_EQ(beállító().udváridmegfejt.Value(), 2);
    EXPECT_EQ(w.nyelvkód(), 4);
    EXPECT_TRUE(beállító().chbxképnevek.isChecked());
    EXPECT_FALSE(beállító().chb_betűkiemelés.isChecked());
    windows::unload<frmverem>();
    windows::unload<frmverembeállítások>();
    ini({" 12", " 20", " 0", " 11", " 3"});
    játék();
    EXPECT_EQ(beállító().udszóhossz.Value(), 8);
    EXPECT_EQ(beállító().udképekszámakezdéskor.Value(), 10);
    EXPECT_EQ(beállító().udfokozat.Value(), 5);
    EXPECT_EQ(beállító().udváridmegfejt.Value(), 2);
    EXPECT_EQ(beállító().nyelv(), 2);
}

// The settings are kept only when the game closes: on a write-protected
// folder or a full disk the game says so, naming the file, and the old file
// stays, read at the next start.
TEST_F(VeremAblak, SettingsThatCannotBeKeptAreToldAndTheOldFileStays)
{
    testsupport::kézi_beállítások_próbája({
        {.neve = "Ravodoz",
         .fájl = iniútvonal(),
         .megnevezés = QStringLiteral("c:\\ozvel\\forgol\\verem.ini"),
         .előzmény = [this] { ini({" 6 ", " 10 ", " 5 ", " 2 ", " 4 ", " 0 ", " 0 "}); },
         .változtatás =
             [] {
                 frmverem& w = látható_játék();
                 beállító().udszóhossz.setValue(4);
                 w.kilép_Click();
             },
         .utána =
             [] {
                 windows::unload<frmverem>();
                 windows::unload<frmverembeállítások>();
                 játék();
                 EXPECT_EQ(beállító().udszóhossz.Value(), 6);
                 windows::unload<frmverem>();
                 windows::unload<frmverembeállítások>();
             }},
    });
}

TEST_F(VeremAblak, DialogOkCancelAndOtherClosing)
{
    frmverem& w = látható_játék();
    frmverembeállítások& d = beállító();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Forgolin Ravodoz Beállítások"));
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(d.txtfokozatmásodpercben.text(), QStringLiteral(" 65 másodpercenként kap új elemet."));
    // "Mégsem" puts back what stood when it was shown, also after the dialog
    // was shown once more (as coming back from help would activate it).
    {
        Modálisok m{[&](QWidget*) {
            d.udszóhossz.setValue(5);
            d.udfokozat.setValue(2);
            d.optnyelv_Click(4);
            d.chb_betűkiemelés.setChecked(true);
            d.udváridmegfejt.setValue(7);
            d.chbxképnevek.click();
            EXPECT_FALSE(w.képnév[0].isHidden() && !w.kép[0].isHidden());
            QApplication::setActiveWindow(&w);
            QApplication::setActiveWindow(&d);
            QTest::keyClick(&d, Qt::Key_Escape);
        }};
        w.mnubeállításokdlg_Click();
    }
    EXPECT_EQ(d.udszóhossz.Value(), 8);
    EXPECT_EQ(d.udfokozat.Value(), 5);
    EXPECT_EQ(d.nyelv(), 2);
    EXPECT_FALSE(d.chb_betűkiemelés.isChecked());
    EXPECT_EQ(d.udváridmegfejt.Value(), 7);
    EXPECT_TRUE(d.chbxképnevek.isChecked());
    EXPECT_TRUE(w.Timer1.isActive());

    // The leaving rule of the boxes, then Alt+F4 acting as OK: a new game
    // at the new level's pace.
    {
        Modálisok m{[&](QWidget*) {
            const struct {
                QLineEdit* doboz;
                QString be, ki;
            } esetek[] = {{&d.txtszóhossz, "abc", "4"},
                          {&d.txtképekszámakezdéskor, "25", "16"},
                          {&d.txtfokozat, "0", "1"},
                          {&d.txtfokozat, "7", "5"}};
            for (const auto& e : esetek) {
                e.doboz->setFocus();
                e.doboz->setText(e.be);
                d.udváridmegfejt.setFocus();
                QApplication::processEvents();
                EXPECT_EQ(e.doboz->text(), e.ki) << e.be.toStdString();
            }
            d.txtfokozat.setText("1");
            d.close();
        }};
        w.mnubeállításokdlg_Click();
    }
    EXPECT_EQ(d.udszóhossz.Value(), 4);
    EXPECT_EQ(d.udképekszámakezdéskor.Value(), 16);
    EXPECT_EQ(d.udfokozat.Value(), 1);
    EXPECT_EQ(w.Timer1.interval(), 25000);
    EXPECT_EQ(w.tábla.szabad_helyek().size(), std::size_t(kHelyek - 16));
    d.show();
    képernyőkép(d, "ravodoz_beallitasok");
    EXPECT_EQ(testsupport::describe(testsupport::layoutFindings(&d)), "");
    d.hide();
}

// Each number's label reads level with its box: the middle of its lines
// (a label centres them in its height) stands at the box's middle.
TEST_F(VeremAblak, EachNumbersLabelStandsLevelWithItsBox)
{
    frmverembeállítások& d = beállító();
    d.show();
    ASSERT_TRUE(testsupport::megjelenik(&d));
    const struct {
        const QLabel* címke;
        const QLineEdit* doboz;
    } párok[] = {{&d.labelszóhossz, &d.txtszóhossz},
                 {&d.Label1_1, &d.txtképekszámakezdéskor},
                 {&d.Label1_0, &d.txtfokozat},
                 {&d.labelváridmegfejt, &d.txtváridmegfejt}};
    for (const auto& p : párok) {
        ASSERT_TRUE(p.címke->alignment() & Qt::AlignVCenter) << p.címke->text().toStdString();
        const double sorok = p.címke->mapTo(&d, QPointF(p.címke->contentsRect().center())).y();
        const double doboz = p.doboz->mapTo(&d, QPointF(p.doboz->rect().center())).y();
        EXPECT_NEAR(sorok, doboz, 1.5) << p.címke->text().toStdString();
    }
    d.hide();
}

TEST_F(VeremAblak, CursorWalkStepsByTimerAndEndsWithTheWindow)
{
    frmverem& w = látható_játék();
    w.betű_Click(cella(3, 8));
    EXPECT_TRUE(w.elfoglalt());
    EXPECT_EQ(w.tábla.kurzor(), 4);
    // Input waits for the walk.
    kulcs(Qt::Key_Home);
    EXPECT_TRUE(testsupport::megvárja([&] { return !w.elfoglalt(); }));
    EXPECT_EQ(w.tábla.kurzor(), 0);

    w.betű_Click(cella(0, 2));
    EXPECT_TRUE(w.séta.isActive());
    w.close();
    EXPECT_FALSE(w.séta.isActive());
    QTest::qWait(100);
    EXPECT_EQ(w.tábla.kurzor(), 0);
}

// The cursor's look (a larger letter, a frame, a filled ground, the cell
// grown over its neighbours) stands on one cell only: a step takes it off
// the cell left exactly, also off column 9 at the board's right edge, and
// a new game takes it off until "Új játék" draws it again.
TEST_F(VeremAblak, TheCursorsLookStandsOnOneCellOnly)
{
    frmverem& w = látható_játék();
    const windows::Twips c0 = windows::placeOf(&w.betű[0]);
    const double betűméret = w.betű[0].font().pointSizeF();
    // The cells with the look, each other cell checked to be plain.
    const auto kiemeltek = [&] {
        std::vector<int> v;
        for (int c = 0; c < kCellák; ++c) {
            const auto& b = w.betű[std::size_t(c)];
            if (b.frameShape() != QFrame::NoFrame) {
                v.push_back(c);
                continue;
            }
            SCOPED_TRACE(c);
            const windows::Twips t = windows::placeOf(&b);
            EXPECT_NEAR(t.left, c0.left + (c % kOszlopok) * c0.width, 1);
            EXPECT_NEAR(t.top, c0.top + (c / kOszlopok) * c0.height, 1);
            EXPECT_NEAR(t.width, c0.width, 1);
            EXPECT_NEAR(t.height, c0.height, 1);
            EXPECT_EQ(b.font().pointSizeF(), betűméret);
            EXPECT_FALSE(b.autoFillBackground());
        }
        return v;
    };
    using Cellák = std::vector<int>;
    ASSERT_EQ(kiemeltek(), Cellák{cella(kOlvasósor, 4)});
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&w, Qt::Key_Right);
    ASSERT_EQ(w.tábla.kurzor(), 7);
    EXPECT_EQ(kiemeltek(), Cellák{cella(kOlvasósor, 7)});
    const auto& kurzor = w.betű[std::size_t(cella(kOlvasósor, 7))];
    EXPECT_EQ(kurzor.font().pointSizeF(), betűméret + 4);
    EXPECT_TRUE(kurzor.autoFillBackground());

    QTest::keyClick(&w, Qt::Key_End);
    EXPECT_EQ(kiemeltek(), Cellák{cella(kOlvasósor, 9)});
    QTest::keyClick(&w, Qt::Key_Right);
    EXPECT_EQ(w.tábla.kurzor(), 0);
    EXPECT_EQ(kiemeltek(), Cellák{cella(kOlvasósor, 0)});
    QTest::keyClick(&w, Qt::Key_Right, Qt::ControlModifier);
    if (w.elfoglalt())
        w.animáció_vége();
    EXPECT_EQ(kiemeltek(), Cellák{cella(kOlvasósor, 0)});

    w.új_játék();
    EXPECT_FALSE(w.kurzor_kiemelve());
    EXPECT_EQ(kiemeltek(), Cellák{});
    w.újjáték_Click();
    EXPECT_EQ(kiemeltek(), Cellák{cella(kOlvasósor, 0)});
}

TEST_F(VeremAblak, CursorStepSoundAndPictureViewPausesTheTimer)
{
    frmverem& w = látható_játék();
    rec->clear();
    kulcs(Qt::Key_Left);
    EXPECT_EQ(w.tábla.kurzor(), 3);
    EXPECT_TRUE(szólt("rd_kick_2.wav"));
    int hely = 0;
    while (w.kép[std::size_t(hely)].isHidden())
        ++hely;
    // Long enough that it never fires on its own, however slow the machine.
    const int hossz = 600'000;
    w.Timer1.start(hossz);
    QTest::qWait(600);
    {
        Modálisok m{[&](QWidget* ü) {
            EXPECT_EQ(ü->windowTitle(), QStringLiteral("Forgolin Üzenet"));
            EXPECT_FALSE(w.Timer1.isActive());
            ü->close();
        }};
        QTest::mouseClick(&w.kép[std::size_t(hely)], Qt::LeftButton);
    }
    ASSERT_TRUE(w.Timer1.isActive());
    // A full interval anew: started again, not resumed with what was left
    // (a coarse timer's remaining time is too loose to tell them apart).
    EXPECT_EQ(w.Timer1.interval(), hossz);
}

TEST_F(VeremAblak, HighlightingFollowsThePointerWhileSwitchedOn)
{
    frmverem& w = látható_játék();
    beállító().chb_betűkiemelés.setChecked(true);
    tábla_nevekkel({"ló"});
    sorba({"l", "ó", "x"});
    w.kép[0].show();
    QTest::mouseMove(&w.kép[0]);
    QMouseEvent mozgás(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w.kép[0], &mozgás);
    EXPECT_TRUE(w.tábla.piros(cella(kOlvasósor, 0)));
    EXPECT_FALSE(w.tábla.piros(cella(kOlvasósor, 2)));
    QApplication::sendEvent(&w.betű[0], &mozgás);
    EXPECT_FALSE(w.tábla.piros(cella(kOlvasósor, 0)));
}

// The cells are drawn by the client area: each as it draws itself (its
// grab), the cursor's over its neighbours, and none that is hidden.
TEST_F(VeremAblak, TheBoardShowsEachCellAsTheCellDrawsItself)
{
    frmverem& w = látható_játék();
    const QColor háttér = w.ügyfélterület.palette().color(QPalette::Window);
    const auto összevetés = [&](const char* állapot) {
        SCOPED_TRACE(állapot);
        const QImage tábla = w.ügyfélterület.grab().toImage();
        int betűk = 0;
        for (int c = 0; c < kCellák; ++c) {
            Cella& b = w.betű[std::size_t(c)];
            const QRect hely = b.geometry();
            if (b.isHidden()) {
                // Only the ground and the frames' black lines where it stands.
                for (int y = hely.top(); y <= hely.bottom(); ++y)
                    for (int x = hely.left(); x <= hely.right(); ++x) {
                        const QColor szín = tábla.pixelColor(x, y);
                        ASSERT_TRUE(szín == háttér || szín == QColor(Qt::black)) << "hidden cell " << c << " shows";
                    }
                continue;
            }
            if (b.text().isEmpty() && b.frameShape() == QFrame::NoFrame)
                continue;
            betűk += !b.text().isEmpty();
            const QImage saját = b.grab().toImage();
            for (int y = 0; y < saját.height(); ++y)
                for (int x = 0; x < saját.width(); ++x) {
                    const QColor szín = saját.pixelColor(x, y);
                    if (b.autoFillBackground() || szín != háttér) {
                        ASSERT_EQ(tábla.pixelColor(hely.topLeft() + QPoint(x, y)), szín)
                            << "cell " << c << " at " << x << "," << y;
                    }
                }
        }
        EXPECT_GT(betűk, 0);
    };
    összevetés("opening");
    QTest::keyClick(&w, Qt::Key_Right);
    összevetés("the cursor moved on");
    első_név_pirosra();
    összevetés("a name's letters in red");

    beállító().udváridmegfejt.setValue(2);
    tábla_nevekkel({"ló", "kutya", "alma"});
    sorba({"x", "l", "ó", "y"});
    for (int r = 0; r < 15; ++r)
        w.tábla.betű_beírás(cella(r, 9), "q");
    kulcs(Qt::Key_Home);
    ASSERT_TRUE(w.bemutató.isActive());
    összevetés("a solved name shown alone");
}

// Each cell draws as a label with its letter, font, colours and frame
// would: empty, a letter, a name's letter in red, the cursor's.
TEST_F(VeremAblak, ACellDrawsAsALabelWould)
{
    frmverem& w = látható_játék();
    első_név_pirosra();
    std::set<QString> esetek;
    for (int c = 0; c < kCellák; ++c) {
        Cella& b = w.betű[std::size_t(c)];
        const QString eset = c == cella(kOlvasósor, 4) ? "the cursor"
                             : b.text().isEmpty()      ? "empty"
                             : w.tábla.piros(c)        ? "red"
                                                       : "a letter";
        esetek.insert(eset);
        SCOPED_TRACE(eset.toStdString() + " " + std::to_string(c) + " " + b.text().toStdString());
        // Every colour and font property taken as the cell has it, none
        // from the label's own defaults.
        QPalette paletta = b.palette();
        paletta.setResolveMask(~QPalette::ResolveMask(0));
        QFont betű = b.font();
        betű.setResolveMask(QFont::AllPropertiesResolved);
        QLabel címke;
        címke.setPalette(paletta);
        címke.setFont(betű);
        címke.setAlignment(b.alignment());
        címke.setFrameStyle(b.frameShape() | QFrame::Plain);
        címke.setAutoFillBackground(b.autoFillBackground());
        címke.setText(b.text());
        címke.resize(b.size());
        ASSERT_EQ(b.grab().toImage().convertToFormat(QImage::Format_ARGB32),
                  címke.grab().toImage().convertToFormat(QImage::Format_ARGB32));
    }
    EXPECT_EQ(esetek.size(), 4u);
    // The letters wear the family the styling gives labels.
    EXPECT_EQ(w.betű[0].font().family(), beállító().txtfokozatmásodpercben.font().family());
}

// The letters take the largest whole size at which "dzs" fits a cell, at
// each opening: on a smaller screen the cells and their letters are smaller.
TEST_F(VeremAblak, LettersFitTheCellsOfEachOpening)
{
    std::vector<double> méretek;
    for (const QSizeF képernyő : {QSizeF(19200, 15360), QSizeF(12000, 9000), QSizeF(19200, 15360)}) {
        windows::setScreenTwips(képernyő);
        frmverem& w = játék();
        const windows::Twips cella0 = windows::placeOf(&w.betű[0]);
        const QFont betű = w.betű[0].font();
        const int méret = betű.pointSize();
        const auto belefér = [&](int pont) {
            const auto m = windows::measurer().measure(betű, pont, QStringLiteral("dzs"));
            return m.width < cella0.width && m.height <= cella0.height;
        };
        EXPECT_TRUE(belefér(méret)) << képernyő.width();
        EXPECT_FALSE(belefér(méret + 1)) << képernyő.width();
        for (int c = 0; c < kCellák; ++c) {
            if (c != w.kiemelt_cella()) {
                ASSERT_EQ(w.betű[std::size_t(c)].font(), betű) << c;
            }
        }
        méretek.push_back(betű.pointSizeF());
        windows::unload<frmverem>();
    }
    windows::setScreenTwips({});
    EXPECT_LT(méretek[1], méretek[0]);
    EXPECT_EQ(méretek[2], méretek[0]);
}

// The board's two frames run along the outer edges of its cells on every
// screen: drawn as one rounded cell's width ten times over, they stopped up
// to five pixels short of the last column, and its "dzs" ran over the line.
TEST_F(VeremAblak, TheFramesRunAlongTheOuterEdgesOfTheCells)
{
    for (const QSizeF képernyő : {QSizeF(19200, 15360), QSizeF(15360, 11520)}) {
        SCOPED_TRACE(képernyő.width() / 15);
        windows::setScreenTwips(képernyő);
        frmverem& w = játék();
        // A cell at its place on the board; the cursor's is drawn larger.
        const auto helye = [&w](int sor, int oszlop) {
            const int c = cella(sor, oszlop);
            return c == w.kiemelt_cella() ? std::optional<QRect>() : w.betű[std::size_t(c)].geometry();
        };
        for (const auto& [első, sorok] : {std::pair{0, kSorok}, std::pair{kOlvasósor, 1}}) {
            SCOPED_TRACE(első);
            const QRect keret = w.cellák_kerete(első, sorok);
            for (int sor = első; sor < első + sorok; ++sor) {
                if (const auto bal = helye(sor, 0)) {
                    EXPECT_EQ(bal->left(), keret.left()) << sor;
                }
                if (const auto jobb = helye(sor, kOszlopok - 1)) {
                    EXPECT_EQ(jobb->left() + jobb->width(), keret.left() + keret.width()) << sor;
                }
            }
            for (int oszlop = 0; oszlop < kOszlopok; ++oszlop) {
                if (const auto fent = helye(első, oszlop)) {
                    EXPECT_EQ(fent->top(), keret.top()) << oszlop;
                }
                if (const auto lent = helye(első + sorok - 1, oszlop)) {
                    EXPECT_EQ(lent->top() + lent->height(), keret.top() + keret.height()) << oszlop;
                }
            }
        }
        windows::unload<frmverem>();
    }
    windows::setScreenTwips({});
}

// A press and a release on the board click the cell under them as a shown
// cell would take them: the topmost there, the one pressed, left button only.
TEST_F(VeremAblak, PressAndReleaseOnTheBoardClickTheCellUnderThem)
{
    frmverem& w = látható_játék();
    std::vector<int> kattintott;
    for (int c = 0; c < kCellák; ++c)
        w.betű[std::size_t(c)].kattintáskor = [&kattintott, c] { kattintott.push_back(c); };
    const auto közepe = [&](int c) { return w.betű[std::size_t(c)].geometry().center(); };
    const int kurzor = cella(kOlvasósor, 4), szomszéd = cella(kOlvasósor, 5);
    // Inside the cursor's larger cell, over its right neighbour's edge.
    const QPoint szomszéd_szélén(w.betű[std::size_t(szomszéd)].geometry().left() + 1, közepe(szomszéd).y());
    ASSERT_TRUE(w.betű[std::size_t(kurzor)].geometry().contains(szomszéd_szélén));
    int betűs = 0;
    while (w.betű[std::size_t(betűs)].text().isEmpty())
        ++betűs;
    const struct {
        const char* eset;
        std::function<void()> tett;
        std::vector<int> várt;
    } esetek[] = {
        {"an empty cell", [&] { QTest::mouseClick(&w.ügyfélterület, Qt::LeftButton, {}, közepe(0)); }, {0}},
        {"a letter", [&] { QTest::mouseClick(&w.ügyfélterület, Qt::LeftButton, {}, közepe(betűs)); }, {betűs}},
        {"the cursor over its neighbour",
         [&] { QTest::mouseClick(&w.ügyfélterület, Qt::LeftButton, {}, szomszéd_szélén); }, {kurzor}},
        {"pressed on one, let go on another",
         [&] {
             QTest::mousePress(&w.ügyfélterület, Qt::LeftButton, {}, közepe(cella(2, 2)));
             QTest::mouseRelease(&w.ügyfélterület, Qt::LeftButton, {}, közepe(cella(2, 3)));
         },
         {}},
        {"the right button", [&] { QTest::mouseClick(&w.ügyfélterület, Qt::RightButton, {}, közepe(7)); }, {}},
        {"beside the board", [&] { QTest::mouseClick(&w.ügyfélterület, Qt::LeftButton, {}, QPoint(2, 2)); }, {}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.eset);
        kattintott.clear();
        e.tett();
        EXPECT_EQ(kattintott, e.várt);
    }

    // A real click walks the cursor to the cell's column.
    w.betű[std::size_t(cella(3, 8))].kattintáskor = [&w] { w.betű_Click(cella(3, 8)); };
    QTest::mouseClick(&w.ügyfélterület, Qt::LeftButton, {}, közepe(cella(3, 8)));
    EXPECT_TRUE(w.elfoglalt());
    EXPECT_TRUE(testsupport::megvárja([&] { return !w.elfoglalt(); }));
    EXPECT_EQ(w.tábla.kurzor(), 8);
}

// The names are fitted to their labels when first to be seen: switched on,
// or arriving while on; each then reads whole.
TEST_F(VeremAblak, PictureNamesAreFittedWhenShown)
{
    frmverem& w = látható_játék();
    const auto illesztett = [&](int k) {
        QLabel& n = w.képnév[std::size_t(k)];
        const QFont most = n.font();
        forgolin::szöveg_illesztés(n, n.text());
        return n.font() == most;
    };
    beállító().chbxképnevek.click();
    int láthatók = 0;
    for (int k = 0; k < kHelyek; ++k)
        if (!w.kép[std::size_t(k)].isHidden()) {
            ++láthatók;
            EXPECT_FALSE(w.képnév[std::size_t(k)].isHidden()) << k;
            EXPECT_TRUE(illesztett(k)) << k;
        }
    EXPECT_EQ(láthatók, 10);
    w.Timer1_Timer();
    for (int k = 0; k < kHelyek; ++k) {
        if (!w.kép[std::size_t(k)].isHidden()) {
            EXPECT_TRUE(illesztett(k)) << k;
        }
    }
    testsupport::LayoutExceptions kivétel;
    kivétel.overlap(&w.betű[std::size_t(cella(kOlvasósor, 4))], nullptr,
                    QStringLiteral("the cursor's cell is drawn larger, over its neighbours"));
    EXPECT_EQ(testsupport::describe(testsupport::layoutFindings(&w, kivétel)), "");
}

} // namespace

namespace {

using forgolin::frmveremigennem;

class VeremKérdés : public testsupport::ForgolinJátékteszt<> {
protected:
    VeremKérdés() : ForgolinJátékteszt(QStringLiteral("verem.ini")) {}
};

// Enter is "&Igen", Esc "&Nem", the close box neither.
TEST_F(VeremKérdés, AnswersByKeysAndNoneByTheCloseBox)
{
    const struct {
        std::function<void(frmveremigennem&)> tett;
        QString tag;
    } esetek[] = {{[](frmveremigennem& k) { QTest::keyClick(&k, Qt::Key_Return); }, "True"},
                  {[](frmveremigennem& k) { QTest::keyClick(&k, Qt::Key_Escape); }, "False"},
                  {[](frmveremigennem& k) { k.close(); }, ""}};
    for (const auto& e : esetek) {
        frmveremigennem k;
        EXPECT_EQ(k.windowTitle(), QStringLiteral("Forgolin"));
        EXPECT_NEAR(windows::scaleHeight(&k), 1800 + 855 + 500, 1);
        EXPECT_EQ(k.Command1.font().pointSizeF(), 14.25);
        k.show();
        k.activateWindow();
        e.tett(k);
        EXPECT_FALSE(k.isVisible());
        EXPECT_EQ(k.Tag, e.tag);
    }
}

} // namespace

