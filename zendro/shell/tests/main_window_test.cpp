#include "zendro_fixture.h"

#include "zendro/shell/frm_foablak.h"
#include "platform/paths.h"
#include "shared/core/adatgyoker.h"
#include "shared/drawing/frm_rajz.h"
#include "shared/gamekit/kepelokeszites.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/rewards/frm_dobszerko.h"

#include <QDir>
#include <QDialog>
#include <QFile>
#include <QTest>
#include <QTimer>

namespace {

using zendro::csempék;
using zendro::frm_főablak;
using zendro::kCsempeszám;

class TesztJáték : public QDialog {
public:
    TesztJáték() { setWindowTitle("Tesztjáték"); }
};

class MásikTesztJáték : public QDialog {};

// The window on the shipped pictures; rows of the tile table that a test
// changes are put back afterwards.
class ZendroFoablak : public ZendroTest {
protected:
    void SetUp() override
    {
        ZendroTest::SetUp();
        adatgyökér_beállítás(QStringLiteral(OZVEL_DATA_DIR "/"));
        saved_ = csempék();
    }
    void TearDown() override
    {
        csempék() = saved_;
        windows::unload<TesztJáték>();
        windows::unload<MásikTesztJáték>();
        ZendroTest::TearDown();
    }
    // Tile `i` opens the test game; while it shows, `during` runs and then
    // the game closes by its close box.
    void plug(int i) { csempék()[std::size_t(i)].játék = játékkészlet::játék<TesztJáték>(); }

private:
    std::vector<zendro::Csempe> saved_;
};

TEST_F(ZendroFoablak, ShowsTwentyTwoCaptionedTilesWithTheirPictures)
{
    frm_főablak w;
    EXPECT_EQ(w.windowTitle(), "Lomirka - Zendró - Lomirka Zendró");
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_FALSE(w.ügyfélterület.kép.isNull());
    const QStringList captions{"Első szótag", "Betűpotyogó", "Mondatkiegészítő", "Mozaik", "Dobozoló",
                               "Mondatkeverő", "Csoportosító", "Betűvadász", "Kakukktojás",
                               "Mondat-tagoló", "Ékezetpótló", "Betűzuhatag", "Emlékező",
                               "Kis és nagy", "Tomzi kedvence", "Térképész", "Kategóriaválasztó",
                               "Kapcsolat", "Szókereső", "Széna-szalma", "Körülíró", "Közösség"};
    for (int i = 0; i < kCsempeszám; ++i) {
        const std::size_t k = std::size_t(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(w.Label_felirat[k].text(), captions[i]);
        EXPECT_FALSE(w.kép[k].pixmap().isNull());
        EXPECT_TRUE(w.kép[k].isVisibleTo(&w));
        EXPECT_FALSE(w.háttér[k].isVisibleTo(&w));
        EXPECT_EQ(w.háttér[k].geometry(), w.kép[k].geometry());
        // A tile is live exactly when its row of the table holds a game.
        EXPECT_EQ(w.halvány(i), !csempék()[k].játék);
    }
    // The rewards read this window.
    EXPECT_EQ(frm_rajz::főablak(), &w);
    EXPECT_EQ(frm_dobszerkó::főablak(), &w);
    if (qEnvironmentVariableIsSet("ZENDRO_SCREENSHOT")) {
        w.show();
        w.kép_MouseMove(0);
        w.grab().save(qEnvironmentVariable("ZENDRO_SCREENSHOT"));
    }
}

// What a label with scaled contents shows of `kép` at `méret`: the pixmap it
// scales at its first paint, as QLabel does it.
QImage címkén(const QImage& kép, QSize méret)
{
    const QImage forrás = QPixmap::fromImage(kép).toImage();
    return QPixmap::fromImage(forrás.scaled(méret, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)).toImage();
}

// The tiles' pictures come scaled to their labels, so that no label scales
// its picture at the first paint; the pixels are those the label would
// have made of the decoded picture.
TEST_F(ZendroFoablak, EachTileGetsItsPictureAtItsOwnSizeAsItsLabelWouldScaleIt)
{
    frm_főablak::képek_előkészítése();
    frm_főablak w;
    for (int i : {0, 3, 17}) {
        const std::size_t k = std::size_t(i);
        SCOPED_TRACE(i);
        const zendro::Csempe& t = csempék()[k];
        const QImage eredeti = játékkészlet::főablakkép_dekódolás(
            {paths::local(adatgyökér() + zendro::kGyűjteménymappa + "foablak/" + t.kép + ".png"), !t.játék});
        ASSERT_FALSE(eredeti.isNull());
        ASSERT_NE(eredeti.size(), w.kép[k].size());
        EXPECT_EQ(w.kép[k].pixmap().size(), w.kép[k].size());
        EXPECT_EQ(w.kép[k].pixmap().toImage(), címkén(eredeti, w.kép[k].size()));
    }
}

// Pictures decoded ahead at start-up are exactly what the window decodes
// itself, and are passed over when the data root changed in between.
TEST_F(ZendroFoablak, PicturesDecodedAheadServeOnlyTheirOwnFiles)
{
    QImage háttér, csempe;
    {
        frm_főablak w;
        háttér = w.ügyfélterület.kép.toImage();
        csempe = w.kép[1].pixmap().toImage();
    }
    ASSERT_FALSE(háttér.isNull());
    frm_főablak::képek_előkészítése();
    {
        frm_főablak w;
        EXPECT_EQ(w.ügyfélterület.kép.toImage(), háttér);
        EXPECT_EQ(w.kép[1].pixmap().toImage(), csempe);
    }
    // Decoded under a root without pictures, then the root changed.
    adatgyökér_beállítás(scratch() + QStringLiteral("/ures/"));
    frm_főablak::képek_előkészítése();
    adatgyökér_beállítás(QStringLiteral(OZVEL_DATA_DIR "/"));
    {
        frm_főablak w;
        EXPECT_EQ(w.ügyfélterület.kép.toImage(), háttér);
        EXPECT_EQ(w.kép[1].pixmap().toImage(), csempe);
    }
}

TEST_F(ZendroFoablak, TheTilesFollowTheTableAndADimmedTileDoesNothing)
{
    for (zendro::Csempe& c : csempék())
        c.játék = {};
    plug(7);
    frm_főablak w;
    w.show();
    for (int i = 0; i < kCsempeszám; ++i)
        EXPECT_EQ(w.halvány(i), i != 7) << i;
    for (int i = 0; i < kCsempeszám; ++i) {
        if (i == 7)
            continue;
        QTest::mouseClick(&w.kép[std::size_t(i)], Qt::LeftButton);
        QTest::mouseClick(&w.Label_felirat[std::size_t(i)], Qt::LeftButton);
    }
    for (int i : {-1, kCsempeszám})
        w.kép_Click(i);
    EXPECT_FALSE(közös::háttér_látszik());
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(ZendroFoablak, AClickOnPictureOrCaptionStartsTheGameOverTheBackdrop)
{
    plug(4);
    // The picture table is read while the window shows; a game finds it in.
    Module_hasznos::utolsó_képindex = -1;
    Module_hasznos::képadatbázis_háttérbetöltés(adatgyökér());
    frm_főablak w;
    w.show();
    EXPECT_FALSE(w.halvány(4));
    for (QWidget* target : {static_cast<QWidget*>(&w.kép[4]), static_cast<QWidget*>(&w.Label_felirat[4])}) {
        bool látta = false;
        QTimer::singleShot(50, &w, [&] {
            látta = true;
            EXPECT_EQ(Module_hasznos::utolsó_képindex,
                      int(Module_hasznos::képadatbázis_olvasás(adatgyökér()).size()) - 1);
            EXPECT_GT(Module_hasznos::utolsó_képindex, 0);
            ASSERT_TRUE(windows::isLoaded<TesztJáték>());
            EXPECT_TRUE(windows::window<TesztJáték>().isVisible());
            EXPECT_TRUE(windows::window<közös::frmháttér>().isVisible());
            EXPECT_EQ(w.cursor().shape(), Qt::WaitCursor);
            windows::window<TesztJáték>().close();
        });
        QTest::mouseClick(target, Qt::LeftButton);
        EXPECT_TRUE(látta);
        EXPECT_FALSE(windows::isLoaded<TesztJáték>());
        EXPECT_FALSE(közös::háttér_látszik());
        EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A window manager may bring the main window over a running game and hand
// it the clicks: no tile opens or loads a game then, its own or another.
TEST_F(ZendroFoablak, WhileAGameIsOnNoTileOpensAnother)
{
    plug(4);
    csempék()[7].játék = játékkészlet::játék<MásikTesztJáték>();
    frm_főablak w;
    w.show();
    bool látta = false, másikLátszott = false;
    QTimer::singleShot(50, &w, [&] {
        látta = true;
        // Should the other game open, it is closed again, so that the first
        // one's end is still reached.
        QTimer::singleShot(50, &w, [&] {
            másikLátszott = windows::isLoaded<MásikTesztJáték>() && windows::window<MásikTesztJáték>().isVisible();
            if (másikLátszott)
                windows::window<MásikTesztJáték>().close();
        });
        for (int i : {7, 4})
            w.kép_Click(i);
        EXPECT_FALSE(másikLátszott);
        EXPECT_FALSE(windows::isLoaded<MásikTesztJáték>());
        ASSERT_TRUE(windows::isLoaded<TesztJáték>());
        EXPECT_TRUE(windows::window<TesztJáték>().isVisible());
        EXPECT_TRUE(közös::háttér_látszik());
        windows::window<TesztJáték>().close();
    });
    w.kép_Click(4);
    EXPECT_TRUE(látta);
    EXPECT_FALSE(közös::háttér_látszik());
    EXPECT_FALSE(windows::isLoaded<MásikTesztJáték>());
}

TEST_F(ZendroFoablak, HoverHighlightsOneTileAndKeepsItOverTheBackground)
{
    // Tile 0 stands for a tile whose game is not there.
    for (zendro::Csempe& c : csempék())
        c.játék = {};
    plug(4);
    plug(7);
    frm_főablak w;
    w.show();
    EXPECT_EQ(w.kiemelt(), -1);
    QTest::mouseMove(&w.kép[4]);
    EXPECT_EQ(w.kiemelt(), 4);
    EXPECT_FALSE(w.háttér[4].pixmap().isNull());
    EXPECT_TRUE(w.Label_felirat[4].autoFillBackground());
    EXPECT_EQ(w.Label_felirat[4].frameShape(), QFrame::Box);
    QTest::mouseMove(&w.Label_felirat[7]);
    EXPECT_EQ(w.kiemelt(), 7);
    EXPECT_FALSE(w.Label_felirat[4].autoFillBackground());
    EXPECT_EQ(w.Label_felirat[4].frameShape(), QFrame::NoFrame);
    // The bare background and a tile without its game leave it as it is.
    QTest::mouseMove(&w.ügyfélterület, QPoint(2, 2));
    QTest::mouseMove(&w.kép[0]);
    EXPECT_EQ(w.kiemelt(), 7);
}

TEST_F(ZendroFoablak, APlaceholderCaptionHidesItsTile)
{
    csempék()[2].felirat = zendro::kHelyőrző;
    frm_főablak w;
    for (QWidget* c : {static_cast<QWidget*>(&w.kép[2]), static_cast<QWidget*>(&w.háttér[2]),
                       static_cast<QWidget*>(&w.Label_felirat[2])})
        EXPECT_FALSE(c->isVisibleTo(&w));
    EXPECT_TRUE(w.kép[3].isVisibleTo(&w));
}

TEST_F(ZendroFoablak, F1OpensTheHelpIndexAndBothWaysOutEndTheWindow)
{
    frm_főablak w;
    w.show();
    QApplication::setActiveWindow(&w);
    QTest::keyClick(&w, Qt::Key_F1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, "lomirkabrowser.exe");
    EXPECT_EQ(started[0].argumentumok, QStringList{QStringLiteral(OZVEL_DATA_DIR "/") + "zendro/help/helpindex.mht"});

    // "Kilépés" and the close box both end the modal show; Esc does not.
    for (int way = 0; way < 2; ++way) {
        bool escKept = false;
        QTimer::singleShot(0, &w, [&] {
            QTest::keyClick(&w, Qt::Key_Escape);
            escKept = w.isVisible();
            if (way == 0)
                w.mnu_fájl_kilépés->trigger();
            else
                w.close();
        });
        EXPECT_EQ(w.exec(), QDialog::Accepted);
        EXPECT_TRUE(escKept);
        EXPECT_FALSE(w.isVisible());
    }
}

} // namespace

namespace {

// F1 must find a page: the shipped start page lies where the help address
// points, as an MHTML document with its HTML part.
TEST(ZendroSugo, TheStartPageIsShippedWhereHelpLooksForIt)
{
    adatgyökér_beállítás(QStringLiteral(OZVEL_DATA_DIR "/"));
    QFile page(játékkészlet::súgócím(zendro::kSúgóKezdőlap));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
    const QByteArray text = page.readAll();
    EXPECT_TRUE(text.contains("MIME-Version: 1.0"));
    EXPECT_TRUE(text.contains("Content-Type: multipart/related"));
    EXPECT_TRUE(text.contains("Content-Type: text/html"));
}

} // namespace

namespace {

// Each row of the table names a help page that ships, under the exact name
// the game asks for.
TEST(ZendroSugo, EveryTileNamesAShippedHelpPage)
{
    adatgyökér_beállítás(QStringLiteral(OZVEL_DATA_DIR "/"));
    const QStringList shipped =
        QDir(QStringLiteral(OZVEL_DATA_DIR "/zendro/help")).entryList(QDir::Files);
    for (const zendro::Csempe& c : zendro::csempék()) {
        SCOPED_TRACE(c.felirat.toStdString());
        EXPECT_TRUE(c.súgóoldal.endsWith(QLatin1String(".mht")));
        EXPECT_TRUE(shipped.contains(c.súgóoldal)) << c.súgóoldal.toStdString();
    }
}

} // namespace
