/*
 * Checks the settings dialog: its defaults, the sample picture, the six-line file it reads and
 * writes, and its help. Two buttons stand for one setting and take two lines of the file, in the
 * order ellenőrzés, háttér, szótagolva. A loaded dialog keeps what it has read or drawn, so tests
 * that change the file or the picture table afterwards unload it before asking for it again.
 */
#include "csoport_fixture.h"

namespace {

using zendro::frm_csoportosító_beáll;
using Beallitas = CsoportTeszt;

// The name the sample shows, by the text printed last in black.
QString mintafelirat(const windows::PictureBox& minta)
{
    // A later match overwrites an earlier one; the result stays empty if nothing was printed in
    // black.
    QString s;
    for (const auto& p : minta.printed())
        if (!p.filled && p.color == QColor(Qt::black))
            s = p.text;
    return s;
}

bool teli(const windows::PictureBox& minta)
{
    for (const auto& p : minta.printed())
        if (p.filled)
            return true;
    return false;
}

TEST_F(Beallitas, WithoutAFileTheDefaultsStandAndTheSampleIsTheTwentyFirstPicture)
{
    // The names are numbered from 0, so picture 20 is called "állat20", and thirty names are
    // enough to reach it.
    csoportteszt::csoportok({{QStringLiteral("állat"), csoportteszt::nevek("állat", 30)}});
    frm_csoportosító_beáll& d = beállító();
    képernyőkép(d, "csoportosito_beall");
    EXPECT_TRUE(d.windowTitle().endsWith(QStringLiteral("Csoportosító - Beáll")));
    EXPECT_TRUE(d.Option_ellenőrzés[0].isChecked());
    EXPECT_TRUE(d.Option_háttér[0].isChecked());
    EXPECT_TRUE(d.Option_szótagolva[1].isChecked());
    EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(d.Command1.text(), QStringLiteral("&Súgó    (F1)"));
    EXPECT_EQ(d.Pic_minta.Tag.toInt(), 20);
    EXPECT_EQ(mintafelirat(d.Pic_minta), QStringLiteral("állat20"));
    EXPECT_FALSE(teli(d.Pic_minta));
}

TEST_F(Beallitas, TheSampleOfASmallTableIsItsLastPictureAndOfAnEmptyOneNone)
{
    csoportteszt::csoportok({{QStringLiteral("állat"), csoportteszt::nevek("állat", 5)}});
    EXPECT_EQ(beállító().Pic_minta.Tag.toInt(), 4);
    EXPECT_TRUE(beállító().Pic_minta.hasPicture());
    // Unloading makes the next beállító() build the sample anew, this time from the emptied table.
    windows::unload<frm_csoportosító_beáll>();
    csoportteszt::ürítés();
    EXPECT_FALSE(beállító().Pic_minta.hasPicture());
    EXPECT_TRUE(beállító().Pic_minta.printed().empty());
}

TEST_F(Beallitas, OnlyTheBackgroundButtonsRedrawTheSample)
{
    frm_csoportosító_beáll& d = beállító();
    const QString név = mintafelirat(d.Pic_minta);
    // The syllable form differs by its hyphen: the fixture's last picture "barack" becomes
    // "ba-rack". The plain name must have none, or the later checks would prove nothing.
    ASSERT_FALSE(név.contains('-'));
    d.Option_háttér[1].click();
    EXPECT_TRUE(teli(d.Pic_minta)) << "a white box at once";
    d.Option_szótagolva[0].click();
    EXPECT_EQ(mintafelirat(d.Pic_minta), név) << "syllables wait for the next redraw";
    // Going back to the first background redraws the sample, and that redraw picks up the syllable
    // choice made earlier.
    d.Option_háttér[0].click();
    EXPECT_TRUE(mintafelirat(d.Pic_minta).contains('-'));
    EXPECT_FALSE(teli(d.Pic_minta));
    // "Mégsem" takes the choices back but leaves the sample as drawn.
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(mintafelirat(d.Pic_minta).contains('-'));
}

TEST_F(Beallitas, OkWritesTheSixLinesAndStartsATaskDrawnTheNewWay)
{
    zendro::frm_csoportosító& w = látható_játék();
    {
        // The handler has to stand before F3 is pressed, because the modal dialog holds up the
        // test until Return closes it.
        Modálisok m{[](QWidget* ablak) {
            auto* d = static_cast<frm_csoportosító_beáll*>(ablak);
            d->Option_ellenőrzés[1].click();
            d->Option_háttér[1].click();
            d->Option_szótagolva[0].click();
            QTest::keyClick(d, Qt::Key_Return);
        }};
        billentyű(Qt::Key_F3);
    }
    // The second button of a pair is written as False, True and the first as True, False.
    EXPECT_EQ(ini_sorai(), (QStringList{"False", "True", "False", "True", "True", "False"}));
    const zendro::CsoportosítóBeállítások& b = beállító().beállítások;
    EXPECT_TRUE(b.minden_elhelyezéskor());
    // The glória is button 0 of its pair, so choosing button 1 turns it off.
    EXPECT_FALSE(b.glória());
    EXPECT_TRUE(b.szótagolt());
    EXPECT_TRUE(mintafelirat(w.Pic_soron_következő[0]).contains('-'));
    EXPECT_TRUE(teli(w.Pic_soron_következő[0]));
}

TEST_F(Beallitas, MegsemReadsTheFileBack)
{
    ini({"False", "True", "True", "False", "False", "True"});
    frm_csoportosító_beáll& d = beállító();
    EXPECT_TRUE(d.Option_ellenőrzés[1].isChecked());
    // This choice is not saved, so cancelling must bring back button 1 from the file.
    d.Option_ellenőrzés[0].click();
    d.cmd_mégsem.click();
    EXPECT_TRUE(d.Option_ellenőrzés[1].isChecked());
    EXPECT_TRUE(d.beállítások.minden_elhelyezéskor());
}

TEST_F(Beallitas, ShortOrStrangeFilesAreReadLineByLineWithoutStopping)
{
    // Missing lines and unknown words leave the default, so two lines alone give 1, 0, 1. Letter
    // case does not matter: "true", "FALSE" chooses button 0. When both lines of a pair are True,
    // the later one wins and gives 1.
    struct Eset {
        QStringList sorok;
        // The index of the chosen button in each pair, or -1 when neither is chosen.
        int ellenőrzés, háttér, szótagolva;
    } esetek[] = {
        {{"False", "True"}, 1, 0, 1},
        {{"igen", "nem", "False", "True", "true", "FALSE"}, 0, 1, 0},
        // Both buttons of a pair cleared: neither chosen, which reads as off.
        {{"False", "False", "False", "False", "False", "False"}, -1, -1, -1},
        {{"True", "True", "", "x", "True", "False"}, 1, 0, 0},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.sorok.join('|').toStdString());
        ini(e.sorok);
        // The dialog of the round before still holds the old values; unloading forces a read of
        // the new file.
        windows::unload<frm_csoportosító_beáll>();
        const zendro::CsoportosítóBeállítások& b = beállító().beállítások;
        EXPECT_EQ(b.ellenőrzés, e.ellenőrzés);
        EXPECT_EQ(b.háttér, e.háttér);
        EXPECT_EQ(b.szótagolva, e.szótagolva);
        EXPECT_EQ(beállító().Option_háttér[0].isChecked(), e.háttér == 0);
        EXPECT_EQ(beállító().Option_háttér[1].isChecked(), e.háttér == 1);
    }
    // The game reads an unchosen pair as off.
    ini({"False", "False", "False", "False", "False", "False"});
    windows::unload<frm_csoportosító_beáll>();
    EXPECT_FALSE(beállító().beállítások.minden_elhelyezéskor());
    EXPECT_FALSE(beállító().beállítások.glória());
    EXPECT_FALSE(beállító().beállítások.szótagolt());
    EXPECT_TRUE(látható_játék().van_feladat());
}

TEST_F(Beallitas, F1AndTheHelpButtonOpenTheHelpPage)
{
    látható_játék();
    billentyű(Qt::Key_F1);
    frm_csoportosító_beáll& d = beállító();
    d.Command1.click();
    QTest::keyClick(&d.Option_háttér[0], Qt::Key_F1);
    // One start comes from the game window and two from the dialog, by its button and by F1 on an
    // option button that has to pass the key on. The count is asserted so that an empty list
    // cannot pass the loop.
    ASSERT_EQ(started.size(), 3u);
    for (const auto& s : started)
        EXPECT_TRUE(s.argumentumok.join(' ').endsWith(QStringLiteral("csoportosito.mht")));
}

} // namespace
