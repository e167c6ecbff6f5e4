/*
 * Drives the real game window through drops, mouse clicks and keys, and checks the cards, the
 * button and the messages. Each test prepares its picture data first and then calls ablak, because
 * the window draws its first task while it is being constructed. The helpers find cards by their
 * word, so the tests do not depend on where the cards were scattered. Modal windows are answered
 * by steps set up before the call that opens them.
 */
#include "testsupport/szavas_kepek.h"

#include "platform/rnd.h"
#include "shared/windows/frm_szoveguzenet.h"
#include "shared/windows/geometry.h"
#include "testsupport/data_roots.h"
#include "testsupport/egerhuzas.h"
#include "testsupport/jatek_segedek.h"
#include "testsupport/modalis.h"
#include "zendro/kapcsolat/frm_kapcsolat.h"
#include "zendro/kapcsolat/kapcsolat.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace zendro;

namespace {

// The card's place in the form that átfed compares; the last member is not needed for that and is
// left at 0.
szókártya::Kártyahely hely(const QWidget* w)
{
    const windows::Twips t = windows::placeOf(w);
    return {t.left, t.top, t.width, t.height, 0};
}

// Common ground of the window tests: it creates the window on first use and removes it after each
// test.
class KapcsolatAblak : public testsupport::SzavasKépekTeszt {
protected:
    void TearDown() override
    {
        // The window goes before the base class tears down its own set-up, so it is not left alive
        // for the next test with the old task in it.
        windows::unload<frm_kapcsolat>();
        SzavasKépekTeszt::TearDown();
    }

    // The first call builds the window and with it the first task; later calls return the same
    // one. A picture table set after that call would not affect the task already on show.
    frm_kapcsolat& ablak()
    {
        frm_kapcsolat& w = windows::window<frm_kapcsolat>();
        if (!w.isVisible())
            testsupport::aktív(w);
        return w;
    }
    szókártya::Kártyaasztal& asztal() { return ablak().kártyák(); }
    windows::PictureBox& doboz(int d) { return asztal().doboz_száma(d); }
    // The card that shows `szó`.
    windows::PictureBox& kártya(const QString& szó)
    {
        for (int i = 0; i < asztal().kártyaszám(); ++i)
            if (asztal().kártya(i).Tag.toString() == szó)
                return asztal().kártya(i);
        ADD_FAILURE() << "no card shows " << szó.toStdString();
        // A reference has to be returned even when the word is missing; the failure is already
        // recorded, and card 0 lets the test run on to its end.
        return asztal().kártya(0);
    }
    // A card let go over the middle of a box.
    void ide(const QString& szó, int d)
    {
        // Calls the drop handler directly, without mouse events. The point is in the box's own
        // pixels.
        asztal().ejtés(&doboz(d), &kártya(szó), doboz(d).rect().center());
    }
    // The right sorting of the task's picture.
    void jó_sorrend()
    {
        const int kép = ablak().feladat();
        // szavak lists the related words first, so its first n entries are the related ones, n
        // being the number of card words in that list.
        const QStringList kapcsolódók = kapcsolat::szavak(kép).mid(
            0, int(szókártya::kártyaszavak(Module_hasznos::képadatbázis[std::size_t(kép)][Module_hasznos::mező_kapcsolódó])
                       .size()));
        for (int i = 0; i < asztal().kártyaszám(); ++i) {
            const QString szó = asztal().kártya(i).Tag.toString();
            ide(szó, kapcsolódók.contains(szó) ? frm_kapcsolat::kapocs : frm_kapcsolat::nemkapocs);
        }
    }
    // Builds the step that answers the wrong-sorting message: it stores the text in szöveg, checks
    // the closing time and presses OK. The string must outlive the step, since only its address is
    // kept.
    static Modálisok::Lépés üzenet(QString* szöveg)
    {
        return [szöveg](QWidget* w) {
            auto* ü = dynamic_cast<közös::frm_szövegüzenet*>(w);
            ASSERT_NE(ü, nullptr);
            *szöveg = ü->pic_üzenet.Tag.toString();
            // 150 tenths of a second are 15000 milliseconds.
            EXPECT_EQ(ü->timer_bezár.interval(), 15000);
            ü->cmd_ok.click();
        };
    }
};

TEST_F(KapcsolatAblak, ATaskOnTheStarterSet)
{
    testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::kezdő);
    frm_kapcsolat& w = ablak();
    EXPECT_EQ(w.windowTitle().right(9), QStringLiteral("Kapcsolat"));
    const int kép = w.feladat();
    ASSERT_GE(kép, 0);
    EXPECT_TRUE(w.pic_kép.hasPicture());
    const QStringList szavak = kapcsolat::szavak(kép);
    ASSERT_EQ(asztal().kártyaszám(), szavak.size());
    for (int i = 0; i < asztal().kártyaszám(); ++i) {
        windows::PictureBox& k = asztal().kártya(i);
        // Cards keep the order of szavak, so index i means the same word in both.
        EXPECT_EQ(k.Tag.toString(), szavak[i]);
        EXPECT_EQ(asztal().doboza(&k), frm_kapcsolat::összes);
        EXPECT_FALSE(k.isHidden());
        // Each card is compared with those before it, which covers each pair once.
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(szókártya::átfed(hely(&k), hely(&asztal().kártya(j))));
    }
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    képernyőkép(w, "kapcsolat");

    // Sorted right: the panel, and another picture.
    jó_sorrend();
    EXPECT_TRUE(w.cmd_kész.isEnabled());
    képernyőkép(w, "kapcsolat_valogatva");
    w.cmd_kész.click();
    EXPECT_EQ(panelek, 1);
    // The starter set has to offer more than one usable picture for this to hold.
    EXPECT_NE(w.feladat(), kép);
    EXPECT_GE(w.feladat(), 0);
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    EXPECT_EQ(rec->beeps(), 0);
}

TEST_F(KapcsolatAblak, KeszWaitsForTheLastCardOutOfTheMiddle)
{
    // The columns are the picture's name, its category, the related words and the unrelated words;
    // this row gives three cards.
    képtábla({{"kutya", "állat", "csont, ugat", "felhő"}});
    frm_kapcsolat& w = ablak();
    ASSERT_EQ(asztal().kártyaszám(), 3);
    ide("csont", frm_kapcsolat::kapocs);
    ide("ugat", frm_kapcsolat::kapocs);
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    ide("felhő", frm_kapcsolat::nemkapocs);
    EXPECT_TRUE(w.cmd_kész.isEnabled());
    // Putting a card back into the middle must disable the button again, not just leave it as it
    // was.
    ide("ugat", frm_kapcsolat::összes);
    EXPECT_FALSE(w.cmd_kész.isEnabled());
}

// A card in the wrong box: the message for 15 seconds about the first
// misplaced card only, no sound, and the cards stay.
TEST_F(KapcsolatAblak, AWrongSortingNamesTheFirstMisplacedCard)
{
    // "kalap" is also the beginning of "kalapács" in the other list, so a comparison by parts of
    // words would let the wrong sorting below pass.
    képtábla({{"egér", "állat", "kalap, sajt", "kalapács, felhő"}});
    frm_kapcsolat& w = ablak();
    ide("kalap", frm_kapcsolat::nemkapocs);
    ide("sajt", frm_kapcsolat::kapocs);
    ide("kalapács", frm_kapcsolat::kapocs);
    ide("felhő", frm_kapcsolat::nemkapocs);
    // The drops above may have left records; from here on only what the button causes is counted.
    rec->clear();
    QString szöveg;
    {
        Modálisok m{üzenet(&szöveg)};
        w.cmd_kész.click();
    }
    // Cards 0 (kalap) and 2 (kalapács) are both misplaced, and card 0 is named. It lies among the
    // unrelated words, so the sentence has no "nem".
    EXPECT_EQ(szöveg, QStringLiteral("Szerintem a kalap kapcsolódik az egér szóhoz.\n\nKérlek, próbáld újra!"));
    EXPECT_TRUE(rec->actions().isEmpty());
    EXPECT_EQ(rec->beeps(), 0);
    EXPECT_EQ(panelek, 0);
    EXPECT_TRUE(w.cmd_kész.isEnabled());
    EXPECT_EQ(asztal().doboza(&kártya("kalap")), frm_kapcsolat::nemkapocs);

    // With card 0 corrected, the next press has to go on to card 2, which lies among the related
    // words and so gets "nem".
    ide("kalap", frm_kapcsolat::kapocs);
    {
        Modálisok m{üzenet(&szöveg)};
        w.cmd_kész.click();
    }
    EXPECT_EQ(szöveg,
              QStringLiteral("Szerintem a kalapács nem kapcsolódik az egér szóhoz.\n\nKérlek, próbáld újra!"));
    ide("kalapács", frm_kapcsolat::nemkapocs);
    // No message step is set up here, because a right sorting opens only the panel that panelek
    // counts.
    w.cmd_kész.click();
    EXPECT_EQ(panelek, 1);
}

TEST_F(KapcsolatAblak, DropsLandInsideTheBoxAtTheGrabbedPlace)
{
    képtábla({{"kutya", "állat", "csont, ugat", "felhő"}});
    frm_kapcsolat& w = ablak();
    windows::PictureBox& bal = doboz(frm_kapcsolat::kapocs);
    windows::PictureBox& csont = kártya("csont");
    // Half of what the box's outer width exceeds its inner width by, that is, the border on one
    // side; it is added below because card places count from the outer edge.
    const double szél = (windows::placeOf(&bal).width - bal.scaleWidth()) / 2;

    // Dragged by the mouse: the card ends where it was let go, less the
    // place it was held by.
    testsupport::húzás(&csont, &bal);
    EXPECT_EQ(asztal().doboza(&csont), frm_kapcsolat::kapocs);
    const windows::Twips t = windows::placeOf(&csont);
    const QPointF közép = szókártya::twipben(bal.rect().center());
    // The pointer works in whole pixels and the places are in twips, so 60 twips, four pixels at
    // 96 dpi, are allowed.
    EXPECT_NEAR(t.left + t.width / 2, közép.x(), 60);
    EXPECT_NEAR(t.top + t.height / 2, közép.y(), 60);

    // Let go near the bottom-right corner: kept inside the box.
    asztal().ejtés(&bal, &kártya("ugat"), QPoint(bal.width() - 2, bal.height() - 2));
    const windows::Twips u = windows::placeOf(&kártya("ugat"));
    // The card's right edge meets the inner right edge of the box exactly; the next line checks
    // the same for the bottom.
    EXPECT_DOUBLE_EQ(u.left, szél + bal.scaleWidth() - u.width);
    EXPECT_DOUBLE_EQ(u.top, szél + bal.scaleHeight() - u.height);

    // A drop on a card is a drop on its box, at the card's place plus the
    // point; the card below is pushed a third of a card lower.
    windows::PictureBox& felhő = kártya("felhő");
    // Taken before the drop, since the drop may push this card down.
    const windows::Twips c0 = windows::placeOf(&csont);
    asztal().ejtés(&csont, &felhő, QPoint(0, 0));
    EXPECT_EQ(asztal().doboza(&felhő), frm_kapcsolat::kapocs);
    const windows::Twips f = windows::placeOf(&felhő);
    EXPECT_NEAR(f.left, c0.left, 1);
    EXPECT_NEAR(f.top, c0.top, 1);
    // All three cards are out of the middle now, the last one by a drop on another card.
    EXPECT_TRUE(w.cmd_kész.isEnabled());
}

TEST_F(KapcsolatAblak, AClickOnABoxScattersItsCardsAgain)
{
    képtábla({{"kutya", "állat", "csont, ugat", "felhő"}});
    // Creates the window, and with it the cards, before the boxes are asked for.
    ablak();
    windows::PictureBox& bal = doboz(frm_kapcsolat::kapocs);
    // Two cards at exactly the same place are not pushed apart.
    asztal().ejtés(&bal, &kártya("csont"), QPoint(40, 40));
    asztal().ejtés(&bal, &kártya("ugat"), QPoint(40, 40));
    EXPECT_EQ(windows::placeOf(&kártya("csont")), windows::placeOf(&kártya("ugat")));
    // A click on a card is no click on its box.
    QTest::mouseClick(&kártya("csont"), Qt::LeftButton);
    EXPECT_EQ(windows::placeOf(&kártya("csont")), windows::placeOf(&kártya("ugat")));
    // The corner is well away from the two cards, which were dropped near the top left, so the box
    // itself gets the click.
    QTest::mouseClick(&bal, Qt::LeftButton, {}, QPoint(bal.width() - 3, bal.height() - 3));
    EXPECT_NE(windows::placeOf(&kártya("csont")), windows::placeOf(&kártya("ugat")));
    // Scattering changes a card's place, not the box it belongs to.
    EXPECT_EQ(asztal().doboza(&kártya("csont")), frm_kapcsolat::kapocs);
}

TEST_F(KapcsolatAblak, WithoutAUsablePictureTheGameSaysSoAndStays)
{
    képtábla({{"kutya", "állat", "csont", ""}});
    {
        // The message comes up inside the constructor, so the step that answers it must be waiting
        // before the first call of ablak.
        Modálisok m{testsupport::nincs_feladat_üzenet()};
        ablak();
    }
    frm_kapcsolat& w = ablak();
    EXPECT_EQ(w.feladat(), -1);
    // Card 0 exists even without a task and has to stay hidden then.
    EXPECT_TRUE(asztal().kártya(0).isHidden());
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(KapcsolatAblak, OneUsablePictureComesAgain)
{
    képtábla({{"kutya", "állat", "csont", "felhő"}, {"macska", "állat", "", "kő"}});
    frm_kapcsolat& w = ablak();
    EXPECT_EQ(w.feladat(), 0);
    // F2 asks for a new task with picture 0 as the previous one; as no other is usable, it has to
    // come back.
    testsupport::billentyű(w, Qt::Key_F2);
    EXPECT_EQ(w.feladat(), 0);
    // Two cards, not four: those of the first round are gone.
    EXPECT_EQ(asztal().kártyaszám(), 2);
}

} // namespace
