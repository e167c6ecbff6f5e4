/*
 * Plays the short-long game through its window: the mouse and the keys slide the column, and the
 * tests read back label positions, recorded sounds and the result row. Each test first sets up its
 * own small picture table and ticked pairs, because the first task is drawn from them when the
 * game starts. Positions are compared in twips, while drags are given in pixels. Very long drags
 * are used on purpose, as the column stops one cell from the row.
 */
#include "hosszrovid_fixture.h"

#include "testsupport/modalis.h"
#include "testsupport/utf8.h"

#include <QSignalSpy>

namespace {

using forgolin::frm_hosszrövid;

using testsupport::u8;

using Hosszrovid = HosszrovidTeszt;

TEST_F(Hosszrovid, TheGapIsAsWideAsTheWiderMemberWithTheColumnAroundItAndTheWordCentred)
{
    // "c-cs": the gap stands for "cs" at the start, in the middle and at
    // the end of a word.
    for (const char* név : {"csiga", "kocsi", "kalács"}) {
        SCOPED_TRACE(név);
        // One picture and one pair leave nothing to chance. The words have 4, 4 and 5 letters, so
        // they pass the default minimum of 4, and "cs" falls in cell 0, 2 and 4.
        képek({{név, ""}});
        csak({u8("c-cs")});
        frm_hosszrövid& w = látható_játék();
        const forgolin::HosszrövidFeladat& f = *w.feladat();
        EXPECT_EQ(f.keresett, u8("cs"));
        EXPECT_EQ(w.Lbl_feladat.text(), u8("Egészítsd ki a szót! Csúsztasd helyére a megfelelő betűt!"));
        ASSERT_EQ(int(w.betű.size()), f.cellák.size());
        EXPECT_EQ(hézag().text(), u8("."));
        EXPECT_EQ(w.lbl_felső.text(), u8("c"));
        EXPECT_EQ(w.lbl_alsó.text(), u8("cs"));

        const windows::Twips g = hely(hézag());
        // Measured in the gap's own font. The gap itself shows only ".", so its width has to come
        // from "cs", the wider member.
        const windows::TextSize cs =
            windows::measurer().measure(hézag().font(), hézag().font().pointSize(), u8("cs"));
        EXPECT_NEAR(g.width, cs.width, 1);
        // The narrower "c" gets the full width too, so the three cells form one straight column.
        for (const QLabel* tag : {&w.lbl_felső, &w.lbl_alsó}) {
            EXPECT_EQ(hely(*tag).left, g.left);
            EXPECT_EQ(hely(*tag).width, g.width);
        }
        EXPECT_EQ(hely(w.lbl_felső).top + hely(w.lbl_felső).height, g.top);
        EXPECT_EQ(hely(w.lbl_alsó).top, g.top + g.height);

        // Cell after cell in one row, centred under the picture.
        double bal = hely(*w.betű[0]).left;
        // `bal` carries the expected left edge from cell to cell and ends as the right edge of the
        // word, which the centring check below uses.
        for (const auto& c : w.betű) {
            EXPECT_EQ(hely(*c).left, bal);
            EXPECT_EQ(hely(*c).top, g.top);
            bal += hely(*c).width;
        }
        const windows::Twips kép = hely(w.kép);
        EXPECT_NEAR((hely(*w.betű[0]).left + bal) / 2, kép.left + kép.width / 2, 1);
        EXPECT_FALSE(w.cmd_kész.isEnabled());
        // The next word needs a newly loaded window, since the task is drawn at the start.
        windows::unload<frm_hosszrövid>();
    }
}

TEST_F(Hosszrovid, TheMouseSlidesTheColumnOneCellAtMostAndEachArrivalClicksOnce)
{
    képek({{"kalap", ""}});
    csak({u8("a-á")});
    frm_hosszrövid& w = látható_játék();
    képernyőkép(w, "hosszrovid");
    const double sor = hely(hézag()).top;
    const double h = hely(hézag()).height;
    // Forget what was recorded while the game started, so that the clicks counted below come from
    // the drags alone.
    rec->clear();

    húzás(windows::toPixels(h / 2), nullptr, false);  // half a cell, the button held
    EXPECT_GT(hely(hézag()).top, sor);
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    képernyőkép(w, "hosszrovid_csuszas");
    // The drag above left the button down, so the release is sent by hand; otherwise the column
    // would still be held when the next drag begins.
    testsupport::egér(&hézag(), QEvent::MouseButtonRelease, {}, Qt::NoButton);

    // Far more than a cell, so the column is stopped exactly one cell down, with the upper member
    // in the row.
    húzás(5000);
    EXPECT_NEAR(hely(hézag()).top, sor + h, 1);
    EXPECT_NEAR(hely(w.lbl_felső).top, sor, 1);
    EXPECT_TRUE(w.cmd_kész.isEnabled());
    húzás(3000);  // on beyond the limit: nothing moves, nothing clicks
    // Still one click after two drags: a move whose clamped target equals the present place
    // reports nothing.
    EXPECT_EQ(rec->actions().filter(u8("forgol/clack 1.wav")).size(), 1);
    EXPECT_FALSE(szólt(u8("clack 2.wav")));

    // A member drags the whole column, as the gap does.
    húzás(-5000, &w.lbl_alsó);
    // The column crossed two cells, from one below the row to one above it, and only the lower
    // member arrived.
    EXPECT_NEAR(hely(hézag()).top, sor - h, 1);
    EXPECT_NEAR(hely(w.lbl_alsó).top, sor, 1);
    EXPECT_EQ(rec->actions().filter(u8("forgol/clack 2.wav")).size(), 1);
    EXPECT_TRUE(w.cmd_kész.isEnabled());

    // Back to the row: "Kész" no longer.
    húzás(windows::toPixels(sor - hely(hézag()).top));
    // Pixel rounding may leave the column a little off the row, but far less than the 0.85 of a
    // cell that "Kész" needs.
    EXPECT_FALSE(w.cmd_kész.isEnabled());

    // A letter of the word that is not the gap does not move anything.
    const int másik = w.feladat()->hézag == 0 ? 1 : 0;
    // `másik` is a cell certain not to be the gap: cell 1 if the gap is cell 0, otherwise cell 0.
    const double előtte = hely(hézag()).top;
    húzás(-3000, w.betű[std::size_t(másik)].get());
    EXPECT_EQ(hely(hézag()).top, előtte);
}

TEST_F(Hosszrovid, ArrowKeysMoveTwentyTwipsAPress)
{
    képek({{"kalap", ""}});
    csak({u8("a-á")});
    frm_hosszrövid& w = látható_játék();
    const double sor = hely(hézag()).top;
    billentyű(Qt::Key_Down);
    EXPECT_EQ(hely(hézag()).top, sor + 20);
    billentyű(Qt::Key_Down);
    billentyű(Qt::Key_Down);
    EXPECT_EQ(hely(hézag()).top, sor + 60);
    billentyű(Qt::Key_Up);
    EXPECT_EQ(hely(hézag()).top, sor + 40) << "a fixed step, whatever came before";
    rec->clear();
    const int h = w.oszlop().magasság();
    // The column starts 40 twips below the row, so it needs at most h / 20 + 3 presses to reach
    // the upper limit. The remaining ones push against it and must not click again.
    for (int i = 0; i < h / 20 + 5; ++i)
        billentyű(Qt::Key_Up);
    // Exact even if the cell height is no multiple of 20, because the last step is cut at the
    // limit.
    EXPECT_EQ(hely(hézag()).top, sor - h);
    EXPECT_EQ(rec->actions().filter(u8("clack 2.wav")).size(), 1);
    EXPECT_TRUE(w.cmd_kész.isEnabled());
}

TEST_F(Hosszrovid, AWrongAnswerKeepsTheColumnARightOneFillsABoxWithThePlainName)
{
    // "hosszú" can serve "sz" only when syllabified: the plain name has "ssz" as one letter, while
    // "hosz-szú" has two separate "sz" cells.
    képek({{"hosszú", "hosz-szú"}, {"kocsi", "ko-csi"}});
    csak({u8("sz-s"), u8("c-cs")}, true);
    egy_dicsérőhang();
    frm_hosszrövid& w = látható_játék();
    const int első = w.aktuális_kép();
    EXPECT_TRUE(w.feladat()->cellák.contains(u8("-"))) << "syllabified, each hyphen a cell";

    // The wrong member goes in: "ko-csi" would become "ko-ci", which matches neither form of the
    // name.
    becsúsztatás(false);
    const double hol = hely(hézag()).top;
    rec->clear();
    QTest::mouseClick(&w.cmd_kész, Qt::LeftButton);
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_EQ(hely(hézag()).top, hol);
    EXPECT_EQ(w.aktuális_kép(), első);
    // No box is used up by a wrong answer.
    EXPECT_EQ(w.eredménysor.első_szabad(), 0);

    // Sliding the other member in still solves it; Enter is "Kész".
    húzás(hol > w.oszlop().sor() ? -5000 : 5000);
    billentyű(Qt::Key_Return);
    EXPECT_TRUE(szólt(u8("béka.wav")));
    EXPECT_EQ(w.eredménysor.első_szabad(), 1);
    // The box shows the plain name although the word was solved in its syllabified form.
    EXPECT_EQ(w.eredménysor.felirat[0].text(), Module_hasznos::képadatbázis[std::size_t(első)][Module_hasznos::mező_név]);
    EXPECT_TRUE(w.eredménysor.kép[0].hasPicture());
    képernyőkép(w, "hosszrovid_eredmeny");
    EXPECT_NE(w.aktuális_kép(), első) << "a new word, never the same picture twice";
    EXPECT_FALSE(w.cmd_kész.isEnabled());
}

TEST_F(Hosszrovid, TheSixthAnswerIsPraisedFillsItsBoxThenThePanelEmptiesTheRow)
{
    // Two pictures, so that each solved word can be followed by a different one.
    képek({{"kalap", ""}, {"kabát", ""}});
    csak({u8("a-á")});
    egy_dicsérőhang();
    frm_hosszrövid& w = látható_játék();
    // The checks sit inside the replaced panel, because the row is already emptied when the sixth
    // `megoldás` returns.
    játékkészlet::gratuláció() = [&] {
        ++panelek;
        EXPECT_TRUE(szólt(u8("béka.wav"))) << "the sixth is praised before the panel";
        EXPECT_EQ(w.eredménysor.felirat[5].text(), w.feladat()->név) << "the panel opens over the full row";
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // Cleared in each round, so the praise found afterwards belongs to this answer.
        rec->clear();
        megoldás();
        EXPECT_TRUE(szólt(u8("béka.wav")));
        EXPECT_EQ(panelek, i == 5 ? 1 : 0);
    }
    for (const QLabel& l : w.eredménysor.felirat)
        EXPECT_TRUE(l.text().isEmpty());
    for (const windows::PictureBox& p : w.eredménysor.kép)
        EXPECT_FALSE(p.hasPicture());
    EXPECT_TRUE(w.feladat().has_value());
}

TEST_F(Hosszrovid, ABackgroundClickGivesANewWordSilentlyAndThePictureDoesNot)
{
    képek({{"kalap", ""}, {"kabát", ""}});
    csak({u8("a-á")});
    frm_hosszrövid& w = látható_játék();
    const int első = w.aktuális_kép();
    rec->clear();
    QTest::mouseClick(&w.kép, Qt::LeftButton);
    EXPECT_EQ(w.aktuális_kép(), első);
    // Cell 0 is "k" in both words and never the gap, so this is a click on an ordinary letter.
    QTest::mouseClick(w.betű[0].get(), Qt::LeftButton);
    EXPECT_EQ(w.aktuális_kép(), első);
    // Right of "Kész", below the boxes.
    const QPoint üres(w.cmd_kész.geometry().right() + 10, w.cmd_kész.geometry().center().y());
    QTest::mouseClick(&w.ügyfélterület, Qt::LeftButton, {}, üres);
    EXPECT_NE(w.aktuális_kép(), első);
    EXPECT_TRUE(rec->actions().isEmpty()) << rec->actions().join('\n').toStdString();
    EXPECT_EQ(rec->beeps(), 0);
    // Skipping a word does not count as an answer.
    EXPECT_EQ(w.eredménysor.első_szabad(), 0);
}

TEST_F(Hosszrovid, WithoutAServingPictureTheGameSaysSoAndStaysOpen)
{
    képek({{"kalap", ""}});
    csak({u8("ty-gy")});
    {
        // "kalap" holds neither "ty" nor "gy", so no task can be drawn. The handler must be
        // waiting before the game loads, since the message comes up during the start.
        Modálisok m{testsupport::nincs_feladat_üzenet()};
        játék();
    }
    frm_hosszrövid& w = látható_játék();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.feladat().has_value());
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    billentyű(Qt::Key_Down);  // nothing to slide
    csak({u8("a-á")});
    // Setting up again with a usable pair is enough to get a task; the same window carries on.
    w.beáll();
    EXPECT_TRUE(w.feladat().has_value());
}

TEST_F(Hosszrovid, HelpOpensTheGamesPageAndExitUnloadsTheSettings)
{
    képek({{"kalap", ""}});
    csak({u8("a-á")});
    frm_hosszrövid& w = látható_játék();
    billentyű(Qt::Key_F1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(started[0].argumentumok.join(' ').endsWith(u8("forgol/help/Rövid-hosszú - A feladat.mht")));
    EXPECT_EQ(started[0].megjelenés, process::Show::Maximized);
    w.close();
    // `csak` loaded the settings dialog through `beállító`, so closing the game has to unload it
    // as well.
    EXPECT_FALSE(windows::isLoaded<forgolin::dlg_hosszrövid>());
}

} // namespace
