#include "forgolin/szolanc/frm_szolanc.h"
#include "forgolin/szolanc/frm_szolanc_segito.h"
#include "forgolin/szolanc/tests/szavak.h"

#include "forgolin/kozos/uzenet.h"
#include "shared/windows/frm_szoveguzenet.h"
#include "shared/windows/geometry.h"
#include "testsupport/egerhuzas.h"
#include "testsupport/forgolin_jatekteszt.h"
#include "testsupport/jatekteszt.h"
#include "testsupport/modalis.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

namespace {

namespace mh = Module_hasznos;
using forgolin::frm_szólánc;
using forgolin::frm_szólánc_beállítások;
using forgolin::frm_szólánc_segítő;
using testsupport::szavak;

// Seven names that all begin and end in "a": by the last letter any order
// of them is a chain; by syllables none is.
const std::vector<std::pair<QString, QString>> kA_k{{"ada", "a-da"}, {"aba", "a-ba"}, {"aka", "a-ka"},
                                                     {"ara", "a-ra"}, {"asa", "a-sa"}, {"ata", "a-ta"},
                                                     {"ava", "a-va"}};

class FrmSzolanc : public testsupport::ForgolinJátékteszt<
                       testsupport::Játékteszt<frm_szólánc, frm_szólánc_beállítások, frm_szólánc_segítő>> {
protected:
    FrmSzolanc() : ForgolinJátékteszt(QStringLiteral("szólánc.ini")) {}

    // The settings file: rule 0 to 2, the cards, the reveal and the help.
    void beállítás(int szabály, int kártyák, bool felfedés = true, bool segítség = true)
    {
        QStringList s;
        for (int i = 0; i < 3; ++i)
            s << (i == szabály ? "True" : "False");
        s << " 12 " << QStringLiteral(" %1 ").arg(kártyák) << (felfedés ? " 1 " : " 0 ") << (segítség ? " 1 " : " 0 ")
          << " 0 " << " 1 ";
        ini(s);
    }
    static int tag(const windows::PictureBox& p) { return frm_szólánc::tag(p); }
    // The card that holds picture `k`.
    static windows::PictureBox& kártyája(int k)
    {
        for (windows::PictureBox& c : játék().kép)
            if (tag(c) == k)
                return c;
        ADD_FAILURE() << "no card holds " << k;
        return játék().kép[0];
    }
    static std::vector<int> sor()
    {
        std::vector<int> s;
        for (const windows::PictureBox& p : játék().pic_eredménykép)
            s.push_back(tag(p));
        return s;
    }
    // The visible cards, in order.
    static std::vector<windows::PictureBox*> látható_kártyák()
    {
        std::vector<windows::PictureBox*> v;
        for (windows::PictureBox& c : játék().kép)
            if (c.isVisibleTo(&játék().frm_rejtvény))
                v.push_back(&c);
        return v;
    }
    static void ejtés(windows::PictureBox& kártya, int hely)
    {
        testsupport::húzás(&kártya, &játék().pic_eredménykép[std::size_t(hely)]);
    }
    static void kattintás(int hely, Qt::MouseButton gomb)
    {
        QTest::mouseClick(&játék().pic_eredménykép[std::size_t(hely)], gomb);
    }
};

// A card dragged onto an empty slot lies there and its card goes; onto a
// filled slot it sends that picture back first; anywhere else nothing
// happens. A left or middle press on a slot gives its picture back, also
// the revealed start picture.
TEST_F(FrmSzolanc, DropsAndGiveBacks)
{
    szavak(kA_k);
    beállítás(2, 7);
    frm_szólánc& w = látható_játék();
    const int kezdő = tag(w.pic_eredménykép[0]);
    ASSERT_GE(kezdő, 0);
    EXPECT_FALSE(kártyája(kezdő).isVisibleTo(&w.frm_rejtvény));
    ASSERT_EQ(látható_kártyák().size(), 6u);

    windows::PictureBox& első = *látható_kártyák()[0];
    const int a = tag(első);
    ejtés(első, 3);
    EXPECT_EQ(sor(), (std::vector<int>{kezdő, -1, -1, a, -1, -1, -1}));
    EXPECT_FALSE(első.isVisibleTo(&w.frm_rejtvény));
    EXPECT_TRUE(w.pic_eredménykép[3].hasPicture());

    windows::PictureBox& második = *látható_kártyák()[0];
    const int b = tag(második);
    ejtés(második, 3);
    EXPECT_EQ(sor(), (std::vector<int>{kezdő, -1, -1, b, -1, -1, -1}));
    EXPECT_TRUE(első.isVisibleTo(&w.frm_rejtvény));
    képernyőkép(w, "forgolin_szolanc_felkesz");

    // Onto the task caption: nothing.
    testsupport::húzás(látható_kártyák()[0], &w.lbl_feladat);
    EXPECT_EQ(látható_kártyák().size(), 5u);

    kattintás(3, Qt::LeftButton);
    kattintás(0, Qt::MiddleButton);
    EXPECT_EQ(sor(), (std::vector<int>(7, -1)));
    EXPECT_EQ(látható_kártyák().size(), 7u);
    EXPECT_FALSE(w.pic_eredménykép[0].hasPicture());
    EXPECT_EQ(panelek, 0);
    EXPECT_TRUE(rec->actions().isEmpty());
}

// The shifts move the row one place; the picture pushed off the end goes
// back to its card; with that end empty only the row moves.
TEST_F(FrmSzolanc, BalraAndJobbraShiftTheRow)
{
    szavak(kA_k);
    beállítás(2, 7);
    frm_szólánc& w = látható_játék();
    const int k = tag(w.pic_eredménykép[0]);
    const int a = tag(*látható_kártyák()[0]);
    ejtés(*látható_kártyák()[0], 6);
    w.cmd_elcsúsztat[0].click();
    EXPECT_EQ(sor(), (std::vector<int>{-1, -1, -1, -1, -1, a, -1}));
    EXPECT_TRUE(kártyája(k).isVisibleTo(&w.frm_rejtvény)) << "slot 0 went back";
    w.cmd_elcsúsztat[1].click();
    EXPECT_EQ(sor(), (std::vector<int>{-1, -1, -1, -1, -1, -1, a}));
    EXPECT_FALSE(w.pic_eredménykép[5].hasPicture());
    EXPECT_TRUE(w.pic_eredménykép[6].hasPicture());
    w.cmd_elcsúsztat[1].click();
    EXPECT_EQ(sor(), (std::vector<int>(7, -1)));
    EXPECT_TRUE(kártyája(a).isVisibleTo(&w.frm_rejtvény));
    EXPECT_EQ(panelek, 0);
}

// A right click shows the picture with its name: on a card syllabified
// under the syllable rule with syllabified captions, on a slot always the
// plain name, on an empty slot nothing.
TEST_F(FrmSzolanc, ARightClickShowsThePictureWithItsName)
{
    szavak(testsupport::szótagpárok({"ka-ba", "ba-ce", "ce-di", "di-fe", "fe-gi", "gi-ho", "ho-ju"}));
    ini({"True", "False", "False", " 12 ", " 7 ", " 1 ", " 1 ", " 1 ", " 1 "});
    frm_szólánc& w = látható_játék();
    QStringList feliratok;
    const auto felirat = [&](QWidget* ablak) {
        auto* ü = dynamic_cast<forgolin::üzenet*>(ablak);
        ASSERT_NE(ü, nullptr);
        EXPECT_TRUE(ü->üzenet_kép.hasPicture());
        feliratok << ü->üzenet_szöveg.text();
        ü->Command1.click();
    };
    {
        Modálisok m{felirat, felirat};
        QTest::mouseClick(&kártyája(2), Qt::RightButton);
        QTest::mouseClick(&w.pic_eredménykép[0], Qt::RightButton);
        QTest::mouseClick(&w.pic_eredménykép[1], Qt::RightButton);
    }
    EXPECT_EQ(feliratok, (QStringList{"ce-di", "kaba"}));
    EXPECT_EQ(tag(w.pic_eredménykép[0]), 0) << "a right click gives nothing back";
}

// Any seven linked pictures win: the panel, then a new task.
TEST_F(FrmSzolanc, ALinkedRowWins)
{
    szavak(kA_k);
    ini({"False", "False", "True", " 12 ", " 7 ", " 0 ", " 1 ", " 0 ", " 1 "});
    frm_szólánc& w = látható_játék();
    int hely = 0;
    for (windows::PictureBox& c : w.kép)
        if (hely < 7 && c.isVisibleTo(&w.frm_rejtvény))
            ejtés(c, hely++);
    EXPECT_EQ(panelek, 1);
    EXPECT_EQ(sor(), (std::vector<int>(7, -1))) << "a new task";
    EXPECT_TRUE(rec->actions().isEmpty());
    EXPECT_EQ(rec->beeps(), 0);
    képernyőkép(w, "forgolin_szolanc_teli_sor");
}

// The rule in force changes under a running task (the game reads the
// dialog's values at every use). The task on the board keeps the rule it
// was built with, in its caption and in the check: its own chain still
// wins, and a full row that breaks that rule stays silent. The next task
// takes the new rule.
TEST_F(FrmSzolanc, ATaskKeepsTheRuleItWasBuiltWith)
{
    // One chain by syllables, none by the last letter.
    szavak(testsupport::szótagpárok({"ka-ba", "ba-ce", "ce-di", "di-fe", "fe-gi", "gi-ho", "ho-ju"}));
    frm_szólánc& w = látható_játék();
    ASSERT_TRUE(w.van_feladat());
    ASSERT_EQ(tag(w.pic_eredménykép[0]), 0);
    const QString felirat = w.lbl_feladat.text();
    beállító().beállítások.típus = 2;
    ASSERT_EQ(beállító().beállítások.kapcsolás(), forgolin::szólánc::Kapcsolás::egy_betű);
    EXPECT_EQ(w.lbl_feladat.text(), felirat);

    const int rossz[] = {2, 1, 3, 4, 5, 6};
    for (int i = 0; i < 6; ++i)
        ejtés(kártyája(rossz[i]), i + 1);
    EXPECT_EQ(sor(), (std::vector<int>{0, 2, 1, 3, 4, 5, 6}));
    EXPECT_EQ(panelek, 0);
    kattintás(1, Qt::LeftButton);
    kattintás(2, Qt::LeftButton);
    ejtés(kártyája(1), 1);
    QString üzenet;
    {
        Modálisok m{[&](QWidget* ablak) {
            auto* ü = dynamic_cast<közös::frm_szövegüzenet*>(ablak);
            ASSERT_NE(ü, nullptr);
            üzenet = ü->pic_üzenet.Tag.toString();
            ü->cmd_ok.click();
        }};
        ejtés(kártyája(2), 2);
    }
    EXPECT_EQ(panelek, 1);
    EXPECT_FALSE(w.van_feladat()) << "no chain by the last letter";
    EXPECT_TRUE(üzenet.contains("utolsó betűje")) << üzenet.toStdString();
    EXPECT_TRUE(w.lbl_feladat.text().contains("utolsó betűje"));
}

// The reveal off leaves every card out and the row empty; "?" is shown
// only while help is allowed, plays the help sound and shows the chain;
// the hint window's close box unloads it, and it comes back empty.
TEST_F(FrmSzolanc, RevealOffHelpButtonAndTheHintWindow)
{
    szavak(kA_k);
    beállítás(2, 7, false, false);
    frm_szólánc& w = látható_játék();
    EXPECT_EQ(látható_kártyák().size(), 7u);
    EXPECT_EQ(sor(), (std::vector<int>(7, -1)));
    EXPECT_FALSE(w.cmd_kérdőjel.isVisibleTo(&w));

    beállítás(2, 7, true, true);
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frm_szólánc& v = látható_játék();
    ASSERT_TRUE(v.cmd_kérdőjel.isVisibleTo(&v));
    EXPECT_EQ(v.cmd_kérdőjel.font().family(), QFont("Times New Roman").family());
    EXPECT_TRUE(v.cmd_kérdőjel.font().bold());
    windows::window<közös::frm_hangbeáll>().chk_hangjelzés_segítségkérés.setChecked(true);
    std::vector<int> lánc;
    {
        Modálisok m{[&](QWidget* ablak) {
            auto* s = dynamic_cast<frm_szólánc_segítő*>(ablak);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->windowTitle(), "Forgolin - Szólánc - Segítő");
            for (const windows::PictureBox& p : s->pic_eredménykép) {
                lánc.push_back(tag(p));
                EXPECT_TRUE(p.hasPicture() && !p.printed().empty()) << "each picture with its name";
            }
            s->close();
        }};
        v.cmd_kérdőjel.click();
    }
    EXPECT_TRUE(szólt("alarm.wav"));
    EXPECT_EQ(lánc[0], tag(v.pic_eredménykép[0]));
    EXPECT_EQ(std::count(lánc.begin(), lánc.end(), -1), 0);
    EXPECT_FALSE(windows::isLoaded<frm_szólánc_segítő>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    {
        Modálisok m{[&](QWidget* ablak) {
            auto* s = dynamic_cast<frm_szólánc_segítő*>(ablak);
            ASSERT_NE(s, nullptr);
            EXPECT_FALSE(s->pic_eredménykép[0].hasPicture());
            s->cmd_ok.click();
        }};
        v.cmd_kérdőjel.click();
    }
    EXPECT_TRUE(windows::isLoaded<frm_szólánc_segítő>()) << "Ok only hides it";
}

// One row of cards: the frames close up and the window is lower than with
// four rows; the caption names the rule exactly.
TEST_F(FrmSzolanc, LayoutFollowsTheCardsAndTheCaptionTheRule)
{
    // Chains under every rule, and names enough for 28 cards.
    std::vector<std::pair<QString, QString>> sorok =
        testsupport::szótagpárok({"ka-ba", "ba-ce", "ce-di", "di-fe", "fe-gi", "gi-ho", "ho-ju"});
    sorok.insert(sorok.end(), kA_k.begin(), kA_k.end());
    for (int i = 0; i < 21; ++i)
        sorok.emplace_back(QStringLiteral("ex%1").arg(QChar(u'a' + i)), QStringLiteral("ex%1").arg(QChar(u'a' + i)));
    szavak(sorok);
    const char* szövegek[3] = {
        "Alkoss szóláncot, melyben az egyik szó utolsó szótagja megegyezik a következő szó első szótagjával!",
        "Alkoss szóláncot, melyben az egyik szó utolsó két betűje megegyezik a következő szó első két betűjével!",
        "Alkoss szóláncot,melyben az egyik szó utolsó betűje megegyezik a következő szó első betűjével!"};
    for (int szabály = 0; szabály < 3; ++szabály) {
        beállítás(szabály, 28);
        windows::unload<frm_szólánc_beállítások>();
        frm_szólánc& w = játék();
        w.mnu_fájl_újjáték_Click();
        EXPECT_EQ(w.lbl_feladat.text(), QString::fromUtf8(szövegek[szabály]));
    }
    frm_szólánc& w = látható_játék();
    const int magas = w.height();
    EXPECT_EQ(látható_kártyák().size(), 27u);
    beállítás(2, 7);
    windows::unload<frm_szólánc_beállítások>();
    w.mnu_fájl_újjáték_Click();
    EXPECT_LT(w.height(), magas * 3 / 4);
    const windows::Twips képek = windows::placeOf(&w.frm_rejtvény);
    const windows::Twips lánc = windows::placeOf(&w.frm_szólánc_keret);
    EXPECT_NEAR(lánc.top, képek.top + képek.height, 40);
    const windows::Twips kártya = windows::placeOf(&w.kép[0]);
    EXPECT_LT(képek.height, kártya.top + kártya.height * 1.5);
    képernyőkép(w, "forgolin_szolanc_het");
}

// A picture that cannot be read leaves its card an empty box with its name,
// and every other card is drawn.
TEST_F(FrmSzolanc, AnUnreadablePictureLeavesOnlyItsOwnCardEmpty)
{
    szavak(kA_k);
    const QString rossz = root + "rossz.wmf";
    writeFile(rossz, "nem kép");
    mh::képadatbázis[3][mh::mező_kép] = rossz;
    beállítás(2, 7, false);
    frm_szólánc& w = látható_játék();
    int üres = 0;
    for (int i = 0; i < 7; ++i) {
        const windows::PictureBox& c = w.kép[std::size_t(i)];
        if (tag(c) == 3) {
            EXPECT_FALSE(c.hasPicture());
            ++üres;
        } else {
            EXPECT_TRUE(c.hasPicture()) << i;
        }
        ASSERT_FALSE(c.printed().empty());
        EXPECT_EQ(c.printed().back().text, mh::képadatbázis[std::size_t(tag(c))][mh::mező_név]);
    }
    EXPECT_EQ(üres, 1);
}

// No chain: the message names the rule and, once its window has closed,
// stays in place of the cards, with no chain row and no hint of seven
// empty boxes; "Új játék" or OK in the settings tries again, and a task
// takes the message away. Closing by the close box unloads the game, the
// dialog and the hint window alike.
TEST_F(FrmSzolanc, NoChainLeavesTheMessageOnTheScreenAndClosingUnloadsAllThree)
{
    const QString szöveg = QStringLiteral("Nem találtam hét képből álló szóláncot, melyben az egyik szó utolsó "
                                          "szótagja megegyezik a következő szó első szótagjával. Változtass a "
                                          "beállításokon!");
    szavak(kA_k);
    std::vector<QString> üzenetek;
    const auto ok = [&](QWidget* ablak) {
        auto* ü = dynamic_cast<közös::frm_szövegüzenet*>(ablak);
        ASSERT_NE(ü, nullptr);
        üzenetek.push_back(ü->pic_üzenet.Tag.toString());
        ü->cmd_ok.click();
    };
    // One row of cards leaves the message the least room.
    for (const int kártyák : {28, 7}) {
        SCOPED_TRACE(kártyák);
        beállítás(0, kártyák);
        windows::unload<frm_szólánc_beállítások>();
        üzenetek.clear();
        {
            Modálisok m{ok, ok, ok};
            frm_szólánc& w = látható_játék();
            EXPECT_FALSE(w.van_feladat());
            EXPECT_TRUE(látható_kártyák().empty());
            w.mnu_fájl_újjáték_Click();
            // "?" cannot be seen; called all the same, it gives the reason.
            w.cmd_kérdőjel_Click();
        }
        EXPECT_EQ(üzenetek, std::vector<QString>(3, szöveg));
        EXPECT_FALSE(windows::isLoaded<frm_szólánc_segítő>() && windows::window<frm_szólánc_segítő>().isVisible());
        frm_szólánc& w = játék();
        ASSERT_TRUE(w.lbl_nincs_lánc.isVisibleTo(&w));
        EXPECT_EQ(w.lbl_nincs_lánc.text(), szöveg);
        EXPECT_FALSE(w.frm_szólánc_keret.isVisibleTo(&w));
        EXPECT_FALSE(w.cmd_kérdőjel.isVisibleTo(&w));
        const QRect hely = w.lbl_nincs_lánc.contentsRect();
        const QRect kell = QFontMetrics(w.lbl_nincs_lánc.font())
                               .boundingRect(hely, Qt::AlignCenter | Qt::TextWordWrap, szöveg);
        EXPECT_TRUE(hely.contains(kell)) << "the message is read whole";
        EXPECT_GE(w.lbl_nincs_lánc.font().pointSize(), 10);
        EXPECT_TRUE(w.frm_rejtvény.geometry().contains(w.lbl_nincs_lánc.geometry().translated(w.frm_rejtvény.pos())));
        if (kártyák == 7)
            képernyőkép(w, "forgolin_szolanc_nincs_lanc");
        w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    {
        Modálisok m{ok};
        látható_játék();
    }
    {
        Modálisok m{[](QWidget*) {
            beállító().opt_típus[2].click();
            beállító().OKButton.click();
        }};
        játék().mnu_fájl_beállítások_Click();
    }
    EXPECT_TRUE(játék().van_feladat()) << "OK builds a new task";
    EXPECT_EQ(látható_kártyák().size(), 6u);
    EXPECT_FALSE(játék().lbl_nincs_lánc.isVisibleTo(&játék()));
    EXPECT_TRUE(játék().frm_szólánc_keret.isVisibleTo(&játék()));
    EXPECT_TRUE(windows::isLoaded<frm_szólánc_segítő>());
    játék().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(windows::isLoaded<frm_szólánc>());
    EXPECT_FALSE(windows::isLoaded<frm_szólánc_beállítások>());
    EXPECT_FALSE(windows::isLoaded<frm_szólánc_segítő>());
}

} // namespace
