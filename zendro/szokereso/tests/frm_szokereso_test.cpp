/*
 * Plays the word finder through its window with mouse clicks and keys, and checks the labels, the
 * red choice, the sounds and the column of solved words. Sentences and word lengths are set before
 * látható_játék, because showing the game already draws a task. Where several targets are
 * possible, a test reads the drawn one from pic_szó.Tag and finds its label with címke. Clearing
 * rec before an action limits the sound checks to what that action caused.
 */
#include "szokereso_fixture.h"

#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"

#include <cmath>

namespace {

using zendro::frm_szókereső;
using Szokereso = SzokeresoTeszt;

windows::Twips hely(const QWidget& w) { return windows::placeOf(&w); }

// The tests read a word's state from its text colour: kPiros when it is chosen, kFekete otherwise.
QColor szín(const QLabel& l) { return l.palette().color(QPalette::WindowText); }

TEST_F(Szokereso, TheSentenceStandsAsWordLabelsFromWhereTheCentredSentenceWouldStart)
{
    mondatok({QStringLiteral("A kutya,  a macska és a ló ugat.")});
    // "macska" has five Hungarian letters, as "cs" is one, while "kutya" has four because of its
    // "ty".
    szóhossz(5, 6);
    frm_szókereső& w = látható_játék();
    képernyőkép(w, "szokereso");

    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("Szókereső")));
    EXPECT_EQ(w.Label_feladat.text(), QStringLiteral("Keresd meg a mondatban a szót, és kattints rá!"));
    ASSERT_TRUE(w.feladat());
    EXPECT_EQ(w.pic_szó.Tag.toString(), QStringLiteral("macska")) << "the one word of five or six letters";
    EXPECT_TRUE(w.pic_kép.hasPicture());
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    EXPECT_TRUE(w.cmd_kész.isDefault());
    EXPECT_EQ(feliratok(), (QStringList{"A", "kutya", ",", "a", "macska", "és", "a", "ló", "ugat", "."}));
    EXPECT_EQ(w.piros(), -1);

    // The doubled blank is one: the row starts where "A kutya, a macska és a
    // ló ugat." would start centred in the box, at the size it was fitted to.
    const QFont& f = w.pic_mondat.Font;
    const auto méret = [&](const QString& s) { return windows::measurer().measure(f, f.pointSize(), s); };
    const windows::TextSize egész = méret(QStringLiteral("A kutya, a macska és a ló ugat."));
    // Half the difference between the outer and the inner width is the border on one side. It is
    // taken off the label's place, since the centring is reckoned in the inner area.
    const double perem = (hely(w.pic_mondat).width - w.pic_mondat.scaleWidth()) / 2;
    const windows::Twips első = hely(*w.Label_szó[0]);
    EXPECT_NEAR(első.left - perem, w.pic_mondat.scaleWidth() / 2 - egész.width / 2, 1);
    EXPECT_NEAR(első.top - perem, w.pic_mondat.scaleHeight() / 2 - egész.height / 2, 1);
    const double szóköz = std::round(méret(QStringLiteral(" ")).width);
    for (int k = 1; k < int(w.Label_szó.size()); ++k) {
        SCOPED_TRACE(k);
        const QLabel& c = *w.Label_szó[std::size_t(k)];
        const windows::Twips előző = hely(*w.Label_szó[std::size_t(k - 1)]);
        const bool jel = c.text() == QLatin1String(",") || c.text() == QLatin1String(".");
        // A mark stands directly against the word before it, so the blank's width is added only in
        // front of words.
        EXPECT_NEAR(hely(c).left, előző.left + előző.width + (jel ? 0 : szóköz), 0.5);
        EXPECT_EQ(hely(c).top, első.top);
        EXPECT_EQ(c.font().pointSize(), f.pointSize());
        EXPECT_EQ(c.font().family(), w.Label_szó[0]->font().family());
        EXPECT_TRUE(c.isVisible());
        EXPECT_EQ(szín(c), frm_szókereső::kFekete);
    }
    EXPECT_TRUE(w.pic_mondat.printed().empty()) << "the fitted sentence itself is cleared";
}

TEST_F(Szokereso, AClickTurnsAWordRedAndASecondClickTakesItBack)
{
    mondatok({QStringLiteral("A piros labda gurul.")});
    frm_szókereső& w = látható_játék();
    // Showing the game may already have made sounds, and they must not count as the click's.
    rec->clear();
    kattintás(1);
    EXPECT_EQ(w.piros(), 1);
    EXPECT_EQ(szín(*w.Label_szó[1]), frm_szókereső::kPiros);
    EXPECT_TRUE(w.cmd_kész.isEnabled());
    EXPECT_TRUE(szólt(QStringLiteral("zendro/hang/adbildep.wav")));
    képernyőkép(w, "szokereso_piros");

    // Clicking another word moves the choice in one step, without first taking the old one back.
    kattintás(2);
    EXPECT_EQ(w.piros(), 2) << "one red word at a time";
    EXPECT_EQ(szín(*w.Label_szó[1]), frm_szókereső::kFekete);
    rec->clear();
    kattintás(2);
    EXPECT_EQ(w.piros(), -1);
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    EXPECT_TRUE(szólt(QStringLiteral("adbildep.wav")));

    // "Kész" with nothing chosen: the error sound, the button stays off.
    w.cmd_kész.setEnabled(true);
    // The button was enabled by hand because click() does nothing on a disabled one, and the empty
    // choice could not be tested.
    w.cmd_kész.click();
    EXPECT_EQ(hibák(), 1);
    EXPECT_FALSE(w.cmd_kész.isEnabled());
}

TEST_F(Szokereso, EitherOccurrenceIsRightButACaseTwinOrACommaIsWrong)
{
    // Five letters fit "labda" and "Labda" alike; the seed decides which is
    // the target, and the test goes by it.
    mondatok({QStringLiteral("Labda, és a labda, és a labda.")});
    szóhossz(5, 5);
    frm_szókereső& w = látható_játék();
    const QString cél = w.pic_szó.Tag.toString();
    ASSERT_TRUE(cél == QLatin1String("labda") || cél == QLatin1String("Labda"));
    // The twin has the same letters and length and differs only in its capital, so a comparison
    // that ignores case would fail here.
    const QString iker = cél == QLatin1String("labda") ? QStringLiteral("Labda") : QStringLiteral("labda");

    // The comma is still red when the twin is clicked, so the second pass also starts from a
    // standing wrong choice.
    for (int jel : {címke(QStringLiteral(",")), címke(iker)}) {
        SCOPED_TRACE(feliratok()[jel].toStdString());
        // The error count starts from zero in each pass, so exactly one beep is expected both
        // times.
        rec->clear();
        kattintás(jel);
        billentyű(Qt::Key_Return);
        EXPECT_EQ(hibák(), 1);
        EXPECT_EQ(w.kitöltött_helyek(), 0);
        EXPECT_EQ(w.piros(), jel) << "the wrong choice stays";
        EXPECT_TRUE(w.cmd_kész.isEnabled());
    }

    // "labda" stands twice; the second one is as right as the first.
    kattintás(címke(cél, cél == QLatin1String("labda") ? 1 : 0));
    billentyű(Qt::Key_Return);
    EXPECT_EQ(w.kitöltött_helyek(), 1);
    EXPECT_EQ(w.Label_megoldva[0].text(), cél);
    EXPECT_TRUE(w.Pic_megoldva[0].hasPicture());
    EXPECT_EQ(w.piros(), -1) << "a new task";
}

TEST_F(Szokereso, ArrowsChooseTheWordsRoundPastTheMarks)
{
    mondatok({QStringLiteral("Lám, a kiskutya ugat.")});
    frm_szókereső& w = látható_játék();
    // The indices below rest on this split: the words are 0, 2, 3 and 4, and the marks 1 and 5.
    ASSERT_EQ(feliratok(), (QStringList{"Lám", ",", "a", "kiskutya", "ugat", "."}));
    billentyű(Qt::Key_Left);
    EXPECT_EQ(w.piros(), 4) << "nothing chosen: Left takes the last word, not the full stop";
    EXPECT_TRUE(w.cmd_kész.isEnabled());
    billentyű(Qt::Key_Right);
    EXPECT_EQ(w.piros(), 0) << "round past the end";
    billentyű(Qt::Key_Right);
    EXPECT_EQ(w.piros(), 2) << "over the comma";
    billentyű(Qt::Key_Left);
    // The first Left goes from 2 over the comma at 1 to 0. The second wraps to 5, finds the full
    // stop there and goes on to 4.
    billentyű(Qt::Key_Left);
    EXPECT_EQ(w.piros(), 4) << "round past the start";

    // A new game starts with nothing chosen: Right takes the first word.
    billentyű(Qt::Key_F2);
    EXPECT_EQ(w.piros(), -1);
    rec->clear();
    billentyű(Qt::Key_Right);
    EXPECT_EQ(w.piros(), 0);
    EXPECT_TRUE(szólt(QStringLiteral("adbildep.wav")));
    // Escape is an ordinary key, never the way out.
    billentyű(Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(Szokereso, SixFoundWordsBringThePanelInsteadOfTheSixthPraise)
{
    mondatok({QStringLiteral("A piros labda gurul."), QStringLiteral("A kutya hangosan ugat.")});
    frm_szókereső& w = látható_játék();
    // Six rounds fill the column, and the seventh shows that play goes on in an emptied one.
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        rec->clear();
        // The target is read before the answer, since a right answer draws a new task and
        // overwrites the tag.
        const QString cél = w.pic_szó.Tag.toString();
        kattintás(címke(cél));
        billentyű(Qt::Key_Return);
        EXPECT_EQ(panelek, n >= 6 ? 1 : 0);
        EXPECT_EQ(szólt(QStringLiteral("hangok/béka.wav")), n != 6);
        // After the sixth word the remainder is 0, as the panel has come and the column is empty.
        // After the seventh it is 1.
        const int kitöltve = n % 6;
        EXPECT_EQ(w.kitöltött_helyek(), kitöltve);
        for (int h = 0; h < frm_szókereső::kHelyek; ++h)
            EXPECT_EQ(w.Label_megoldva[std::size_t(h)].text().isEmpty(), h >= kitöltve) << h;
        if (kitöltve > 0) {
            EXPECT_EQ(w.Label_megoldva[std::size_t(kitöltve - 1)].text(), cél);
        }
        if (n == 3) {
            képernyőkép(w, "szokereso_harom_megoldott");
            // A new game keeps the column.
            billentyű(Qt::Key_F2);
            EXPECT_EQ(w.kitöltött_helyek(), 3);
            EXPECT_FALSE(w.Label_megoldva[2].text().isEmpty());
        }
    }
}

TEST_F(Szokereso, WithoutAFittingSentenceTheGameSaysSoAndStaysOpen)
{
    // The longest word here, "kis", has three letters and the default minimum is five; the second
    // record has no statement at all.
    mondatok({QStringLiteral("Az ő kis ló."), QString()});
    {
        // The message comes up while the game is being shown, so its handler has to be in place
        // before that.
        Modálisok m{testsupport::nincs_feladat_üzenet()};
        látható_játék();
    }
    frm_szókereső& w = játék();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.feladat());
    billentyű(Qt::Key_Left);
    kattintás(0);
    EXPECT_EQ(w.piros(), -1);
    EXPECT_FALSE(w.cmd_kész.isEnabled());

    // The table is exchanged under the open game, and F2 must draw from the new one. "lovam" has
    // exactly the minimum of five letters.
    mondatok({QStringLiteral("Az ő kis lovam.")});
    billentyű(Qt::Key_F2);
    ASSERT_TRUE(w.feladat());
    EXPECT_EQ(w.pic_szó.Tag.toString(), QStringLiteral("lovam"));
}

TEST_F(Szokereso, APictureThatCannotBeReadLeavesTheBoxEmptyAndTheTaskGoesOn)
{
    // The sentence is a usable one, so the picture is the only thing that fails and the task must
    // still be solvable.
    testsupport::igaz_mondatok({QStringLiteral("A piros labda gurul.")}, root + QStringLiteral("kepek/nincs.wmf"));
    frm_szókereső& w = látható_játék();
    ASSERT_TRUE(w.feladat());
    EXPECT_FALSE(w.pic_kép.hasPicture());
    kattintás(címke(w.pic_szó.Tag.toString()));
    billentyű(Qt::Key_Return);
    EXPECT_EQ(w.kitöltött_helyek(), 1);
}

TEST_F(Szokereso, F1OpensTheHelpPageAndClosingUnloadsTheSettingsDialog)
{
    mondatok({QStringLiteral("A piros labda gurul.")});
    frm_szókereső& w = látható_játék();
    // The dialog is loaded although nobody has opened it, because the game takes its settings from
    // it; closing the game must therefore unload it as well.
    ASSERT_TRUE(windows::isLoaded<zendro::frm_szókereső_beáll>());
    billentyű(Qt::Key_F1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(started[0].argumentumok.join(' ').endsWith(QStringLiteral("zendro/help/szókereső.mht")));
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(windows::isLoaded<zendro::frm_szókereső_beáll>());
}

} // namespace
