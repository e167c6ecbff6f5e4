/*
 * Drives the settings dialog through Qt events and compares the controls, the dialog's beállítások
 * and the lines of its ini file. ablak() gives the shared window, which reads the file when it is
 * built, so a test that wants a fresh load unloads the window first. párbeszéd runs the dialog
 * modally for steps that end in OK or cancel, while tests of single controls show it directly. The
 * file is a list of 24 lines addressed by position, and alapsorok() is the default set that the
 * tests edit.
 */
#include "platform/textfile.h"
#include "shared/windows/single_window.h"
#include "testsupport/game_fixture.h"
#include "testsupport/modalis.h"
#include "zendro/betupotyogo/frm_betupotyogo_beall.h"

#include <QTest>

namespace {

using namespace betűpotyogó;

class BetupotyogoBeallitas : public testsupport::JátékTeszt {
protected:
    void TearDown() override
    {
        // Unloading drops the shared window, so the next test's ablak() builds one from its own
        // file instead of inheriting ticks and level from this test.
        windows::unload<frm_betűpotyogó_beáll>();
        JátékTeszt::TearDown();
    }
    QString fájl() const { return driveC() + "/ozvel/zendro/betpoty.ini"; }
    static QByteArray sorok(const QStringList& s) { return textfile::encode(s.join("\r\n") + "\r\n"); }
    static QStringList alapsorok()
    {
        QStringList s;
        for (int i = 0; i < kCsoportszám; ++i)
            s << "-1 ";
        s << " 0 " << "" << "" << "" << "" << " 1 " << " 1 " << "-1 " << " 0 ";
        return s;
    }
    static frm_betűpotyogó_beáll& ablak() { return windows::window<frm_betűpotyogó_beáll>(); }
    static void kattintás(QListWidget& lista, int sor)
    {
        // An item view takes its mouse events on the viewport, and visualItemRect gives viewport
        // coordinates, so the click is sent there and not to the list itself.
        QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, lista.visualItemRect(lista.item(sor)).center());
    }
    // Opens the dialog, runs `lépés` on it, and leaves it with `gomb`
    // (none: the step leaves it).
    static void párbeszéd(const std::function<void(frm_betűpotyogó_beáll&)>& lépés,
                          QPushButton frm_betűpotyogó_beáll::*gomb)
    {
        // The handler is set up before megjelenítés and lives until that returns, so it is there
        // when the dialog opens. The cast is unchecked, so the widget handed in has to be the
        // settings dialog.
        Modálisok m{[&](QWidget* w) {
            auto& d = *static_cast<frm_betűpotyogó_beáll*>(w);
            lépés(d);
            if (gomb)
                QTest::mouseClick(&(d.*gomb), Qt::LeftButton);
        }};
        ablak().megjelenítés();
    }
    static std::vector<bool> pipák()
    {
        std::vector<bool> p;
        for (int i = 0; i < ablak().lst_betűpárok.count(); ++i)
            p.push_back(ablak().lst_betűpárok.item(i)->checkState() == Qt::Checked);
        return p;
    }
};

TEST_F(BetupotyogoBeallitas, WithoutAFileTheDialogShowsTheDefaultsAndOkWritesThem)
{
    // The reference stays good through párbeszéd below, since leaving the dialog hides the window
    // and does not destroy it.
    frm_betűpotyogó_beáll& d = ablak();
    EXPECT_FALSE(d.isVisible());
    ASSERT_EQ(d.lst_betűpárok.count(), kCsoportszám);
    EXPECT_EQ(d.lst_betűpárok.item(0)->text(), QStringLiteral("a - á - e - é"));
    EXPECT_EQ(d.lst_betűpárok.item(9)->text(), QStringLiteral("ö - ő - ü - ű"));
    EXPECT_EQ(d.lst_betűpárok.item(14)->text(), QStringLiteral("u - ú - ü - ű"));
    EXPECT_EQ(pipák(), std::vector<bool>(15, true));
    EXPECT_FALSE(d.chk_sajátbetűcsoport.isChecked());
    EXPECT_TRUE(d.lst_betűpárok.isEnabled());
    EXPECT_FALSE(d.Frame_sajátbetűkészlet.isEnabled());
    EXPECT_EQ(d.Slider_fokozat.value(), 1);
    EXPECT_EQ(d.Label_fokozat.text(), QStringLiteral("1"));
    EXPECT_TRUE(d.Check_hangok.isChecked());
    EXPECT_TRUE(d.opt_kisbetű_nagybetű[0].isChecked());
    EXPECT_TRUE(d.cmd_ok.isEnabled());

    int visszaszámlálások = 0;
    d.visszaszámlálás = [&] { ++visszaszámlálások; };
    párbeszéd([](frm_betűpotyogó_beáll&) {}, &frm_betűpotyogó_beáll::cmd_ok);
    EXPECT_EQ(readFile(fájl()), sorok(alapsorok()));
    EXPECT_EQ(d.Tag, QStringLiteral("ok"));
    EXPECT_EQ(visszaszámlálások, 1);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(BetupotyogoBeallitas, ChangedValuesComeBackFromTheFileInTheListsOrder)
{
    párbeszéd(
        [](frm_betűpotyogó_beáll& d) {
            // From 15 ticked rows the two clicks leave rows 0 and 14 unticked; the inversion then
            // leaves just those two ticked.
            kattintás(d.lst_betűpárok, 0);
            kattintás(d.lst_betűpárok, 14);
            QTest::mouseClick(&d.cmd_kijelölésmegfordítása, Qt::LeftButton);
            d.Slider_fokozat.setValue(7);
            d.Check_hangok.click();
            d.opt_kisbetű_nagybetű[1].click();
            d.txt_sajátbetű[1].setText(QStringLiteral("ő"));
        },
        &frm_betűpotyogó_beáll::cmd_ok);
    QStringList várt = alapsorok();
    for (int i = 1; i < 14; ++i)
        várt[i] = " 0 ";
    várt[17] = "ő";
    várt[20] = " 7 ";
    várt[21] = " 0 ";
    várt[22] = " 0 ";
    várt[23] = "-1 ";
    EXPECT_EQ(readFile(fájl()), sorok(várt));

    windows::unload<frm_betűpotyogó_beáll>();
    // Deletions queued with deleteLater wait for an event loop, which the test does not run here,
    // so they are carried out by hand before ablak() builds a new window that reads the file.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frm_betűpotyogó_beáll& d = ablak();
    std::vector<bool> csak_a_szélsők(15, false);
    csak_a_szélsők[0] = csak_a_szélsők[14] = true;
    EXPECT_EQ(pipák(), csak_a_szélsők);
    // The loaded upper case setting already shapes the list text when the window is built. Just
    // the first character of a letter is raised, so the list has "Ty" and not "TY".
    EXPECT_EQ(d.lst_betűpárok.item(0)->text(), QStringLiteral("A - Á - E - É"));
    EXPECT_EQ(d.lst_betűpárok.item(13)->text(), QStringLiteral("Ty - Gy - Ny - Ly"));
    EXPECT_EQ(d.Slider_fokozat.value(), 7);
    EXPECT_EQ(d.Label_fokozat.text(), QStringLiteral("7"));
    EXPECT_FALSE(d.Check_hangok.isChecked());
    EXPECT_TRUE(d.opt_kisbetű_nagybetű[1].isChecked());
    EXPECT_EQ(d.txt_sajátbetű[1].text(), QStringLiteral("ő"));
    EXPECT_EQ(d.beállítások.kezdő_fokozat, 7);
    EXPECT_TRUE(d.beállítások.nagybetűs);
}

TEST_F(BetupotyogoBeallitas, OkIsDimmedWhileTheChoiceWouldGiveNoLetters)
{
    frm_betűpotyogó_beáll& d = ablak();
    d.show();
    QTest::mouseClick(&d.cmd_mindentkijelöl[1], Qt::LeftButton);
    EXPECT_FALSE(d.cmd_ok.isEnabled());
    kattintás(d.lst_betűpárok, 5);
    EXPECT_TRUE(d.cmd_ok.isEnabled());
    QTest::mouseClick(&d.cmd_mindentkijelöl[0], Qt::LeftButton);
    EXPECT_EQ(pipák(), std::vector<bool>(15, true));
    QTest::mouseClick(&d.cmd_kijelölésmegfordítása, Qt::LeftButton);
    EXPECT_EQ(pipák(), std::vector<bool>(15, false));
    EXPECT_FALSE(d.cmd_ok.isEnabled());

    // The own group: its boxes are filled one by one.
    d.chk_sajátbetűcsoport.click();
    EXPECT_FALSE(d.lst_betűpárok.isEnabled());
    EXPECT_TRUE(d.Frame_sajátbetűkészlet.isEnabled());
    EXPECT_TRUE(d.txt_sajátbetű[3].isEnabled());
    EXPECT_TRUE(d.cmd_mindentkijelöl[0].isEnabled());
    EXPECT_FALSE(d.cmd_ok.isEnabled());
    const char* betűk[] = {"a", "b", "cs", " "};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(d.cmd_ok.isEnabled());
        QTest::keyClicks(&d.txt_sajátbetű[std::size_t(i)], QString::fromUtf8(betűk[i]));
    }
    EXPECT_FALSE(d.cmd_ok.isEnabled()) << "one blank is no letter";
    // keyClicks adds to what the box holds, so the blank typed by the loop becomes two.
    QTest::keyClicks(&d.txt_sajátbetű[3], QStringLiteral(" "));
    EXPECT_TRUE(d.cmd_ok.isEnabled()) << "two blanks count as filled";
    d.cmd_ok_Click();
    EXPECT_EQ(d.Tag, QStringLiteral("ok"));

    // Back to the list, which has nothing chosen: OK is dimmed again, and a
    // call of its handler saves nothing.
    d.chk_sajátbetűcsoport.click();
    EXPECT_FALSE(d.cmd_ok.isEnabled());
    const QByteArray mentett = readFile(fájl());
    // Tag still holds "ok" from the save above, so it is cleared first; otherwise the last check
    // could not tell a refused save from a completed one.
    d.Tag.clear();
    // A dimmed button takes no clicks, so the handler is called directly to show that it makes the
    // check itself and does not lean on the button's state.
    d.cmd_ok_Click();
    EXPECT_EQ(readFile(fájl()), mentett);
    EXPECT_TRUE(d.Tag.isEmpty());
}

TEST_F(BetupotyogoBeallitas, TheLetterCaseRewritesTheListInPlaceAndKeepsTheTicks)
{
    frm_betűpotyogó_beáll& d = ablak();
    d.show();
    // One unticked row among ticked ones makes the pattern uneven, so a rewrite that reset or
    // shifted the ticks would show.
    kattintás(d.lst_betűpárok, 3);
    const std::vector<bool> előtte = pipák();
    d.opt_kisbetű_nagybetű[1].click();
    EXPECT_EQ(d.lst_betűpárok.item(3)->text(), QStringLiteral("C - Cs - S - Sz"));
    EXPECT_EQ(d.lst_betűpárok.item(13)->text(), QStringLiteral("Ty - Gy - Ny - Ly"));
    EXPECT_EQ(pipák(), előtte);
    képernyőkép(d, "betupotyogo_beallitasok");
    d.opt_kisbetű_nagybetű[0].click();
    EXPECT_EQ(d.lst_betűpárok.item(13)->text(), QStringLiteral("ty - gy - ny - ly"));
    EXPECT_EQ(pipák(), előtte);
    // Space on the list turns the current entry, as a click does.
    d.lst_betűpárok.setCurrentRow(3);
    QTest::keyClick(&d.lst_betűpárok, Qt::Key_Space);
    EXPECT_TRUE(d.lst_betűpárok.item(3)->checkState() == Qt::Checked);
}

TEST_F(BetupotyogoBeallitas, MegsemReadsTheFileAgainOrWithoutOneBringsBackWhatTheDialogShowed)
{
    frm_betűpotyogó_beáll& d = ablak();
    int visszaszámlálások = 0;
    d.visszaszámlálás = [&] { ++visszaszámlálások; };
    const int fokozat = d.beállítások.kezdő_fokozat;
    ASSERT_NE(fokozat, 4);
    ASSERT_FALSE(d.beállítások.saját_csoport);
    // No file: Esc leaves the dialog, and what it showed comes back.
    párbeszéd(
        [](frm_betűpotyogó_beáll& d) {
            d.Slider_fokozat.setValue(4);
            d.chk_sajátbetűcsoport.click();
            QTest::mouseClick(&d.cmd_súgó, Qt::LeftButton);
            QTest::keyClick(&d, Qt::Key_Escape);
        },
        nullptr);
    EXPECT_EQ(d.Tag, QStringLiteral("cancel"));
    EXPECT_EQ(d.beállítások.kezdő_fokozat, fokozat);
    EXPECT_EQ(d.Slider_fokozat.value(), fokozat);
    EXPECT_FALSE(d.beállítások.saját_csoport);
    EXPECT_FALSE(d.chk_sajátbetűcsoport.isChecked());
    EXPECT_FALSE(QFile::exists(fájl()));
    EXPECT_EQ(visszaszámlálások, 0);
    ASSERT_EQ(started.size(), 1u) ;
    EXPECT_TRUE(started[0].argumentumok.join(' ').endsWith(QStringLiteral("Betpotyszabalyok.mht")));

    // With a file, "Mégsem" brings its values back.
    writeFile(fájl(), sorok(alapsorok()));
    párbeszéd([](frm_betűpotyogó_beáll& d) { d.Slider_fokozat.setValue(9); },
              &frm_betűpotyogó_beáll::cmd_cancel);
    EXPECT_EQ(d.beállítások.kezdő_fokozat, 1);
    EXPECT_EQ(d.Slider_fokozat.value(), 1);
    EXPECT_FALSE(d.chk_sajátbetűcsoport.isChecked());
    EXPECT_EQ(visszaszámlálások, 0);
}

TEST_F(BetupotyogoBeallitas, ABadFileKeepsWhatItCannotGive)
{
    struct Eset {
        const char* név;
        std::function<void(QStringList&)> módosítás;
        std::function<void(const Beállítások&)> ellenőrzés;
    };
    const Eset esetek[] = {
        {"a level below the range", [](QStringList& s) { s[20] = " 0 "; },
         [](const Beállítások& b) { EXPECT_EQ(b.kezdő_fokozat, 1); }},
        {"a level above the range", [](QStringList& s) { s[20] = " 99 "; },
         [](const Beállítások& b) { EXPECT_EQ(b.kezdő_fokozat, 10); }},
        {"a level that is no number", [](QStringList& s) { s[20] = "hét"; },
         [](const Beállítások& b) { EXPECT_EQ(b.kezdő_fokozat, 1); }},
        {"any number but 0 chooses", [](QStringList& s) { s[0] = " 5 "; s[1] = " 0 "; s[2] = "x"; },
         [](const Beállítások& b) {
             // A line is a tick when its number is not 0, so " 5 " ticks the group although OK
             // itself writes "-1 ".
             EXPECT_TRUE(b.kijelölt[0]);
             EXPECT_FALSE(b.kijelölt[1]);
             EXPECT_TRUE(b.kijelölt[2]);  // junk keeps the default
         }},
        {"blanks around own letters", [](QStringList& s) { s[16] = "  gy "; s[17] = "   "; },
         [](const Beállítások& b) {
             // Blanks at the ends are cut off: "  gy " gives "gy", and three blanks give an empty
             // letter, which compares equal to a null QString.
             EXPECT_EQ(b.saját_betűk[0], QStringLiteral("gy"));
             EXPECT_EQ(b.saját_betűk[1], QString());
         }},
        {"both options chosen: the later one", [](QStringList& s) { s[22] = "-1 "; s[23] = "-1 "; },
         [](const Beállítások& b) { EXPECT_TRUE(b.nagybetűs); }},
        {"a file of five lines", [](QStringList& s) { s = s.mid(0, 5); s[3] = " 0 "; },
         [](const Beállítások& b) {
             EXPECT_FALSE(b.kijelölt[3]);
             EXPECT_TRUE(b.kijelölt[14]);
             EXPECT_TRUE(b.hangok);
         }},
        {"no group and no own group", [](QStringList& s) { for (int i = 0; i < 15; ++i) s[i] = " 0 "; },
         [](const Beállítások& b) {
             EXPECT_FALSE(ok_engedélyezhető(b));
             EXPECT_FALSE(betűcsoport_választás(b, [](int) { return 0; }).has_value());
         }},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        QStringList s = alapsorok();
        e.módosítás(s);
        // The file has to be in place before the first ablak() of the pass, because that call
        // builds the window and loads the settings.
        writeFile(fájl(), sorok(s));
        e.ellenőrzés(ablak().beállítások);
        EXPECT_EQ(ablak().Slider_fokozat.value(), ablak().beállítások.kezdő_fokozat);
        EXPECT_EQ(ablak().cmd_ok.isEnabled(), ok_engedélyezhető(ablak().beállítások));
        // Without the unload the next case would check the window built from this one's file.
        windows::unload<frm_betűpotyogó_beáll>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
