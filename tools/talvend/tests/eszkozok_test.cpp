/*
 * Drives the picture-set editor's tools through its own widgets and click handlers, then compares
 * the boxes, the messages and the files on disk. Pictures have to be written before nyitás(),
 * because the tests rely on the window having the set loaded once it is open. Two orders are in
 * play: the picture table follows the file numbers (macska, alma, kutya), while the list box is
 * alphabetical (alma, kutya, macska), so an index into one is not an index into the other.
 * Messages collect in üzenetek in the order they were raised.
 */
#include "tools/talvend/tests/talvend_fixture.h"

#include "shared/wordtools/frm_sajatszotar.h"
#include "shared/wordtools/szoalakok.h"
#include "shared/windows/single_window.h"
#include "tools/talvend/karbantartas.h"

#include <QTimer>

using namespace talvend;

using EszközTest = TalvendTest;

TEST(TalvendSzóalakok, TheNameProposesTheAccusativeAndTheElativeForm)
{
    // Covers names ending in vowels and in consonants, with back and front vowels. A final short a
    // or e lengthens before the ending (alma, almát), and in a name of two words just the last one
    // is inflected.
    const struct {
        const char* név;
        const char* tárgyeset;
        const char* bólből;
    } esetek[] = {
        {"alma", "almát", "almából"},     {"csirke", "csirkét", "csirkéből"}, {"kalap", "kalapot", "kalapból"},
        {"asztal", "asztalt", "asztalból"}, {"kard", "kardot", "kardból"},   {"kürt", "kürtet", "kürtből"},
        {"ajtó", "ajtót", "ajtóból"},     {"tévé", "tévét", "tévéből"},     {"király", "királyot", "királyból"},
        {"kosár", "kosárt", "kosárból"},  {"piros alma", "piros almát", "piros almából"},
    };
    for (const auto& e : esetek) {
        const auto a = szóalakok::képzés(QString::fromUtf8(e.név));
        EXPECT_EQ(a.tárgyeset, QString::fromUtf8(e.tárgyeset)) << e.név;
        EXPECT_EQ(a.bólből, QString::fromUtf8(e.bólből)) << e.név;
    }
}

// A name with a vowel rewrites the forms and the syllables at once. "TV" and the empty name yield
// nothing to inflect, so the boxes keep what the previous name put there.
TEST_F(EszközTest, TheNameBoxFillsTheFormsAndAVowellessOrEmptyNameKeepsThem)
{
    alapkészlet();
    auto& w = nyitás();
    const struct {
        const char* név;
        const char* szótagolva;
    } esetek[] = {{"alma", "al-ma"},
                  {"autó", "a-u-tó"},
                  {"asztal", "asz-tal"},
                  {"kis alma", "kis- al-ma"},
                  {"hattyú", "haty-tyú"}};  // as the syllable game builds it
    for (const auto& e : esetek) {
        w.txt_képnév.setText(QString::fromUtf8(e.név));
        EXPECT_EQ(w.Txt_szótagolva.text(), QString::fromUtf8(e.szótagolva));
    }
    // Sets the known state that both names in the loop must leave untouched: kalapot, kalapból,
    // ka-lap.
    w.txt_képnév.setText("kalap");
    for (const char* név : {"TV", ""}) {
        w.txt_képnév.setText(név);
        EXPECT_EQ(w.txt_tárgyeset.text(), "kalapot") << név;
        EXPECT_EQ(w.txt_bólből.text(), "kalapból") << név;
        EXPECT_EQ(w.Txt_szótagolva.text(), "ka-lap") << név;
        EXPECT_EQ(w.sajátszótár().szó(), "") << név;
    }
}

TEST_F(EszközTest, TypingANewNameHighlightsAndPreviewsAMatchingPicture)
{
    alapkészlet();
    auto& w = nyitás();
    ASSERT_TRUE(w.cmd_képetfelvesz.isEnabled());
    // "ku" is the start of "kutya", so its row is selected although the name is incomplete.
    gépel(w.txt_képnév, "ku");
    EXPECT_EQ(w.Cmb_képkészlet.listIndex(), sor("kutya"));
    EXPECT_TRUE(w.pic_betekintő.isVisible());
    // The tag holds the table index as text: kutya is picture 3, hence index 2.
    EXPECT_EQ(w.pic_betekintő.Tag.toString(), "2");
    // "kut" is formed from the typed "ku". Had the record been loaded, the box would show
    // "kutyát".
    EXPECT_EQ(w.txt_tárgyeset.text(), "kut") << "the fields are not loaded";
    // No name starts with "kx", so the earlier match has to be dropped and its preview hidden.
    gépel(w.txt_képnév, "kx");
    EXPECT_EQ(w.Cmb_képkészlet.listIndex(), -1);
    EXPECT_FALSE(w.pic_betekintő.isVisible());
}

TEST_F(EszközTest, ArrowKeysInTheEnglishBoxTakeTheLookUpsWords)
{
    alapkészlet();
    auto& w = nyitás();
    választ("kutya");
    ASSERT_TRUE(w.sajátszótár_betöltve());
    // Must stop the test here, as item(0) of an empty list is a null pointer.
    ASSERT_GT(w.sajátszótár().lst_angolszavak.count(), 0);
    const QString első = w.sajátszótár().lst_angolszavak.item(0)->text();
    w.txt_angolul.setFocus();
    // A text that differs from the look-up's first word, so that only the Down key can account for
    // the result.
    w.txt_angolul.setText("valami");
    QTest::keyClick(&w.txt_angolul, Qt::Key_Down);
    EXPECT_EQ(w.txt_angolul.text(), első);
}

TEST_F(EszközTest, BackupsOfADayNumberOnAndAFailedCopyIsCounted)
{
    alapkészlet();
    auto& w = nyitás();
    const QDate ma = QDate::currentDate();
    // The folder name carries the date without leading zeros, then a five-digit counter: 5 March
    // 2024 gives 2024-3-5---00000, and the next backup of that day ends in 00001.
    const QString tő = QString("%1-%2-%3---").arg(ma.year()).arg(ma.month()).arg(ma.day());
    w.cmd_biztonsági_mentés_Click();
    EXPECT_TRUE(üzenetek.empty());
    const QString első = driveC() + "/kepek_bizt/" + tő + "00000";
    // Only the descriptions are copied; the .wmf pictures are not part of the backup.
    EXPECT_EQ(QDir(első).entryList(QDir::Files), QStringList({"1.wms", "2.wms", "3.wms"}));
    EXPECT_TRUE(w.isEnabled());

    // The loaded table still lists picture 2, so its copy fails while the other two must still be
    // made.
    QFile::remove(kepek + "/2.wms");
    w.cmd_biztonsági_mentés_Click();
    EXPECT_EQ(QDir(driveC() + "/kepek_bizt/" + tő + "00001").entryList(QDir::Files),
              QStringList({"1.wms", "3.wms"}));
    ASSERT_EQ(üzenetek.size(), 1u);
    EXPECT_TRUE(üzenetek[0].contains("1 fájlt nem sikerült menteni")) << üzenetek[0].toStdString();
}

TEST_F(EszközTest, TheCheckFileHoldsOneBlockAPictureAndReportsFailure)
{
    képrekord r;
    r.név = "KUTYA";
    r.meghatározás = "Négylábú HÁZIÁLLAT";
    r.igaz = "Ugat.";
    // Name and definition are put in sentence case and end with a full stop and a space; the true
    // statement goes in as it is. The empty false statement leaves no line, so this block has four
    // lines instead of five.
    EXPECT_EQ(ellenőr_blokk(r), QStringList({"Kutya. ", "Négylábú háziállat. ", "Ugat.", "_______________"}));

    alapkészlet();
    auto& w = nyitás();
    w.Command1_Click();
    ASSERT_EQ(üzenetek.size(), 1u);
    EXPECT_EQ(üzenetek[0], "Képkészlet-szerkesztő | Az ellenőrfájlt létrehoztam: c:\\képkészlet_ellenőr.doc");
    const QStringList sorok = textfile::decode(readFile(driveC() + "/képkészlet_ellenőr.doc")).split("\r\n");
    // Blocks follow the file numbers, so macska comes before alma.
    EXPECT_EQ(sorok.mid(0, 5), QStringList({"Macska. ", "Háziállat. ", "nyávog", "ugat", "_______________"}));
    // Three pictures of five lines each, plus the empty piece that split() gives after the last
    // line break: 16.
    EXPECT_EQ(sorok.size(), 3 * 5 + 1);

    QFile::remove(driveC() + "/képkészlet_ellenőr.doc");
    // A directory of the same name makes creating the file fail.
    QDir().mkpath(driveC() + "/képkészlet_ellenőr.doc");
    w.Command1_Click();
    ASSERT_EQ(üzenetek.size(), 2u);
    EXPECT_TRUE(üzenetek[1].contains("nem sikerült létrehozni"));
    EXPECT_TRUE(w.isEnabled());
}

TEST_F(EszközTest, TheMissingDataSearchGoesRoundInFieldOrder)
{
    // Macska is complete, alma lacks the English word and kutya lacks the definition, so each stop
    // of the search has one possible field.
    kép(1, {"macskát", "macska", "macskából", "cat", "mac-ska", "háziállat", "nyávog", "ugat"});
    kép(2, {"almát", "alma", "almából", "", "al-ma", "gyümölcs", "piros", "kék"});
    kép(3, {"kutyát", "kutya", "kutyából", "dog", "ku-tya", "", "ugat", "repül"});
    auto& w = nyitás();
    // alma, kutya, macska; nothing selected: from the first.
    w.cmd_HiányzóAdatKeresése_Click();
    EXPECT_EQ(w.Cmb_képkészlet.listIndex(), sor("alma"));
    EXPECT_EQ(w.txt_képnév.text(), "alma");
    EXPECT_EQ(QApplication::focusWidget(), &w.txt_angolul);
    EXPECT_EQ(w.txt_angolul.text(), "apple") << "the look-up's first word";
    EXPECT_TRUE(w.txt_angolul.font().bold() && w.txt_angolul.font().italic());
    // Alma's file still lacks its English word, yet the search goes on from the selected entry and
    // reaches kutya.
    w.cmd_HiányzóAdatKeresése_Click();
    EXPECT_EQ(w.txt_képnév.text(), "kutya");
    EXPECT_EQ(QApplication::focusWidget(), &w.Txt_meghatározás);
    // From the last entry F2 wraps round to the first.
    választ("macska");
    QTest::keyClick(&w.Cmb_képkészlet.lista, Qt::Key_F2);
    EXPECT_EQ(w.txt_képnév.text(), "alma");
    EXPECT_FALSE(w.f2_keresés);
}

TEST_F(EszközTest, TheViewerStepsSavesAndHandsItsPlaceBack)
{
    alapkészlet();
    kép(4, {"x", "zebra", "y", "", "", "csíkos", "", ""});
    auto& w = nyitás();
    választ("alma");   // alma, kutya, macska, zebra
    w.Txt_meghatározás.setFocus();
    int lépés = 0;
    // Command2_Click() returns only after the viewer has closed, so the checks run from a timer
    // inside that call. Until the viewer is visible the function re-arms itself every 10 ms.
    std::function<void()> néz = [&] {
        auto& v = windows::window<frm_meghatározásnézegető>();
        if (!v.isVisible()) {
            QTimer::singleShot(10, néz);
            return;
        }
        EXPECT_EQ(v.windowTitle(), "Képszerkesztő - Meghatározásnézegető");
        if (const QString cél = qEnvironmentVariable("TALVEND_VIEWER_SCREENSHOT"); !cél.isEmpty())
            v.grab().save(cél);
        EXPECT_EQ(v.txt_meghatározás.text(), "gyümölcs");
        // Down does not save.
        v.txt_meghatározás.setText("eldobva");
        QTest::keyClick(&v.txt_meghatározás, Qt::Key_Down);
        EXPECT_EQ(v.txt_meghatározás.text(), "állat");
        // Enter saves and steps.
        v.txt_meghatározás.setText("négylábú");
        QTest::keyClick(&v.txt_meghatározás, Qt::Key_Return);
        EXPECT_EQ(v.txt_meghatározás.text(), "háziállat");
        QTest::keyClick(&v.txt_meghatározás, Qt::Key_Down);
        // The last picture: saved, and the viewer stays on it.
        v.txt_meghatározás.setText("csíkos ló");
        v.cmd_ment_és_következő_Click();
        // képid counts in list order: alma 0, kutya 1, macska 2, zebra 3.
        EXPECT_EQ(v.képid, 3);
        // Hiding both groups is impossible.
        v.chk_meghatározás_megjelenítése.setChecked(false);
        v.chk_igaz_hamis_megjelenítése.setChecked(false);
        EXPECT_TRUE(v.chk_meghatározás_megjelenítése.isChecked() || v.chk_igaz_hamis_megjelenítése.isChecked());
        lépés = 1;
        // Closes the viewer, which lets Command2_Click() return.
        QTest::keyClick(&v.txt_meghatározás, Qt::Key_Escape);
    };
    QTimer::singleShot(0, néz);
    w.Command2_Click();
    EXPECT_EQ(lépés, 1);
    EXPECT_EQ(sorai(2).at(5), "gyümölcs");
    EXPECT_EQ(sorai(3).at(5), "négylábú");
    EXPECT_EQ(sorai(3).size(), 11) << "the launcher's lines survive";
    EXPECT_EQ(sorai(3).at(8), "állat");
    EXPECT_EQ(sorai(4).at(5), "csíkos ló");
    // Three pictures on from alma: the list and the boxes show zebra, and
    // a modify saves zebra, never alma.
    EXPECT_EQ(w.Cmb_képkészlet.listIndex(), sor("zebra"));
    EXPECT_EQ(w.txt_képnév.text(), "zebra");
    EXPECT_EQ(w.Txt_meghatározás.text(), "csíkos ló");
    EXPECT_TRUE(w.Label_filenév.text().endsWith("4.wmf")) << w.Label_filenév.text().toStdString();
    // Kept for comparison after the modify, which must write picture 4 and leave picture 2 as it
    // is.
    const QStringList almaSorai = sorai(2);
    gépel(w.txt_igaz, "vágtat");
    w.cmd_képmódosítás_Click();
    EXPECT_EQ(sorai(4).at(6), "vágtat");
    EXPECT_EQ(sorai(2), almaSorai);
}

// The viewer closes on the picture it was opened on, so the list selection does not change, and
// the editor's boxes must be refreshed all the same. With the old texts left in them, the modify
// at the end would write "ugat" back over the saved statement.
TEST_F(EszközTest, AfterTheViewerSavedTheShownPictureItsBoxesShowTheSavedTexts)
{
    alapkészlet();
    auto& w = nyitás();
    választ("kutya");
    w.Command2.setFocus();
    std::function<void()> néz = [&] {
        auto& v = windows::window<frm_meghatározásnézegető>();
        if (!v.isVisible()) {
            QTimer::singleShot(10, néz);
            return;
        }
        v.txt_igaz.setText("csóválja a farkát");
        // Saves kutya and steps on to macska, which is why Up is needed to return.
        v.cmd_ment_és_következő_Click();
        // Back to kutya without saving, and closed there.
        QTest::keyClick(&v.txt_meghatározás, Qt::Key_Up);
        QTest::keyClick(&v.txt_meghatározás, Qt::Key_Escape);
    };
    QTimer::singleShot(0, néz);
    w.Command2_Click();
    EXPECT_EQ(w.txt_igaz.text(), "csóválja a farkát");
    w.cmd_képmódosítás_Click();
    EXPECT_EQ(sorai(3).at(6), "csóválja a farkát");
}

TEST_F(EszközTest, AViewerSaveThatCannotBeWrittenIsReportedAndStays)
{
    alapkészlet();
    auto& w = nyitás();
    választ("alma");
    QFile::remove(kepek + "/2.wms");
    // The description was read when the window opened; a directory in its place now makes the
    // write fail.
    QDir().mkpath(kepek + "/2.wms");
    // A value the viewer does not report here, so a callback that never ran cannot pass for alma's
    // 0.
    int képid = -1;
    std::function<void()> néz = [&] {
        auto& v = windows::window<frm_meghatározásnézegető>();
        if (!v.isVisible()) {
            QTimer::singleShot(10, néz);
            return;
        }
        v.txt_meghatározás.setText("új");
        v.cmd_ment_és_következő_Click();
        képid = v.képid;
        QTest::keyClick(&v.txt_meghatározás, Qt::Key_Escape);
    };
    QTimer::singleShot(0, néz);
    w.Command2_Click();
    EXPECT_EQ(képid, 0);
    ASSERT_EQ(üzenetek.size(), 1u);
    EXPECT_EQ(üzenetek[0], "Képkészlet-szerkesztő | A leírást nem sikerült menteni: c:\\ozvel\\kepek\\2.wms");
    EXPECT_EQ(képtábla[1].meghatározás, "új") << "changed in memory only";
}

TEST_F(EszközTest, TheViewerIsNotOpenedOnAnEmptyList)
{
    auto& w = nyitás();
    // No timer is set to close a viewer, so the click has to return by itself.
    w.Command2_Click();
    EXPECT_FALSE(windows::isLoaded<frm_meghatározásnézegető>());
}
