#include "mozaik_fixture.h"
#include "testsupport/egerhuzas.h"

#include "shared/windows/geometry.h"
#include "testsupport/varakozas.h"

#include <QImage>
#include <QMouseEvent>
#include <QProcessEnvironment>
#include <algorithm>
#include <set>

using zendro::frm_betűmozaik;

namespace {

using testsupport::húzás;

using AblakTeszt = MozaikTeszt;

QWidget* cella(int i) { return windows::window<frm_betűmozaik>().Pic_konténer[std::size_t(i)].get(); }
QWidget* darab(int i) { return windows::window<frm_betűmozaik>().Pic_darab[std::size_t(i)].get(); }
QString tag(int i) { return windows::window<frm_betűmozaik>().Pic_konténer[std::size_t(i)]->Tag.toString(); }

TEST_F(AblakTeszt, TheFirstTaskWithoutAFile)
{
    frm_betűmozaik& j = játék();
    EXPECT_TRUE(j.windowTitle().endsWith(" - Mozaik")) << j.windowTitle().toStdString();
    EXPECT_EQ(j.oszlopok(), 4);
    EXPECT_EQ(j.sorok(), 4);
    ASSERT_EQ(j.Pic_konténer.size(), 16u);
    ASSERT_EQ(j.Pic_darab.size(), 16u);
    EXPECT_EQ(j.betű(), j.betű().toLower()) << "only lower-case letters are ticked";
    EXPECT_FALSE(j.betű().isEmpty());
    EXPECT_FALSE(j.cmd_kész.isEnabled());
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(tag(i), "-1");
        EXPECT_FALSE(j.Pic_darab[std::size_t(i)]->isHidden());
        EXPECT_TRUE(j.Pic_darab[std::size_t(i)]->hasPicture()) << "every tile carries its part";
    }
    // The tray places are the 4 × 4 grid under the picture, each used once.
    std::set<std::pair<long, long>> helyek;
    for (int i = 0; i < 16; ++i)
        helyek.insert({std::lround(j.tálcahely(i).x()), std::lround(j.tálcahely(i).y())});
    EXPECT_EQ(helyek.size(), 16u);
    const windows::Twips kép = windows::placeOf(&j.Pic_kép);
    for (const auto& [x, y] : helyek)
        EXPECT_GE(y, kép.top + kép.height) << "the tray lies under the letter picture";
    // The board stands right of the picture, beginning half-way down it.
    const windows::Twips c0 = windows::placeOf(cella(0));
    EXPECT_GT(c0.left, kép.left + kép.width);
    EXPECT_NEAR(c0.top, kép.top + kép.height / 2 + 60, 1);
}

TEST_F(AblakTeszt, KészOnlyWithEveryCellFilledAndRightOnlyInOrder)
{
    frm_betűmozaik& j = játék();
    const int n = int(j.Pic_konténer.size());
    // Tiles 0 and 1 the wrong way round, the rest in place.
    j.Pic_konténer_DragDrop(0, darab(1));
    j.Pic_konténer_DragDrop(1, darab(0));
    for (int i = 2; i < n; ++i) {
        EXPECT_FALSE(j.cmd_kész.isEnabled()) << "cell " << i << " is still empty";
        j.Pic_konténer_DragDrop(i, darab(i));
    }
    EXPECT_TRUE(j.cmd_kész.isEnabled());
    QTest::mouseClick(&j.cmd_kész, Qt::LeftButton);
    EXPECT_EQ(rec->beeps(), 1) << "a full board in a wrong order";
    EXPECT_EQ(panelek, 0);
    EXPECT_EQ(tag(0), "1") << "the board does not change";

    // Back to the tray and the button is dimmed again.
    j.Form_DragDrop(cella(5));
    EXPECT_FALSE(j.cmd_kész.isEnabled());
    EXPECT_FALSE(darab(5)->isHidden());
    j.Pic_konténer_DragDrop(5, darab(5));
    j.Pic_konténer_DragDrop(0, cella(1));  // the two cells exchange
    EXPECT_EQ(tag(0), "0");
    EXPECT_EQ(tag(1), "1");
    QTest::mouseClick(&j.cmd_kész, Qt::LeftButton);
    EXPECT_EQ(panelek, 1) << "a solved board brings the congratulation panel";
    EXPECT_EQ(rec->beeps(), 1);
    // ... and a new task with an empty board.
    for (int i = 0; i < int(j.Pic_konténer.size()); ++i)
        EXPECT_EQ(tag(i), "-1");
    EXPECT_FALSE(j.cmd_kész.isEnabled());
}

TEST_F(AblakTeszt, DropsOnTheWindowAsTheChildMakesThem)
{
    frm_betűmozaik& j = játék();
    j.show();
    ASSERT_TRUE(testsupport::megjelenik(&j));

    húzás(darab(3), cella(0));
    EXPECT_EQ(tag(0), "3");
    EXPECT_TRUE(darab(3)->isHidden());

    // A tray tile on a filled cell sends the cell's tile to its own place.
    const QPoint saját_hely = darab(3)->pos();
    húzás(darab(7), cella(0));
    EXPECT_EQ(tag(0), "7");
    EXPECT_FALSE(darab(3)->isHidden());
    EXPECT_EQ(darab(3)->pos(), saját_hely);

    // A cell to an empty cell: the first is empty and cannot be dragged.
    húzás(cella(0), cella(5));
    EXPECT_EQ(tag(0), "-1");
    EXPECT_EQ(tag(5), "7");
    húzás(cella(0), cella(6));
    EXPECT_EQ(tag(6), "-1") << "an empty cell is not dragged";
    EXPECT_EQ(tag(0), "-1");

    // A cell's tile on another tray tile goes home; that tile stays.
    const QPoint másik = darab(2)->pos();
    húzás(cella(5), darab(2));
    EXPECT_EQ(tag(5), "-1");
    EXPECT_FALSE(darab(7)->isHidden());
    EXPECT_EQ(darab(2)->pos(), másik);

    // On the letter picture, the instruction or "Kész" nothing happens.
    húzás(darab(4), cella(9));
    for (QWidget* cél : {static_cast<QWidget*>(&j.Pic_kép), static_cast<QWidget*>(&j.Label_feladat),
                         static_cast<QWidget*>(&j.cmd_kész)}) {
        húzás(cella(9), cél);
        EXPECT_EQ(tag(9), "4");
        húzás(darab(1), cél);
        EXPECT_FALSE(darab(1)->isHidden());
    }
    // A plain click on a tile drops nothing.
    QTest::mouseClick(darab(1), Qt::LeftButton);
    EXPECT_FALSE(darab(1)->isHidden());
}

TEST_F(AblakTeszt, TheTilesAreCutFromTheLetterPicture)
{
    frm_betűmozaik& j = játék();
    j.show();
    ASSERT_TRUE(testsupport::megjelenik(&j));
    // The tile of the middle-bottom corner holds what the picture holds
    // there: compare the darkness of each tile with its part of the picture.
    const QImage kép = j.Pic_kép.grab().toImage();
    const int C = j.oszlopok();
    const int R = j.sorok();
    const auto sötétség = [](const QImage& k) {
        double s = 0;
        for (int y = 2; y < k.height() - 2; ++y)
            for (int x = 2; x < k.width() - 2; ++x)
                s += 255 - qGray(k.pixel(x, y));
        return s / std::max(1, (k.width() - 4) * (k.height() - 4));
    };
    for (int i = 0; i < C * R; ++i) {
        const QRect rész(kép.width() * (i % C) / C, kép.height() * (i / C) / R, kép.width() / C, kép.height() / R);
        const double várt = sötétség(kép.copy(rész));
        const double darabé = sötétség(darab(i)->grab().toImage());
        EXPECT_NEAR(darabé, várt, 25) << "tile " << i;
    }
}

TEST_F(AblakTeszt, MenuAndClosing)
{
    frm_betűmozaik& j = játék();
    j.show();
    j.activateWindow();
    ASSERT_TRUE(testsupport::aktívvá_válik(&j));
    const QString előző = j.Pic_kép.Tag.toString();
    j.Pic_konténer_DragDrop(0, darab(0));
    QTest::keyClick(&j, Qt::Key_F2);
    EXPECT_EQ(tag(0), "-1") << "F2 starts a new task";
    EXPECT_NE(j.Pic_kép.Tag.toString(), előző) << "with another pattern";
    QTest::keyClick(&j, Qt::Key_F1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(started[0].argumentumok.join(' ').contains("mozaik.mht"));
    beáll();
    ASSERT_TRUE(windows::isLoaded<zendro::frm_betűmozaik_beáll>());
    j.close();
    EXPECT_FALSE(windows::isLoaded<zendro::frm_betűmozaik_beáll>()) << "closing unloads the settings";
}

TEST_F(AblakTeszt, ScreenshotOfAMosaicHalfDone)
{
    const QString hová = QProcessEnvironment::systemEnvironment().value("OZVEL_SCREENSHOT_DIR");
    if (hová.isEmpty())
        GTEST_SKIP() << "set OZVEL_SCREENSHOT_DIR to look at the window";
    frm_betűmozaik& j = játék();
    j.show();
    ASSERT_TRUE(testsupport::megjelenik(&j));
    for (int i = 0; i < int(j.Pic_konténer.size()) / 2; ++i)
        j.Pic_konténer_DragDrop(i, darab(i));
    EXPECT_TRUE(j.grab().save(hová + "/mozaik.png"));
    beáll().show();
    EXPECT_TRUE(beáll().grab().save(hová + "/mozaik_beall.png"));
    beáll().hide();
}

} // namespace
