// The glossary in the main window's lower half: adding from the look-up,
// editing, removing, and the buttons that follow the focus.
#include "dictionary/tests/zivera_fixture.h"
#include "testsupport/varakozas.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QToolTip>

namespace {

using szótár::zivera;

class ZiveraSzoszedet : public Zivera {
protected:
    // Looks a word up and adds the translation in row `sor`.
    void felvesz(zivera& w, const char* szó, int sor = 0)
    {
        w.angolszó.setText(u(szó));
        ASSERT_GT(w.magyarlist.count(), sor) << szó;
        w.magyarlist.setCurrentRow(sor);
        ASSERT_TRUE(w.hozzáad.isEnabled());
        QTest::mouseClick(&w.hozzáad, Qt::LeftButton);
    }
    QStringList párok(const zivera& w)
    {
        QStringList l;
        for (const auto& p : w.szószedet_párok().párok())
            l << p.angol + ":" + p.magyar;
        return l;
    }
};

TEST_F(ZiveraSzoszedet, AddingFromTheLookUpMergesMeaningsAndMarksEveryAddChanged)
{
    auto w = ablak();
    w->show();
    felvesz(*w, "cat");
    EXPECT_EQ(párok(*w), QStringList({u("cat:macska")}));
    EXPECT_EQ(sípolások, 1);
    EXPECT_EQ(szótár::szószedet_változott, 1);
    // The first pair makes the window tall and the commands usable.
    EXPECT_DOUBLE_EQ(windows::scaleHeight(w.get()), alsó(w->módosít) + 120);
    EXPECT_TRUE(w->mnu_feladatok.isEnabled());
    EXPECT_TRUE(w->mnufájlment->isEnabled());
    EXPECT_TRUE(w->mnufájlmentmásként->isEnabled());

    felvesz(*w, "dog");
    // The second meaning joins the first; the edit boxes show it at once.
    felvesz(*w, "cat", 1);
    EXPECT_EQ(párok(*w), QStringList({u("cat:macska, cica"), "dog:kutya"}));
    EXPECT_EQ(kijelölt(w->szószedet), "cat");
    EXPECT_EQ(w->szómagytext.toPlainText(), u("macska, cica"));
    EXPECT_EQ(elemek(w->szómagylist), QStringList({u("macska, cica"), "kutya"}));

    // A pair it holds already: nothing new, but it beeps and counts as a
    // change.
    szótár::szószedet_változott = 0;
    felvesz(*w, "cat", 1);
    EXPECT_EQ(párok(*w), QStringList({u("cat:macska, cica"), "dog:kutya"}));
    EXPECT_EQ(szótár::szószedet_változott, 1);
    EXPECT_EQ(sípolások, 4);

    // From Hungarian the headword is the Hungarian side; a double click
    // adds as well.
    w->nyelv[1].setChecked(true);
    w->angolszó.setText("kutya");
    w->magyarlist.setCurrentRow(1);
    w->magyarlist_DblClick();
    EXPECT_EQ(párok(*w), QStringList({u("cat:macska, cica"), "dog:kutya", "hound:kutya"}));
    EXPECT_EQ(w->szóangtext.toPlainText(), "hound");
    képernyőkép(*w, "zivera_szoszedet");
}

TEST_F(ZiveraSzoszedet, EditingWritesBothBoxesBackAndRefusesWhatWouldNotReadBack)
{
    auto w = ablak();
    szószedet_betöltése(*w, {"cat:macska", "dog:kutya"});
    w->show();
    w->szószedet.setCurrentRow(1);
    EXPECT_EQ(w->szóangtext.toPlainText(), "dog");
    EXPECT_FALSE(w->módosít.isEnabled());

    w->szómagytext.moveCursor(QTextCursor::End);
    QTest::keyClicks(&w->szómagytext, ", eb");
    EXPECT_TRUE(w->módosít.isEnabled());
    // Typed back to what the pair holds: nothing to write.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(&w->szómagytext, Qt::Key_Backspace);
    EXPECT_FALSE(w->módosít.isEnabled());
    w->szóangtext.clear();
    QTest::keyClicks(&w->szómagytext, "!");
    EXPECT_FALSE(w->módosít.isEnabled()) << "an empty side";

    // A colon cannot go into the English side, neither typed nor pasted;
    // a line break goes nowhere.
    const int előtte = sípolások;
    QTest::keyClicks(&w->szóangtext, "a:b");
    EXPECT_EQ(w->szóangtext.toPlainText(), "ab");
    w->szóangtext.insertPlainText(":c\nd");
    EXPECT_EQ(w->szóangtext.toPlainText(), "abc d");
    w->szómagytext.insertPlainText("\nx:y");
    EXPECT_EQ(w->szómagytext.toPlainText(), "kutya! x:y");
    EXPECT_EQ(sípolások, előtte + 3);

    // Enter presses "Módosít".
    szótár::szószedet_változott = 0;
    QTest::keyClick(&w->szómagytext, Qt::Key_Return);
    EXPECT_EQ(párok(*w), QStringList({"cat:macska", "abc d:kutya! x:y"}));
    EXPECT_EQ(elemek(w->szószedet), QStringList({"cat", "abc d"}));
    EXPECT_EQ(szótár::szószedet_változott, 1);
    EXPECT_FALSE(w->módosít.isEnabled());

    // With no pair chosen it does nothing.
    w->szószedet.setCurrentRow(-1);
    w->módosít_Click();
    EXPECT_EQ(párok(*w), QStringList({"cat:macska", "abc d:kutya! x:y"}));
}

// A side longer than a pair may hold greys "Módosít" out, and the window
// says why: on the button, on the box that holds the side, and at once when
// Enter is pressed in a box.
TEST_F(ZiveraSzoszedet, ASideTooLongForAPairSaysWhyModositIsGreyedOut)
{
    const int határ = int(szótár::Szószedet::kLeghosszabbOldal);
    const QString szó = u("Túl hosszú a szó: legfeljebb 1000 betűs lehet, ez 1005 betűs.");
    const QString fordítás = u("Túl hosszú a fordítás: legfeljebb 1000 betűs lehet, ez 1001 betűs.");
    const struct {
        const char* eset;
        int angol, magyar;
        QString angol_ok, magyar_ok, gomb_ok;
    } esetek[] = {
        {"the Hungarian side", 3, határ + 1, {}, fordítás, fordítás},
        {"the English side", határ + 5, 3, szó, {}, szó},
        {"both", határ + 5, határ + 1, szó, fordítás, szó + "\n" + fordítás},
        {"both at the limit", határ, határ, {}, {}, {}},
    };
    auto w = ablak();
    szószedet_betöltése(*w, {"cat:macska"});
    w->show();
    w->szószedet.setCurrentRow(0);
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.eset);
        w->szóangtext.setPlainText(QString(e.angol, QLatin1Char('e')));
        w->szómagytext.setPlainText(QString(e.magyar, QLatin1Char('h')));
        const QString& ok = e.gomb_ok;
        EXPECT_EQ(w->módosít.isEnabled(), ok.isEmpty());
        EXPECT_EQ(w->módosít.toolTip(), ok);
        EXPECT_EQ(w->szóangtext.toolTip(), e.angol_ok);
        EXPECT_EQ(w->szómagytext.toolTip(), e.magyar_ok);
        if (ok.isEmpty())
            continue;
        const int előtte = sípolások;
        QTest::keyClick(&w->szómagytext, Qt::Key_Return);
        EXPECT_EQ(sípolások, előtte + 1);
        EXPECT_EQ(QToolTip::text(), ok);
        EXPECT_EQ(párok(*w), QStringList({"cat:macska"}));
    }
    // Shortened again, the button takes the edit and says nothing more.
    w->szóangtext.setPlainText("cat");
    w->szómagytext.setPlainText("cica");
    EXPECT_TRUE(w->módosít.isEnabled());
    EXPECT_TRUE(w->módosít.toolTip().isEmpty());
    EXPECT_TRUE(w->szómagytext.toolTip().isEmpty());
}

TEST_F(ZiveraSzoszedet, RemovingSelectsTheFollowingPairOrTheFirst)
{
    const struct {
        const char* eset;
        std::vector<int> törlések;
        bool névvel;
        QStringList marad;
        QString kijelölt;
        float változott;
    } esetek[] = {
        {"the last of three", {2}, true, {"cat", "dog"}, "cat", 1},
        {"the middle one", {1}, true, {"cat", "cow"}, "cow", 1},
        {"all of a named one", {0, 0, 0}, true, {}, {}, 1},
        // The exit then asks nothing.
        {"all of an unnamed one", {0, 0, 0}, false, {}, {}, 0},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.eset);
        auto w = ablak();
        szószedet_betöltése(*w, {"cat:macska", "dog:kutya", u("cow:tehén")}, e.névvel);
        for (int i : e.törlések) {
            w->szószedet.setCurrentRow(i);
            w->sztöröl_Click();
        }
        EXPECT_EQ(elemek(w->szószedet), e.marad);
        EXPECT_EQ(elemek(w->szómagylist).size(), e.marad.size());
        EXPECT_EQ(kijelölt(w->szószedet), e.kijelölt);
        EXPECT_EQ(w->szóangtext.toPlainText(), e.kijelölt);
        EXPECT_EQ(szótár::szószedet_változott, e.változott);
        EXPECT_EQ(w->mnu_feladatok.isEnabled(), !e.marad.isEmpty());
        EXPECT_EQ(w->mnufájlment->isEnabled(), !e.marad.isEmpty());
        EXPECT_DOUBLE_EQ(windows::scaleHeight(w.get()),
                         e.marad.isEmpty() ? alsó(w->Ok) + 120 : alsó(w->módosít) + 120);
    }
}

// Which button Enter presses, and whether "Szószedetből töröl" can be
// clicked, follow the focus.
TEST_F(ZiveraSzoszedet, TheButtonsFollowTheFocus)
{
    auto w = ablak();
    szószedet_betöltése(*w, {"cat:macska"});
    w->show();
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(testsupport::aktívvá_válik(w.get()));

    w->szószedet.setFocus();
    EXPECT_TRUE(w->sztöröl.isEnabled());
    w->angolszó.setFocus();
    EXPECT_FALSE(w->sztöröl.isEnabled());
    // The click that takes the focus to the button still reaches it.
    w->szószedet.setFocus();
    QTest::mouseClick(&w->sztöröl, Qt::LeftButton);
    EXPECT_EQ(w->szószedet.count(), 0);
    EXPECT_EQ(w->focusWidget(), &w->szószedet);
    EXPECT_FALSE(w->sztöröl.isEnabled()) << "an empty glossary has nothing to remove";

    w->szóangtext.setFocus();
    EXPECT_TRUE(w->módosít.isDefault());
    EXPECT_FALSE(w->Ok.isDefault());
    w->magyarlist.setFocus();
    EXPECT_TRUE(w->hozzáad.isDefault());
    EXPECT_FALSE(w->módosít.isDefault());
    w->angolszó.setFocus();
    EXPECT_TRUE(w->Ok.isDefault());
    EXPECT_FALSE(w->hozzáad.isDefault());
}

} // namespace
