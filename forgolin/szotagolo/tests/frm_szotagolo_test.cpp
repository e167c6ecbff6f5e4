/*
 * Drives the syllabify window and its settings dialog with drags, clicks and keys, and checks the
 * row of letters, the sounds, the results and the settings file. The fixture can replace the
 * picture table with a few names, so that a test decides which words may come. Tests that open the
 * game fill the table first and then compare the index of the task with the place of the name in
 * their list.
 */
#include "forgolin/szotagolo/frm_szotagolo.h"
#include "forgolin/szotagolo/frm_szotagolo_beall.h"

#include "platform/rnd.h"
#include "shared/pictureset/kepadatbazis.h"
#include "testsupport/forgolin_jatekteszt.h"
#include "testsupport/huzosor_teszt.h"
#include "testsupport/jatekteszt.h"
#include "testsupport/layout_guard.h"
#include "testsupport/modalis.h"

#include <QFontMetricsF>
#include <QTest>

namespace {

using forgolin::frm_szótagoló;
using forgolin::frm_szótagoló_beáll;

class SzótagolóAblak
    : public testsupport::ForgolinJátékteszt<testsupport::Játékteszt<frm_szótagoló, frm_szótagoló_beáll>> {
protected:
    SzótagolóAblak() : ForgolinJátékteszt(QStringLiteral("szótagoló.ini")) {}
    void SetUp() override
    {
        ForgolinJátékteszt::SetUp();
        készlet(testsupport::Képkészlet::egy);
        // A fixed seed makes the random choices the same on each run.
        rnd::seed(151);
    }
    // The picture table with these names and syllabified names.
    static void képek(const QList<std::pair<QString, QString>>& k)
    {
        Module_hasznos::képadatbázis.clear();
        for (int i = 0; i < k.size(); ++i) {
            Module_hasznos::képadat r;
            r[Module_hasznos::mező_kép] = QStringLiteral("/nincs/%1.wmf").arg(i);
            r[Module_hasznos::mező_név] = k[i].first;
            r[Module_hasznos::mező_szótagolva] = k[i].second;
            Module_hasznos::képadatbázis.push_back(r);
        }
        // The index of the last record, so four names give 3.
        Module_hasznos::utolsó_képindex = std::int16_t(k.size() - 1);
    }
    static QString sor() { return testsupport::sorszöveg(játék().betű); }
    static void húz(int k, int dx) { testsupport::sorhúzás(játék().betű, k, dx); }
    // A quarter of the label's text width in pixels, worked out from the label's own font. It
    // mirrors Szótagolás::küszöbarány, so the two have to change together.
    static double negyed(int k)
    {
        QLabel& c = játék().betű.címke(k);
        return 0.25 * QFontMetricsF(c.font()).horizontalAdvance(c.text());
    }
};

// asszony: a drag of the sz past a quarter of its width makes asz-szony
// with a clack; "Kész" files it under the syllabified name.
TEST_F(SzótagolóAblak, AsszonyIsDividedByADragAndChecked)
{
    képek({{QStringLiteral("asszony"), QStringLiteral("asz-szony")}, {QStringLiteral("alma"), QStringLiteral("al-ma")}});
    auto& j = látható_játék();
    // Both words have two syllables and may come, so new words are asked for until record 0,
    // asszony, is the task.
    while (j.képindex() != 0)
        j.beáll();
    EXPECT_EQ(j.lbl_feladat.text(), frm_szótagoló::kFeladatszöveg);
    EXPECT_EQ(sor(), QStringLiteral("asszony"));
    // The undivided name is not yet the solution, so "Kész" adds exactly one beep and the row
    // stays.
    const int beeps = rec->beeps();
    j.cmd_kész.click();
    EXPECT_EQ(rec->beeps(), beeps + 1);

    // int() drops the fraction, so one less is surely below the threshold and, further down, one
    // more is surely above it, whatever the font.
    húz(2, int(negyed(2)) - 1);
    EXPECT_EQ(sor(), QStringLiteral("asszony"));
    // The first letter has no left neighbour to carry a hyphen, so even a long drag does nothing.
    húz(0, 100);
    EXPECT_EQ(sor(), QStringLiteral("asszony"));
    húz(2, int(negyed(2)) + 1);
    EXPECT_EQ(sor(), QStringLiteral("asz-szony"));
    EXPECT_TRUE(szólt(QStringLiteral("clack 1.wav")));
    húz(2, -100);
    EXPECT_EQ(sor(), QStringLiteral("asszony"));
    EXPECT_TRUE(szólt(QStringLiteral("clack 2.wav")));
    húz(2, 100);
    billentyű(Qt::Key_Return);  // "Kész" is the default button
    EXPECT_EQ(j.eredmény.felirat[0].text(), QStringLiteral("asz-szony"));
    EXPECT_EQ(j.képindex(), 1);
}

// Pictures the row can never reach do not come, nor those beyond the
// syllable limit; the one that fits comes again after it was solved.
TEST_F(SzótagolóAblak, OnlySolvablePicturesWithinTheLimitsCome)
{
    // With the limit at two only ház is left: Al-ma differs from its name in a capital, the second
    // ssz of asszonyhosszú cannot be split by the row, and paradicsom has four syllables.
    képek({{QStringLiteral("alma"), QStringLiteral("Al-ma")},
           {QStringLiteral("asszonyhosszú"), QStringLiteral("asz-szony-hosz-szú")},
           {QStringLiteral("ház"), QStringLiteral("ház")},
           {QStringLiteral("paradicsom"), QStringLiteral("pa-ra-di-csom")}});
    auto& j = látható_játék();
    // Five rounds stay one short of the sixth solved word, which would bring the panel. ház needs
    // no hyphen, so each click is a right answer.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(j.képindex(), 2);
        j.cmd_kész.click();
    }
    EXPECT_EQ(j.eredmény.felirat[4].text(), QStringLiteral("ház"));
    auto& d = beállító();
    d.udszótagszám.setValue(4);
    d.OKButton.click();
    EXPECT_EQ(ini_sorai(), (QStringList{QStringLiteral(" 4 "), QStringLiteral(" 0 ")}));
    // Without one-syllable words ház drops out, while the limit of four now lets paradicsom in, so
    // record 3 is the only choice.
    d.chk_egyszótagúak_kizárva.setChecked(true);
    d.OKButton.click();
    EXPECT_EQ(j.képindex(), 3);
    d.udszótagszám.setValue(2);
    {
        // The expected message is registered before the click, because it comes up while the click
        // is still being handled.
        Modálisok m{testsupport::nincs_feladat_üzenet()};
        d.OKButton.click();
    }
    EXPECT_EQ(j.képindex(), -1);
    EXPECT_EQ(j.betű.darab(), 0);
    EXPECT_TRUE(j.isVisible());
}

// In these cases a number outside 2 to 7 goes to the nearer end, 0 to 2 and 99 to 7, and an
// unreadable "x" leaves the check box clear.
TEST_F(SzótagolóAblak, SettingsFileOutOfRangeIsClamped)
{
    struct Eset {
        QStringList sorok;
        int szótagszám;
        bool kizárva;
    } esetek[] = {
        {{"5", "1"}, 5, true},
        {{"0", "0"}, 2, false},
        {{"99", "x"}, 7, false},
    };
    for (const Eset& e : esetek) {
        ini(e.sorok);
        // The dialog loads the file in its constructor, so it has to be unloaded for the next
        // beállító() to see the new lines.
        windows::unload<frm_szótagoló_beáll>();
        EXPECT_EQ(beállító().udszótagszám.Value(), e.szótagszám) << e.sorok.join(' ').toStdString();
        EXPECT_EQ(beállító().chk_egyszótagúak_kizárva.isChecked(), e.kizárva) << e.sorok.join(' ').toStdString();
        EXPECT_EQ(beállító().txt_szótagszám.text(), QString::number(e.szótagszám));
    }
}

TEST_F(SzótagolóAblak, WindowAndDialogPassTheLayoutGuard)
{
    ASSERT_EQ(testsupport::useFamilyFonts(), "");
    képek({{QStringLiteral("paradicsom"), QStringLiteral("pa-ra-di-csom")}});
    // Raised before the game opens, since the only word has four syllables and would not fit the
    // default limit of two.
    beállító().beállítások.szótagszám = 4;
    auto& j = látható_játék();
    EXPECT_EQ(testsupport::describe(testsupport::layoutFindings(&j)), "");
    auto& d = beállító();
    d.show();
    EXPECT_EQ(testsupport::describe(testsupport::layoutFindings(&d)), "");
    d.hide();
}

} // namespace
