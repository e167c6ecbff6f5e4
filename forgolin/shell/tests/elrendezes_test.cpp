#include "elrendezes_fixture.h"

#include "forgolin/betufelesleg/frm_betufelesleg.h"
#include "forgolin/kephatarozo/frm_kephatarozo.h"
#include "forgolin/lougras/frm_lougras.h"
#include "forgolin/ravodoz/frmverem.h"
#include "forgolin/shell/frm_foablak.h"
#include "forgolin/shell/frm_grafikus_foablak.h"
#include "forgolin/szolanc/frm_szolanc.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/geometry.h"
#include "testsupport/data_roots.h"
#include "testsupport/desktop_fonts.h"
#include "testsupport/hang_harness.h"
#include "testsupport/layout_guard.h"
#include "testsupport/varakozas.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>

namespace {

using testsupport::describe;
using testsupport::Elrendezéskivételek;
using testsupport::LayoutExceptions;

TEST_F(ForgolinElrendezes, TheMapShowsEveryGamesNameWhole)
{
    forgolin::frm_grafikus_főablak w;
    ASSERT_FALSE(w.ügyfélterület.kép.isNull()) << "the starter set's map was not found";
    w.show();
    ASSERT_TRUE(testsupport::megjelenik(&w));
    // The map sets the games' pictures over one another like a collage,
    // and every name above every picture; the names themselves must stand
    // apart.
    LayoutExceptions e;
    for (const QLabel& kép : w.img_játék)
        e.overlap(&kép, nullptr, "the map's pictures overlap, and the names lie above them");
    const auto leletek = testsupport::layoutFindings(&w, e);
    EXPECT_TRUE(leletek.empty()) << describe(leletek);
}

// The map on both screens the collection meets.
class ForgolinTerkep : public ForgolinElrendezes, public ::testing::WithParamInterface<testsupport::Desktop> {
protected:
    void SetUp() override
    {
        testsupport::startOn(GetParam());
        ForgolinElrendezes::SetUp();
        windows::setScreenTwips(QSizeF(GetParam().screen) * 15);
    }
};

// The map is designed 8445 twips wide and takes four fifths of the screen's
// width: each game stands where the design puts it, scaled so, and the game
// whose centre it is gets the click there, not a neighbour.
TEST_P(ForgolinTerkep, TheGamesStandWhereTheDesignPutsThem)
{
    const struct {
        const char* játék;
        QPointF közép;   // the centre of its picture, in the design's twips
    } tábla[] = {
        {"Merre mutat?", {6900, 3495}}, {"Mondat-kép", {6045, 4845}},   {"Forgolin", {6007.5, 2865}},
        {"Szótagkereső", {6390, 1155}}, {"SzóVillám", {7567.5, 1357.5}}, {"Rövid-hosszú", {7860, 3615}},
        {"Hol van?", {7357.5, 5160}},   {"Betűfelesleg", {517.5, 4890}},
    };
    forgolin::frm_grafikus_főablak w;
    w.show();
    ASSERT_TRUE(testsupport::megjelenik(&w));
    const double képpont_twipenként = 0.8 * GetParam().screen.width() / 8445.0;
    for (const auto& sor : tábla) {
        SCOPED_TRACE(sor.játék);
        int i = 0;
        while (i < forgolin::kFeladatszám && forgolin::feladatok()[std::size_t(i)].felirat != QString::fromUtf8(sor.játék))
            ++i;
        ASSERT_LT(i, forgolin::kFeladatszám);
        const QPointF várt = sor.közép * képpont_twipenként;
        const QPointF van = QRectF(w.img_játék[std::size_t(i)].geometry()).center();
        EXPECT_NEAR(van.x(), várt.x(), 0.025 * várt.x() + 2);
        EXPECT_NEAR(van.y(), várt.y(), 0.025 * várt.y() + 2);
        // The topmost picture there is the game's own.
        int fölül = -1;
        for (int j = 0; j < forgolin::kFeladatszám; ++j)
            if (w.img_játék[std::size_t(j)].geometry().contains(várt.toPoint()))
                fölül = j;
        EXPECT_EQ(fölül, i);
    }
    // No empty strip at the right: the map ends just past its last game.
    int jobb = 0;
    for (int j = 0; j < forgolin::kFeladatszám; ++j)
        jobb = std::max({jobb, w.img_játék[std::size_t(j)].geometry().right(),
                         w.lbl_feladat[std::size_t(j)].geometry().right()});
    EXPECT_LE(w.ügyfélterület.width() - jobb, 0.03 * w.ügyfélterület.width());
    EXPECT_LE(w.width(), 0.8 * GetParam().screen.width() + 2);
}

// A name label must not hide a picture's own letters nor any busy part of
// it: where a label lies on a picture, the picture leaves that place blank
// (the map shows there), on both screens.
TEST_P(ForgolinTerkep, NoNameLiesOnAnyPartOfAPicture)
{
    forgolin::frm_grafikus_főablak w;
    w.show();
    ASSERT_TRUE(testsupport::megjelenik(&w));
    for (int j = 0; j < forgolin::kFeladatszám; ++j) {
        const QLabel& kép = w.img_játék[std::size_t(j)];
        ASSERT_FALSE(kép.pixmap().isNull()) << forgolin::feladatok()[std::size_t(j)].kép.toStdString();
        const QImage látszik =
            kép.pixmap().toImage().scaled(kép.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (const QLabel& név : w.lbl_feladat) {
            const QRect közös = név.geometry().intersected(kép.geometry()).translated(-kép.pos());
            if (közös.isEmpty())
                continue;
            int festett = 0;
            for (int y = közös.top(); y <= közös.bottom(); ++y)
                for (int x = közös.left(); x <= közös.right(); ++x)
                    festett += qAlpha(látszik.pixel(x, y)) > 48;
            EXPECT_LE(festett, közös.width() * közös.height() / 100)
                << név.text().toStdString() << " over the picture of "
                << forgolin::feladatok()[std::size_t(j)].felirat.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Asztalok, ForgolinTerkep, ::testing::ValuesIn(testsupport::desktops()),
                         testsupport::DesktopName());

// The name under the decoration is fitted to its box whenever the picture
// changes: each of the starter set's names, the longest included, is read
// whole there, and the twenty buttons around it keep their captions whole.
TEST_F(ForgolinElrendezes, TheTextMainWindowShowsEveryButtonAndEveryPicturesNameWhole)
{
    // The window's clock and random source, put back however the test ends.
    struct Visszaállítás {
        std::function<double()> óra = forgolin::frm_főablak::óra();
        std::function<double()> véletlen = forgolin::frm_főablak::véletlen();
        ~Visszaállítás()
        {
            forgolin::frm_főablak::óra() = óra;
            forgolin::frm_főablak::véletlen() = véletlen;
        }
    } visszaállítás;
    double szám = 0;
    forgolin::frm_főablak::óra() = [] { return 45000.0; };
    forgolin::frm_főablak::véletlen() = [&szám] { return szám; };
    forgolin::frm_főablak w;
    w.Timer1.stop();
    w.show();
    ASSERT_TRUE(testsupport::megjelenik(&w));
    const int utolsó = Module_hasznos::utolsó_képindex;
    ASSERT_GT(utolsó, 0);
    for (int i = 0; i <= utolsó; ++i) {
        szám = (i + 0.5) / (utolsó + 1);
        w.dísz_Click();
        ASSERT_EQ(w.lbldisz.text(), Module_hasznos::képadatbázis[std::size_t(i)][Module_hasznos::mező_név]);
        const auto leletek = testsupport::layoutFindings(&w);
        ASSERT_TRUE(leletek.empty()) << describe(leletek);
    }
}

// The decoration's name is sized by a search over the point sizes; it must
// land where growing one point at a time from 8 does, with the real fonts.
TEST_F(ForgolinElrendezes, TheDecorationsNameGetsTheSizeThatSteppingFromEightGives)
{
    const auto lépésenként = [](const QString& család, const QString& név, QSizeF doboz) {
        QFont f(család);
        f.setPointSize(8);
        doboz *= 0.9;
        for (;;) {
            const QFontMetricsF fm(f);
            if (!(doboz.height() >= fm.height() && doboz.width() >= fm.horizontalAdvance(név)))
                return f.pointSize();
            f.setPointSize(f.pointSize() + 1);
        }
    };
    for (const QString& család : {QStringLiteral("Times New Roman"), QStringLiteral("MS Sans Serif")}) {
        for (const QString& név : {QString(), QStringLiteral("őz"), QStringLiteral("kutya"),
                                  QStringLiteral("Árvíztűrő tükörfúrógép"), QStringLiteral("WWWWWWWWWWWWWWWW")}) {
            for (const QSizeF doboz : {QSizeF(40, 12), QSizeF(160, 60), QSizeF(300, 40), QSizeF(500, 400)}) {
                SCOPED_TRACE(QStringLiteral("%1 / %2 / %3x%4").arg(család, név).arg(doboz.width()).arg(doboz.height()).toStdString());
                EXPECT_EQ(forgolin::frm_főablak::névbetű_mérete(család, név, doboz), lépésenként(család, név, doboz));
            }
        }
    }
}

TEST_F(ForgolinElrendezes, TheMainWindowsSettingsShowEveryCaptionWhole)
{
    auto& d = windows::window<forgolin::frm_főablak_beállítások>();
    d.show();
    ASSERT_TRUE(testsupport::megjelenik(&d));
    const auto leletek = testsupport::layoutFindings(&d);
    EXPECT_TRUE(leletek.empty()) << describe(leletek);
    d.hide();
}

// The overlaps a game's own design has, by its name on the map.
const std::map<QString, Elrendezéskivételek>& kivételek()
{
    static const std::map<QString, Elrendezéskivételek> tábla{
        {"Betűfelesleg",
         [](const QWidget& ablak) {
             LayoutExceptions e;
             if (const auto* j = dynamic_cast<const forgolin::frm_betűfelesleg*>(&ablak))
                 for (std::size_t i = 1; i < j->lbl_betű.size(); ++i)
                     e.overlap(j->lbl_betű[i - 1].get(), j->lbl_betű[i].get(),
                               "a letter's ink reaches over its neighbour's place, as in set text");
             return e;
         }},
        {"Lóugrás",
         [](const QWidget& ablak) {
             LayoutExceptions e;
             // The cell is asked of the window itself, which hands it out
             // for changing only.
             if (auto* j = dynamic_cast<forgolin::frm_lóugrás*>(const_cast<QWidget*>(&ablak)))
                 e.overlap(&j->mező(j->kurzor()), nullptr,
                           "the keyboard's cell is drawn larger, over its neighbours");
             return e;
         }},
        {"Ravodoz",
         [](const QWidget& ablak) {
             LayoutExceptions e;
             if (const auto* j = dynamic_cast<const forgolin::frmverem*>(&ablak))
                 e.overlap(&j->betű[std::size_t(ravodoz::cella(ravodoz::kOlvasósor, j->tábla.kurzor()))], nullptr,
                           "the cursor's cell is drawn larger, over its neighbours");
             return e;
         }},
    };
    return tábla;
}

// The further states of a game to look at, by its name on the map: those
// in which a window laid out before is laid out again.
const std::map<QString, QList<testsupport::Játékállapot>>& állapotok()
{
    // Szólánc scales its window to the rows of cards in use: after a task
    // of one row the window is wide, and the next task of four rows shrinks
    // it again, its caption with it.
    const auto kártyákkal = [](int kártyák) {
        return [kártyák](QWidget& ablak) {
            windows::window<forgolin::frm_szólánc_beállítások>().beállítások.képekszáma = kártyák;
            if (auto* j = dynamic_cast<forgolin::frm_szólánc*>(&ablak))
                j->mnu_fájl_újjáték_Click();
        };
    };
    // Képhatározó's result slots, each with one of the set's longest
    // definitions, which wrap to the most lines.
    const auto leghosszabb_meghatározások = [](QWidget& ablak) {
        auto* j = dynamic_cast<forgolin::frm_képhatározó*>(&ablak);
        if (!j)
            return;
        QStringList m;
        for (int i = 0; i <= Module_hasznos::utolsó_képindex; ++i)
            m << Module_hasznos::képadatbázis[std::size_t(i)][Module_hasznos::mező_meghatározás];
        std::stable_sort(m.begin(), m.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
        for (int i = 0; i < játékkészlet::Eredménysor::kHelyek && i < m.size(); ++i)
            j->eredménysor.felirat_beírás(i, m[i]);
    };
    // A word of the letters whose ink reaches past their advance most, set
    // out one label each.
    const auto kilógó_betűk = [](QWidget& ablak) {
        auto* j = dynamic_cast<forgolin::frm_betűfelesleg*>(&ablak);
        if (!j)
            return;
        const QStringList betűk{"f", "t", "f", "f", "j", "t", "f"};
        for (std::size_t i = 0; i < j->lbl_betű.size(); ++i)
            j->lbl_betű[i]->setText(betűk[qsizetype(i % std::size_t(betűk.size()))]);
        j->betűk_elrendezése();
    };
    // Lóugrás's widest letters, the doubled long consonants among them,
    // on every cell of the board.
    const auto széles_betűk = [](QWidget& ablak) {
        auto* j = dynamic_cast<forgolin::frm_lóugrás*>(&ablak);
        if (!j)
            return;
        const QStringList betűk{"nny", "dzs", "ssz", "ccs", "zzs", "ggy", "tty", "lly", "m", "w"};
        int n = 0;
        for (int r = 0; r < forgolin::kTáblaSor; ++r)
            for (int c = 0; c < forgolin::kTáblaOszlop; ++c)
                if (!j->mező({c, r}).text().isEmpty())
                    j->mező_felirata({c, r}, betűk[n++ % betűk.size()]);
    };
    static const std::map<QString, QList<testsupport::Játékállapot>> tábla{
        {"Betűfelesleg", {kilógó_betűk}},
        {"Lóugrás", {széles_betűk}},
        {"Szólánc", {kártyákkal(forgolin::szólánc::kLáncszavak), kártyákkal(forgolin::szólánc::kLegtöbbKártya)}},
        {"Képhatározó", {leghosszabb_meghatározások}},
    };
    return tábla;
}

// Every game on both screens the collection meets.
class ForgolinJatekok : public ForgolinTerkep {};

TEST_P(ForgolinJatekok, EveryGameAndItsSettingsShowEveryTextWholeAndNoControlUnderAnother)
{
    const int játékok = mindenFeladat([](const forgolin::Feladat& f) {
        const auto k = kivételek().find(f.felirat);
        const auto á = állapotok().find(f.felirat);
        const auto lelet =
            testsupport::játék_elrendezése(f.játék, k == kivételek().end() ? Elrendezéskivételek{} : k->second,
                                           á == állapotok().end() ? QList<testsupport::Játékállapot>{} : á->second);
        // The game's window, and its settings where its menus offer them.
        EXPECT_GE(lelet.ablakok.size(), lelet.beállításokkal ? 2 : 1) << lelet.ablakok.join(", ").toStdString();
        EXPECT_TRUE(lelet.leletek.empty()) << describe(lelet.leletek);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    });
    EXPECT_GT(játékok, 0);
}

INSTANTIATE_TEST_SUITE_P(Asztalok, ForgolinJatekok, ::testing::ValuesIn(testsupport::desktops()),
                         testsupport::DesktopName());

} // namespace
