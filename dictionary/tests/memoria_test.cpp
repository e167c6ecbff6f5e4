// The word-pair memory: its deal and moves, and the window as a child
// plays it.
#include "dictionary/frm_memory.h"
#include "dictionary/memoria.h"
#include "dictionary/tests/jatek_segedek.h"
#include "dictionary/tests/zivera_fixture.h"
#include "dictionary/uzenet.h"
#include "platform/rnd.h"
#include "platform/settings_store.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"
#include "testsupport/jatek_segedek.h"
#include "testsupport/varakozas.h"

#include <QTest>

namespace {

using namespace szótár;
using namespace szótár_teszt;

Szószedet párok(int n)
{
    static const char* const kPárok[][2] = {
        {"cat", "macska, cica"}, {"dog", "kutya"},  {"cow", "tehén"},   {"hen", "tyúk"},   {"pig", "disznó"},
        {"big", "nagy, hatalmas"}, {"ship", "hajó"}, {"tree", "fa"},    {"sun", "nap"},    {"bird", "madár"},
        {"fish", "hal"},        {"horse", "ló"},    {"apple", "alma"},  {"house", "ház"},  {"car", "autó"},
        {"book", "könyv"},      {"rain", "eső"},    {"snow", "hó"},     {"milk", "tej"},   {"bread", "kenyér"}};
    Szószedet sz;
    for (int i = 0; i < n; ++i)
        sz.hozzáfűz({QString::fromUtf8(kPárok[i][0]), QString::fromUtf8(kPárok[i][1])});
    return sz;
}

// The card that shows `szöveg`; the `hányadik`-th when several do.
int kártya(const Memóriajáték& j, const QString& szöveg, int hányadik = 0)
{
    for (int k = 0; k < j.kártyaszám(); ++k)
        if (j.kártya(k) == szöveg && hányadik-- == 0)
            return k;
    return -1;
}

// The partner card of card `k` in a deal of distinct meanings.
int párja(const Memóriajáték& j, const Szószedet& sz, int k)
{
    for (const Szószedet::Pár& p : sz.párok()) {
        const QString magyar = p.magyar.section(QLatin1Char(','), 0, 0);
        if (j.kártya(k) == p.angol)
            return kártya(j, magyar);
        if (j.kártya(k) == magyar)
            return kártya(j, p.angol);
    }
    return -1;
}

// A card that does not belong with card `k`.
int nem_párja(const Memóriajáték& j, const Szószedet& sz, int k)
{
    for (int c = 0; c < j.kártyaszám(); ++c)
        if (c != k && c != párja(j, sz, k) && !j.eltűnt(c))
            return c;
    return -1;
}

TEST(MemoriaSzabalyok, StoredValuesSizesAndTheTimeLabel)
{
    for (const auto& [tárolt, várt] : std::vector<std::pair<const char*, int>>{
             {"0", 0}, {"5", 5}, {"6", 0}, {"-1", 0}, {"x", 0}, {"", 0}, {"2.5", 0}})
        EXPECT_EQ(tárolt_méret(tárolt), várt) << tárolt;
    for (const auto& [tárolt, várt] : std::vector<std::pair<const char*, int>>{
             {"10", 10}, {"40", 40}, {"9", 20}, {"41", 20}, {"abc", 20}, {"", 20}})
        EXPECT_EQ(tárolt_felfedési_idő(tárolt), várt) << tárolt;
    EXPECT_EQ(betölthető_méret(4, 9), 1);
    EXPECT_EQ(betölthető_méret(5, 18), 5);
    EXPECT_EQ(betölthető_méret(3, 6), 0);
    EXPECT_EQ(betölthető_méret(2, 3), 0);
    EXPECT_EQ(felfedési_idő_felirat(10), " 1 mp");
    EXPECT_EQ(felfedési_idő_felirat(15), " 1.5 mp");
    EXPECT_EQ(felfedési_idő_felirat(20), " 2 mp");
    EXPECT_EQ(felfedési_idő_felirat(40), " 4 mp");
    // Down each column, column after column.
    EXPECT_EQ(kártyaszám(0, 3, 4), 3);
    EXPECT_EQ(kártyaszám(1, 0, 4), 4);
    EXPECT_EQ(kártyaszám(5, 5, 6), 35);
}

// A deal of six of nine pairs: twelve cards, each dealt pair once in each
// language, the first of several meanings on the card, the common size
// the smallest any card needs.
TEST(MemoriaSzabalyok, TheDealTakesDistinctPairsAndTheSmallestSize)
{
    rnd::seed(3);
    Memóriajáték j(párok(9));
    EXPECT_EQ(j.szószám(), 8);
    j.oszt(6, [](const QString& s) { return 40 - int(s.size()); });
    ASSERT_EQ(j.kártyaszám(), 12);
    EXPECT_EQ(j.állás(), " 0/ 6");
    QStringList lapok;
    int legrövidebb = 99;
    for (int k = 0; k < 12; ++k) {
        lapok << j.kártya(k);
        legrövidebb = std::min(legrövidebb, 40 - int(j.kártya(k).size()));
        EXPECT_FALSE(j.fent(k));
        EXPECT_FALSE(j.eltűnt(k));
    }
    EXPECT_EQ(j.betűméret(), legrövidebb);
    EXPECT_EQ(QSet<QString>(lapok.begin(), lapok.end()).size(), 12);
    EXPECT_FALSE(lapok.contains("macska, cica"));
    EXPECT_FALSE(lapok.contains("nagy, hatalmas"));
    const Szószedet sz = párok(9);
    for (int k = 0; k < 12; ++k)
        EXPECT_GE(párja(j, sz, k), 0) << j.kártya(k).toStdString();

    Memóriajáték nagy(párok(6));
    nagy.oszt(6);
    EXPECT_GE(kártya(nagy, "nagy"), 0);
}

// Cards match by their texts: with two pairs of the same first meaning,
// either Hungarian card completes either English card.
TEST(MemoriaSzabalyok, SharedMeaningsMatchEitherWay)
{
    Szószedet sz = párok(4);
    sz.hozzáfűz(Szószedet::Pár{"kitty", "macska"});
    sz.hozzáfűz(Szószedet::Pár{"puss", "macska, cicus"});
    for (int eset = 0; eset < 4; ++eset) {
        Memóriajáték j(sz);
        j.oszt(6);
        const int angol = kártya(j, eset < 2 ? "cat" : "kitty");
        const int magyar = kártya(j, "macska", eset % 2);
        ASSERT_GE(angol, 0);
        ASSERT_GE(magyar, 0);
        EXPECT_EQ(j.kattint(magyar), Memóriajáték::Eredmény::egy_fent);
        EXPECT_EQ(j.kattint(angol), Memóriajáték::Eredmény::pár);
        j.eltüntet();
        EXPECT_EQ(j.állás(), " 1/ 6");
    }
}

// A wrong pair stays up until the reveal ends, or until the next click:
// a third card then turns the two back and itself up; a click on a card
// already up only ends the reveal.
TEST(MemoriaSzabalyok, AWrongPairTurnsBackAtTheNextClick)
{
    const Szószedet sz = párok(6);
    Memóriajáték j(sz);
    j.oszt(6);
    const int a = 0;
    const int b = nem_párja(j, sz, a);
    const int c = nem_párja(j, sz, b) == a ? párja(j, sz, a) : nem_párja(j, sz, b);
    EXPECT_EQ(j.kattint(a), Memóriajáték::Eredmény::egy_fent);
    EXPECT_EQ(j.kattint(a), Memóriajáték::Eredmény::semmi);
    EXPECT_EQ(j.fordított(), 1);
    EXPECT_EQ(j.kattint(b), Memóriajáték::Eredmény::nem_pár);
    EXPECT_EQ(j.kattint(c), Memóriajáték::Eredmény::egy_fent);
    EXPECT_EQ(j.fent_lévők(), std::vector<int>({c}));

    EXPECT_EQ(j.kattint(párja(j, sz, c) == a ? b : a), Memóriajáték::Eredmény::nem_pár);
    EXPECT_EQ(j.kattint(c), Memóriajáték::Eredmény::semmi);
    EXPECT_TRUE(j.fent_lévők().empty());
    EXPECT_EQ(j.fordított(), 0);
}

class Memoria : public ZiveraTest {
protected:
    void SetUp() override
    {
        ZiveraTest::SetUp();
        rnd::seed(2024);
    }
    void TearDown() override
    {
        windows::unload<frm_memory_beáll>();
        ZiveraTest::TearDown();
    }
    static void tárol(const char* kulcs, const char* érték)
    {
        settings_store::setValue("szotar", u("frm_memory_beáll"), QString::fromUtf8(kulcs), érték);
    }
    static QString tárolt(const char* kulcs)
    {
        return settings_store::value("szotar", u("frm_memory_beáll"), QString::fromUtf8(kulcs), "-");
    }
    // Finds a pair on the board and clicks its two cards; the vanishing is
    // run to its end, counting the frame clock's ticks.
    static int pár_megtalálása(frm_memory& m, const Szószedet& sz)
    {
        int a = 0;
        while (m.játék().eltűnt(a))
            ++a;
        m.pic_kártya_Click(a);
        m.pic_kártya_Click(párja(m.játék(), sz, a));
        int ütések = 0;
        while (m.eltüntetés_fut() && ütések < 100) {
            m.Timer_várj_Timer();
            ++ütések;
        }
        return ütések;
    }
};

TEST_F(Memoria, FivePairsAreRefusedAndTheGameCloses)
{
    frm_memory m(párok(5));
    m.show();
    EXPECT_TRUE(m.Timer_kiléptető.isActive());
    QStringList sorok;
    int idő = 0;
    {
        Modálisok mod{üzenet_sorai(sorok, &idő)};
        m.Timer_kiléptető_Timer();
    }
    EXPECT_EQ(sorok, QStringList({"Sajnos ehhez a játékhoz", u("legalább hat szópárra"), u("van szükség!")}));
    EXPECT_EQ(idő, 3000);
    EXPECT_FALSE(m.isVisible());
    EXPECT_EQ(m.pic_kártya.size(), 1u);
}

// Six pairs: three columns of four cards, numbered down the columns; the
// window and its dialog stay out of the taskbar.
TEST_F(Memoria, SixPairsAreDealtOnThreeColumnsOfFour)
{
    frm_memory m(párok(6));
    m.show();
    EXPECT_FALSE(m.Timer_kiléptető.isActive());
    ASSERT_EQ(m.pic_kártya.size(), 12u);
    EXPECT_EQ(m.windowTitle(), u("Lomirka Angol-Magyar Zivera - Memória"));
    EXPECT_TRUE(windows::outOfTaskbar(m));
    EXPECT_TRUE(windows::outOfTaskbar(m.beállítás()));
    EXPECT_EQ(m.beállítás().windowTitle(), u("Lomirka Angol-Magyar Zivera - Memória - Beállítások"));
    EXPECT_EQ(m.Label_info.text(), " 0/ 6");
    const auto hol = [&](int k) { return windows::placeOf(m.pic_kártya[std::size_t(k)].get()); };
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) {
            const int f = kártyaszám(i, j, 4);
            EXPECT_DOUBLE_EQ(hol(f).left, hol(i * 4).left);
            EXPECT_DOUBLE_EQ(hol(f).top, hol(j).top);
            if (j > 0) {
                EXPECT_GT(hol(f).top, hol(f - 1).top + hol(f - 1).height);
            }
            if (i > 0) {
                EXPECT_GT(hol(f).left, hol(f - 4).left + hol(f - 4).width);
            }
            EXPECT_TRUE(m.pic_kártya[std::size_t(f)]->hasPicture()) << "face down";
        }
}

TEST_F(Memoria, NinePairsWithStoredSizeFourGetTheEightPairBoard)
{
    tárol("méret", "4");
    frm_memory m(párok(9));
    frm_memory_beáll& b = m.beállítás();
    EXPECT_TRUE(b.Option_méret[1].isChecked());
    EXPECT_EQ(b.Option_méret[1].text(), "8 pár (4*4)");
    for (std::size_t i = 0; i < b.Option_méret.size(); ++i)
        EXPECT_EQ(b.Option_méret[i].isEnabled(), i <= 1) << i;
    EXPECT_EQ(m.pic_kártya.size(), 16u);
    EXPECT_EQ(m.Label_info.text(), " 0/ 8");
    EXPECT_EQ(tárolt("méret"), "4") << "only OK stores";
}

// A wrong pair shows for the reveal time (2 s unless set), then turns back;
// a third click ends it at once and turns the clicked card up.
TEST_F(Memoria, AWrongPairTurnsBackAfterTheRevealTimeOrAtTheNextClick)
{
    const Szószedet sz = párok(6);
    frm_memory m(sz);
    m.show();
    const int a = 0;
    const int b = nem_párja(m.játék(), sz, a);
    QTest::mouseClick(m.pic_kártya[std::size_t(a)].get(), Qt::LeftButton);
    EXPECT_FALSE(m.pic_kártya[std::size_t(a)]->hasPicture()) << "face up";
    EXPECT_EQ(m.pic_kártya[std::size_t(a)]->printed().back().text, m.játék().kártya(a));
    QTest::mouseClick(m.pic_kártya[std::size_t(b)].get(), Qt::LeftButton);
    EXPECT_TRUE(m.Timer_lefed.isActive());
    EXPECT_EQ(m.Timer_lefed.interval(), 2000);
    képernyőkép(m, "memoria_felfedve");
    m.Timer_lefed_Timer();
    EXPECT_FALSE(m.Timer_lefed.isActive());
    EXPECT_TRUE(m.pic_kártya[std::size_t(a)]->hasPicture());
    EXPECT_TRUE(m.pic_kártya[std::size_t(b)]->hasPicture());

    m.pic_kártya_Click(a);
    m.pic_kártya_Click(b);
    const int c = nem_párja(m.játék(), sz, b) == a ? párja(m.játék(), sz, a) : nem_párja(m.játék(), sz, b);
    m.pic_kártya_Click(c);
    EXPECT_FALSE(m.Timer_lefed.isActive());
    EXPECT_EQ(m.játék().fent_lévők(), std::vector<int>({c}));
    EXPECT_TRUE(m.pic_kártya[std::size_t(a)]->hasPicture());
    EXPECT_FALSE(m.pic_kártya[std::size_t(c)]->hasPicture());
}

// A found pair shrinks away, eleven frames a card, with clicks refused
// meanwhile; the last pair brings the message and a new deal on the same
// board.
TEST_F(Memoria, FoundPairsVanishAndTheLastOneDealsAgain)
{
    const Szószedet sz = párok(6);
    frm_memory m(sz);
    m.show();
    ASSERT_TRUE(testsupport::megjelenik(&m));
    const int a = 0;
    const int b = párja(m.játék(), sz, a);
    const windows::Twips eredeti = windows::placeOf(m.pic_kártya[std::size_t(a)].get());
    m.pic_kártya_Click(a);
    m.pic_kártya_Click(b);
    ASSERT_TRUE(m.eltüntetés_fut());
    EXPECT_EQ(m.Timer_várj.interval(), 5);
    std::vector<double> szélességek{windows::placeOf(m.pic_kártya[std::size_t(a)].get()).width};
    for (int i = 0; i < 10; ++i) {
        m.Timer_várj_Timer();
        szélességek.push_back(windows::placeOf(m.pic_kártya[std::size_t(a)].get()).width);
    }
    EXPECT_EQ(szélességek.size(), 11u);
    EXPECT_NEAR(szélességek[5], std::round(eredeti.width) / 2, 1);
    EXPECT_NEAR(szélességek[10], 0, 1e-9);
    const int másik = nem_párja(m.játék(), sz, a);
    m.pic_kártya_Click(másik);
    EXPECT_FALSE(m.játék().fent(másik)) << "no play while a pair vanishes";
    EXPECT_EQ(m.Label_info.text(), " 0/ 6");
    m.Timer_várj_Timer();
    EXPECT_FALSE(m.pic_kártya[std::size_t(a)]->isVisible());
    EXPECT_NEAR(windows::placeOf(m.pic_kártya[std::size_t(a)].get()).width, eredeti.width, 1);
    int ütések = 0;
    while (m.eltüntetés_fut()) {
        m.Timer_várj_Timer();
        ++ütések;
    }
    EXPECT_EQ(ütések, 11);
    EXPECT_FALSE(m.pic_kártya[std::size_t(b)]->isVisible());
    EXPECT_EQ(m.Label_info.text(), " 1/ 6");

    for (int i = 0; i < 4; ++i) {
        if (i == 2) {
            // Mid-game: three pairs gone, a card turned up.
            int első = 0;
            while (m.játék().eltűnt(első))
                ++első;
            m.pic_kártya_Click(első);
            képernyőkép(m, "memoria_kozben");
        }
        pár_megtalálása(m, sz);
    }
    EXPECT_EQ(m.Label_info.text(), " 5/ 6");
    std::vector<QWidget*> kártyák;
    for (const auto& k : m.pic_kártya)
        kártyák.push_back(k.get());
    QStringList sorok;
    int idő = 0;
    {
        Modálisok mod{üzenet_sorai(sorok, &idő)};
        pár_megtalálása(m, sz);
    }
    EXPECT_EQ(sorok, QStringList({u("Gratulálok!"), u("Kitűnő megoldás")}));
    EXPECT_EQ(idő, 3000);
    EXPECT_EQ(m.Label_info.text(), " 0/ 6");
    for (std::size_t k = 0; k < kártyák.size(); ++k) {
        EXPECT_EQ(m.pic_kártya[k].get(), kártyák[k]) << "the same board";
        EXPECT_TRUE(m.pic_kártya[k]->isVisible());
    }
}

TEST_F(Memoria, ClosingDuringTheVanishingEndsIt)
{
    const Szószedet sz = párok(6);
    frm_memory m(sz);
    m.show();
    m.pic_kártya_Click(0);
    m.pic_kártya_Click(párja(m.játék(), sz, 0));
    m.Timer_várj_Timer();
    ASSERT_TRUE(m.eltüntetés_fut());
    m.close();
    EXPECT_FALSE(m.isVisible());
    EXPECT_FALSE(m.eltüntetés_fut());
    EXPECT_FALSE(windows::isLoaded<frm_memory_beáll>());
    m.Timer_várj_Timer();
    EXPECT_EQ(m.Label_info.text(), " 0/ 6");
}

// F2 deals anew; "OK" with only the reveal time changed deals on the same
// board, with a new size lays the board out again under a single prefix.
TEST_F(Memoria, NewGameAndTheSettingsDialog)
{
    const Szószedet sz = párok(12);
    frm_memory m(sz);
    m.show();
    pár_megtalálása(m, sz);
    EXPECT_EQ(m.Label_info.text(), " 1/ 6");
    testsupport::billentyű(m, Qt::Key_F2);
    EXPECT_EQ(m.Label_info.text(), " 0/ 6");
    EXPECT_EQ(m.mnu_fájl_újjáték->text(), u("&Új játék") + QString(28, QLatin1Char(' ')));

    frm_memory_beáll& b = m.beállítás();
    EXPECT_TRUE(b.Option_méret[0].isChecked());
    EXPECT_EQ(b.label_idő.text(), " 2 mp");
    for (int tized : {10, 15, 40}) {
        b.UpDown_idő.setValue(tized);
        EXPECT_EQ(b.label_idő.text(), felfedési_idő_felirat(tized));
    }
    b.UpDown_idő.setValue(5);
    EXPECT_EQ(b.label_idő.text(), " 1 mp");
    b.UpDown_idő.setValue(50);
    EXPECT_EQ(b.label_idő.text(), " 4 mp");
    b.cmd_mégsem.click();
    EXPECT_EQ(b.UpDown_idő.Value(), 20);

    pár_megtalálása(m, sz);
    QWidget* első = m.pic_kártya[0].get();
    b.UpDown_idő.setValue(30);
    b.cmd_ok.click();
    EXPECT_EQ(m.Label_info.text(), " 0/ 6");
    EXPECT_EQ(m.pic_kártya[0].get(), első);
    EXPECT_EQ(tárolt("felfedésiidő"), "30");
    const int a = 0;
    m.pic_kártya_Click(a);
    m.pic_kártya_Click(nem_párja(m.játék(), sz, a));
    EXPECT_EQ(m.Timer_lefed.interval(), 3000);

    b.Option_méret[3].setChecked(true);
    b.cmd_ok.click();
    EXPECT_EQ(m.pic_kártya.size(), 24u);
    EXPECT_EQ(m.Label_info.text(), " 0/ 12");
    EXPECT_EQ(tárolt("méret"), "3");
    EXPECT_EQ(m.windowTitle(), u("Lomirka Angol-Magyar Zivera - Memória"));
    EXPECT_LE(windows::outerHeight(&m), windows::screenTwips().height() * 0.9 + 1);
}

// "&Memória" (Ctrl+M) shows the game over the hidden main window; a short
// glossary is refused by the game itself.
TEST_F(Zivera, TheMemoryGameIsShownOverTheHiddenMainWindow)
{
    auto w = ablak();
    szószedet_betöltése(*w, {"cat:macska"});
    w->show();
    EXPECT_TRUE(w->mnu_memória->isEnabled());
    EXPECT_EQ(w->mnu_memória->shortcut(), QKeySequence("Ctrl+M"));
    bool rejtve = false;
    QStringList sorok;
    {
        // The game comes up and, a moment later, its message over it:
        // whichever the watch sees first, only the message is answered.
        QTimer figyelő;
        figyelő.setInterval(2);
        QObject::connect(&figyelő, &QTimer::timeout, [&] {
            auto* ablak = dynamic_cast<üzenet*>(QApplication::activeModalWidget());
            if (!ablak || !ablak->isVisible())
                return;
            rejtve = !w->isVisible() && windows::isLoaded<frm_memory>();
            for (const auto& sáv : ablak->Pic_szöveg)
                sorok << sáv->Tag.toString();
            ablak->Timer1_Timer();
        });
        figyelő.start();
        w->mnu_memória->trigger();
    }
    EXPECT_TRUE(rejtve);
    EXPECT_EQ(sorok.size(), 3);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(windows::isLoaded<frm_memory>());
}

} // namespace
