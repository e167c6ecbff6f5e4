#include "zendro_fixture.h"

#include "shared/windows/geometry.h"
#include "shared/windows/picture_box.h"
#include "testsupport/data_roots.h"
#include "testsupport/desktop_fonts.h"
#include "testsupport/hang_harness.h"
#include "testsupport/layout_guard.h"
#include "zendro/betuvadasz/frm_betuvadasz.h"
#include "zendro/dobozolo/frm_dobozolo.h"
#include "zendro/elsoszotag/vonalreteg.h"
#include "zendro/shell/frm_foablak.h"
#include "zendro/shell/jatektabla.h"
#include "testsupport/varakozas.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <map>

namespace {

using testsupport::describe;
using testsupport::Elrendezéskivételek;
using testsupport::LayoutExceptions;

// Every window of the collection as a child meets it on the screen it was
// drawn for, with the family's fonts and the starter pictures: no text cut,
// no control under another, but for the overlaps a game means to have.
class ZendroElrendezes : public ZendroTest {
protected:
    void SetUp() override
    {
        ZendroTest::SetUp();
        ASSERT_EQ(testsupport::useFamilyFonts(), "");
        testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::kezdő);
        windows::setScreenTwips(QSizeF(1280, 1024) * 15);
        windows::setPanelTwips(QSizeF(0, 40 * 15));
    }
    void TearDown() override
    {
        windows::setScreenTwips(QSizeF());
        windows::setPanelTwips(QSizeF());
        ZendroTest::TearDown();
    }
};

TEST_F(ZendroElrendezes, TheMainWindowShowsEveryCaptionWhole)
{
    zendro::frm_főablak w;
    w.show();
    ASSERT_TRUE(testsupport::megjelenik(&w));
    // The collage sets each caption over its tile's picture or beside the
    // next caption; the captions lie above the pictures, and a centred
    // caption's box reaches beyond its text.
    LayoutExceptions e;
    for (int i = 0; i < zendro::kCsempeszám; ++i) {
        e.overlap(&w.kép[std::size_t(i)], nullptr, "a caption of the collage lies over this picture");
        e.overlap(&w.háttér[std::size_t(i)], nullptr, "the highlight behind a tile's picture");
        e.cut(&w.kép[std::size_t(i)], "the collage lets a tile's picture leave the window's edge");
        for (int j = 0; j < zendro::kCsempeszám; ++j)
            e.overlap(&w.Label_felirat[std::size_t(i)], &w.Label_felirat[std::size_t(j)],
                      "the boxes of two centred captions meet beyond their texts");
    }
    const auto leletek = testsupport::layoutFindings(&w, e);
    EXPECT_TRUE(leletek.empty()) << describe(leletek);
}

// Pictures of one board that the design sets with their borders one over
// the other.
Elrendezéskivételek egymásra_rakott_képek(const char* ok)
{
    return [ok](const QWidget& ablak) {
        LayoutExceptions e;
        const auto képek = ablak.findChildren<windows::PictureBox*>();
        for (const windows::PictureBox* a : képek)
            for (const windows::PictureBox* b : képek)
                if (a != b && a->parentWidget() == b->parentWidget())
                    e.overlap(a, b, QString::fromUtf8(ok));
        return e;
    };
}

// The layer the child's lines are drawn on lies over the whole board.
LayoutExceptions vonalréteg(const QWidget& ablak)
{
    LayoutExceptions e;
    for (const QObject* o : ablak.findChildren<QObject*>())
        if (const auto* réteg = dynamic_cast<const elsőszótag::Vonalréteg*>(o))
            e.overlap(réteg, nullptr, "the lines the child draws run over the pictures");
    return e;
}

// Each picture stands with its frame on the top border of its caption.
LayoutExceptions képek_a_feliratukon(const QWidget& ablak)
{
    LayoutExceptions e;
    for (const windows::PictureBox* kép : ablak.findChildren<windows::PictureBox*>())
        e.overlap(kép, nullptr, "a picture's frame rests on its caption's top border");
    return e;
}

// The overlaps a game's own design has, by the caption of its tile.
const std::map<QString, Elrendezéskivételek>& kivételek()
{
    static const std::map<QString, Elrendezéskivételek> tábla{
        {"Mozaik", egymásra_rakott_képek("the mosaic's tiles share their borders")},
        {"Betűpotyogó",
         [](const QWidget& ablak) {
             LayoutExceptions e = egymásra_rakott_képek("the next piece's squares share their borders")(ablak);
             for (const QLabel* l : ablak.findChildren<QLabel*>())
                 if (l->wordWrap() && l->text().startsWith("A játékmező"))
                     e.cut(l, "the box shows the rules' opening, \"Tovább...\" opens the rest");
             return e;
         }},
        {"Első szótag", vonalréteg},
        {"Dobozoló",
         [](const QWidget& ablak) {
             LayoutExceptions e;
             if (const auto* d = dynamic_cast<const dobozoló::frm_dobozoló*>(&ablak))
                 e.cut(&d->Pic_befőtt_fent, "the jar comes down from above the window's top edge");
             return e;
         }},
        {"Betűvadász", képek_a_feliratukon},
        {"Mondat-tagoló",
         [](const QWidget& ablak) {
             // Each letter stands at its advance, its box widened to its
             // ink: a "j"'s box reaches over the last column of the letter
             // before it, as the letters of any line of text share theirs.
             LayoutExceptions e;
             for (const QLabel* a : ablak.findChildren<QLabel*>())
                 for (const QLabel* b : ablak.findChildren<QLabel*>())
                     if (a != b && a->parentWidget() == b->parentWidget()
                         && dynamic_cast<const windows::PictureBox*>(a->parentWidget()))
                         e.overlap(a, b, "letters of one line share the columns their ink reaches past its advance");
             return e;
         }},
        {"Csoportosító", egymásra_rakott_képek("each group's list stands on the border of its box")},
    };
    return tábla;
}

// The further states of a game to look at, by the caption of its tile:
// those its random tasks reach only now and then.
const std::map<QString, QList<testsupport::Játékállapot>>& állapotok()
{
    static const std::map<QString, QList<testsupport::Játékállapot>> tábla{
        // A sentence of the letters whose ink reaches past their advance
        // most, set out one label each.
        {"Betűvadász",
         {[](QWidget& ablak) {
             if (auto* j = dynamic_cast<zendro::frm_betűvadász*>(&ablak))
                 j->mondat_kirakása("f", "Fifi fűtött, fújt, futott a fafaragóhoz: ff, tt, dzs, ssz.");
         }}},
    };
    return tábla;
}

// Every game on both screens the collection meets.
class ZendroJatekok : public ZendroElrendezes, public ::testing::WithParamInterface<testsupport::Desktop> {
protected:
    void SetUp() override
    {
        testsupport::startOn(GetParam());
        ZendroElrendezes::SetUp();
        windows::setScreenTwips(QSizeF(GetParam().screen) * 15);
    }
};

TEST_P(ZendroJatekok, EveryGameAndItsSettingsShowEveryTextWholeAndNoControlUnderAnother)
{
    const int játékok = mindenJáték([](const zendro::Csempe& c) {
        const auto k = kivételek().find(c.felirat);
        const auto á = állapotok().find(c.felirat);
        const auto lelet =
            testsupport::játék_elrendezése(c.játék, k == kivételek().end() ? Elrendezéskivételek{} : k->second,
                                           á == állapotok().end() ? QList<testsupport::Játékállapot>{} : á->second);
        // The game's window, and its settings where its menus offer them.
        EXPECT_GE(lelet.ablakok.size(), lelet.beállításokkal ? 2 : 1) << lelet.ablakok.join(", ").toStdString();
        EXPECT_TRUE(lelet.leletek.empty()) << describe(lelet.leletek);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    });
    EXPECT_GT(játékok, 0);
}

INSTANTIATE_TEST_SUITE_P(Asztalok, ZendroJatekok, ::testing::ValuesIn(testsupport::desktops()),
                         testsupport::DesktopName());

} // namespace
