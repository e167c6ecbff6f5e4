/*
 * Checks the settings window and its file: the defaults, the validation of the letter string, the
 * limits on the numbers of random letters, and what OK and Cancel do. The window reads the file
 * when it is loaded and again on Cancel; OK starts a new game from the new values and then writes
 * them. A test that changes the file after the window was loaded must therefore unload it before
 * calling beáll() again.
 */
#include "tomzi_fixture.h"
#include "testsupport/kezi_beallitas.h"

#include <QDir>
#include <QFileInfo>

using zendro::TomziBeállítások;

namespace {

using BeallitasTeszt = TomziTeszt;

// Counts the ticked items of a list; the comparison adds 1 for a ticked item and 0 for any other.
int jelöltek(const QListWidget& l)
{
    int n = 0;
    for (int i = 0; i < l.count(); ++i)
        n += l.item(i)->checkState() == Qt::Checked;
    return n;
}

TEST_F(BeallitasTeszt, TheDefaultsWithoutAFile)
{
    zendro::frm_Tomzi_beáll& d = beáll();
    EXPECT_TRUE(d.windowTitle().endsWith(" - Tomzi - Beállítások")) << d.windowTitle().toStdString();
    EXPECT_TRUE(d.opt_megadott_betűkkel[0].isChecked());
    EXPECT_EQ(d.Text_betűsor.text(), zendro::kAlapBetűsor);
    // isHidden() tells whether the label itself was hidden, even while its window is not on the
    // screen; isVisible() would be false then in either case.
    EXPECT_TRUE(d.label_figyelmeztetés.isHidden()) << "the default string is valid";
    EXPECT_TRUE(d.OKButton.isEnabled());
    EXPECT_EQ(d.ud_mássalhangzó.Value(), 10);
    EXPECT_EQ(d.ud_magánhangzó.Value(), 7);
    EXPECT_EQ(d.Label_mássalhangzó.text(), "10");
    ASSERT_EQ(d.List_mássalhangzók.count(), 26);
    ASSERT_EQ(d.List_magánhangzók.count(), 14);
    // A letter of two characters is one item: the list begins b, c, cs.
    EXPECT_EQ(d.List_mássalhangzók.item(2)->text(), "cs");
    EXPECT_EQ(jelöltek(d.List_mássalhangzók), 26);
    EXPECT_EQ(jelöltek(d.List_magánhangzók), 14);
    EXPECT_TRUE(d.chk_duplabetű.isChecked());
    EXPECT_TRUE(d.chk_szóvizsgálat_azonnal.isChecked());
    EXPECT_FALSE(d.List_mássalhangzók.isEnabled()) << "random letters are off";
}

TEST_F(BeallitasTeszt, TheLetterStringIsCheckedAtEveryChange)
{
    zendro::frm_Tomzi_beáll& d = beáll();
    // The field can take the focus and the typed keys only in a window that is shown.
    d.show();
    d.Text_betűsor.clear();
    d.Text_betűsor.setFocus();
    QTest::keyClicks(&d.Text_betűsor, u8("K,A,Sz"));
    EXPECT_EQ(d.Text_betűsor.text(), u8("k,a,sz")) << "capitals are lowered at once";
    EXPECT_TRUE(d.label_figyelmeztetés.isHidden());
    EXPECT_TRUE(d.OKButton.isEnabled());

    // A blank is not part of a letter string, so "k,a,sz " brings up the warning and blocks OK.
    QTest::keyClick(&d.Text_betűsor, Qt::Key_Space);
    EXPECT_FALSE(d.label_figyelmeztetés.isHidden());
    EXPECT_FALSE(d.OKButton.isEnabled());

    // Random letters: OK whatever the string holds; back to given, refused.
    d.opt_megadott_betűkkel[1].click();
    EXPECT_TRUE(d.OKButton.isEnabled());
    EXPECT_FALSE(d.Text_betűsor.isEnabled());
    EXPECT_TRUE(d.List_magánhangzók.isEnabled());
    d.opt_megadott_betűkkel[0].click();
    EXPECT_FALSE(d.OKButton.isEnabled());
    d.hide();
}

TEST_F(BeallitasTeszt, MaximaFollowTheTickedLetters)
{
    zendro::frm_Tomzi_beáll& d = beáll();
    for (int i = 0; i < 10; ++i)
        d.List_magánhangzók.item(i)->setCheckState(Qt::Unchecked);
    // 14 vowels less the 10 unticked leave 4. The maximum falls from 7 to 4 and pulls the value
    // down with it.
    EXPECT_EQ(d.ud_magánhangzó.Max(), 4);
    EXPECT_EQ(d.ud_magánhangzó.Value(), 4);
    EXPECT_EQ(d.Label_magánhangzó.text(), "4");
    for (int i = 0; i < 10; ++i)
        d.List_magánhangzók.item(i)->setCheckState(Qt::Checked);
    // With all 14 ticked again the maximum stops at 7, its own upper limit, and does not follow
    // the list to 14.
    EXPECT_EQ(d.ud_magánhangzó.Max(), 7);
    for (int i = 0; i < 25; ++i)
        d.List_mássalhangzók.item(i)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(d.ud_mássalhangzó.Max(), 1) << "one consonant ticked: one can be dealt";
    EXPECT_EQ(d.ud_mássalhangzó.Value(), 1);
}

TEST_F(BeallitasTeszt, OkStartsAGameThenWritesTheFortySevenLines)
{
    // The game is opened first, so that OK has a running game to replace.
    játék();
    zendro::frm_Tomzi_beáll& d = beáll();
    d.opt_megadott_betűkkel[1].click();
    d.List_mássalhangzók.item(0)->setCheckState(Qt::Unchecked);
    d.ud_mássalhangzó.setValue(3);
    d.ud_magánhangzó.setValue(2);
    d.chk_duplabetű.setChecked(false);
    d.OKButton.click();
    // 3 consonants and 2 vowels make 5 tiles, and b cannot be among them because it was unticked.
    EXPECT_EQ(lapkabetűk().size(), 5) << "a new game with the new values";
    EXPECT_FALSE(lapkabetűk().contains("b"));

    const std::optional<QStringList> s = ini_sorai();
    ASSERT_TRUE(s);
    ASSERT_EQ(s->size(), 47);
    EXPECT_EQ((*s)[0], "False");
    EXPECT_EQ((*s)[1], zendro::kAlapBetűsor);
    EXPECT_EQ((*s)[2], "True");
    // Numbers are written with a blank on both sides, and the two check boxes as 0 or 1 in the
    // same way, unlike the options and letters, which are True or False.
    EXPECT_EQ((*s)[3], " 3 ");
    EXPECT_EQ((*s)[4], " 2 ");
    EXPECT_EQ((*s)[5], " 0 ");
    EXPECT_EQ((*s)[6], " 1 ");
    EXPECT_EQ((*s)[7], "False") << "b, the first consonant";
    EXPECT_EQ((*s)[8], "True");
    EXPECT_EQ((*s)[46], "True") << "ű, the last vowel";
}

TEST_F(BeallitasTeszt, AFileIsReadAndClamped)
{
    // 99 consonants asked with 3 ticked, 0 vowels asked: clamped to the
    // ticked letters and the ranges.
    ini(false, u8("a,b"), 99, 0, false, true, [](int i) { return i < 3 || i >= 26; });
    zendro::frm_Tomzi_beáll& d = beáll();
    EXPECT_TRUE(d.opt_megadott_betűkkel[1].isChecked());
    EXPECT_EQ(d.Text_betűsor.text(), "a,b");
    EXPECT_EQ(d.ud_mássalhangzó.Value(), 3);
    EXPECT_EQ(d.ud_magánhangzó.Value(), 2);
    EXPECT_EQ(d.beállítások.mássalhangzószám, 3);
    EXPECT_FALSE(d.chk_duplabetű.isChecked());
    EXPECT_EQ(jelöltek(d.List_mássalhangzók), 3);

    // A file that selects neither option, and a damaged one.
    ini({"False", "x", "False", "abc"});
    windows::unload<zendro::frm_Tomzi_beáll>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(beáll().beállítások.mód, 0);
    EXPECT_FALSE(beáll().OKButton.isEnabled()) << "\"x\" is no letter string";
    ini({QString::fromLatin1(QByteArray(3000, '\x01'))});
    windows::unload<zendro::frm_Tomzi_beáll>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Nothing in this file can be read as a setting, so the default of 10 consonants applies.
    EXPECT_EQ(beáll().beállítások.mássalhangzószám, 10);
}

TEST_F(BeallitasTeszt, CancelReadsTheFileBack)
{
    ini(true, u8("k,a,sz"));
    zendro::frm_Tomzi_beáll& d = beáll();
    d.Text_betűsor.setText(u8("b,e"));
    d.chk_duplabetű.setChecked(false);
    d.CancelButton.click();
    EXPECT_EQ(d.Text_betűsor.text(), u8("k,a,sz"));
    EXPECT_TRUE(d.chk_duplabetű.isChecked());
}

TEST_F(BeallitasTeszt, AFileThatCannotBeWrittenKeepsTheValuesForTheRun)
{
    játék();
    zendro::frm_Tomzi_beáll& d = beáll();
    // A folder where the file should be.
    QDir().mkpath(iniútvonal());
    d.Text_betűsor.setText(u8("l,ó"));
    {
        // The user is told that the change holds for this run only.
        Modálisok m{testsupport::beállítási_hibaüzenet(QDir::cleanPath(iniútvonal()))};
        d.OKButton.click();
    }
    EXPECT_EQ(d.beállítások.betűsor, u8("l,ó"));
    // The failed write does not stop the new game: it is dealt from the values held in the window.
    EXPECT_EQ(lapkabetűk(), (QStringList{u8("l"), u8("ó")}));
    EXPECT_TRUE(QFileInfo(iniútvonal()).isDir());
}

} // namespace
