// Long translations and headwords of the shipped word files read whole: the
// lists give a column the room its texts need, and the typed quiz's answer
// box shows the whole of a long answer.
#include "dictionary/kikerdezo.h"
#include "dictionary/oszlopos_lista.h"
#include "dictionary/tests/jatek_segedek.h"
#include "dictionary/tests/zivera_fixture.h"

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

namespace {

using namespace szótár;
using namespace szótár_teszt;

TEST(Oszlopszelesseg, AColumnTakesWhatItsWidestTextNeedsUpToTheWholeList)
{
    const struct {
        int szélesség, oszlopok, legszélesebb, várt;
    } esetek[] = {
        {400, 2, 50, 200},   // short texts keep the designed columns
        {400, 2, 260, 260},  // a longer one widens every column
        {400, 2, 900, 400},  // no column is wider than the list
        {500, 5, 150, 150},
        {0, 5, 150, 1},      // a list not yet placed
    };
    for (const auto& e : esetek)
        EXPECT_EQ(oszlopszélesség(e.szélesség, e.oszlopok, e.legszélesebb), e.várt)
            << e.szélesség << "/" << e.oszlopok << " " << e.legszélesebb;
}

// Every item's text fits its cell, or the list tells it whole in a tooltip.
void mindenOlvasható(QListWidget& lista)
{
    const QFontMetrics fm = lista.fontMetrics();
    for (int i = 0; i < lista.count(); ++i) {
        const QString szöveg = lista.item(i)->text();
        SCOPED_TRACE(szöveg.toStdString());
        const QRect cella = lista.visualItemRect(lista.item(i));
        if (fm.horizontalAdvance(szöveg) < cella.width() - 4)
            continue;
        EXPECT_EQ(cella.width(), lista.contentsRect().width());
        QToolTip::hideText();
        QHelpEvent kérdés(QEvent::ToolTip, cella.center(), lista.viewport()->mapToGlobal(cella.center()));
        QApplication::sendEvent(lista.viewport(), &kérdés);
        EXPECT_EQ(QToolTip::text(), szöveg);
    }
}

class HosszuSzovegek : public Zivera {};

TEST_F(HosszuSzovegek, TranslationsAndGlossaryWordsReadWhole)
{
    szótárfájl("am.txt", {"absolutism:kizárólagosság÷abszolutizmus÷predesztináció÷önkényuralom÷korlátlan hatalom "
                          "elve÷feltétlenség÷egyetemes és mindentől független létező elve÷zsarnokság÷",
                          "cat:macska÷"});
    // On a small screen, where the long texts were cut.
    windows::setScreenTwips(QSizeF(15360, 11520));
    auto w = ablak();
    w->show();
    QTest::keyClicks(&w->angolszó, "absolutism");
    QTest::keyClick(&w->angolszó, Qt::Key_Return);
    ASSERT_EQ(w->magyarlist.count(), 8);
    const int leghosszabb = w->magyarlist.fontMetrics().horizontalAdvance(u("egyetemes és mindentől független létező elve"));
    ASSERT_GT(leghosszabb, w->magyarlist.contentsRect().width() / 2);
    EXPECT_GE(w->magyarlist.gridSize().width(), std::min(leghosszabb, w->magyarlist.contentsRect().width()));
    mindenOlvasható(w->magyarlist);

    szószedet_betöltése(*w, {"cat:macska", "to housebreak, housebroke, housebroken:betör", "dog:kutya"});
    ASSERT_EQ(w->szószedet.count(), 3);
    EXPECT_GT(w->szószedet.gridSize().width(), w->szószedet.contentsRect().width() / 5);
    mindenOlvasható(w->szószedet);

    // Short pairs alone give the designed five columns back.
    w->szószedet.setCurrentRow(1);
    w->sztöröl_Click();
    ASSERT_EQ(w->szószedet.count(), 2);
    EXPECT_EQ(w->szószedet.gridSize().width(), w->szószedet.contentsRect().width() / 5);
}

class HosszuValasz : public ZiveraTest {};

TEST_F(HosszuValasz, TheAnswerBoxShowsTheWholeOfALongAnswer)
{
    kikérdező k(párok({{"to housebreak, housebroke, housebroken", "betör"}}));
    k.show();
    ASSERT_EQ(k.játék().megoldás(), "to housebreak, housebroke, housebroken");
    const QSize hely = k.txt_megoldás.contentsRect().size();
    const auto fér = [&](const QString& szöveg) {
        return k.txt_megoldás.fontMetrics().horizontalAdvance(szöveg) < hely.width() - 4;
    };
    EXPECT_TRUE(fér(k.játék().megoldás()));
    // A short question's size is kept where the answer is short too.
    EXPECT_GE(k.txt_megoldás.font().pointSize(), 8);

    // Typing past the expected answer still shows all that is typed.
    const QString hosszabb = k.játék().megoldás() + ", housebreaking, housebreaker";
    QTest::keyClicks(&k.txt_megoldás, hosszabb);
    EXPECT_TRUE(fér(hosszabb));
}

} // namespace
