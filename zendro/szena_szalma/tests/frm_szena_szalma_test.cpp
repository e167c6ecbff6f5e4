/*
 * Plays the sorting game through its real window and settings dialog, against a picture table and
 * an ini file that the tests write themselves. The fixture opens a window when a test first asks
 * for it, so the table and the ini have to be ready before that call. Cards are moved either by a
 * direct drop on a box or by a simulated drag, then "Kész" is clicked. The outcome is read from
 * the panel counter, the recorded beeps and the boxes the cards lie in.
 */
#include "testsupport/szavas_kepek.h"

#include "platform/rnd.h"
#include "shared/windows/geometry.h"
#include "testsupport/data_roots.h"
#include "testsupport/egerhuzas.h"
#include "testsupport/jatek_segedek.h"
#include "testsupport/modalis.h"
#include "zendro/szena_szalma/frm_szena_szalma.h"
#include "zendro/szena_szalma/frm_szena_szalma_beall.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace zendro;

namespace {

class SzenaSzalmaAblak : public testsupport::SzavasKépekTeszt {
protected:
    SzenaSzalmaAblak() : SzavasKépekTeszt(QStringLiteral("szenaszalma.ini")) {}

    void TearDown() override
    {
        // Both windows go before the base class takes down its data, and the next test then starts
        // with windows that read its own table and ini.
        windows::unload<frm_széna_szalma>();
        windows::unload<frm_széna_szalma_beáll>();
        SzavasKépekTeszt::TearDown();
    }

    frm_széna_szalma& ablak()
    {
        frm_széna_szalma& w = windows::window<frm_széna_szalma>();
        // The window is activated only while it is not visible, so the helpers below can call
        // ablak() repeatedly within a test.
        if (!w.isVisible())
            testsupport::aktív(w);
        return w;
    }
    frm_széna_szalma_beáll& beáll() { return windows::window<frm_széna_szalma_beáll>(); }
    szókártya::Kártyaasztal& asztal() { return ablak().kártyák(); }
    void ide(int kártya, int doboz)
    {
        // Calls the drop handler directly with the middle of the box as the drop point, without
        // mouse events; the tests of dragging use húzás instead.
        windows::PictureBox& d = asztal().doboz_száma(doboz);
        asztal().ejtés(&d, &asztal().kártya(kártya), d.rect().center());
    }
    // Two pictures that are always the task: a dog and a hammer.
    void kutya_és_kalapács(const QString& kutyaszavak = QStringLiteral("csont, ugat, póráz, ól, bolha, farok"))
    {
        // No word of one list lies in the other, so either picture may come out on the left. With
        // the default of five words the dog gives 5 cards of its 6 and the hammer all 3.
        képtábla({{"kutya", "állat", kutyaszavak, ""}, {"kalapács", "szerszám", "szög, ütés, nyél", ""}});
    }
    std::vector<QString> címkék()
    {
        std::vector<QString> v;
        for (int i = 0; i < asztal().kártyaszám(); ++i)
            v.push_back(asztal().kártya(i).Tag.toString());
        return v;
    }
    void jó_válogatás()
    {
        const széna_szalma::Pár p = *ablak().pár();
        // Looking in the left list is enough: párja_lehet refuses pairs that share a word, so a
        // word not found there belongs to the right. There must be a task, as pár() is
        // dereferenced unchecked.
        for (int i = 0; i < asztal().kártyaszám(); ++i)
            ide(i, széna_szalma::szavak(p.bal).contains(asztal().kártya(i).Tag.toString()) ? 0 : 1);
    }
};

TEST_F(SzenaSzalmaAblak, ATaskOnTheStarterSet)
{
    testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::kezdő);
    frm_széna_szalma& w = ablak();
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral(" - Form1")));
    EXPECT_EQ(w.mnu_file.title(), QStringLiteral("&File"));
    ASSERT_TRUE(w.pár());
    const széna_szalma::Pár p = *w.pár();
    EXPECT_TRUE(széna_szalma::párja_lehet(p.bal, p.jobb));
    // Cards are numbered left picture first, then right, each in list order; other tests rely on
    // card 0 being a left word.
    const QStringList várt = széna_szalma::kártyaszavak(p.bal, 5) + széna_szalma::kártyaszavak(p.jobb, 5);
    EXPECT_EQ(címkék(), std::vector<QString>(várt.begin(), várt.end()));
    for (int i = 0; i < asztal().kártyaszám(); ++i)
        EXPECT_EQ(asztal().doboza(&asztal().kártya(i)), 2);
    EXPECT_TRUE(w.Pic_feladvány[0].hasPicture());
    EXPECT_EQ(w.Pic_feladvány[1].Tag.toInt(), p.jobb);
    képernyőkép(w, "szena_szalma");
    jó_válogatás();
    képernyőkép(w, "szena_szalma_valogatva");
    w.cmd_kész.click();
    EXPECT_EQ(panelek, 1);
    EXPECT_EQ(rec->beeps(), 0);
}

// Twelve cards in the middle column, every time: they are placed, and none
// overlaps another.
TEST_F(SzenaSzalmaAblak, TwelveCardsAlwaysFindTheirPlaces)
{
    képtábla({{"kutya", "állat", "a1, a2, a3, a4, a5, a6, a7", ""}, {"kalapács", "szerszám", "b1, b2, b3, b4, b5, b6", ""}});
    // Six words are asked for; the lists hold seven and six, so whichever picture is on the left
    // there are 6 + 6 = 12 cards and "a7" stays out.
    ini({QStringLiteral("6"), QStringLiteral("0"), QStringLiteral("1")});
    frm_széna_szalma& w = ablak();
    for (int feladat = 0; feladat < 20; ++feladat) {
        ASSERT_EQ(asztal().kártyaszám(), 12);
        for (int i = 0; i < 12; ++i) {
            const windows::Twips a = windows::placeOf(&asztal().kártya(i));
            EXPECT_LE(a.top + a.height, windows::placeOf(&w.pic_kapcsolódószavak[2]).height);
            // Comparing with the earlier cards only takes each pair once, 66 pairs for twelve
            // cards.
            for (int j = 0; j < i; ++j) {
                const windows::Twips b = windows::placeOf(&asztal().kártya(j));
                EXPECT_FALSE(szókártya::átfed({a.left, a.top, a.width, a.height, 0},
                                              {b.left, b.top, b.width, b.height, 0}))
                    << i << " over " << j;
            }
        }
        // Lays out a new task in the same window, so the next round meets other random places.
        w.beáll();
    }
}

TEST_F(SzenaSzalmaAblak, AFailedCheckSoundsAndWaitsForTheNextDrag)
{
    kutya_és_kalapács();
    frm_széna_szalma& w = ablak();
    EXPECT_TRUE(w.cmd_kész.isEnabled());
    // Beeps are counted from here, so sounds made while the window opened do not matter.
    const int előtte = rec->beeps();
    // One card still in the middle.
    jó_válogatás();
    // All other cards lie right, so the card put back in the middle is the only reason for the
    // failure.
    ide(0, 2);
    w.cmd_kész.click();
    EXPECT_EQ(rec->beeps(), előtte + 1);
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    EXPECT_EQ(panelek, 0);
    // A drag over a card enables it again; the card lands in that card's
    // box.
    testsupport::húzás(&asztal().kártya(0), &asztal().kártya(1));
    EXPECT_TRUE(w.cmd_kész.isEnabled());
    EXPECT_EQ(asztal().doboza(&asztal().kártya(0)), 0);
    // A new task leaves "Kész" as it is.
    w.cmd_kész.click();
    EXPECT_EQ(panelek, 1);
    EXPECT_TRUE(w.cmd_kész.isEnabled());
}

TEST_F(SzenaSzalmaAblak, ACardDroppedOnAPictureStays)
{
    kutya_és_kalapács();
    frm_széna_szalma& w = ablak();
    const windows::Twips előtte = windows::placeOf(&asztal().kártya(0));
    testsupport::húzás(&asztal().kártya(0), &w.Pic_feladvány[0]);
    EXPECT_EQ(asztal().doboza(&asztal().kártya(0)), 2);
    EXPECT_EQ(windows::placeOf(&asztal().kártya(0)), előtte);
}

// The settings: the count of words, syllabified captions on the pictures
// only, and OK bringing a new task.
TEST_F(SzenaSzalmaAblak, SettingsShapeTheTask)
{
    // Exactly five words for the dog: raising the setting from 5 to 6 below must leave 5 + 3
    // cards, as neither list has a sixth word.
    kutya_és_kalapács(QStringLiteral("csont, ugat, póráz, ól, bolha"));
    Module_hasznos::képadatbázis[0][Module_hasznos::mező_szótagolva] = QStringLiteral("ku-tya");
    frm_széna_szalma& w = ablak();
    EXPECT_EQ(asztal().kártyaszám(), 5 + 3);
    beáll().UpDown_megjelenő_szavak_száma.setValue(6);
    beáll().Check_szótagolva.setChecked(true);
    beáll().OKButton.click();
    EXPECT_EQ(asztal().kártyaszám(), 5 + 3);
    // The dog is row 0 of the table but may be drawn on either side; this picks the box it is
    // shown in.
    const int bal = w.pár()->bal == 0 ? 0 : 1;
    bool szótagolt = false;
    // A box may have drawn several texts, so one matching entry is enough.
    for (const auto& p : w.Pic_feladvány[std::size_t(bal)].printed())
        szótagolt |= p.text == QStringLiteral("ku-tya");
    EXPECT_TRUE(szótagolt);
    for (int i = 0; i < asztal().kártyaszám(); ++i)
        EXPECT_FALSE(asztal().kártya(i).Tag.toString().contains(QLatin1Char('-')));
    EXPECT_EQ(ini_sorai(), (QStringList{" 6 ", " 1 ", " 1 "}));

    beáll().UpDown_megjelenő_szavak_száma.setValue(2);
    beáll().OKButton.click();
    // Both lists are longer than two, so now the setting alone decides the count.
    EXPECT_EQ(asztal().kártyaszám(), 2 + 2);
}

TEST_F(SzenaSzalmaAblak, TheSettingsFile)
{
    struct Eset {
        QStringList sorok;
        int szám;
        bool szótagolva;
        bool glória;
    };
    // 9 is brought down to the upper limit 6 and 1 up to the lower limit 2, while lines that
    // cannot be read leave the defaults 5, false and true.
    const Eset esetek[] = {
        {{"4", "1", "0"}, 4, true, false},
        {{"9", "0", "1"}, 6, false, true},
        {{"1", "0", "1"}, 2, false, true},
        {{"sok", "x", ""}, 5, false, true},
    };
    for (const Eset& e : esetek) {
        ini(e.sorok);
        // The dialog reads the file when it is created, so it has to be unloaded for each case to
        // take effect.
        windows::unload<frm_széna_szalma_beáll>();
        const SzénaSzalmaBeállítások& b = beáll().beállítások;
        EXPECT_EQ(b.szavak_száma, e.szám) << e.sorok.join(',').toStdString();
        EXPECT_EQ(b.szótagolva, e.szótagolva);
        EXPECT_EQ(b.pontos_betűháttér, e.glória);
        EXPECT_EQ(beáll().UpDown_megjelenő_szavak_száma.Value(), e.szám);
        EXPECT_EQ(beáll().pic_megjelenő.Tag.toString(), QString::number(e.szám));
    }
    // "Mégsem" goes back to the file.
    beáll().UpDown_megjelenő_szavak_száma.setValue(3);
    // The file still holds the last case, whose "sok" gives the default 5, so the unsaved 3 must
    // give way to 5.
    beáll().CancelButton.click();
    EXPECT_EQ(beáll().beállítások.szavak_száma, 5);
    EXPECT_EQ(beáll().UpDown_megjelenő_szavak_száma.Value(), 5);
}

TEST_F(SzenaSzalmaAblak, NoPairNoTask)
{
    // Both pictures are of the same category, so neither can be the other's partner.
    képtábla({{"kutya", "állat", "csont", ""}, {"macska", "állat", "egér", ""}});
    {
        // The message comes up while the window opens with its first task, so it has to be
        // expected before ablak() is called.
        Modálisok m{testsupport::nincs_feladat_üzenet()};
        ablak();
    }
    frm_széna_szalma& w = ablak();
    EXPECT_FALSE(w.pár());
    // Card 0 exists even without a task and is merely hidden.
    EXPECT_TRUE(asztal().kártya(0).isHidden());
    w.cmd_kész.click();
    EXPECT_EQ(panelek, 0);
    // Closing unloads the settings dialog with the game.
    w.close();
    EXPECT_FALSE(windows::isLoaded<frm_széna_szalma_beáll>());
}

TEST_F(SzenaSzalmaAblak, TheSettingsDialogOnScreen)
{
    képernyőkép(beáll(), "szena_szalma_beallitasok");
    // The title is compared by its last 26 characters, the length of the expected text, so
    // anything standing before it is left open.
    EXPECT_EQ(beáll().windowTitle().right(26), QStringLiteral("Széna-szalma - Beállítások"));
}

} // namespace
