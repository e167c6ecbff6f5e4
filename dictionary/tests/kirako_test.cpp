// The letter puzzle: its tiles, reading the row, and the window as a child
// plays it.
#include "dictionary/frm_kirako.h"
#include "dictionary/kirakas.h"
#include "dictionary/tests/jatek_segedek.h"
#include "dictionary/tests/zivera_fixture.h"
#include "dictionary/uzenet.h"
#include "platform/rnd.h"
#include "platform/settings_store.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"
#include "testsupport/egerhuzas.h"
#include "testsupport/varakozas.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

using namespace szótár;
using namespace szótár_teszt;

QStringList betűsor(const char* utf8) { return QString::fromUtf8(utf8).split(QLatin1Char('|')); }

TEST(KirakoBetuk, HungarianTargetsSplitIntoLettersEnglishIntoCharacters)
{
    const struct {
        const char* cél;
        bool magyarul;
        const char* betűk;
    } esetek[] = {
        {"macska", true, "m|a|cs|k|a"},
        {"ship", false, "s|h|i|p"},
        {"ice cream", false, "i|c|e|_|c|r|e|a|m"},
        {"fagyi tölcsér", true, "f|a|gy|i|_|t|ö|l|cs|é|r"},
        {"nagy, hatalmas", true, "n|a|gy|,|_|h|a|t|a|l|m|a|s"},
        // English read per character: no Hungarian digraphs there.
        {"cash", false, "c|a|s|h"},
        {"Dzsungel", true, "Dzs|u|n|g|e|l"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.cél);
        EXPECT_EQ(kirakó_betűk(QString::fromUtf8(e.cél), e.magyarul), betűsor(e.betűk));
    }
    EXPECT_EQ(kirakó_várt(QStringLiteral("ice cream")), QStringLiteral("ice_cream"));
}

// The text class splits into its own lower-case letters whatever the
// input's case; the tiles must still lay out the target itself, or no row
// is ever right. Each letter takes the case of the characters it stands for.
TEST(KirakoBetuk, TilesKeepTheTargetsOwnCaseAndTheRightRowIsAccepted)
{
    const struct {
        const char* cél;
        const char* betűk;
    } esetek[] = {
        {"Karosszék", "K|a|r|o|s|sz|é|k"},
        {"KAROSSZÉK", "K|A|R|O|S|SZ|É|K"},
        {"Rajzszög", "R|a|j|z|sz|ö|g"},
        {"Szék", "Sz|é|k"},
        {"szék", "sz|é|k"},
        {"Nagy Gyula", "N|a|gy|_|Gy|u|l|a"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.cél);
        const QStringList betűk = kirakó_betűk(QString::fromUtf8(e.cél), true);
        EXPECT_EQ(betűk, betűsor(e.betűk));
        EXPECT_EQ(betűk.join(QString()), kirakó_várt(QString::fromUtf8(e.cél)));
    }
}

// Reading by left edges: equal lefts keep the exchange sort's order, the
// row touches, starts at the leftmost tile's left and top, and is pulled
// left when it would end past the tray.
TEST(KirakoSor, TheRowIsReadByLeftEdgesAndPulledInsideTheTray)
{
    std::vector<Lapka> lapkák{{300, 50, 40, "c"}, {100, 80, 40, "a"}, {100, 10, 40, "b"}, {500, 0, 40, "d"}};
    // Lefts 300, 100, 100, 500: the exchange sort puts index 1 first and
    // then meets index 2 with the same left, which stays behind it.
    EXPECT_EQ(sorba_rak(lapkák, 1000), "abcd");
    EXPECT_EQ(lapkák[1].bal, 100);
    EXPECT_EQ(lapkák[2].bal, 140);
    EXPECT_EQ(lapkák[0].bal, 180);
    EXPECT_EQ(lapkák[3].bal, 220);
    for (const Lapka& l : lapkák)
        EXPECT_EQ(l.fent, 80);

    std::vector<Lapka> jobbra{{950, 0, 40, "x"}, {960, 0, 40, "y"}};
    EXPECT_EQ(sorba_rak(jobbra, 1000), "xy");
    EXPECT_EQ(jobbra[0].bal, 920);
    EXPECT_EQ(jobbra[1].bal, 960);

    std::vector<Lapka> széles{{0, 0, 300, "h"}, {400, 0, 300, "o"}, {800, 0, 300, "t"}, {900, 0, 300, "t"}};
    EXPECT_EQ(sorba_rak(széles, 1000), "hott");
    EXPECT_EQ(széles[0].bal, -200);
    EXPECT_EQ(széles[3].bal, 700);

    // Widths are rounded at each addition: 3 × 33.5 rounds to 34, 68, 102.
    std::vector<Lapka> tört{{990, 0, 33.5, "a"}, {995, 0, 33.5, "b"}, {999, 0, 33.5, "c"}};
    sorba_rak(tört, 1000);
    EXPECT_EQ(tört[0].bal, 1000 - 102);
}

TEST(KirakoHuzas, ADraggedTileStaysOnTheTray)
{
    const struct {
        int új, tálca, méret, várt;
    } esetek[] = {{50, 400, 40, 50}, {-30, 400, 40, 0}, {380, 400, 40, 360}, {360, 400, 40, 360}, {10, 30, 40, -10}};
    for (const auto& e : esetek)
        EXPECT_EQ(húzott_él(e.új, e.tálca, e.méret), e.várt) << e.új;
}

TEST(KirakoSzoras, ALongPhraseOnASmallTrayIsScatteredAllTheSame)
{
    rnd::seed(7);
    std::vector<QSize> méretek(40, QSize(30, 30));
    QElapsedTimer óra;
    óra.start();
    const std::vector<QPoint> helyek = betűk_szórása(méretek, QSize(120, 90));
    ASSERT_EQ(helyek.size(), 40u);
    for (const QPoint& p : helyek) {
        EXPECT_GE(p.x(), 0);
        EXPECT_LE(p.x(), 90);
        EXPECT_GE(p.y(), 0);
        EXPECT_LE(p.y(), 60);
    }
    // Where there is room, no two tiles overlap.
    const std::vector<QPoint> szét = betűk_szórása(std::vector<QSize>(5, QSize(30, 30)), QSize(600, 300));
    for (std::size_t i = 0; i < szét.size(); ++i)
        for (std::size_t j = i + 1; j < szét.size(); ++j)
            EXPECT_FALSE(QRect(szét[i], QSize(30, 30)).intersects(QRect(szét[j], QSize(30, 30))));
}

TEST(KirakoJatek, EveryPairOnceInARunAndTheCheckIsCaseSensitive)
{
    rnd::seed(11);
    const Szószedet sz = párok({{"cat", "macska"}, {"dog", "kutya"}, {"cow", "tehén"}, {"ship", "hajó"}});
    Kirakás k(sz);
    for (Nyelvirány irány : {Nyelvirány::angolról, Nyelvirány::magyarról, Nyelvirány::változó}) {
        k.újrakezd(irány);
        QSet<QString> látott;
        while (k.következő()) {
            látott.insert(k.megoldás());
            if (irány != Nyelvirány::változó) {
                EXPECT_EQ(k.angolt_mutat(), irány == Nyelvirány::angolról);
            }
            EXPECT_EQ(k.betűk().join(QString()), k.cél());
            EXPECT_TRUE(k.helyes(k.cél()));
            EXPECT_FALSE(k.helyes(k.cél().toUpper()));
        }
        EXPECT_EQ(látott.size(), 4);
        EXPECT_TRUE(k.utolsó());
        EXPECT_EQ(k.számláló(), " 4/ 4");
    }
}

class Kirako : public ZiveraTest {
protected:
    void SetUp() override
    {
        ZiveraTest::SetUp();
        rnd::seed(2024);
    }
    void TearDown() override
    {
        windows::unload<frm_kirakó_beáll>();
        ZiveraTest::TearDown();
    }
    static void irány(const char* érték) { settings_store::setValue("szotar", u("frm_kirakó_beáll"), "nyelv", érték); }
    static QString tárolt() { return settings_store::value("szotar", u("frm_kirakó_beáll"), "nyelv", "-"); }

    // Lays the tiles of `sorrend` (given by index) along the tray's middle,
    // apart, in that order.
    static void kirak(frm_kirakó& k, const std::vector<int>& sorrend)
    {
        int x = 5;
        for (int i : sorrend) {
            Betűlapka& l = *k.Label_betű[std::size_t(i)];
            l.move(x, k.keretbelső.height() / 2);
            x += l.width() + 3;
        }
    }
    // The tiles' indexes in the target's order.
    static std::vector<int> jó_sorrend(const frm_kirakó& k)
    {
        std::vector<int> sorrend;
        std::vector<bool> felhasznált(k.Label_betű.size(), false);
        for (const QString& betű : k.játék().betűk())
            for (std::size_t i = 0; i < k.Label_betű.size(); ++i)
                if (!felhasznált[i] && k.Label_betű[i]->text() == betű) {
                    felhasznált[i] = true;
                    sorrend.push_back(int(i));
                    break;
                }
        return sorrend;
    }
    static QStringList lapkák(const frm_kirakó& k)
    {
        QStringList l;
        for (const auto& b : k.Label_betű)
            l << b->text();
        return l;
    }
};

// cat / macska from English: five tiles; the two "a" tiles may stand either
// way round; a wrong row is scattered again; the right one ends the run of
// one pair and closes the game.
TEST_F(Kirako, OnePairFromEnglishWithInterchangeableTiles)
{
    irány("0");
    frm_kirakó k(párok({{"cat", "macska"}}));
    k.show();
    EXPECT_EQ(k.windowTitle(), u("Lomirka Angol-Magyar Zivera - Kirakó"));
    EXPECT_TRUE(windows::outOfTaskbar(k));
    EXPECT_TRUE(windows::outOfTaskbar(k.beállítás()));
    EXPECT_EQ(k.pic_feladvány.Tag.toString(), "cat");
    EXPECT_EQ(k.Label_info.text(), " 1/ 1");
    QStringList rendezett = lapkák(k);
    rendezett.sort();
    EXPECT_EQ(rendezett, betűsor("a|a|cs|k|m"));
    // One font for every tile, all on the tray.
    for (const auto& l : k.Label_betű) {
        EXPECT_EQ(l->font().pointSize(), k.Label_betű[0]->font().pointSize());
        EXPECT_TRUE(k.keretbelső.rect().contains(l->geometry()));
        EXPECT_TRUE(l->isVisible());
    }

    // Wrong: the tiles backwards.
    std::vector<int> sorrend = jó_sorrend(k);
    std::vector<int> fordított(sorrend.rbegin(), sorrend.rend());
    kirak(k, fordított);
    QStringList hiba;
    int idő = 0;
    {
        Modálisok m{üzenet_sorai(hiba, &idő)};
        QTest::mouseClick(&k.cmd_ok, Qt::LeftButton);
    }
    EXPECT_EQ(hiba, QStringList({u("Ez sajnos nem jó!"), " ", u("Kérlek, próbáld újra!")}));
    EXPECT_EQ(idő, 2000);
    EXPECT_EQ(k.Label_info.text(), " 1/ 1");
    EXPECT_EQ(k.Label_betű.size(), 5u);
    EXPECT_TRUE(k.isVisible());

    // Right, with the two "a" tiles exchanged.
    std::swap(sorrend[1], sorrend[4]);
    ASSERT_EQ(k.Label_betű[std::size_t(sorrend[1])]->text(), "a");
    kirak(k, sorrend);
    QStringList jó;
    {
        Modálisok m{üzenet_sorai(jó, &idő)};
        QTest::keyClick(&k, Qt::Key_Return);
    }
    EXPECT_EQ(jó, QStringList({"cat - macska"}));
    EXPECT_EQ(idő, 2000);
    EXPECT_FALSE(k.isVisible());
    EXPECT_FALSE(windows::isLoaded<frm_kirakó_beáll>());
}

// A capitalised target as the child sees it: its own capital on a tile,
// and the row laid in order is right.
TEST_F(Kirako, ACapitalisedWordIsLaidOutRight)
{
    irány("0");
    frm_kirakó k(párok({{"armchair", "Karosszék"}}));
    k.show();
    EXPECT_EQ(lapkák(k).size(), 8);
    EXPECT_TRUE(lapkák(k).contains("K"));
    kirak(k, jó_sorrend(k));
    QStringList jó;
    {
        Modálisok m{üzenet_sorai(jó)};
        QTest::mouseClick(&k.cmd_ok, Qt::LeftButton);
    }
    EXPECT_EQ(jó, QStringList({u("armchair - Karosszék")}));
    EXPECT_FALSE(k.isVisible());
}

// A click on the free tray lines the tiles up without a word of judgement;
// the row starts at the leftmost tile.
TEST_F(Kirako, AClickOnTheFreeTrayLinesTheTilesUp)
{
    frm_kirakó k(párok({{"ice cream", "fagylalt"}}));
    k.show();
    ASSERT_TRUE(testsupport::megjelenik(&k));
    // No stored setting: the Hungarian side is shown.
    EXPECT_TRUE(k.beállítás().nyelvoptb[1].isChecked());
    EXPECT_EQ(k.pic_feladvány.Tag.toString(), "fagylalt");
    ASSERT_EQ(k.Label_betű.size(), 9u);
    EXPECT_TRUE(lapkák(k).contains("_"));

    std::vector<int> sorrend = jó_sorrend(k);
    // Half of the row laid, the rest left where it lay.
    int x = 5;
    for (std::size_t i = 0; i < 4; ++i) {
        Betűlapka& l = *k.Label_betű[std::size_t(sorrend[i])];
        l.move(x, 10);
        x += l.width();
    }
    x = k.keretbelső.width() / 4;
    for (std::size_t i = sorrend.size() - 1; i >= 4; --i) {
        Betűlapka& l = *k.Label_betű[std::size_t(sorrend[i])];
        l.move(x, k.keretbelső.height() - l.height() - int(i % 2) * l.height() / 2);
        x += l.width() * 3 / 2;
    }
    képernyőkép(k, "kirako_felig");

    for (std::size_t i = 0; i < sorrend.size(); ++i)
        k.Label_betű[std::size_t(sorrend[i])]->move(40 + int(i) * 50, 100 + int(i % 3) * 40);
    QTest::mouseClick(&k.keretbelső, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(k.Label_info.text(), " 1/ 1");
    EXPECT_TRUE(k.isVisible());
    const Betűlapka& első = *k.Label_betű[std::size_t(sorrend[0])];
    EXPECT_EQ(első.pos(), QPoint(40, 100));
    for (std::size_t i = 1; i < sorrend.size(); ++i) {
        const Betűlapka& előző = *k.Label_betű[std::size_t(sorrend[i - 1])];
        const Betűlapka& l = *k.Label_betű[std::size_t(sorrend[i])];
        EXPECT_EQ(l.x(), előző.x() + előző.width());
        EXPECT_EQ(l.y(), 100);
    }
    képernyőkép(k, "kirako_sorban");
    EXPECT_EQ(k.kirakott_szó(), "ice_cream");
}

// Dragged with the left button the tile follows the mouse, stopped at the
// tray's edges; other buttons only take the grip.
TEST_F(Kirako, DraggingKeepsTheTileOnTheTray)
{
    frm_kirakó k(párok({{"ship", "hajó"}}));
    k.show();
    ASSERT_TRUE(testsupport::megjelenik(&k));
    Betűlapka& l = *k.Label_betű[0];
    l.move(100, 100);
    using testsupport::egér;
    egér(&l, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
    egér(&l, QEvent::MouseMove, QPoint(25, 15), Qt::LeftButton);
    EXPECT_EQ(l.pos(), QPoint(120, 110));
    egér(&l, QEvent::MouseMove, QPoint(-500, -500), Qt::LeftButton);
    EXPECT_EQ(l.pos(), QPoint(0, 0));
    egér(&l, QEvent::MouseMove, QPoint(5000, 5000), Qt::LeftButton);
    EXPECT_EQ(l.pos(), QPoint(k.keretbelső.width() - l.width(), k.keretbelső.height() - l.height()));
    egér(&l, QEvent::MouseMove, QPoint(-5000, 0), Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(l.x(), k.keretbelső.width() - l.width());
    egér(&l, QEvent::MouseButtonRelease, QPoint(0, 0), Qt::NoButton);
    EXPECT_TRUE(k.isVisible());
}

// "Mégsem" brings the stored direction back and the run goes on; "Ok"
// stores the choice and starts a new run.
TEST_F(Kirako, TheSettingsDialogCancelsOrStartsANewRun)
{
    frm_kirakó k(párok({{"cat", "macska"}, {"dog", "kutya"}, {"cow", "tehén"}}));
    k.show();
    frm_kirakó_beáll& b = k.beállítás();
    EXPECT_EQ(b.windowTitle(), u("Lomirka Angol-Magyar Zivera - Kirakó - Beállítások"));
    {
        std::vector<int> sorrend = jó_sorrend(k);
        kirak(k, sorrend);
        QStringList jó;
        Modálisok m{üzenet_sorai(jó)};
        k.cmd_ok.click();
    }
    EXPECT_EQ(k.Label_info.text(), " 2/ 3");
    const QString mutatott = k.pic_feladvány.Tag.toString();

    b.nyelvoptb[0].setChecked(true);
    b.cmd_mégsem.click();
    EXPECT_TRUE(b.nyelvoptb[1].isChecked());
    EXPECT_EQ(k.Label_info.text(), " 2/ 3");
    EXPECT_EQ(k.pic_feladvány.Tag.toString(), mutatott);
    EXPECT_EQ(tárolt(), "-");

    b.nyelvoptb[0].setChecked(true);
    b.cmd_ok.click();
    EXPECT_EQ(tárolt(), "0");
    EXPECT_EQ(k.Label_info.text(), " 1/ 3");
    EXPECT_TRUE(QStringList({"cat", "dog", "cow"}).contains(k.pic_feladvány.Tag.toString()));
    k.mnu_fájl_kilép->trigger();
    EXPECT_FALSE(k.isVisible());
    EXPECT_FALSE(windows::isLoaded<frm_kirakó_beáll>());

    // The next game reads the stored choice.
    frm_kirakó újra(párok({{"cat", "macska"}}));
    EXPECT_EQ(újra.pic_feladvány.Tag.toString(), "cat");
}

TEST_F(Kirako, AStoredDirectionOutOfRangeAsksTheHungarianSide)
{
    for (const char* érték : {"3", "-1", "x", "1.5", ""}) {
        SCOPED_TRACE(érték);
        irány(érték);
        frm_kirakó_beáll b;
        EXPECT_EQ(b.irány(), Nyelvirány::magyarról);
    }
    irány("2");
    frm_kirakó_beáll b;
    EXPECT_EQ(b.irány(), Nyelvirány::változó);
}

// A glossary gathered from the shipped word file plays through: every pair
// laid right once, in either direction, and the game closes after the last.
TEST_F(Kirako, AGlossaryOfTheShippedWordsPlaysThrough)
{
    const std::optional<QStringList> sorok = textfile::readLines(QStringLiteral(OZVEL_DATA_DIR "/angol/am.txt"));
    ASSERT_TRUE(sorok);
    Szószedet sz;
    for (qsizetype i = 1000; i < sorok->size() && sz.darab() < 8; i += 9001) {
        const QString& sor = (*sorok)[i];
        QStringList jelentések = sor.section(QLatin1Char(':'), 1).split(QChar(0x00F7), Qt::SkipEmptyParts);
        sz.hozzáfűz({sor.section(QLatin1Char(':'), 0, 0), jelentések.join(QStringLiteral(", "))});
    }
    ASSERT_EQ(sz.darab(), 8);
    irány("2");
    frm_kirakó k(sz);
    k.show();
    QStringList megoldások;
    for (int i = 0; i < 8 && k.isVisible(); ++i) {
        EXPECT_EQ(k.Label_info.text(), számláló(i + 1, 8));
        kirak(k, jó_sorrend(k));
        Modálisok m{üzenet_sorai(megoldások)};
        k.cmd_ok.click();
    }
    EXPECT_FALSE(k.isVisible());
    QStringList várt;
    for (const Szószedet::Pár& p : sz.párok())
        várt << p.angol + QStringLiteral(" - ") + p.magyar;
    megoldások.sort();
    várt.sort();
    EXPECT_EQ(megoldások, várt);
}

// "&Kirakó" (Ctrl+R) shows the puzzle over the hidden main window.
TEST_F(Zivera, TheLetterPuzzleIsShownOverTheHiddenMainWindow)
{
    auto w = ablak();
    szószedet_betöltése(*w, {"cat:macska"});
    w->show();
    EXPECT_TRUE(w->mnu_kirakó->isEnabled());
    EXPECT_EQ(w->mnu_kirakó->shortcut(), QKeySequence("Ctrl+R"));
    bool rejtve = false;
    QString mutatott;
    {
        Modálisok m{[&](QWidget* ablak) {
            rejtve = !w->isVisible();
            auto* k = dynamic_cast<frm_kirakó*>(ablak);
            ASSERT_NE(k, nullptr);
            mutatott = k->pic_feladvány.Tag.toString();
            k->mnu_fájl_kilép->trigger();
        }};
        w->mnu_kirakó->trigger();
    }
    EXPECT_TRUE(rejtve);
    EXPECT_EQ(mutatott, "macska");
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(windows::isLoaded<frm_kirakó>());
}

} // namespace
