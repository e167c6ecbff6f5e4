/*
 * Plays the game through its window: the tests drag pictures, press keys and click buttons, then
 * read what is shown, what sounds and beeps `rec` has recorded and how many places of the solved
 * column are filled. A test lays out the picture table and, where it needs one, the ini file
 * before it opens the window, because the first task is made from them. `jó_választás` solves the
 * circle; depending on the course, the sentence phase follows in the same window or the task is
 * done at once. Box contents are read from their Tag.
 */
#include "kakukk_fixture.h"

#include "platform/rnd.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "testsupport/data_roots.h"
#include "testsupport/modalis.h"
#include "testsupport/varakozas.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace zendro;

namespace {

// Sends one left-button event straight to `w`, with `hol` in its own coordinates; the handler has
// run when this returns. `gombok` is the state after the event, as Qt has it: still LeftButton for
// the press and the moves, none for the release.
void egér(QWidget* w, QEvent::Type típus, QPoint hol, Qt::MouseButtons gombok)
{
    QMouseEvent e(típus, QPointF(hol), QPointF(w->mapToGlobal(hol)), Qt::LeftButton, gombok, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Drags a control with the mouse and lets it go over a point of another.
void húzás(QWidget* forrás, QWidget* cél, QPoint hová)
{
    const QPoint kezdet = forrás->rect().center();
    // All four events go to the source, as Qt keeps sending them to the widget where the button
    // went down. The end point is therefore put into the source's coordinates and may well lie
    // outside its rectangle.
    const QPoint vég = forrás->mapFromGlobal(cél->mapToGlobal(hová));
    egér(forrás, QEvent::MouseButtonPress, kezdet, Qt::LeftButton);
    // The shift by 20 pixels matters when source and target are the same control: the halfway
    // point is then the start itself, and without the shift the pointer would not travel at all.
    egér(forrás, QEvent::MouseMove, (kezdet + vég) / 2 + QPoint(20, 20), Qt::LeftButton);
    egér(forrás, QEvent::MouseMove, vég, Qt::LeftButton);
    egér(forrás, QEvent::MouseButtonRelease, vég, Qt::NoButton);
}
void húzás(QWidget* forrás, QWidget* cél) { húzás(forrás, cél, cél->rect().center()); }

// `kép` must be a real record index; the -1 that `képe` gives for an empty box must not come here.
// The reference points into the table and lasts only until that is filled anew.
const QString& kategóriája(int kép)
{
    return Module_hasznos::képadatbázis[std::size_t(kép)][Module_hasznos::mező_kategória];
}

// An unset Tag would read as 0 through toInt, which is a real record, so an empty box is told
// apart as -1.
int képe(const windows::PictureBox& d) { return d.Tag.isValid() ? d.Tag.toInt() : -1; }

// The helpers ask `ablak` anew at each call instead of keeping a reference, so they also work
// after a test has unloaded the window and opened another.
class KakukkAblak : public KakukkTeszt {
protected:
    // Six dogs of different names, and the one odd picture `páratlan` of
    // "gyümölcs": the circle of six is always the same task.
    void kutyák(const QString& páratlan = QStringLiteral("alma"))
    {
        // Records 0 to 4 are "kutya1" to "kutya5" and record 5 is the odd picture, so tests may
        // look for 5 by number. Only "állat" has the five names that six slots need. Besides
        // "egyéb" and the two right categories, four others remain, enough for the three that five
        // sentence boxes take.
        képtábla(együtt({sorozat(QStringLiteral("állat"), 5, QStringLiteral("kutya")),
                         {{páratlan, QStringLiteral("gyümölcs")}}}),
                 {QStringLiteral("egyéb"), QStringLiteral("állat"), QStringLiteral("gyümölcs"),
                  QStringLiteral("jármű"), QStringLiteral("bútor"), QStringLiteral("ruha"), QStringLiteral("étel")});
    }

    frm_kakukktojás& ablak()
    {
        // The first call shows the window and waits until it is active, since Qt gives keyboard
        // focus only inside the active window; later calls just hand it back.
        frm_kakukktojás& w = windows::window<frm_kakukktojás>();
        if (!w.isVisible()) {
            w.show();
            QApplication::setActiveWindow(&w);
            EXPECT_TRUE(testsupport::aktívvá_válik(&w));
        }
        return w;
    }
    windows::PictureBox& slot(int u) { return *ablak().Pic_feladvány[std::size_t(u)]; }
    int slotok() { return int(ablak().Pic_feladvány.size()); }
    // Asks for the widget's own hidden flag. isVisible would also be false for a slot whose panel
    // is hidden, as the circle panel is during the sentence phase.
    bool látszik(const QWidget& w) { return !w.isHidden(); }
    // Goes by the category of the picture. A slot keeps its Tag while its picture is in the centre
    // and is merely hidden, so the answer stays the same after a move.
    int páratlan_slot()
    {
        for (int u = 0; u < slotok(); ++u)
            if (kategóriája(képe(slot(u))) == ablak().kakukktojás_kategória())
                return u;
        return -1;
    }
    // The first slot of the shared category, passing over `kihagyva`: a second call with the first
    // result gives a different one.
    int egy_közös(int kihagyva = -1)
    {
        for (int u = 0; u < slotok(); ++u)
            if (u != páratlan_slot() && u != kihagyva)
                return u;
        return -1;
    }
    // Counts the recorded actions that contain the file name, over all since the last
    // `rec->clear()`.
    int dobok() { return int(rec->actions().filter(QStringLiteral("Drums021.wav")).size()); }
    int lépéshangok() { return int(rec->actions().filter(QStringLiteral("adbildep.wav")).size()); }
    // A place of the circle panel that no control covers: its bottom-left
    // corner.
    QPoint szabad_hely() { return QPoint(4, ablak().pic_kakukktojásválasztó.height() - 4); }

    // The odd picture into the centre and "Kész".
    void jó_választás()
    {
        // The drag has to come first: "Kész" is disabled while the centre is empty, and click() on
        // a disabled button does nothing.
        húzás(&slot(páratlan_slot()), &ablak().Pic_kakukktojás);
        ablak().cmd_kész.click();
    }
    // Boxes are found by their word, since the right names stand at random places. A miss is noted
    // as a failure and box 0 is returned, so that the caller still gets a valid reference.
    windows::PictureBox& kategóriadoboz(const QString& szó)
    {
        for (auto& d : ablak().Pic_kategórianév)
            if (d->Tag.toString() == szó)
                return *d;
        ADD_FAILURE() << "no box holds " << szó.toStdString();
        return *ablak().Pic_kategórianév[0];
    }
    QString hiányzó(int i) { return ablak().Pic_hiányzószó[std::size_t(i)].Tag.toString(); }
    int látható_dobozok()
    {
        int n = 0;
        for (auto& d : ablak().Pic_kategórianév)
            n += látszik(*d);
        return n;
    }
    void billentyű(Qt::Key k) { QTest::keyClick(&ablak(), k); }
    // Steps with the key until the box of `szó` is selected.
    void kijelölés_ide(const QString& szó, Qt::Key k)
    {
        // There are at most eight boxes, so ten presses are more than a full round; a name not met
        // by then is out of reach.
        for (int i = 0; i < 10; ++i) {
            billentyű(k);
            const int j = ablak().kijelölt_index();
            if (j >= 0 && ablak().Pic_kategórianév[std::size_t(j)]->Tag.toString() == szó)
                return;
        }
        ADD_FAILURE() << "the keys never reach " << szó.toStdString();
    }
};

TEST_F(KakukkAblak, ACircleOnTheStarterSet)
{
    testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::kezdő);
    frm_kakukktojás& w = ablak();
    ASSERT_TRUE(w.van_feladat());
    ASSERT_EQ(slotok(), 6);
    // Exactly one slot may belong to the odd category. The names of the others go into a set, so
    // its size of 5 shows that no name stands twice.
    int páratlanok = 0;
    QSet<QString> nevek;
    for (int u = 0; u < 6; ++u) {
        EXPECT_TRUE(látszik(slot(u)));
        EXPECT_TRUE(slot(u).hasPicture());
        const QString& k = kategóriája(képe(slot(u)));
        if (k == w.kakukktojás_kategória()) {
            ++páratlanok;
        } else {
            EXPECT_EQ(k, w.közös_kategória());
            nevek.insert(Module_hasznos::képadatbázis[std::size_t(képe(slot(u)))][Module_hasznos::mező_név]);
        }
    }
    EXPECT_EQ(páratlanok, 1);
    EXPECT_EQ(nevek.size(), 5);
    EXPECT_NE(w.kakukktojás_kategória(), w.közös_kategória());
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    EXPECT_FALSE(w.mondatfázis());
    EXPECT_EQ(w.Label_feladat.text(), QStringLiteral("Tedd középre azt a képet, mely nem illik a többi közé!"));
    // Nothing here has called `beáll`, so the game window itself has loaded the settings.
    EXPECT_TRUE(windows::isLoaded<frm_kakukktojás_beáll>());
}

// Both courses played to a solved task on the starter set.
TEST_F(KakukkAblak, BothCoursesOnTheStarterSet)
{
    testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::kezdő);
    frm_kakukktojás& w = ablak();
    ASSERT_TRUE(w.van_feladat());
    // Without a file the default course runs, with the sentence. Blank 0 takes the shared category
    // and blank 1 the odd one.
    jó_választás();
    ASSERT_TRUE(w.mondatfázis());
    húzás(&kategóriadoboz(w.közös_kategória()), &w.Pic_hiányzószó[0]);
    húzás(&kategóriadoboz(w.kakukktojás_kategória()), &w.Pic_hiányzószó[1]);
    w.Cmd_kész_a_mondatösszerakás.click();
    EXPECT_EQ(w.kitöltött_helyek(), 1);
    EXPECT_FALSE(w.mondatfázis());

    // Index 0 is the course without the sentence. OK starts a new task in the open window, and
    // from then on "Kész" alone fills the next place, so the column goes from 1 to 2.
    beáll().Option_játékmenet[0].setChecked(true);
    beáll().OKButton.click();
    ASSERT_TRUE(w.van_feladat());
    jó_választás();
    EXPECT_FALSE(w.mondatfázis());
    EXPECT_EQ(w.kitöltött_helyek(), 2);
    EXPECT_EQ(rec->beeps(), 0);
}

TEST_F(KakukkAblak, TheDropTable)
{
    kutyák();
    frm_kakukktojás& w = ablak();
    // Two different shared slots, neither of them the answer; "Kész" is never pressed here, so
    // only the moves count.
    const int a = egy_közös();
    const int b = egy_közös(a);
    const int kép_a = képe(slot(a));

    // A slot into the centre.
    rec->clear();
    húzás(&slot(a), &w.Pic_kakukktojás);
    EXPECT_EQ(képe(w.Pic_kakukktojás), kép_a);
    EXPECT_FALSE(látszik(slot(a)));
    EXPECT_TRUE(w.cmd_kész.isEnabled());
    EXPECT_EQ(dobok(), 1);

    // A second one sends the first home.
    húzás(&slot(b), &w.Pic_kakukktojás);
    EXPECT_EQ(képe(w.Pic_kakukktojás), képe(slot(b)));
    EXPECT_TRUE(látszik(slot(a)));
    EXPECT_FALSE(látszik(slot(b)));

    // A slot let go over the free panel or over another slot stays.
    rec->clear();
    const windows::Twips hely_a = windows::placeOf(&slot(a));
    // The slot `a` is home again after the second drag, so both its flag and its place can show
    // whether a failed drop leaves it alone. The second drop ends on the odd slot, which is still
    // shown.
    húzás(&slot(a), &w.pic_kakukktojásválasztó, szabad_hely());
    húzás(&slot(a), &slot(páratlan_slot()));
    EXPECT_TRUE(látszik(slot(a)));
    EXPECT_EQ(windows::placeOf(&slot(a)), hely_a);
    EXPECT_EQ(képe(w.Pic_kakukktojás), képe(slot(b)));
    EXPECT_EQ(dobok(), 0);

    // The centre onto itself, or a plain click on it: nothing.
    húzás(&w.Pic_kakukktojás, &w.Pic_kakukktojás);
    QTest::mouseClick(&w.Pic_kakukktojás, Qt::LeftButton);
    EXPECT_EQ(képe(w.Pic_kakukktojás), képe(slot(b)));
    EXPECT_FALSE(látszik(slot(b)));
    // The centre over a circle picture: that picture takes no drop.
    húzás(&w.Pic_kakukktojás, &slot(a));
    EXPECT_EQ(képe(w.Pic_kakukktojás), képe(slot(b)));
    EXPECT_EQ(dobok(), 0);

    // The centre onto the free panel goes home.
    húzás(&w.Pic_kakukktojás, &w.pic_kakukktojásválasztó, szabad_hely());
    EXPECT_EQ(képe(w.Pic_kakukktojás), -1);
    EXPECT_TRUE(látszik(slot(b)));
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    // The record was last cleared before the two failed slot drags, so 1 means that of all the
    // drops since then only this one drummed.
    EXPECT_EQ(dobok(), 1);
}

TEST_F(KakukkAblak, EscWithAnEmptyCentreOnlyDrums)
{
    kutyák();
    frm_kakukktojás& w = ablak();
    rec->clear();
    // Esc sends the centre home and drums even with nothing there. No slot may vanish, and the key
    // must not close the window.
    billentyű(Qt::Key_Escape);
    EXPECT_EQ(dobok(), 1);
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    for (int u = 0; u < slotok(); ++u)
        EXPECT_TRUE(látszik(slot(u)));
    EXPECT_TRUE(w.isVisible());
}

TEST_F(KakukkAblak, KeysInTheCircle)
{
    kutyák();
    frm_kakukktojás& w = ablak();
    rec->clear();
    // Left and Up step forward, Right and Down back: from none to 0, to 1, back to 0 and round the
    // end to 5. That makes four steps and four sounds.
    billentyű(Qt::Key_Left);
    EXPECT_EQ(w.kijelölt_index(), 0);
    billentyű(Qt::Key_Up);
    EXPECT_EQ(w.kijelölt_index(), 1);
    billentyű(Qt::Key_Right);
    billentyű(Qt::Key_Down);
    EXPECT_EQ(w.kijelölt_index(), 5);
    EXPECT_EQ(lépéshangok(), 4);
    // The frame: Width/50 round the slot on the panel, in the highlight.
    const std::vector<windows::PictureBox::Printed>& rajz = w.pic_kakukktojásválasztó.printed();
    // Four frames have been drawn by now, and a single one is left: each step wipes the last frame
    // before it draws its own.
    ASSERT_EQ(rajz.size(), 1u);
    EXPECT_TRUE(rajz[0].filled);
    EXPECT_EQ(rajz[0].color, frm_kakukktojás::kKijelölt);
    EXPECT_EQ(windows::backColor(&slot(5)), frm_kakukktojás::kKijelölt);

    const int kép5 = képe(slot(5));
    // Space puts the selected picture into the centre. Its slot is hidden, so the selection, the
    // frame and the back colour must go with it.
    billentyű(Qt::Key_Space);
    EXPECT_EQ(képe(w.Pic_kakukktojás), kép5);
    EXPECT_FALSE(látszik(slot(5)));
    EXPECT_EQ(w.kijelölt_index(), -1);
    EXPECT_TRUE(w.pic_kakukktojásválasztó.printed().empty());
    EXPECT_NE(windows::backColor(&slot(5)), frm_kakukktojás::kKijelölt);

    // The hidden slot is stepped over.
    billentyű(Qt::Key_Right);
    EXPECT_EQ(w.kijelölt_index(), 4);
    billentyű(Qt::Key_Escape);
    EXPECT_EQ(képe(w.Pic_kakukktojás), -1);
    EXPECT_TRUE(látszik(slot(5)));
    // The index outlives Esc but its frame does not: 4 is still selected while nothing is printed
    // on the panel.
    EXPECT_EQ(w.kijelölt_index(), 4);
    EXPECT_TRUE(w.pic_kakukktojásválasztó.printed().empty());
}

TEST_F(KakukkAblak, AWrongPictureBeepsAndStays)
{
    kutyák();
    frm_kakukktojás& w = ablak();
    const int a = egy_közös();
    húzás(&slot(a), &w.Pic_kakukktojás);
    // A wrong choice costs only a beep: the picture stays in the centre until the player takes it
    // back, and neither the phase nor the column moves.
    w.cmd_kész.click();
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_EQ(képe(w.Pic_kakukktojás), képe(slot(a)));
    EXPECT_FALSE(w.mondatfázis());
    EXPECT_EQ(w.kitöltött_helyek(), 0);
}

TEST_F(KakukkAblak, ThreeSolvedTasksOpenThePanelInTheShortCourse)
{
    kutyák();
    // The first line chooses the short course, so each good choice closes a task without a
    // sentence.
    ini({"True", "False", " 6 ", " 5 ", "False", "True", "True", "False"});
    frm_kakukktojás& w = ablak();
    for (int feladat = 1; feladat <= 3; ++feladat) {
        jó_választás();
        EXPECT_FALSE(w.mondatfázis());
        // The third task empties the column again before the click returns, so its places can be
        // looked at only after the first two. Each then holds record 5, the odd picture, at index
        // `feladat` - 1.
        if (feladat < 3) {
            EXPECT_EQ(w.kitöltött_helyek(), feladat);
            EXPECT_EQ(képe(w.pic_lezárt_feladatok[std::size_t(feladat - 1)]), 5);
            EXPECT_EQ(panelek, 0);
        }
        // A new task at once.
        EXPECT_EQ(képe(w.Pic_kakukktojás), -1);
        EXPECT_FALSE(w.cmd_kész.isEnabled());
    }
    EXPECT_EQ(panelek, 1);
    for (const windows::PictureBox& hely : w.pic_lezárt_feladatok)
        EXPECT_EQ(képe(hely), -1);
    EXPECT_EQ(w.kitöltött_helyek(), 0);
}

TEST_F(KakukkAblak, TheSentencePhase)
{
    kutyák();
    frm_kakukktojás& w = ablak();
    jó_választás();
    ASSERT_TRUE(w.mondatfázis());
    EXPECT_TRUE(w.pic_kakukktojásválasztó.isHidden());
    EXPECT_EQ(w.Label_feladat.text(), QStringLiteral("Egészítsd ki a mondatot!"));
    // The label joins the article, the odd picture's name and a space; "alma" begins with a
    // lower-case vowel, hence "az".
    EXPECT_EQ(w.Label_mondatrész[2].text(), QStringLiteral("csak az alma "));
    EXPECT_EQ(képe(w.Pic_megoldott_kakukktojás), 5);
    ASSERT_EQ(w.Pic_kategórianév.size(), 5u);
    EXPECT_EQ(látható_dobozok(), 5);
    // The row: the five dogs in circle order.
    ASSERT_EQ(w.Pic_nemkakukktojás.size(), 5u);
    // `i` moves on only at a shared slot. With the odd picture in slot 2, for example, slots 0, 1,
    // 3, 4 and 5 must match places 0 to 4 of the row.
    int i = 0;
    for (int u = 0; u < slotok(); ++u)
        if (u != páratlan_slot()) {
            EXPECT_EQ(képe(*w.Pic_nemkakukktojás[std::size_t(i++)]), képe(slot(u)));
        }

    // An empty blank is wrong.
    húzás(&kategóriadoboz(QStringLiteral("állat")), &w.Pic_hiányzószó[0]);
    EXPECT_EQ(hiányzó(0), QStringLiteral("állat"));
    EXPECT_FALSE(látszik(kategóriadoboz(QStringLiteral("állat"))));
    w.Cmd_kész_a_mondatösszerakás.click();
    EXPECT_EQ(rec->beeps(), 1);

    // A second name sends the first back.
    húzás(&kategóriadoboz(QStringLiteral("gyümölcs")), &w.Pic_hiányzószó[0]);
    EXPECT_EQ(hiányzó(0), QStringLiteral("gyümölcs"));
    EXPECT_TRUE(látszik(kategóriadoboz(QStringLiteral("állat"))));
    EXPECT_FALSE(látszik(kategóriadoboz(QStringLiteral("gyümölcs"))));

    // Swapped is wrong.
    húzás(&kategóriadoboz(QStringLiteral("állat")), &w.Pic_hiányzószó[1]);
    // Blank 0 now holds "gyümölcs" and blank 1 "állat", so both are filled but the wrong way
    // round. Two of the five boxes are in the blanks, which leaves three shown.
    w.Cmd_kész_a_mondatösszerakás.click();
    EXPECT_EQ(rec->beeps(), 2);
    EXPECT_EQ(látható_dobozok(), 3);

    // A click on a filled blank sends its name back.
    QTest::mouseClick(&w.Pic_hiányzószó[0], Qt::LeftButton);
    EXPECT_EQ(hiányzó(0), QString());
    EXPECT_TRUE(látszik(kategóriadoboz(QStringLiteral("gyümölcs"))));

    // Esc empties both blanks and shows every name.
    billentyű(Qt::Key_Escape);
    EXPECT_EQ(hiányzó(1), QString());
    EXPECT_EQ(látható_dobozok(), 5);

    // Right puts the selected name into blank 0, Left into blank 1.
    kijelölés_ide(QStringLiteral("állat"), Qt::Key_Down);
    // In this phase only Up and Down step through the boxes; Right and Left place the selected
    // name, and the selection ends with it.
    billentyű(Qt::Key_Right);
    EXPECT_EQ(hiányzó(0), QStringLiteral("állat"));
    EXPECT_EQ(w.kijelölt_index(), -1);
    kijelölés_ide(QStringLiteral("gyümölcs"), Qt::Key_Up);
    billentyű(Qt::Key_Left);
    EXPECT_EQ(hiányzó(1), QStringLiteral("gyümölcs"));

    w.Cmd_kész_a_mondatösszerakás.click();
    // Still the two beeps of the wrong tries, so the third press was taken as right.
    EXPECT_EQ(rec->beeps(), 2);
    EXPECT_EQ(w.kitöltött_helyek(), 1);
    EXPECT_FALSE(w.mondatfázis());
    EXPECT_FALSE(w.pic_kakukktojásválasztó.isHidden());
}

TEST_F(KakukkAblak, TwoAnswersAndArrowsWithNoBoxLeft)
{
    kutyák();
    ini({"False", "True", " 6 ", " 2 ", "False", "True", "True", "False"});
    frm_kakukktojás& w = ablak();
    jó_választás();
    ASSERT_TRUE(w.mondatfázis());
    // Two boxes leave no room for a wrong name, so they hold just the two right ones.
    ASSERT_EQ(w.Pic_kategórianév.size(), 2u);
    QStringList nevek{w.Pic_kategórianév[0]->Tag.toString(), w.Pic_kategórianév[1]->Tag.toString()};
    // The places are random, so the names are sorted first. QString compares by code unit, which
    // puts "gyümölcs" before "állat", as "á" comes after every plain letter.
    nevek.sort();
    EXPECT_EQ(nevek, (QStringList{"gyümölcs", "állat"}));
    húzás(&kategóriadoboz(QStringLiteral("állat")), &w.Pic_hiányzószó[0]);
    húzás(&kategóriadoboz(QStringLiteral("gyümölcs")), &w.Pic_hiányzószó[1]);
    EXPECT_EQ(látható_dobozok(), 0);

    rec->clear();
    // With every box hidden each arrow still sounds its step, but selects nothing and draws no
    // frame. Right then has nothing to place and must leave the blanks as they are.
    billentyű(Qt::Key_Down);
    billentyű(Qt::Key_Up);
    billentyű(Qt::Key_Down);
    EXPECT_EQ(w.kijelölt_index(), -1);
    EXPECT_EQ(lépéshangok(), 3);
    EXPECT_TRUE(w.Pic_mondatösszerakás.printed().empty());
    billentyű(Qt::Key_Right);
    EXPECT_EQ(hiányzó(0), QStringLiteral("állat"));
    EXPECT_EQ(hiányzó(1), QStringLiteral("gyümölcs"));
}

TEST_F(KakukkAblak, TheArticleFollowsTheFirstLetter)
{
    const std::pair<const char*, const char*> esetek[] = {
        {"alma", "csak az alma "}, {"Alma", "csak a Alma "}, {"kutya", "csak a kutya "}};
    for (const auto& [név, mondat] : esetek) {
        SCOPED_TRACE(név);
        // The window of the previous row still holds its own task. Unloading it before the table
        // changes makes `jó_választás` open a new one on the new picture.
        windows::unload<frm_kakukktojás>();
        kutyák(QString::fromUtf8(név));
        jó_választás();
        ASSERT_TRUE(ablak().mondatfázis());
        EXPECT_EQ(ablak().Label_mondatrész[2].text(), QString::fromUtf8(mondat));
    }
}

TEST_F(KakukkAblak, TooFewCategoriesForTheSentenceSolveTheTask)
{
    // Five boxes, but only "állat" and "gyümölcs" to put in them.
    képtábla(együtt({sorozat(QStringLiteral("állat"), 5, QStringLiteral("kutya")),
                     {{QStringLiteral("alma"), QStringLiteral("gyümölcs")}}}),
             {QStringLiteral("állat"), QStringLiteral("gyümölcs")});
    frm_kakukktojás& w = ablak();
    // A modal message runs its own event loop, so the handler that closes it has to be in place
    // before the choice.
    Modálisok m{[](QWidget* üzenet) { üzenet->close(); }};
    jó_választás();
    // Five boxes need three further categories and the list has none. The task is counted as
    // solved without its sentence instead of leaving the player stuck.
    EXPECT_FALSE(w.mondatfázis());
    EXPECT_EQ(w.kitöltött_helyek(), 1);
}

TEST_F(KakukkAblak, NoCircleOnASetWithoutTwoCategories)
{
    képtábla(sorozat(QStringLiteral("állat"), 8), {QStringLiteral("állat"), QStringLiteral("egyéb")});
    Modálisok m{[](QWidget* üzenet) { üzenet->close(); }};
    // Taken without `ablak`, so the window is made but not shown when `van_feladat` is asked; the
    // first `slotok` below shows it.
    frm_kakukktojás& w = windows::window<frm_kakukktojás>();
    EXPECT_FALSE(w.van_feladat());
    for (int u = 0; u < slotok(); ++u)
        EXPECT_FALSE(látszik(slot(u)));
    EXPECT_FALSE(w.cmd_kész.isEnabled());
}

TEST_F(KakukkAblak, SettingsOkStartsANewTaskAndKeepsTheColumn)
{
    ini({"True", "False", " 6 ", " 5 ", "False", "True", "True", "False"});
    // Eight dogs, because the circle grows to nine slots further down and then needs eight
    // different names around the odd picture.
    képtábla(együtt({sorozat(QStringLiteral("állat"), 8, QStringLiteral("kutya")),
                     {{QStringLiteral("alma"), QStringLiteral("gyümölcs")}}}),
             {QStringLiteral("állat"), QStringLiteral("gyümölcs")});
    frm_kakukktojás& w = ablak();
    jó_választás();
    ASSERT_EQ(w.kitöltött_helyek(), 1);
    {
        // Plays the part of the user while F3 keeps the settings open: three clicks take 6 to 9,
        // then OK ends the dialog. The cast relies on that dialog being the one that comes up.
        Modálisok m{[](QWidget* d) {
            auto& b = *static_cast<frm_kakukktojás_beáll*>(d);
            for (int i = 0; i < 3; ++i)
                b.UpDown_képekszáma.fel.click();
            b.OKButton.click();
        }};
        QTest::keyClick(&w, Qt::Key_F3);
    }
    EXPECT_EQ(slotok(), 9);
    for (int u = 0; u < 9; ++u)
        EXPECT_TRUE(látszik(slot(u)));
    EXPECT_EQ(w.kitöltött_helyek(), 1);
    // The dogs are records 0 to 7, so the solved place still shows record 8, "alma". Only the
    // circle is new.
    EXPECT_EQ(képe(w.pic_lezárt_feladatok[0]), 8);
    EXPECT_EQ(ini_sorai()->at(2), QStringLiteral(" 9 "));
}

// For a person to look at: a circle of nine and a sentence, as a child
// sees them (OZVEL_SCREENSHOTS names the folder).
TEST_F(KakukkAblak, Screenshots)
{
    if (qEnvironmentVariableIsEmpty("OZVEL_SCREENSHOTS"))
        GTEST_SKIP() << "OZVEL_SCREENSHOTS is not set";
    testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::kezdő);
    ini({"False", "True", " 9 ", " 5 ", "False", "True", "True", "False"});
    frm_kakukktojás& w = ablak();
    billentyű(Qt::Key_Left);
    képernyőkép(w, "kakukktojas_kilenc");
    jó_választás();
    ASSERT_TRUE(w.mondatfázis());
    húzás(w.Pic_kategórianév[0].get(), &w.Pic_hiányzószó[0]);
    billentyű(Qt::Key_Down);
    képernyőkép(w, "kakukktojas_mondat");
    // Shown and hidden by hand, without a modal loop that would wait for a user.
    beáll().show();
    képernyőkép(beáll(), "kakukktojas_beallitasok");
    beáll().hide();
}

} // namespace
