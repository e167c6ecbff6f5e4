/*
 * Checks the game table, the map window built from it and the about box by driving real widgets
 * with simulated mouse and keys. The fixture clears the game of every row, so a test that needs a
 * startable game plugs the test game into a row and builds the window afterwards. Pictures and
 * sounds are files a test writes under the data root. Effects are read back from the recorded
 * audio actions, the list of started programs and the state of the windows. Steps for a modal
 * window are queued before the call that opens it, since that call returns only when the window
 * has closed.
 */
#include "forgolin_fixture.h"

#include "forgolin/kozos/gyujtemeny.h"
#include "forgolin/kozos/nevjegy.h"
#include "forgolin/shell/frm_grafikus_foablak.h"
#include "forgolin/shell/jatektabla.h"
#include "platform/settings_store.h"
#include "shared/audio/frm_hangbeall.h"
#include "shared/audio/frm_zenebeall.h"
#include "shared/audio/hang.h"
#include "shared/core/adatgyoker.h"
#include "shared/drawing/frm_rajz.h"
#include "shared/gamekit/frmhatter.h"
#include "shared/gamekit/kepelokeszites.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/rewards/frm_dobszerko.h"
#include "shared/windows/fitted_sizes.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/geometry.h"
#include "shared/windows/taskbar.h"
#include "testsupport/modalis.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

namespace {

using forgolin::feladatok;
using forgolin::frm_grafikus_főablak;
using forgolin::kFeladatszám;

// A data root without the map's pictures unless a test draws some.
class GrafikusFoablak : public ForgolinFoablakTest {
protected:
    // A small picture where the window looks for one; the content decides
    // the kind, not the ".wmf" name.
    void drawPicture(const QString& name, const QColor& color, QSize size = {40, 50})
    {
        // One colour fills the whole picture, so a test may look at a single inner pixel after
        // scaling without caring where it came from.
        QImage kép(size, QImage::Format_ARGB32);
        kép.fill(color);
        // The folder has to exist first, because saving an image creates no directories; mkpath
        // also succeeds when it is already there.
        QDir().mkpath(root + "forgol/foablak");
        // The format is named because save would otherwise choose it from the suffix, and Qt has
        // no writer for wmf. A failed ASSERT leaves only this helper, so the calling test goes on.
        ASSERT_TRUE(kép.save(root + "forgol/foablak/" + name, "PNG"));
    }
    // Filters the recorded actions twice, first for openings and then for the sound's file name.
    // Nothing resets the record within a test, so the tests compare running totals such as 1, 2
    // and 3.
    int grafhangok() const { return int(rec->actions().filter("open").filter("grafhang.wav").size()); }
};

// A plain TEST and not the fixture, whose set-up clears the game of every row: the check of which
// games are built needs the real entries.
TEST(ForgolinJatektabla, TwentyGamesWithDistinctCaptionsPlacedOnTheMap)
{
    const std::vector<forgolin::Feladat>& t = feladatok();
    // A wrong size stops the test here, because the loop below indexes rows up to the constant and
    // would run past the end of a shorter table.
    ASSERT_EQ(int(t.size()), kFeladatszám);
    QSet<QString> feliratok, gombok, ablakok, képek, oldalak;
    // The map's extent in the units of the table's places. A label must have its top left corner
    // in it, a picture its whole rectangle.
    const QRectF térkép(0, 0, 8445, 6105);
    // The windows whose games are expected to be built. The check below works both ways: a row
    // with a game fails if its window is not listed, and a listed window fails if its row has no
    // game. A game added to the table needs its window's name here too.
    const QSet<QString> épült{
        "frm_betűfelesleg",
        "frm_betűhiány",
        "frm_betűkeverő",
        "frm_betűnézegető",
        "frm_betűválogatás",
        "frm_forgolin",
        "frm_holvan",
        "frm_hosszrövid",
        "frm_igazhamis",
        "frm_képhatározó",
        "frm_lóugrás",
        "frm_merremutat",
        "frm_mondatkép",
        "frm_párosító",
        "frm_szólánc",
        "frm_szótagkereső",
        "frm_szótagoló",
        "frm_szóvillám",
        "frm_zaduzevuzu",
        "frmverem",
    };
    for (int i = 0; i < kFeladatszám; ++i) {
        const forgolin::Feladat& f = t[std::size_t(i)];
        SCOPED_TRACE(f.felirat.toStdString());
        // Each set collects one column of the table. A value met twice makes only one entry, so a
        // duplicate shows after the loop as a set smaller than the number of games.
        feliratok << f.felirat;
        gombok << f.gombfelirat;
        ablakok << f.ablak;
        képek << f.kép;
        oldalak << f.súgóoldal;
        // The button caption is the label's name with its access key.
        EXPECT_EQ(f.gombfelirat.count('&'), 1);
        // Question marks are dropped on both sides, so "&Hol van" would match "Hol van?" as well
        // as "&Hol van?" would. The strings are copied because remove changes them in place.
        EXPECT_EQ(QString(f.gombfelirat).remove('&').remove('?'), QString(f.felirat).remove('?'));
        EXPECT_TRUE(f.súgóoldal.endsWith(".mht"));
        EXPECT_TRUE(térkép.contains(QPointF(f.felirat_hely.left, f.felirat_hely.top)));
        EXPECT_EQ(f.felirat_hely.height, 240);
        const QRectF kép(f.kép_hely.left, f.kép_hely.top, f.kép_hely.width, f.kép_hely.height);
        EXPECT_TRUE(térkép.contains(kép));
        // Getting i back shows that no other row answers to this caption.
        EXPECT_EQ(forgolin::feladat_gombfelirattal(f.gombfelirat), i);
        // A game that is built fills the last field of its row; the rest
        // wait for their one line.
        EXPECT_EQ(bool(f.játék), épült.contains(f.ablak)) << f.ablak.toStdString();
    }
    for (const QSet<QString>& s : {feliratok, gombok, ablakok, képek, oldalak})
        EXPECT_EQ(s.size(), kFeladatszám);
    // The caption is matched exactly: its access key and letter case count.
    for (const char* más : {"Forgolin", "&forgolin", "&Forgolin ", "SzóVillám", ""})
        EXPECT_EQ(forgolin::feladat_gombfelirattal(más), -1) << más;
}

// No picture is drawn and no game plugged, so every picture here is null and every row counts as
// unbuilt.
TEST_F(GrafikusFoablak, WithoutItsPicturesTheMapShowsEveryNameInBlueAndTheUnbuiltDimmed)
{
    frm_grafikus_főablak w;
    EXPECT_EQ(w.windowTitle(), "Lomirka Forgolin");
    EXPECT_TRUE(w.ügyfélterület.kép.isNull());
    const QRect map = w.ügyfélterület.rect();
    for (int i = 0; i < kFeladatszám; ++i) {
        const std::size_t k = std::size_t(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(w.lbl_feladat[k].text(), feladatok()[k].felirat);
        EXPECT_TRUE(w.img_játék[k].pixmap().isNull());
        EXPECT_EQ(w.halvány(i), !feladatok()[k].játék);
        EXPECT_FALSE(w.háttér[k].isVisibleTo(&w));
        // The silhouette has the picture's rectangle even while it is hidden.
        EXPECT_EQ(w.háttér[k].geometry(), w.img_játék[k].geometry());
        EXPECT_FALSE(w.lbl_feladat[k].autoFillBackground());
        EXPECT_TRUE(map.contains(w.lbl_feladat[k].geometry().topLeft()));
        // Sized to its fitted text.
        EXPECT_GE(w.lbl_feladat[k].width(), w.lbl_feladat[k].fontMetrics().horizontalAdvance(w.lbl_feladat[k].text()));
    }
    // The menus as the adult sees them.
    QStringList menük;
    for (QAction* a : w.menüsor.actions())
        menük << a->text();
    EXPECT_EQ(menük, (QStringList{"Fájl", "Jutalomjáték", "Súgó"}));
    QStringList fájl;
    // A separator is written as "-", so its place before the last entry is checked along with the
    // texts.
    for (QAction* a : w.mnu_fájl.actions())
        fájl << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(fájl, (QStringList{"Főablak beállításai", "Eseményhangok beállítása", "Zenei beállítások", "-", "Kilép"}));
    // Pointing at or clicking a game that is not built does nothing.
    std::size_t nincs = 0;
    // Finds the first row without a game, which is row 0 after the fixture's clearing. The bound
    // stops the search if every row had one, and the test then ends before using an index past the
    // labels.
    while (nincs < feladatok().size() && feladatok()[nincs].játék)
        ++nincs;
    w.show();
    if (nincs == feladatok().size())
        return;
    QTest::mouseMove(&w.img_játék[nincs]);
    QTest::mouseClick(&w.lbl_feladat[nincs], Qt::LeftButton);
    // The indices just outside the table cannot come from a real label, so they are handed
    // straight to the click handler, which must leave everything as it was.
    for (int i : {-1, kFeladatszám})
        w.img_játék_Click(i);
    // Minus one is the answer while no game is lit.
    EXPECT_EQ(w.kiemelt(), -1);
    EXPECT_EQ(grafhangok(), 0);
    EXPECT_FALSE(közös::háttér_látszik());
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
}

// A game's picture comes scaled to its label, so that no label scales its
// picture at the first paint; the pixels are those the label would have made
// of the decoded picture (as QLabel scales a pixmap). Its silhouette comes
// as decoded, for its label to scale when it is first pointed at.
TEST_F(GrafikusFoablak, APictureComesAtItsLabelsSizeAsTheLabelWouldScaleIt)
{
    const forgolin::Feladat& f = feladatok()[2];
    // Neighbouring pixels differ and every seventh column is half transparent, so another scaling
    // filter or a lost alpha would show in the comparison, which a single colour would hide. The
    // values stay in range: red reaches 63 * 4 = 252 and green 79 * 3 = 237.
    QImage folt(QSize(64, 80), QImage::Format_ARGB32);
    for (int y = 0; y < folt.height(); ++y)
        for (int x = 0; x < folt.width(); ++x)
            folt.setPixelColor(x, y, QColor(x * 4, y * 3, (x * y) % 256, x % 7 ? 255 : 128));
    QDir().mkpath(root + "forgol/foablak");
    ASSERT_TRUE(folt.save(root + "forgol/foablak/" + f.kép + ".wmf", "PNG"));
    // The silhouette is the same pattern upside down, so the two pictures cannot be taken for each
    // other.
    ASSERT_TRUE(folt.mirrored().save(root + "forgol/foablak/" + f.kép + "_kiemelés.wmf", "PNG"));
    // Called before the window is built, so that the window can take up what was decoded ahead.
    frm_grafikus_főablak::képek_előkészítése();
    frm_grafikus_főablak w;
    // Decodes through the same game kit function with the fading flag given by the caller, so that
    // the scaling is what is left to compare.
    const auto dekódolva = [](const QString& fájl, bool halvány) {
        return játékkészlet::főablakkép_dekódolás({forgolin::főablakkép(fájl), halvány});
    };
    const QLabel& kép = w.img_játék[2];
    // If the label had the picture's own size, nothing would be scaled and the comparison below
    // would prove nothing.
    ASSERT_NE(kép.size(), folt.size());
    EXPECT_EQ(kép.pixmap().size(), kép.size());
    // Row 2 has no game here, so the expected picture is decoded as a faded one. It goes through a
    // pixmap because that can change the pixel format, and images of different formats compare as
    // unequal.
    const QImage forrás = QPixmap::fromImage(dekódolva(f.kép + ".wmf", !f.játék)).toImage();
    EXPECT_EQ(kép.pixmap().toImage(),
              QPixmap::fromImage(forrás.scaled(kép.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)).toImage());
    EXPECT_EQ(w.háttér[2].pixmap().toImage(), QPixmap::fromImage(dekódolva(f.kép + "_kiemelés.wmf", false)).toImage());
}

TEST_F(GrafikusFoablak, NoGameNameOnTheMapRunsIntoAnother)
{
    frm_grafikus_főablak w;
    // With j starting after i each pair is compared once: 20 names give 20 * 19 / 2 = 190 pairs.
    for (int i = 0; i < kFeladatszám; ++i)
        for (int j = i + 1; j < kFeladatszám; ++j) {
            const QLabel& a = w.lbl_feladat[std::size_t(i)];
            const QLabel& b = w.lbl_feladat[std::size_t(j)];
            // The whole label rectangles are compared, not the drawn letters; labels that merely
            // stand side by side do not intersect.
            EXPECT_FALSE(a.geometry().intersects(b.geometry()))
                << a.text().toStdString() << " and " << b.text().toStdString();
        }
    // Each name still reads whole in its own label.
    for (const QLabel& c : w.lbl_feladat)
        EXPECT_GE(c.width(), c.fontMetrics().horizontalAdvance(c.text())) << c.text().toStdString();
}

// How the names stand on the map: each one's place, size and font.
QStringList nevek_a_térképen(const frm_grafikus_főablak& w)
{
    // The window's size goes into the list as well, because the map's width depends on the name
    // that reaches furthest right.
    QStringList nevek{QStringLiteral("ablak %1x%2").arg(w.width()).arg(w.height())};
    for (const QLabel& c : w.lbl_feladat) {
        const QRect g = c.geometry();
        // Each arg call fills the lowest marker still left, so the order of the calls must stay
        // the order of the fields.
        nevek << QStringLiteral("%1 %2,%3 %4x%5 %6 %7")
                     .arg(c.text())
                     .arg(g.x())
                     .arg(g.y())
                     .arg(g.width())
                     .arg(g.height())
                     .arg(c.font().family())
                     .arg(c.font().pointSizeF());
    }
    return nevek;
}

// The names' widths at the places as designed are kept from the last start;
// a start that takes them shows the map as one that fits them afresh, and a
// name renamed or moved since (a neighbour gives way to it) is fitted anew.
TEST_F(GrafikusFoablak, ANameKeptFromTheLastStartStandsAsOneFittedAfresh)
{
    const QString megőrzött = windows::KeptFittedSizes::fileOf(QStringLiteral("forgolin"));
    ASSERT_FALSE(megőrzött.isEmpty());
    // Fits every name afresh. It first waits for a write still under way, which could otherwise
    // bring the file back after its removal, and then builds a window that finds no kept widths.
    const auto frissen = [&] {
        windows::KeptFittedSizes::waitForWriting();
        QFile::remove(megőrzött);
        // The temporary window lives until the end of this statement, so the names are read before
        // it is destroyed.
        return nevek_a_térképen(frm_grafikus_főablak());
    };
    const std::vector<forgolin::Feladat> eredeti = feladatok();
    const std::vector<std::pair<const char*, std::function<void(std::vector<forgolin::Feladat>&)>>> esetek{
        {"unchanged", [](std::vector<forgolin::Feladat>&) {}},
        {"a name renamed", [](std::vector<forgolin::Feladat>& t) { t[5].felirat = "Rövid-hosszú-rövid"; }},
        // "Rövid-hosszú", the name that reaches furthest right, gives way
        // to "Hol van?" moved onto its line: the map is only as wide as
        // what is left.
        {"a neighbour moved", [](std::vector<forgolin::Feladat>& t) { t[6].felirat_hely = {7500, 2640, 0, 240}; }},
    };
    for (const auto& [eset, változtatás] : esetek) {
        SCOPED_TRACE(eset);
        // Each case starts from the original table, so the changes do not pile up from one case to
        // the next.
        feladatok() = eredeti;
        // Only the file this leaves behind matters here, made for the unchanged names; the
        // returned list is dropped. The wait that follows makes sure the file is complete before
        // the table changes.
        frissen();
        windows::KeptFittedSizes::waitForWriting();
        // Without the file the next window would fit its names afresh too, and the comparison
        // would pass without testing the kept widths.
        ASSERT_TRUE(QFileInfo::exists(megőrzött));
        változtatás(feladatok());
        const QStringList megőrzöttből = nevek_a_térképen(frm_grafikus_főablak());
        // The first list was taken while the kept file was still there. This call removes it and
        // fits the same changed table again.
        EXPECT_EQ(megőrzöttből, frissen());
    }
}

TEST_F(GrafikusFoablak, PointingLightsOneGameAndSoundsOnceForEachNewlyPointedGame)
{
    // Only the opening of the file is counted, so four bytes are enough and need not be a playable
    // sound.
    writeFile(root + "forgol/grafhang.wav", "RIFF");
    // Pointing at a row without a game does nothing, so both rows pointed at below need one.
    plug(3);
    plug(14);
    frm_grafikus_főablak w;
    w.show();
    // Three moves, two on the picture and one on the label, all stay within game 3 and so give one
    // sound.
    QTest::mouseMove(&w.img_játék[3], QPoint(5, 5));
    QTest::mouseMove(&w.img_játék[3], QPoint(10, 12));
    QTest::mouseMove(&w.lbl_feladat[3], QPoint(3, 3));
    EXPECT_EQ(w.kiemelt(), 3);
    EXPECT_EQ(grafhangok(), 1);
    EXPECT_TRUE(w.lbl_feladat[3].autoFillBackground());
    // The name has the same blue whether lit or not; the filled background is what marks it.
    EXPECT_EQ(w.lbl_feladat[3].palette().color(QPalette::WindowText), QColor(0, 0, 255));

    // Goes straight from one game to the other without crossing the bare map, so lighting game 14
    // must itself put out game 3.
    QTest::mouseMove(&w.lbl_feladat[14], QPoint(3, 3));
    EXPECT_EQ(w.kiemelt(), 14);
    EXPECT_EQ(grafhangok(), 2);
    EXPECT_FALSE(w.háttér[3].isVisibleTo(&w));
    EXPECT_FALSE(w.lbl_feladat[3].autoFillBackground());

    // The bare map puts the game back; pointing at it again sounds again.
    QTest::mouseMove(&w.ügyfélterület, QPoint(2, 2));
    EXPECT_EQ(w.kiemelt(), -1);
    EXPECT_FALSE(w.lbl_feladat[14].autoFillBackground());
    EXPECT_EQ(w.lbl_feladat[14].palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QTest::mouseMove(&w.img_játék[14], QPoint(2, 2));
    EXPECT_EQ(grafhangok(), 3);

    // With the main window's sounds off the highlight still moves, silently.
    windows::window<közös::frm_hangbeáll>().chk_hang_a_főablakban.setChecked(false);
    QTest::mouseMove(&w.img_játék[3], QPoint(2, 2));
    EXPECT_EQ(w.kiemelt(), 3);
    EXPECT_EQ(grafhangok(), 3);
}

// Game 0 can be lit, but no sound file is written, so pointing has to get by without it.
TEST_F(GrafikusFoablak, AMissingPointingSoundIsSilentAndTheHighlightStillMoves)
{
    plug(0);
    frm_grafikus_főablak w;
    w.show();
    QTest::mouseMove(&w.img_játék[0], QPoint(2, 2));
    EXPECT_EQ(w.kiemelt(), 0);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(GrafikusFoablak, AClickOnPictureOrLabelStartsTheGameOverTheBackdrop)
{
    plug(16);
    // The picture table is read while the window shows; a game finds it in.
    writeLines(root + "kepek/alma.wms", {"almát", "alma", "almából", "apple", "al-ma"});
    writeLines(root + "kepek/kutya.wms", {"kutyát", "kutya", "kutyából", "dog", "ku-tya"});
    // Set to a value that no filled table can give, so the value seen inside the game shows that
    // the background reading was taken in.
    Module_hasznos::utolsó_képindex = -1;
    Module_hasznos::képadatbázis_háttérbetöltés(adatgyökér(), Module_hasznos::Olvasásmód::második());
    // Reads the same folder directly to learn the expected index, which is one less than the
    // number of entries.
    const int utolsó =
        int(Module_hasznos::képadatbázis_olvasás(adatgyökér(), {}, Module_hasznos::Olvasásmód::második()).size()) - 1;
    // An empty table would give -1, the very value set above, and the check inside the game would
    // then pass with nothing read.
    ASSERT_GT(utolsó, 0);
    frm_grafikus_főablak w;
    w.show();
    // The second round also shows that the window can start a game again after the first one has
    // closed.
    for (QWidget* target : {static_cast<QWidget*>(&w.img_játék[16]), static_cast<QWidget*>(&w.lbl_feladat[16])}) {
        bool látta = false;
        // The click below returns only after the game has closed, so the checks to be made while
        // it runs are queued first and fire in the game's own event loop.
        QTimer::singleShot(50, &w, [&] {
            látta = true;
            EXPECT_EQ(Module_hasznos::utolsó_képindex, utolsó);
            // Asked before the window is fetched, because fetching a window that is not loaded
            // would load it.
            ASSERT_TRUE(windows::isLoaded<TesztJáték>());
            EXPECT_TRUE(windows::window<TesztJáték>().isVisible());
            EXPECT_TRUE(windows::window<közös::frmháttér>().isVisible());
            EXPECT_EQ(w.cursor().shape(), Qt::WaitCursor);
            windows::window<TesztJáték>().close();
        });
        QTest::mouseClick(target, Qt::LeftButton);
        // Fails if the timer did not fire during the click, since none of the checks above would
        // have been made then.
        EXPECT_TRUE(látta);
        EXPECT_FALSE(windows::isLoaded<TesztJáték>());
        EXPECT_FALSE(közös::háttér_látszik());
        EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
        EXPECT_TRUE(w.isVisible());
        // Carries out the pending deletions now, so that nothing of this round is left for the
        // next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The pictures come from the collection's folder, decoded ahead or by the
// window itself alike; a missing silhouette leaves an empty place, and its
// game still lights its label and starts.
TEST_F(GrafikusFoablak, PicturesDecodedAheadOrNotAndMissingOnesLeaveEmptyPlaces)
{
    drawPicture("háttér.wmf", QColor(200, 230, 200), {120, 90});
    // Game 14 gets a picture and a silhouette, game 16 only a picture and game 0 neither, so one
    // window shows all three cases.
    drawPicture("14_forgolin.wmf", Qt::red);
    drawPicture("14_forgolin_kiemelés.wmf", Qt::blue);
    drawPicture("16_ravodoz.wmf", Qt::green);
    plug(14);
    plug(16);
    // Kept outside the block, so the pictures this window decoded for itself outlive it and can be
    // compared with those of the later windows.
    QImage térkép, játék, kiemelés;
    {
        frm_grafikus_főablak w;
        térkép = w.ügyfélterület.kép.toImage();
        játék = w.img_játék[14].pixmap().toImage();
        kiemelés = w.háttér[14].pixmap().toImage();
        EXPECT_FALSE(w.img_játék[16].pixmap().isNull());
        EXPECT_TRUE(w.háttér[16].pixmap().isNull());
        EXPECT_TRUE(w.img_játék[0].pixmap().isNull());
        w.show();
        QTest::mouseMove(&w.img_játék[16], QPoint(2, 2));
        EXPECT_EQ(w.kiemelt(), 16);
        EXPECT_TRUE(w.lbl_feladat[16].autoFillBackground());
        QTimer::singleShot(50, [] { windows::window<TesztJáték>().close(); });
        QTest::mouseClick(&w.img_játék[16], Qt::LeftButton);
        EXPECT_FALSE(windows::isLoaded<TesztJáték>());
    }
    ASSERT_FALSE(térkép.isNull());
    EXPECT_EQ(térkép.pixelColor(5, 5), QColor(200, 230, 200));
    EXPECT_EQ(játék.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(kiemelés.pixelColor(1, 1), QColor(Qt::blue));
    // The same files once more, now decoded ahead; the next window must show exactly the same
    // pixels.
    frm_grafikus_főablak::képek_előkészítése();
    {
        frm_grafikus_főablak w;
        EXPECT_EQ(w.ügyfélterület.kép.toImage(), térkép);
        EXPECT_EQ(w.img_játék[14].pixmap().toImage(), játék);
    }
    // Decoded ahead for another data root: the window decodes its own.
    const QString igazi = root;
    // The root is changed only for the decoding and put back before the window is built. What was
    // prepared then belongs to a folder without these pictures, and a window using it would show a
    // bare map.
    adatgyökér_beállítás(scratch() + "/ures/");
    frm_grafikus_főablak::képek_előkészítése();
    adatgyökér_beállítás(igazi);
    {
        frm_grafikus_főablak w;
        EXPECT_EQ(w.ügyfélterület.kép.toImage(), térkép);
        // A game that is not built is faded.
        const QImage halvány = w.img_játék[0].pixmap().toImage();
        // Game 0 has neither a picture file nor a game at this point, and fading must leave a
        // missing picture missing.
        EXPECT_TRUE(halvány.isNull());
    }
    drawPicture("00_betunezegeto.wmf", Qt::red);
    frm_grafikus_főablak w;
    // The file was saved fully opaque, so an alpha below 255 comes from the fading of a game that
    // is not built.
    EXPECT_LT(w.img_játék[0].pixmap().toImage().pixelColor(1, 1).alpha(), 255);
}

// The whole map with stand-in pictures: every game a coloured card, its
// silhouette a larger blue card, one game pointed at.
TEST_F(GrafikusFoablak, ScreenshotOfTheMapWithOneGameHighlighted)
{
    drawPicture("háttér.wmf", QColor(220, 235, 200), {160, 120});
    for (int i = 0; i < kFeladatszám; ++i) {
        const QString kép = feladatok()[std::size_t(i)].kép;
        // Steps of 18 spread the hues round the colour circle: 20 games run from 0 to 19 * 18 =
        // 342, below QColor's limit of 359.
        drawPicture(kép + ".wmf", QColor::fromHsv(i * 18, 160, 230), {30, 40});
        drawPicture(kép + "_kiemelés.wmf", QColor(0, 0, 255), {30, 40});
        // Every row gets a game, so no card is faded in the screenshot.
        plug(i);
    }
    frm_grafikus_főablak w;
    w.show();
    QTest::mouseMove(&w.img_játék[14], QPoint(3, 3));
    EXPECT_EQ(w.kiemelt(), 14);
    képernyőkép(w, "forgolin_grafikus_foablak");
}

TEST_F(GrafikusFoablak, MusicSettingsAlwaysStopTheMusicAndTheTimerFollowsTheSwitch)
{
    auto& timer = windows::window<közös::frm_referencia>().Timer_zene;
    for (bool enged : {true, false}) {
        SCOPED_TRACE(enged);
        frm_grafikus_főablak w;
        // Music and timer both run before the menu is used, so if they are found stopped inside
        // the settings window, opening it stopped them.
        Module_hasznos::zene_lejátszás(root + "zunkar/b.mid");
        timer.start();
        bool megállt = false;
        Modálisok m{[&](QWidget* ablak) {
            auto* z = dynamic_cast<közös::frm_zenebeáll*>(ablak);
            ASSERT_NE(z, nullptr);
            // Read before the switch is touched: the timer must be idle and the recorder must name
            // no file open as "midi".
            megállt = !timer.isActive() && rec->openFile("midi").isEmpty();
            // The adult changes nothing but the switch.
            z->chk_zene_enged.setChecked(enged);
            QTest::keyClick(&z->cmd_ok, Qt::Key_Space);
        }};
        w.mnu_fájl_zene_beáll->trigger();
        EXPECT_TRUE(megállt);
        // With the box ticked the timer runs again after the window closes; with it cleared it
        // stays stopped.
        EXPECT_EQ(timer.isActive(), enged);
        // The first round leaves the timer running, so it is stopped before the next one.
        timer.stop();
    }
}

TEST_F(GrafikusFoablak, TheRewardsOpenWithoutTheirTimersAndLeaveTheCountdown)
{
    // Any value but 0 will do, so that a reset would be noticed as well as a count down.
    jutalom_visszaszámláló = 3;
    frm_grafikus_főablak w;
    // One step for each window, in the order the two menu entries open them.
    Modálisok m{[](QWidget* ablak) {
                    auto* d = dynamic_cast<frm_dobszerkó*>(ablak);
                    ASSERT_NE(d, nullptr);
                    EXPECT_FALSE(d->Timer_ablakbezárás.isActive());
                    d->close();
                },
                [](QWidget* ablak) {
                    auto* r = dynamic_cast<frm_rajz*>(ablak);
                    ASSERT_NE(r, nullptr);
                    EXPECT_FALSE(r->Timer2.isActive());
                    r->close();
                }};
    w.mnu_jutalom_dobolás->trigger();
    w.mnu_jutalom_rajz->trigger();
    // Makes sure both steps ran; their checks would otherwise be skipped unnoticed.
    EXPECT_EQ(m.lefutott(), 2);
    EXPECT_EQ(jutalom_visszaszámláló, 3);
}

TEST_F(GrafikusFoablak, TurningTheGraphicSwitchOffClosesTheMapAndKeepingItKeepsIt)
{
    frm_grafikus_főablak w;
    w.show();
    // The settings are accepted untouched first, so the graphic switch keeps its value and the map
    // must stay.
    Modálisok m{[](QWidget* ablak) {
        auto* b = dynamic_cast<forgolin::frm_főablak_beállítások*>(ablak);
        ASSERT_NE(b, nullptr);
        b->OKButton_Click();
    }};
    w.mnu_fájl_főablak_beáll->trigger();
    EXPECT_TRUE(w.isVisible());

    bool bezárult = false;
    // The second round runs under exec, so the step that opens the settings has to be queued
    // before exec blocks.
    QTimer::singleShot(0, &w, [&] {
        Modálisok m2{[](QWidget* ablak) {
            auto* b = dynamic_cast<forgolin::frm_főablak_beállítások*>(ablak);
            ASSERT_NE(b, nullptr);
            b->chk_grafikus_főablak.setChecked(false);
            b->OKButton_Click();
        }};
        w.mnu_fájl_főablak_beáll->trigger();
        bezárult = !w.isVisible();
        // If the map stayed open, exec would not return and the test would hang, so the loop is
        // ended here; bezárult has already noted the failure.
        if (w.isVisible())
            w.done(QDialog::Rejected);
    });
    w.exec();
    EXPECT_TRUE(bezárult);
}

TEST_F(GrafikusFoablak, HelpOpensTheMainPageMaximisedAndBothWaysOutEndTheWindow)
{
    frm_grafikus_főablak w;
    w.mnu_súgó_súgó->trigger();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, "lomirkabrowser.exe");
    // The page's name contains a space and must still arrive as one argument.
    EXPECT_EQ(started[0].argumentumok, QStringList{root + "forgol/help/forgolin súgó.mht"});
    EXPECT_EQ(started[0].megjelenés, process::Show::Maximized);
    EXPECT_TRUE(started[0].fókusz);

    // Round 0 leaves by the menu entry and round 1 by closing the window, each in an exec of its
    // own on the same window.
    for (int way = 0; way < 2; ++way) {
        bool escKept = false;
        QTimer::singleShot(0, &w, [&] {
            // Escape closes a QDialog by default; the map must stay open.
            QTest::keyClick(&w, Qt::Key_Escape);
            escKept = w.isVisible();
            if (way == 0)
                w.mnu_fájl_kilép->trigger();
            else
                w.close();
        });
        // Closing a QDialog gives Rejected by default, so Accepted has to be set by the window for
        // both ways out.
        EXPECT_EQ(w.exec(), QDialog::Accepted);
        EXPECT_TRUE(escKept);
        EXPECT_FALSE(w.isVisible());
    }
}

// The map is the program's own window: an ordinary one, no modal dialog
// of the whole program, which some desktops list nowhere.
TEST_F(GrafikusFoablak, TheStartUpOpensTheMap)
{
    // The start-up hands back a function and opens nothing yet. It is checked first because
    // calling an empty std::function throws.
    const std::function<void()> megjelenítés = forgolin::főablak_megjelenítés(forgolin::Főablak::grafikus);
    ASSERT_TRUE(megjelenítés);
    Modálisok m{[](QWidget* ablak) {
        auto* t = dynamic_cast<frm_grafikus_főablak*>(ablak);
        ASSERT_NE(t, nullptr);
        // A QDialog has the type Qt::Dialog by default, so the map must have been given this one.
        EXPECT_EQ(t->windowType(), Qt::Window);
        EXPECT_FALSE(t->isModal());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        t->mnu_fájl_kilép->trigger();
    }};
    megjelenítés();
    EXPECT_EQ(m.lefutott(), 1);
}

TEST(ForgolinNevjegy, TheVersionLineJoinsTheNumbersWithoutLeadingZeros)
{
    EXPECT_EQ(forgolin::Névjegy::verziófelirat(2, 2), "2.2 verzió");
    // The two parts are whole numbers and not a decimal fraction, so 2.10 keeps its zero and
    // differs from 2.1.
    EXPECT_EQ(forgolin::Névjegy::verziófelirat(2, 10), "2.10 verzió");
    EXPECT_EQ(forgolin::Névjegy::verziófelirat(0, 0), "0.0 verzió");
}

TEST_F(GrafikusFoablak, TheAboutBoxNamesTheCollectionAndSaysWhenThereIsNoSystemInformation)
{
    // The search path is pointed at an empty folder so that no system information program can be
    // found through it. The old value is kept because the environment belongs to the whole
    // process.
    const QByteArray path = qgetenv("PATH");
    const QString üres = scratch() + "/ures_bin";
    QDir().mkpath(üres);
    qputenv("PATH", QFile::encodeName(üres));
    {
        forgolin::Névjegy n;
        EXPECT_EQ(n.windowTitle(), "Névjegy: Forgolin");
        EXPECT_EQ(n.lblTitle.text(), "Forgolin");
        EXPECT_EQ(n.lblVersion.text(), forgolin::Névjegy::verziófelirat(forgolin::Névjegy::kFőszám, forgolin::Névjegy::kAlszám));
        EXPECT_EQ(n.lblDescription[1].text(), "Készítette:");
        EXPECT_EQ(n.lblDescription[2].text(), "Lomirka");
        EXPECT_EQ(n.cmdSysInfo.text(), "&System Info...");
        EXPECT_TRUE(windows::outOfTaskbar(n));
        EXPECT_TRUE(n.imgLogo.pixmap().isNull());
        QString üzenet;
        // Answers the message box from within the click below. If no box is up, üzenet stays empty
        // and the comparison fails.
        QTimer::singleShot(0, &n, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                üzenet = box->text();
                box->accept();
            }
        });
        QTest::mouseClick(&n.cmdSysInfo, Qt::LeftButton);
        EXPECT_EQ(üzenet, "System Information Is Unavailable At This Time");
        képernyőkép(n, "forgolin_nevjegy");
    }
    qputenv("PATH", path);
    // The maker's line is one setting.
    settings_store::setValue("forgolin", "Options", "Maker Name", "Próba Kft.");
    drawPicture("logó.wmf", Qt::yellow);
    // A second box is needed, since the first was built before the setting and the logo file were
    // there.
    forgolin::Névjegy n;
    EXPECT_EQ(n.lblDescription[2].text(), "Próba Kft.");
    // Drawn off the window's thread, and shown once drawn.
    EXPECT_TRUE(QTest::qWaitFor([&n] { return !n.imgLogo.pixmap().isNull(); }, 20000));
    EXPECT_EQ(n.imgLogo.pixmap().toImage().pixel(2, 2), QColor(Qt::yellow).rgb());
    // Unlike the map, the about box is left by Escape.
    QTimer::singleShot(0, &n, [&] { QTest::keyClick(&n, Qt::Key_Escape); });
    EXPECT_EQ(n.exec(), QDialog::Rejected);
}

} // namespace
