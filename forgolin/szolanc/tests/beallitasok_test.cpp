#include "forgolin/szolanc/frm_szolanc_beallitasok.h"

#include "testsupport/forgolin_jatekteszt.h"
#include "testsupport/modalis.h"

#include <QCoreApplication>
#include <QTest>

namespace {

using forgolin::frm_szólánc_beállítások;
using forgolin::szólánc::Kapcsolás;


class SzolancBeallitasok : public testsupport::ForgolinJátékteszt<> {
protected:
    SzolancBeallitasok() : ForgolinJátékteszt(QStringLiteral("szólánc.ini")) {}
    void TearDown() override
    {
        windows::unload<frm_szólánc_beállítások>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ForgolinJátékteszt::TearDown();
    }
    static frm_szólánc_beállítások& d() { return windows::window<frm_szólánc_beállítások>(); }
    static void újratöltés()
    {
        windows::unload<frm_szólánc_beállítások>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Without a file the defaults stand; OK writes nine lines in file order;
// the cards step by seven.
TEST_F(SzolancBeallitasok, OkWritesTheNineLinesAndTheCardsStepBySeven)
{
    EXPECT_EQ(d().windowTitle(), "Forgolin - Szólánc beállítások");
    EXPECT_EQ(d().txtbetszám.text(), "12");
    EXPECT_EQ(d().txt_képekszáma.text(), "28");
    {
        Modálisok m{[](QWidget*) {
            d().ud_képekszáma.le.click();
            d().ud_képekszáma.le.click();
            d().udbetszám.fel.click();
            EXPECT_EQ(d().txt_képekszáma.text(), "14");
            d().opt_típus[2].click();
            d().chk_segítség_engedélyezése.click();
            QTest::keyClick(&d(), Qt::Key_Return);
        }};
        d().megjelenítés();
    }
    EXPECT_FALSE(d().isVisible());
    EXPECT_EQ(ini_sorai(), (QStringList{"False", "False", "True", " 13 ", " 14 ", " 1 ", " 0 ", " 0 ", " 1 "}));
    EXPECT_EQ(d().beállítások.kapcsolás(), Kapcsolás::egy_betű);
    újratöltés();
    EXPECT_EQ(d().beállítások.képekszáma, 14);
    EXPECT_TRUE(d().opt_típus[2].isChecked());
}

// A hand-edited file is read as the controls would take it, line by line:
// each "True" turns the rule buttons before it off, so the last one wins,
// and a file that turns them all off plays by syllables; a number its
// spinner does not take leaves the value in force, and a card count
// between the steps stays.
TEST_F(SzolancBeallitasok, AnEditedFileIsReadAsTheControlsTakeIt)
{
    struct Eset {
        QStringList sorok;
        Kapcsolás k;
        int betűk, kártyák;
    };
    const Eset esetek[] = {
        {{"False", "False", "False", " 40 ", " 3 "}, Kapcsolás::szótag, 12, 28},
        {{"True", "True", "True", " 2 ", " 99 "}, Kapcsolás::egy_betű, 12, 28},
        {{"True", "True", "False", " 20 ", " 6 "}, Kapcsolás::két_betű, 12, 28},
        {{"True", "False", "True", " 3 ", " 29 "}, Kapcsolás::egy_betű, 12, 28},
        {{"False", "True", "False", " 9 ", " 25 "}, Kapcsolás::két_betű, 9, 25},
        {{"True", "False", "False", " 4 ", " 7 "}, Kapcsolás::szótag, 4, 7},
        {{"False", "False", "True", " 17 ", " 28 "}, Kapcsolás::egy_betű, 17, 28},
        {{"szemét"}, Kapcsolás::szótag, 12, 28},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.sorok.join(",").toStdString());
        ini(e.sorok);
        újratöltés();
        EXPECT_EQ(d().beállítások.kapcsolás(), e.k);
        EXPECT_TRUE(d().opt_típus[std::size_t(e.k)].isChecked());
        EXPECT_EQ(d().udbetszám.Value(), e.betűk);
        EXPECT_EQ(d().txt_képekszáma.text(), QString::number(e.kártyák));
    }
}

// The letter rules grey out the syllabified captions and keep the tick,
// which counts again under the syllable rule.
TEST_F(SzolancBeallitasok, LetterRulesGreyTheSyllabifiedCaptionsAndKeepTheTick)
{
    ini({"True", "False", "False", " 12 ", " 28 ", " 1 ", " 1 ", " 1 ", " 1 "});
    {
        Modálisok m{[](QWidget*) {
            EXPECT_TRUE(d().chk_szavak_megjelenítése_szótagolva.isEnabled());
            d().opt_típus[1].click();
            EXPECT_FALSE(d().chk_szavak_megjelenítése_szótagolva.isEnabled());
            EXPECT_TRUE(d().chk_szavak_megjelenítése_szótagolva.isChecked());
            d().OKButton.click();
        }};
        d().megjelenítés();
    }
    EXPECT_FALSE(d().beállítások.szótagolt_felirat());
    {
        Modálisok m2{[](QWidget*) {
            d().opt_típus[0].click();
            EXPECT_TRUE(d().chk_szavak_megjelenítése_szótagolva.isEnabled());
            d().OKButton.click();
        }};
        d().megjelenítés();
    }
    EXPECT_TRUE(d().beállítások.szótagolt_felirat());
    // A file under a letter rule loads greyed.
    ini({"False", "False", "True", " 12 ", " 28 ", " 1 ", " 1 ", " 1 ", " 1 "});
    újratöltés();
    EXPECT_FALSE(d().chk_szavak_megjelenítése_szótagolva.isEnabled());
}

// "Mégsem" reads the file back; without a file it brings back what the
// dialog showed. The close box unloads the dialog and the next read of a
// setting loads the file again.
TEST_F(SzolancBeallitasok, CancelRereadsAndTheCloseBoxReloadsTheFile)
{
    const Kapcsolás első = d().beállítások.kapcsolás();
    ASSERT_NE(első, Kapcsolás::két_betű);
    {
        Modálisok m{[](QWidget*) {
            d().opt_típus[1].click();
            QTest::keyClick(&d(), Qt::Key_Escape);
        }};
        d().megjelenítés();
    }
    EXPECT_EQ(d().beállítások.kapcsolás(), első);
    EXPECT_FALSE(d().opt_típus[1].isChecked());
    EXPECT_FALSE(ini_sorai());

    ini({"False", "False", "True", " 8 ", " 21 ", " 0 ", " 1 ", " 0 ", " 0 "});
    újratöltés();
    {
        Modálisok m2{[](QWidget*) {
            d().opt_típus[0].click();
            d().CancelButton.click();
        }};
        d().megjelenítés();
    }
    EXPECT_EQ(d().beállítások.kapcsolás(), Kapcsolás::egy_betű);

    {
        Modálisok m3{[](QWidget*) {
            d().opt_típus[0].click();
            d().ud_képekszáma.setValue(7);
            d().close();
        }};
        d().megjelenítés();
    }
    EXPECT_FALSE(windows::isLoaded<frm_szólánc_beállítások>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(d().beállítások.kapcsolás(), Kapcsolás::egy_betű);
    EXPECT_EQ(d().beállítások.képekszáma, 21);
    EXPECT_FALSE(d().beállítások.kezdőszó_felfedése);
}

} // namespace
