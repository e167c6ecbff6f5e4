// The name box as the user types into it: the proposed word forms, the
// syllabification, the preview of an existing picture and the look-up.
#include "editor_fixture.h"

#include "shared/wordtools/frm_sajatszotar.h"
#include "shared/wordtools/tests/szoalakok_esetek.h"

namespace {

using EditorName = EditorTest;

// Every name of the table typed into a fresh name box while adding.
TEST_F(EditorName, TypedNamesProposeTheirAccusativeAndElative)
{
    auto& w = nyitás();
    QTest::mouseClick(&w.cmd_új, Qt::LeftButton);
    for (const auto& e : kSzóalakEsetek) {
        gépel(w.txt_képnév, QString::fromUtf8(e.név));
        EXPECT_EQ(w.txt_tárgyeset.text(), QString::fromUtf8(e.tárgyeset)) << e.név;
        EXPECT_EQ(w.txt_bólből.text(), QString::fromUtf8(e.bólből)) << e.név;
    }
}

TEST_F(EditorName, SyllabifiedProposalIsMarkedUntilTheUserTypesIntoIt)
{
    auto& w = nyitás();
    gépel(w.txt_képnév, "hattyú");
    EXPECT_EQ(w.Txt_szótagolva.text(), "haty-tyú");  // as the syllable game builds it
    EXPECT_TRUE(w.Txt_szótagolva.font().bold());
    EXPECT_TRUE(w.Txt_szótagolva.font().italic());
    EXPECT_EQ(w.Label_szótagolva.text(), "Szótagolva (a beírt adat számított):");
    gépel(w.txt_képnév, "hosszú");   // the shipped rewrite of ssz
    EXPECT_EQ(w.Txt_szótagolva.text(), "hosz-szú");

    gépel(w.Txt_szótagolva, "hossz-ú");
    EXPECT_FALSE(w.Txt_szótagolva.font().bold());
    EXPECT_FALSE(w.Txt_szótagolva.font().italic());
    EXPECT_EQ(w.Label_szótagolva.text(), "Szótagolva:");
}

TEST_F(EditorName, NamesWithoutALowerCaseVowelLeaveTheBoxesAndClearTheLookUp)
{
    auto& w = nyitás();
    gépel(w.txt_képnév, "alma");
    EXPECT_EQ(w.sajátszótár().szó(), "alma");
    for (const char* név : {"ALMA", "k"}) {
        gépel(w.txt_képnév, "alma");
        gépel(w.txt_képnév, név);
        EXPECT_EQ(w.txt_tárgyeset.text(), "almát") << név;
        EXPECT_EQ(w.txt_bólből.text(), "almából") << név;
        EXPECT_EQ(w.Txt_szótagolva.text(), "al-ma") << név;
        EXPECT_EQ(w.sajátszótár().szó(), "") << név;
    }
    // One vowel derives its forms but does not reach the look-up window.
    gépel(w.txt_képnév, "a");
    EXPECT_EQ(w.Txt_szótagolva.text(), "a");
    EXPECT_EQ(w.sajátszótár().szó(), "");

    // Deleting the whole name clears the three derived boxes.
    gépel(w.txt_képnév, "alma");
    w.txt_képnév.selectAll();
    QTest::keyClick(&w.txt_képnév, Qt::Key_Delete);
    EXPECT_EQ(w.txt_tárgyeset.text(), "");
    EXPECT_EQ(w.txt_bólből.text(), "");
    EXPECT_EQ(w.Txt_szótagolva.text(), "");
    EXPECT_TRUE(w.változott);
}

TEST_F(EditorName, WhileAddingTheFirstPictureBeginningWithTheNameIsPreviewed)
{
    alapkészlet();
    auto& w = nyitás();
    QTest::mouseClick(&w.cmd_új, Qt::LeftButton);
    gépel(w.txt_képnév, "ma");
    EXPECT_EQ(w.Cmb_képkészlet.listIndex(), sor("macska"));
    EXPECT_TRUE(w.pic_betekintő.isVisible());
    EXPECT_TRUE(w.pic_betekintő.hasPicture());
    const int macska = w.Cmb_képkészlet.adat(sor("macska")).toInt();
    EXPECT_EQ(w.pic_betekintő.Tag.toString(), QString::number(macska));
    // The selection loaded nothing: the focus is in the name box.
    EXPECT_EQ(w.txt_képnév.text(), "ma");
    EXPECT_EQ(w.betöltött_index, -1);

    // More letters that still match: the picture is not loaded again (its
    // file is gone, so a reload would leave the preview empty).
    QFile::remove(kepek + "/1.wmf");
    billentyűk(w.txt_képnév, "c");
    EXPECT_TRUE(w.pic_betekintő.hasPicture());

    gépel(w.txt_képnév, "mo");
    EXPECT_FALSE(w.pic_betekintő.isVisible());
    EXPECT_EQ(w.Cmb_képkészlet.listIndex(), -1);

    // An unreadable picture leaves the preview empty, with no message.
    writeFile(kepek + "/5.wmf", "junk");
    gépel(w.txt_képnév, "ku");
    EXPECT_EQ(w.Cmb_képkészlet.listIndex(), sor("kutya"));
    EXPECT_TRUE(w.pic_betekintő.isVisible());
    EXPECT_FALSE(w.pic_betekintő.hasPicture());
    EXPECT_TRUE(üzenetek.empty());
}

TEST_F(EditorName, NoPreviewForAStoredPictureOrFromAnotherBox)
{
    alapkészlet();
    auto& w = nyitás();
    választ("alma");
    gépel(w.txt_képnév, "ma");   // the add button is disabled
    EXPECT_EQ(w.Cmb_képkészlet.listIndex(), sor("alma"));
    EXPECT_FALSE(w.pic_betekintő.isVisible());

    QTest::mouseClick(&w.cmd_új, Qt::LeftButton);
    w.txt_igaz.setFocus();
    w.txt_képnév.setText("ma");   // written by the program, focus elsewhere
    EXPECT_EQ(w.Cmb_képkészlet.listIndex(), -1);
    EXPECT_FALSE(w.pic_betekintő.isVisible());
    EXPECT_EQ(w.txt_tárgyeset.text(), "mát");
}

TEST_F(EditorName, LookUpWindowFollowsTheNameAndFeedsTheEnglishBox)
{
    auto& w = nyitás();
    gépel(w.txt_képnév, "madár");
    ASSERT_TRUE(w.sajátszótár_betöltve());
    EXPECT_FALSE(w.sajátszótár().isVisible());   // searched while hidden
    const QListWidget& angol = w.sajátszótár().lst_angolszavak;
    ASSERT_EQ(angol.count(), 3);

    // Down and Up in the English box step through the translations.
    w.txt_angolul.setFocus();
    QTest::keyClick(&w.txt_angolul, Qt::Key_Down);
    EXPECT_EQ(w.txt_angolul.text(), "bird");
    EXPECT_EQ(w.txt_angolul.selectedText(), "bird");
    QTest::keyClick(&w.txt_angolul, Qt::Key_Down);
    EXPECT_EQ(w.txt_angolul.text(), "feather");
    QTest::keyClick(&w.txt_angolul, Qt::Key_Down);
    QTest::keyClick(&w.txt_angolul, Qt::Key_Down);
    EXPECT_EQ(w.txt_angolul.text(), "sucker");
    QTest::keyClick(&w.txt_angolul, Qt::Key_Up);
    EXPECT_EQ(w.txt_angolul.text(), "feather");
    // A box that differs from the selection starts again from the first.
    gépel(w.txt_angolul, "x");
    QTest::keyClick(&w.txt_angolul, Qt::Key_Up);
    EXPECT_EQ(w.txt_angolul.text(), "bird");

    // The check box shows the window with the name; Beszúr inserts.
    gépel(w.txt_képnév, "macska");
    QTest::mouseClick(&w.chk_zivera, Qt::LeftButton);
    frm_sajátszótár& szótár = w.sajátszótár();
    EXPECT_TRUE(szótár.isVisible());
    EXPECT_EQ(szótár.szó(), "macska");
    // Shown, it follows the name still.
    gépel(w.txt_képnév, "madár");
    EXPECT_EQ(szótár.szó(), "madár");
    szótár.lst_angolszavak.setCurrentRow(1);
    w.változott = false;
    QTest::mouseClick(&szótár.cmd_beszúr, Qt::LeftButton);
    EXPECT_EQ(w.txt_angolul.text(), "feather");
    EXPECT_TRUE(w.változott);

    // Closing it with its close box unticks the check box.
    szótár.close();
    EXPECT_FALSE(w.chk_zivera.isChecked());
    QApplication::processEvents();
    EXPECT_FALSE(w.sajátszótár_betöltve());

    // Unticking unloads it.
    QTest::mouseClick(&w.chk_zivera, Qt::LeftButton);
    EXPECT_TRUE(w.sajátszótár().isVisible());
    QTest::mouseClick(&w.chk_zivera, Qt::LeftButton);
    EXPECT_FALSE(w.sajátszótár_betöltve());
}

TEST_F(EditorName, TheNameBoxArrowsWalkTheBrowserFiles)
{
    QDir().mkpath(scratch() + "/b");
    for (const char* n : {"egér.wmf", "hal.wmf"})
        képfájl(scratch() + "/b/" + QString::fromUtf8(n), qRgb(5, 5, 5));
    auto& w = nyitás();
    w.chk_képnévátvétel.setChecked(true);
    w.mappa_beállítás(scratch() + "/b");
    w.txt_képnév.setFocus();
    QTest::keyClick(&w.txt_képnév, Qt::Key_Down);
    EXPECT_EQ(w.txt_képnév.text(), "egér");
    QTest::keyClick(&w.txt_képnév, Qt::Key_Down);
    EXPECT_EQ(w.txt_képnév.text(), "hal");
    EXPECT_EQ(w.txt_tárgyeset.text(), "halt");
    QTest::keyClick(&w.txt_képnév, Qt::Key_Down);
    EXPECT_EQ(w.txt_képnév.text(), "hal");
    QTest::keyClick(&w.txt_képnév, Qt::Key_Up);
    EXPECT_EQ(w.txt_képnév.text(), "egér");
    EXPECT_EQ(w.Label_helymutató.text(), "1/2");
}

} // namespace
