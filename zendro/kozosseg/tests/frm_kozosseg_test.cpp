/*
 * Plays the game through its real window and dialog with clicks and keys, and reads the outcome
 * from Tag values, control places, the settings store and the counted beeps. The fixture supplies
 * small picture tables and finds the right box for the task on show. A test has to set its
 * pictures before its first call of ablak(), because opening the window draws a task at once. The
 * windows are single instances, so they are unloaded after each test.
 */
#include "testsupport/szavas_kepek.h"

#include "platform/rnd.h"
#include "platform/settings_store.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "testsupport/data_roots.h"
#include "testsupport/jatek_segedek.h"
#include "testsupport/modalis.h"
#include "zendro/kozosseg/frm_kozosseg.h"
#include "zendro/kozosseg/frm_kozosseg_beall.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace zendro;

namespace {

class KozossegAblak : public testsupport::SzavasKépekTeszt {
protected:
    void TearDown() override
    {
        // Both go before the base class takes down its surroundings. The dialog has its own line
        // because a test may load it without the game.
        windows::unload<frm_közösség>();
        windows::unload<frm_közösség_beáll>();
        SzavasKépekTeszt::TearDown();
    }

    frm_közösség& ablak()
    {
        frm_közösség& w = windows::window<frm_közösség>();
        // Only the first call shows and activates the window; later ones return the same instance
        // with its task untouched.
        if (!w.isVisible())
            testsupport::aktív(w);
        return w;
    }
    frm_közösség_beáll& beáll() { return windows::window<frm_közösség_beáll>(); }
    // Fruit and tools, sharing related words within each pair.
    void gyümölcsök()
    {
        // The columns are name, category, related words and unrelated words. The fruits share "fa"
        // and "kert", the tools "nyél", and no word is shared across the pairs, so both types of
        // task always find the same partners.
        képtábla({{"alma", "gyümölcs", "fa, kert, mag", "kalapács, ég"},
                  {"körte", "gyümölcs", "kert, fa", "szög, tenger"},
                  {"kalapács", "szerszám", "szög, nyél", "alma"},
                  {"fogó", "szerszám", "drót, nyél", "fa"}});
        // Six boxes need five wrong names beside the right one; this list leaves seven to draw
        // from.
        Module_hasznos::kategóriák = {"egyéb", "gyümölcs", "szerszám", "állat", "jármű", "bútor", "ruha", "étel"};
    }
    int doboz_ezzel(const QString& szöveg)
    {
        // Compares the Tag, which holds the box's whole text, and gives -1 if no box has it.
        for (int i = 0; i < int(ablak().pic_kategória.size()); ++i)
            if (ablak().pic_kategória[std::size_t(i)]->Tag.toString() == szöveg)
                return i;
        return -1;
    }
    void kattintás(QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton); }
    // Fitting a text leaves the whole sentence in the Tag, so it can be read without looking at
    // the drawing.
    QString mondat() { return ablak().pic_mondat.Tag.toString(); }
    QString kategória()
    {
        // This is the right answer of a category task only. It follows the task on show, so after
        // a right "Kész" it already belongs to the next one.
        return Module_hasznos::képadatbázis[std::size_t(ablak().feladat()->első)][Module_hasznos::mező_kategória];
    }
    QString tárolt(const char* kulcs)
    {
        return settings_store::value(QStringLiteral("zendro"), QStringLiteral("kozosseg"), QString::fromUtf8(kulcs));
    }
    // Presses F3 and lets `lépés` deal with the dialog.
    void beállítások(const Modálisok::Lépés& lépés)
    {
        // Must exist before the key is pressed, since the key press does not return until the
        // dialog is left.
        Modálisok m{lépés};
        testsupport::billentyű(ablak(), Qt::Key_F3);
    }
};

TEST_F(KozossegAblak, BothTypesOnTheStarterSet)
{
    // The picture files have to be in place before ablak() builds the window.
    testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::kezdő);
    frm_közösség& w = ablak();
    ASSERT_TRUE(w.feladat());
    EXPECT_EQ(w.pic_kategória.size(), 6u);
    EXPECT_TRUE(w.pic_feladvány[0].hasPicture());
    // Finds the right box by its text, which also proves that the category is among the six.
    const int jó = doboz_ezzel(kategória());
    ASSERT_GE(jó, 0);
    képernyőkép(w, "kozosseg");
    kattintás(*w.pic_kategória[std::size_t(jó)]);
    EXPECT_TRUE(mondat().contains(kategória()));
    w.cmd_kész.click();
    EXPECT_EQ(w.pic_megoldáskeret[0].Tag.toInt(), 0);
    // A new task is already on show here, so the caption is compared with the category of the
    // picture kept in the slot.
    EXPECT_EQ(w.pic_megoldásszöveg[0].Tag.toString(), Module_hasznos::képadatbázis[std::size_t(w.pic_megoldás[0].Tag.toInt())][Module_hasznos::mező_kategória]);

    beáll().Opt_játéktípus[1].setChecked(true);
    // "OK" applies the settings at once: the window has a related-words task and the column is
    // empty again.
    beáll().OKButton.click();
    ASSERT_TRUE(w.feladat());
    EXPECT_TRUE(mondat().startsWith(QStringLiteral("A következő szó kapcsolódik mindkét képhez: ")));
    EXPECT_EQ(w.pic_megoldáskeret[0].Tag.toInt(), -1);
    const közösség::Feladat f = *w.feladat();
    // kategória() does not answer this type, so the box is taken from the task itself.
    const int k = f.válasz_helye;
    kattintás(*w.pic_kategória[std::size_t(k)]);
    képernyőkép(w, "kozosseg_kapcsolodo");
    w.cmd_kész.click();
    // Slot 0 again, because applying the settings started the column anew.
    EXPECT_EQ(w.pic_megoldáskeret[0].Tag.toInt(), 0);
    EXPECT_EQ(rec->beeps(), 0);
}

// Two pictures with the longest syllabified names of the starter set: each
// name stands whole with its halo inside its picture.
TEST_F(KozossegAblak, ALongSyllabifiedNameStaysWithinItsPicture)
{
    // With just two pictures in one category both are on show whichever is drawn first, so the
    // result does not hang on chance.
    képtábla({{"fény-ké-pe-ző-gép", "gép", "lencse", "alma"},
              {"szá-mí-tó-gép", "gép", "lencse", "alma"}});
    Module_hasznos::kategóriák = {"egyéb", "gép", "gyümölcs", "szerszám", "állat", "jármű", "bútor", "ruha"};
    frm_közösség& w = ablak();
    ASSERT_TRUE(w.feladat().has_value());
    // The last text printed on the picture is its name; a margin below zero would mean that it
    // reaches over the edge.
    for (const windows::PictureBox* d : {&w.pic_feladvány[0], &w.pic_feladvány[1]})
        EXPECT_GE(névmargó(*d), 0) << d->printed().back().text.toStdString();
}

// Clicks choose the answer and the sentence shows it; a click on the
// sentence withdraws it; "Kész" without an answer only sounds.
TEST_F(KozossegAblak, ChoosingAndWithdrawing)
{
    gyümölcsök();
    frm_közösség& w = ablak();
    const int jó = doboz_ezzel(kategória());
    // Any box but the right one will do, and two boxes always exist.
    const int rossz = jó == 0 ? 1 : 0;
    // The wrong box comes first, to show that the last click counts.
    kattintás(*w.pic_kategória[std::size_t(rossz)]);
    kattintás(*w.pic_kategória[std::size_t(jó)]);
    EXPECT_EQ(w.válasz(), kategória());
    EXPECT_TRUE(mondat().contains(kategória()));
    kattintás(w.pic_mondat);
    EXPECT_TRUE(w.válasz().isEmpty());
    EXPECT_TRUE(mondat().contains(közösség::kRövidHely));
    // The withdrawn answer is empty, so this gives the first beep and fills no slot.
    w.cmd_kész.click();
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_EQ(w.pic_megoldáskeret[0].Tag.toInt(), -1);
    // A wrong answer sounds just like a missing one; the count runs on from 1 to 2.
    kattintás(*w.pic_kategória[std::size_t(rossz)]);
    w.cmd_kész.click();
    EXPECT_EQ(rec->beeps(), 2);
}

// Four right answers: praise three times, then the panel and an empty
// column; the later slots show the first picture on the right.
TEST_F(KozossegAblak, TheColumnOfFour)
{
    gyümölcsök();
    frm_közösség& w = ablak();
    // Slot 0 is checked apart, since it alone has its first picture on the left.
    EXPECT_LT(windows::placeOf(&w.pic_megoldás[0]).left, windows::placeOf(&w.pic_megoldás[1]).left);
    for (int i = 1; i < 4; ++i)
        EXPECT_GT(windows::placeOf(&w.pic_megoldás[std::size_t(2 * i)]).left,
                  windows::placeOf(&w.pic_megoldás[std::size_t(2 * i + 1)]).left);
    for (int i = 0; i < 4; ++i) {
        // Kept before the click on "Kész", which replaces the task with a new one.
        const int első = w.feladat()->első;
        kattintás(*w.pic_kategória[std::size_t(doboz_ezzel(kategória()))]);
        w.cmd_kész.click();
        // The fourth answer empties the column within the same click, so only the first three
        // slots can be seen filled.
        if (i < 3) {
            EXPECT_EQ(w.pic_megoldáskeret[std::size_t(i)].Tag.toInt(), 0);
            EXPECT_EQ(w.pic_megoldás[std::size_t(2 * i)].Tag.toInt(), első);
            EXPECT_EQ(panelek, 0);
        }
    }
    // The panel came once, with the fourth answer, and every frame is free again.
    EXPECT_EQ(panelek, 1);
    for (const windows::PictureBox& k : w.pic_megoldáskeret)
        EXPECT_EQ(k.Tag.toInt(), -1);
    for (const windows::PictureBox& p : w.pic_megoldás)
        EXPECT_FALSE(p.hasPicture());
}

// The type the task was built with judges it and writes its sentence,
// whatever the dialog says meanwhile.
TEST_F(KozossegAblak, TheTasksOwnTypeJudgesIt)
{
    gyümölcsök();
    frm_közösség& w = ablak();
    // The rest of the test relies on starting from the category type, which is the default with
    // nothing stored.
    ASSERT_EQ(w.feladat()->típus, közösség::Típus::kategória);
    // The type in force changes under the running task (the game reads
    // the dialog's values at every use).
    beáll().beállítások.kategória_alapján = false;
    kattintás(*w.pic_kategória[std::size_t(doboz_ezzel(kategória()))]);
    EXPECT_FALSE(mondat().startsWith(QStringLiteral("A következő szó")));
    // The setting already says related words, yet the category answer is accepted, because the
    // task carries its own type.
    w.cmd_kész.click();
    EXPECT_EQ(rec->beeps(), 0);
    EXPECT_EQ(w.pic_megoldáskeret[0].Tag.toInt(), 0);
    // The next task takes the type in force.
    EXPECT_EQ(w.feladat()->típus, közösség::Típus::kapcsolódó_szavak);
    // Changing the values in memory writes nothing; the key is still missing from the store.
    EXPECT_TRUE(settings_store::value("zendro", "kozosseg", "jatektipus").isEmpty());

    // Switched back and left by the close box: unloaded, nothing written.
    beállítások([](QWidget* d) {
        auto* b = dynamic_cast<frm_közösség_beáll*>(d);
        ASSERT_NE(b, nullptr);
        b->Opt_játéktípus[0].setChecked(true);
        // Goes through closeEvent, the same way as the close box, so the checked button never
        // reaches the settings.
        b->close();
    });
    // The menu action unloaded the dialog after finding its close mark.
    EXPECT_FALSE(windows::isLoaded<frm_közösség_beáll>());
    EXPECT_TRUE(tárolt("jatektipus").isEmpty());
    // A freshly loaded dialog would be back at the category type, but the task drawn earlier keeps
    // its related-words type and is judged by it.
    kattintás(*w.pic_kategória[std::size_t(w.feladat()->válasz_helye)]);
    EXPECT_TRUE(mondat().startsWith(QStringLiteral("A következő szó")));
    w.cmd_kész.click();
    EXPECT_EQ(rec->beeps(), 0);
    // Slot 1 and not 0: leaving by the close box does not restart the game, so the earlier answer
    // kept its place.
    EXPECT_EQ(w.pic_megoldáskeret[1].Tag.toInt(), 0);
}

// The store: nothing at first; OK writes the four keys and rebuilds the
// boxes; after it "Mégsem" goes back to what is stored.
TEST_F(KozossegAblak, TheSettingsInTheStore)
{
    gyümölcsök();
    frm_közösség& w = ablak();
    // With an empty store the dialog shows the defaults.
    EXPECT_EQ(beáll().UpDown_válaszszáma.Value(), 6);
    EXPECT_TRUE(beáll().Opt_játéktípus[0].isChecked());
    EXPECT_TRUE(beáll().Check_pontos_betűháttér.isChecked());
    EXPECT_TRUE(beáll().Check_szótagolva.isChecked());
    képernyőkép(beáll(), "kozosseg_beallitasok");

    // These calls change only the controls; the values take effect with "OK".
    beáll().UpDown_válaszszáma.setValue(2);
    beáll().Check_szótagolva.setChecked(false);
    beáll().OKButton.click();
    // The forms differ in the store: the number is plain, the check boxes are "1" or "0", and the
    // type is the word "True".
    EXPECT_EQ(tárolt("valaszszam"), "2");
    EXPECT_EQ(tárolt("pontoshatter"), "1");
    EXPECT_EQ(tárolt("szotag"), "0");
    EXPECT_EQ(tárolt("jatektipus"), "True");
    // The running game was rebuilt by "OK" without being opened again.
    ASSERT_EQ(w.pic_kategória.size(), 2u);
    const windows::Twips kép = windows::placeOf(&w.pic_feladvány[0]);
    const windows::Twips d0 = windows::placeOf(w.pic_kategória[0].get());
    const double gap = közösség::hézag(kép.height, d0.height, 2);
    // The first box stands one gap below the picture's top and the second one gap below the first.
    EXPECT_DOUBLE_EQ(d0.top, kép.top + gap);
    EXPECT_DOUBLE_EQ(windows::placeOf(w.pic_kategória[1].get()).top, d0.top + d0.height + gap);

    beáll().UpDown_válaszszáma.setValue(5);
    beáll().Opt_játéktípus[1].setChecked(true);
    // Neither change was stored, so both the controls and the values go back to those of the last
    // "OK".
    beáll().CancelButton.click();
    EXPECT_EQ(beáll().UpDown_válaszszáma.Value(), 2);
    EXPECT_TRUE(beáll().Opt_játéktípus[0].isChecked());
    EXPECT_TRUE(beáll().beállítások.kategória_alapján);

    // Unloaded with the game; loaded again from the store.
    w.close();
    // Closing the game took the dialog with it, so the next two checks read a new instance filled
    // from the store.
    EXPECT_FALSE(windows::isLoaded<frm_közösség_beáll>());
    EXPECT_EQ(beáll().beállítások.válaszok_száma, 2);
    EXPECT_FALSE(beáll().beállítások.szótagolva);
}

TEST_F(KozossegAblak, NoTaskOfTheTypeTheGameSaysSo)
{
    // Each picture is alone in its category and the two share no related word, so neither type of
    // task can be made.
    képtábla({{"kutya", "állat", "csont", ""}, {"kalapács", "szerszám", "szög", ""}});
    {
        // Set up before the window, because the first task is drawn while the window is being
        // built and the message appears then.
        Modálisok m{testsupport::nincs_feladat_üzenet()};
        ablak();
    }
    frm_közösség& w = ablak();
    EXPECT_FALSE(w.feladat());
    // Without a task "Kész" only sounds, and the window stays open so that the settings can still
    // be changed.
    w.cmd_kész.click();
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_TRUE(w.isVisible());
}

} // namespace
