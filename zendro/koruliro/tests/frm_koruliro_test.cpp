/*
 * Drives the game window and its settings dialog through drags, clicks and stored values, then
 * checks the Tags of the boxes, the beeps, the panels and the store. The fixture KoruliroAblak
 * finds the answer's box or a wrong one by comparing Tags with válasz(), and unloads both windows
 * after a test. The picture table has to be set before the first call of ablak(), because the
 * window makes its first task while it is being constructed.
 */
#include "testsupport/szavas_kepek.h"

#include "platform/rnd.h"
#include "platform/settings_store.h"
#include "shared/windows/geometry.h"
#include "testsupport/data_roots.h"
#include "testsupport/egerhuzas.h"
#include "testsupport/jatek_segedek.h"
#include "testsupport/modalis.h"
#include "zendro/koruliro/frm_koruliro.h"
#include "zendro/koruliro/frm_koruliro_beall.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace zendro;

namespace {

// Reads Tag as the game does: unset counts as -1, so an empty box cannot be mistaken for picture
// 0.
int képe(const windows::PictureBox& d) { return d.Tag.isValid() ? d.Tag.toInt() : -1; }

class KoruliroAblak : public testsupport::SzavasKépekTeszt {
protected:
    void TearDown() override
    {
        // Both windows are single instances that would otherwise carry their task and settings
        // over into the next test.
        windows::unload<frm_körülíró>();
        windows::unload<frm_körülíró_beáll>();
        SzavasKépekTeszt::TearDown();
    }

    frm_körülíró& ablak()
    {
        frm_körülíró& w = windows::window<frm_körülíró>();
        // Shown and activated on first use; later calls return the same window with its task
        // untouched.
        if (!w.isVisible())
            testsupport::aktív(w);
        return w;
    }
    frm_körülíró_beáll& beáll() { return windows::window<frm_körülíró_beáll>(); }
    windows::PictureBox& doboz(int i) { return *ablak().Pic_feladvány[std::size_t(i)]; }
    // During a task exactly one box matches, since the others hold pictures of other categories.
    // Without a task the Tags and válasz() are all -1 and box 0 would match, so this is meant for
    // a standing task.
    int válasz_doboza()
    {
        for (int i = 0; i < int(ablak().Pic_feladvány.size()); ++i)
            if (képe(doboz(i)) == ablak().válasz())
                return i;
        return -1;
    }
    // Leaves out the box given as well as the answer's, and returns -1 when no other is left.
    int másik_doboz(int kihagyva)
    {
        for (int i = 0; i < int(ablak().Pic_feladvány.size()); ++i)
            if (i != kihagyva && képe(doboz(i)) != ablak().válasz())
                return i;
        return -1;
    }
    int praise() { return int(rec->actions().filter(QStringLiteral("play hang")).size()); }
    // A dog with words and three tools: the dog is always the answer.
    void kutya()
    {
        // The third column holds the related words. Only row 0 has some, so no other row can be
        // chosen as the answer.
        képtábla({{"kutya", "állat", "csont, ugat, póráz", ""},
                  {"kalapács", "szerszám", "", ""},
                  {"fűrész", "szerszám", "", ""},
                  {"fogó", "szerszám", "", ""}});
    }
    QString tárolt(const char* kulcs)
    {
        return settings_store::value(QStringLiteral("zendro"), QStringLiteral("koruliro"), QString::fromUtf8(kulcs));
    }
};

TEST_F(KoruliroAblak, ATaskOnTheStarterSet)
{
    testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::kezdő);
    frm_körülíró& w = ablak();
    ASSERT_GE(w.válasz(), 0);
    ASSERT_EQ(w.Pic_feladvány.size(), 6u);
    const QString& kategória = Module_hasznos::képadatbázis[std::size_t(w.válasz())][Module_hasznos::mező_kategória];
    for (auto& d : w.Pic_feladvány) {
        EXPECT_TRUE(d->isVisible());
        // Wrong pictures may repeat among the boxes, but none may share the answer's category, or
        // the words could fit two of them.
        if (képe(*d) != w.válasz()) {
            EXPECT_NE(Module_hasznos::képadatbázis[std::size_t(képe(*d))][Module_hasznos::mező_kategória], kategória);
        }
    }
    EXPECT_FALSE(w.Pic_szavak.Tag.toString().isEmpty());
    EXPECT_EQ(képe(w.Picture_megoldás), -1);
    képernyőkép(w, "koruliro");
    testsupport::húzás(&doboz(válasz_doboza()), &w.Picture_megoldás);
    képernyőkép(w, "koruliro_kozepen");
    // Kept from before the click, because a right answer starts a new task at once and válasz()
    // may then name another picture.
    const int válasz = w.válasz();
    w.cmd_kész.click();
    EXPECT_EQ(képe(w.pic_megoldott[0]), válasz);
    EXPECT_EQ(rec->beeps(), 0);
}

// The longest syllabified names of the starter set, each set whole with its
// halo inside its picture.
TEST_F(KoruliroAblak, ALongSyllabifiedNameStaysWithinItsPicture)
{
    // Only the first row has words, so it is the answer. The five other boxes draw from the
    // remaining three rows, so at least one name appears twice.
    képtábla({{"fény-ké-pe-ző-gép", "eszköz", "fotó, lencse, kép", ""},
              {"szá-mí-tó-gép", "gép", "", ""},
              {"gö-rög-diny-nye", "gyümölcs", "", ""},
              {"mo-bil-te-le-fon", "telefon", "", ""}});
    frm_körülíró& w = ablak();
    ASSERT_TRUE(beáll().Check_szótagolva.isChecked());
    ASSERT_EQ(w.válasz(), 0);
    for (const auto& d : w.Pic_feladvány) {
        if (d->isHidden())
            continue;
        EXPECT_GE(névmargó(*d), 0) << d->printed().back().text.toStdString();
    }
}

// "Kész" with nothing in the centre only sounds; a second picture dropped
// in the centre sends the first home; a click on the centre empties it.
TEST_F(KoruliroAblak, TheCentre)
{
    kutya();
    frm_körülíró& w = ablak();
    // The centre is empty and reads as -1 while the answer is 0, hence the first beep.
    w.cmd_kész.click();
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_EQ(képe(w.pic_megoldott[0]), -1);

    const int a = válasz_doboza();
    const int b = másik_doboz(a);
    testsupport::húzás(&doboz(b), &w.Picture_megoldás);
    // The hidden box keeps its Tag, so its picture can still be compared with the one in the
    // centre.
    EXPECT_EQ(képe(w.Picture_megoldás), képe(doboz(b)));
    EXPECT_TRUE(doboz(b).isHidden());
    w.cmd_kész.click();
    EXPECT_EQ(rec->beeps(), 2);
    // The right picture is dropped on top of the wrong one, so box b has to come back while box a
    // goes into hiding.
    testsupport::húzás(&doboz(a), &w.Picture_megoldás);
    EXPECT_EQ(képe(w.Picture_megoldás), w.válasz());
    EXPECT_FALSE(doboz(b).isHidden());
    EXPECT_TRUE(doboz(a).isHidden());
    QTest::mouseClick(&w.Picture_megoldás, Qt::LeftButton);
    EXPECT_EQ(képe(w.Picture_megoldás), -1);
    EXPECT_FALSE(w.Picture_megoldás.hasPicture());
    EXPECT_FALSE(doboz(a).isHidden());
}

// Three right answers: praise twice, then the panel and an empty column.
TEST_F(KoruliroAblak, TheColumnOfThree)
{
    kutya();
    frm_körülíró& w = ablak();
    for (int i = 0; i < 3; ++i) {
        rec->clear();
        // The answer's box is looked up anew in each round, since the next task may put it
        // elsewhere.
        testsupport::húzás(&doboz(válasz_doboza()), &w.Picture_megoldás);
        w.cmd_kész.click();
        // The third answer fills the column and empties it again within the same click, so the
        // single places can be checked only after the first two.
        if (i < 2) {
            EXPECT_EQ(képe(w.pic_megoldott[std::size_t(i)]), 0);
            EXPECT_EQ(panelek, 0);
        }
    }
    EXPECT_EQ(panelek, 1);
    for (const windows::PictureBox& hely : w.pic_megoldott)
        EXPECT_EQ(képe(hely), -1);
    // A new task with an empty centre.
    EXPECT_EQ(képe(w.Picture_megoldás), -1);
    // The limit stands at its default of six, but the dog has only three words, so all three are
    // shown.
    EXPECT_EQ(w.Pic_szavak.Tag.toString().split(QStringLiteral(", ")).size(), 3);
}

TEST_F(KoruliroAblak, NoTaskOnASetOfOneCategory)
{
    // Both pictures have words, but the category counts two of two pictures, and 2 < 2 fails for
    // either of them.
    képtábla({{"kutya", "állat", "csont", ""}, {"macska", "állat", "egér", ""}});
    {
        // The message comes up while the window is being constructed, so it has to be expected
        // before ablak() is first called.
        Modálisok m{testsupport::nincs_feladat_üzenet()};
        ablak();
    }
    frm_körülíró& w = ablak();
    EXPECT_EQ(w.válasz(), -1);
    // The centre and the answer are both -1 here; only the test for a negative answer in
    // cmd_kész_Click makes this a beep and not a reward.
    w.cmd_kész.click();
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_EQ(panelek, 0);
}

// The dialog: nothing stored at first; OK writes all four keys and rebuilds
// the boxes with an empty column; "Mégsem" brings back what the dialog
// showed until the first OK and then goes back to the store; the dialog
// outlives the game.
TEST_F(KoruliroAblak, TheSettingsInTheStore)
{
    kutya();
    frm_körülíró& w = ablak();
    EXPECT_EQ(beáll().UpDown_képekszáma.Value(), 6);
    EXPECT_EQ(beáll().UpDown_szavakszáma.Value(), 6);
    EXPECT_TRUE(beáll().Check_pontos_betűháttér.isChecked());
    EXPECT_TRUE(beáll().Check_szótagolva.isChecked());

    beáll().UpDown_képekszáma.setValue(3);
    beáll().CancelButton.click();
    EXPECT_EQ(beáll().beállítások.képek_száma, 6);
    EXPECT_EQ(beáll().UpDown_képekszáma.Value(), 6);
    EXPECT_EQ(tárolt("kepszam"), QString());

    // Puts one solved picture in the column, so that its emptying by OK can be seen below.
    testsupport::húzás(&doboz(válasz_doboza()), &w.Picture_megoldás);
    w.cmd_kész.click();
    EXPECT_EQ(képe(w.pic_megoldott[0]), 0);
    beáll().UpDown_képekszáma.setValue(2);
    beáll().UpDown_szavakszáma.setValue(2);
    beáll().Check_szótagolva.setChecked(false);
    beáll().OKButton.click();
    EXPECT_EQ(tárolt("kepszam"), "2");
    EXPECT_EQ(tárolt("szoszam"), "2");
    EXPECT_EQ(tárolt("pontosbetuhatter"), "1");
    EXPECT_EQ(tárolt("szotagolva"), "0");
    // The open game was rebuilt by OK itself, going from six boxes to two.
    EXPECT_EQ(w.Pic_feladvány.size(), 2u);
    EXPECT_EQ(képe(w.pic_megoldott[0]), -1);
    // The dog has three words, so the new limit of two leaves one out.
    EXPECT_EQ(w.Pic_szavak.Tag.toString().split(QStringLiteral(", ")).size(), 2);
    EXPECT_EQ(windows::placeOf(&doboz(1)).top, windows::placeOf(&doboz(0)).top);

    // After the OK the stored value is 2, so cancelling a 5 must return to 2 and not to the
    // default of 6.
    beáll().UpDown_képekszáma.setValue(5);
    beáll().CancelButton.click();
    EXPECT_EQ(beáll().UpDown_képekszáma.Value(), 2);
    EXPECT_EQ(beáll().beállítások.képek_száma, 2);

    // Closed and unloaded, as the backdrop does it: the dialog stays.
    w.close();
    EXPECT_FALSE(w.isVisible());
    windows::unload<frm_körülíró>();
    EXPECT_TRUE(windows::isLoaded<frm_körülíró_beáll>());
    EXPECT_EQ(beáll().beállítások.képek_száma, 2);
}

// What the store holds is read back; a value out of its range or not of
// its kind reads as the default.
TEST_F(KoruliroAblak, StoredValuesAreReadBack)
{
    struct Eset {
        QStringList tárolt;  // kepszam, szoszam, pontosbetuhatter, szotagolva
        int képek;
        int szavak;
        bool pontos;
        bool szótagolva;
    };
    const Eset esetek[] = {
        {{"3", "4", "0", "0"}, 3, 4, false, false},
        {{"2", "6", "1", "0"}, 2, 6, true, false},
        {{"9", "1", "2", "igen"}, 6, 6, true, true},
        {{"", "x", "", "0"}, 6, 6, true, false},
    };
    const char* kulcsok[] = {"kepszam", "szoszam", "pontosbetuhatter", "szotagolva"};
    for (const Eset& e : esetek) {
        for (int k = 0; k < 4; ++k)
            settings_store::setValue(QStringLiteral("zendro"), QStringLiteral("koruliro"),
                                     QString::fromUtf8(kulcsok[k]), e.tárolt[k]);
        // The constructor reads the store, so the dialog is unloaded to make the next beáll()
        // build one from the row just written.
        windows::unload<frm_körülíró_beáll>();
        const KörülíróBeállítások& b = beáll().beállítások;
        EXPECT_EQ(b.képek_száma, e.képek) << e.tárolt.join(',').toStdString();
        EXPECT_EQ(b.szavak_száma, e.szavak);
        EXPECT_EQ(b.pontos_betűháttér, e.pontos);
        EXPECT_EQ(b.szótagolva, e.szótagolva);
        EXPECT_EQ(beáll().UpDown_képekszáma.Value(), e.képek);
        // The Tag of the label holds the number drawn in it, which shows that the Change handler
        // ran during loading.
        EXPECT_EQ(beáll().label_szavakszáma.Tag.toString(), QString::number(e.szavak));
    }
    képernyőkép(beáll(), "koruliro_beallitasok");
}

} // namespace
