/*
 * Drives the editor's window over a picture folder on a temporary drive and checks both what the
 * window shows and what lands in the files. Files are put in place before `nyitás`, because the
 * window reads the folder as it opens. Messages and questions are collected in `üzenetek` and
 * `kérdések`, and `válaszok` holds the answers to give. In the starter set macska is file 1, alma
 * 2 and kutya 3, so one picture has three different numbers: alma is row 0 of the sorted list,
 * index 1 of the table and file 2.
 */
#include "tools/talvend/tests/talvend_fixture.h"

#include "shared/windows/geometry.h"

#include <QClipboard>

using namespace talvend;

using AblakTest = TalvendTest;

// A refused start leaves the window not loaded, ends the program exactly once and gives one
// message; an accepted one must not end it.
TEST_F(AblakTest, RunsOnlyFromTheInstalledFolderInAnyLetterCase)
{
    alapkészlet();
    const struct {
        QString mappa;
        bool fut;
    } esetek[] = {{ozvel, true}, {driveC() + "/OZVEL", true}, {driveC() + "/masik", false}, {scratch(), false}};
    for (const auto& e : esetek) {
        // Both records start empty on each pass, or the second refused folder would count the
        // first one's message and ending too.
        üzenetek.clear();
        programvégek = 0;
        nyitás(e.mappa);
        EXPECT_EQ(ablak->betöltve(), e.fut) << e.mappa.toStdString();
        EXPECT_EQ(programvégek, e.fut ? 0 : 1);
        if (!e.fut) {
            ASSERT_EQ(üzenetek.size(), 1u);
            EXPECT_EQ(üzenetek[0], "Kép- és szókészlet | A Képkészlet-szerkesztő csak telepítés után, és csak a "
                                   "c:\\ozvel\\ könyvtárból használható!");
        }
        delete ablak.data();
    }
}

TEST_F(AblakTest, StartsWithTheSortedListAndNothingToChange)
{
    alapkészlet();
    auto& w = nyitás();
    EXPECT_EQ(w.windowTitle(), "Kvarda Programcsalád Képkészlet-szerkesztő");
    ASSERT_EQ(w.Cmb_képkészlet.count(), 3);
    EXPECT_EQ(w.Cmb_képkészlet.elem(0), "alma");
    EXPECT_EQ(w.Cmb_képkészlet.elem(2), "macska");
    EXPECT_EQ(w.Label_képszám.text(), "A saját képkészlet 3 elemet tartalmaz.");
    EXPECT_EQ(w.Cmb_képkészlet.listIndex(), -1);
    EXPECT_FALSE(w.cmd_képmódosítás.isEnabled());
    EXPECT_FALSE(w.cmd_képet_töröl.isEnabled());
    // Changing with nothing shown writes nothing.
    const QByteArray előtte = readFile(kepek + "/2.wms");
    // The handler is called directly, past the disabled button, so its own check for a shown entry
    // is what gets tested.
    w.cmd_képmódosítás_Click();
    EXPECT_EQ(readFile(kepek + "/2.wms"), előtte);
}

// An empty folder first, then four pictures that each lack something different. Each must still be
// counted, and none may raise a message.
TEST_F(AblakTest, EmptyFolderAndBrokenFilesShowWhatExists)
{
    {
        auto& w = nyitás();
        EXPECT_EQ(w.Cmb_képkészlet.count(), 0);
        EXPECT_EQ(w.Label_képszám.text(), "A saját képkészlet 0 elemet tartalmaz.");
        delete ablak.data();
    }
    // Four lines only: the syllabification would be the fifth and the definition the sixth, so
    // both are missing here.
    kép(1, {"almát", "alma", "almából", "apple"});
    // Six lines with an empty fifth; the definition is there, the two statements after it are not.
    kép(2, {"x", "kalap", "y", "hat", "", "fejfedő"});
    képfájl(kepek + "/3.wmf", qRgb(0, 0, 0));                     // no description
    TempDriveTest::writeFile(kepek + "/4.wmf", "nem kép");          // unreadable picture
    // The description is whole although its picture is not, so the texts must show beside an empty
    // picture box.
    ASSERT_TRUE(textfile::writeLines(kepek + "/4.wms", {"a", "törött", "b", "c", "d", "e", "f", "g"}));
    auto& w = nyitás();
    EXPECT_EQ(w.Label_képszám.text(), "A saját képkészlet 4 elemet tartalmaz.");
    választ("alma");
    EXPECT_TRUE(w.pic_kép.hasPicture());
    EXPECT_EQ(w.Txt_meghatározás.text(), "");
    // No stored syllabification: the computed one, marked as such.
    EXPECT_EQ(w.Txt_szótagolva.text(), "al-ma");
    EXPECT_TRUE(w.Txt_szótagolva.font().bold() && w.Txt_szótagolva.font().italic());
    EXPECT_EQ(w.Label_szótagolva.text(), "Szótagolva (a beírt érték számított):");
    EXPECT_EQ(w.Label_filenév.text(), "c:\\ozvel\\kepek\\1.wmf");
    választ("kalap");
    EXPECT_EQ(w.Txt_meghatározás.text(), "fejfedő");
    EXPECT_EQ(w.txt_igaz.text(), "");
    választ("törött");
    EXPECT_FALSE(w.pic_kép.hasPicture());
    EXPECT_EQ(w.txt_hamis.text(), "g");
    EXPECT_TRUE(üzenetek.empty());
}

// The counterpart of the computed syllabification: a stored one stands in plain type under the
// plain label. With an entry of the set shown, changing and deleting are open and adding is not.
TEST_F(AblakTest, ShowingAStoredSyllabificationIsPlain)
{
    alapkészlet();
    auto& w = nyitás();
    választ("kutya");
    EXPECT_EQ(w.txt_tárgyeset.text(), "kutyát");
    EXPECT_EQ(w.Txt_szótagolva.text(), "ku-tya");
    EXPECT_FALSE(w.Txt_szótagolva.font().bold());
    EXPECT_EQ(w.Label_szótagolva.text(), "Szótagolva:");
    EXPECT_TRUE(w.cmd_képmódosítás.isEnabled());
    EXPECT_FALSE(w.cmd_képetfelvesz.isEnabled());
    EXPECT_TRUE(w.cmd_képet_töröl.isEnabled());
}

TEST_F(AblakTest, TypingANameInTheListFindsItWithoutRegardToCase)
{
    alapkészlet();
    auto& w = nyitás();
    gépel(w.Cmb_képkészlet.szövegmező, "ALMA");
    EXPECT_EQ(w.Cmb_képkészlet.listIndex(), sor("alma"));
    EXPECT_EQ(w.txt_képnév.text(), "alma");
    // This is the index in `képtábla`, not the row: alma stands in row 0 but comes from the second
    // file.
    EXPECT_EQ(w.megjelenített_index, 1);
    // A text that names no entry changes nothing.
    gépel(w.Cmb_képkészlet.szövegmező, "almx");
    EXPECT_EQ(w.txt_képnév.text(), "alma");
}

// The row is set by code while the definition box has the focus. The fields and
// `megjelenített_index` must stay with alma, or a text being typed there would be lost and a later
// change would go to another entry.
TEST_F(AblakTest, ProgramSelectionWhileABoxHasTheFocusOnlyMovesTheHighlight)
{
    alapkészlet();
    auto& w = nyitás();
    választ("alma");
    w.Txt_meghatározás.setFocus();
    w.Cmb_képkészlet.setListIndex(sor("kutya"));
    EXPECT_EQ(w.txt_képnév.text(), "alma");
    EXPECT_EQ(w.megjelenített_index, 1);
}

// Two changes in a row without choosing in between: the first must write to file 3 and the second
// to file 1, which shows that the shown entry really moved on and not only the fields.
TEST_F(AblakTest, ChangingKeepsTheLauncherLinesAndMovesOn)
{
    alapkészlet();
    auto& w = nyitás();
    const QByteArray kép = readFile(kepek + "/3.wmf");
    választ("kutya");
    w.Txt_meghatározás.setText("Négylábú háziállat");
    w.cmd_képmódosítás.setFocus();
    w.cmd_képmódosítás_Click();
    // Only the sixth line was edited. Lines nine to eleven belong to the launcher and must come
    // back after the eight.
    EXPECT_EQ(sorai(3), QStringList({"kutyát", "kutya", "kutyából", "dog", "ku-tya", "Négylábú háziállat", "ugat",
                                     "repül", "állat", "macska,", "felhő"}));
    EXPECT_EQ(readFile(kepek + "/3.wmf"), kép) << "an unchanged picture is not rewritten";
    // On to the next entry.
    EXPECT_EQ(w.txt_képnév.text(), "macska");
    w.txt_hamis.setText("repül");
    w.cmd_képmódosítás_Click();
    // This entry has no launcher lines to keep, so its file must end at the eighth line.
    EXPECT_EQ(sorai(1).size(), 8);
    EXPECT_EQ(sorai(1).at(7), "repül");
}

// Only the list is sorted by name; the table keeps the order of the files. The entry goes from row
// 0 to row 2, while its row data stays index 1 and its texts still go to 2.wms.
TEST_F(AblakTest, RenamingMovesTheEntryToItsSortedPlace)
{
    alapkészlet();
    auto& w = nyitás();
    választ("alma");
    w.txt_képnév.setText("zsiráf");
    w.cmd_képmódosítás_Click();
    EXPECT_EQ(sorai(2).at(1), "zsiráf");
    EXPECT_EQ(w.Cmb_képkészlet.elem(2), "zsiráf");
    EXPECT_EQ(w.Cmb_képkészlet.adat(2).toInt(), 1);
    EXPECT_EQ(képtábla[1].név, "zsiráf");
}

TEST_F(AblakTest, DeletingRemovesBothFilesAndLeavesNothingToChange)
{
    alapkészlet();
    auto& w = nyitás();
    választ("alma");
    w.cmd_képet_töröl_Click();   // answered No
    EXPECT_TRUE(QFile::exists(kepek + "/2.wmf"));
    ASSERT_EQ(kérdések.size(), 1u);
    EXPECT_EQ(kérdések[0], "Képszerkesztés | Biztosan törli a képet és adatait? | Nem");
    // One Yes for the next question; the first click had no answer prepared and counted as No.
    válaszok = {Válasz::Igen};
    w.cmd_képet_töröl_Click();
    EXPECT_FALSE(QFile::exists(kepek + "/2.wmf"));
    EXPECT_FALSE(QFile::exists(kepek + "/2.wms"));
    EXPECT_EQ(w.Cmb_képkészlet.count(), 2);
    EXPECT_EQ(w.Label_képszám.text(), "A saját képkészlet 2 elemet tartalmaz.");
    EXPECT_EQ(w.txt_képnév.text(), "alma") << "the fields keep their texts";
    // Changing now would write over whatever took the deleted entry's place.
    EXPECT_FALSE(w.cmd_képmódosítás.isEnabled());
    // Both remaining descriptions are compared byte for byte, so a write to either of them would
    // show.
    const QByteArray kutya = readFile(kepek + "/3.wms");
    const QByteArray macska = readFile(kepek + "/1.wms");
    w.cmd_képmódosítás_Click();
    EXPECT_EQ(readFile(kepek + "/3.wms"), kutya);
    EXPECT_EQ(readFile(kepek + "/1.wms"), macska);
}

// The two files are deleted separately: when the description stays, the picture is gone all the
// same, and the message names only the file that is left.
TEST_F(AblakTest, AFileThatCannotBeDeletedIsReported)
{
    alapkészlet();
    auto& w = nyitás();
    választ("alma");
    // A folder that is not empty in the description's place cannot be removed.
    QFile::remove(kepek + "/2.wms");
    TempDriveTest::writeFile(kepek + "/2.wms/benne", "x");
    válaszok = {Válasz::Igen};
    w.cmd_képet_töröl_Click();
    ASSERT_EQ(üzenetek.size(), 1u);
    // The picture went; its texts are named, on a line of their own.
    EXPECT_EQ(üzenetek[0], "Képkészlet-szerkesztő | A kép szövegeit nem sikerült törölni:\nc:\\ozvel\\kepek\\2.wms");
    EXPECT_FALSE(QFile::exists(kepek + "/2.wmf"));
    EXPECT_TRUE(QFileInfo(kepek + "/2.wms").isDir());
}

TEST_F(AblakTest, AddingNeedsAPictureAndWritesBothFilesUnderTheNextNumber)
{
    alapkészlet();
    auto& w = nyitás();
    w.txt_képnév.setFocus();
    w.txt_képnév.setText("kalap");
    EXPECT_EQ(w.txt_tárgyeset.text(), "kalapot");
    // The first try has a name but no picture: one message, and no description may be written
    // either.
    w.cmd_képetfelvesz_Click();
    ASSERT_EQ(üzenetek.size(), 1u);
    EXPECT_TRUE(üzenetek[0].contains("Nincs kép a képmezőben!"));
    EXPECT_FALSE(QFile::exists(kepek + "/4.wms"));

    // A bitmap from the clipboard goes in, and is written as a bitmap under
    // the metafile's name.
    QImage zöld(10, 7, QImage::Format_RGB32);
    zöld.fill(qRgb(0, 255, 0));
    QApplication::clipboard()->setImage(zöld);
    w.cmd_képbeillesztésevágólapról_Click();
    w.txt_igaz.setText("fejen hordják");
    w.cmd_képetfelvesz_Click();
    // 1 to 3 are taken, so the new files get 4. The empty English name, definition and false
    // statement are still written as lines, because a field is known only by its line's place.
    EXPECT_EQ(sorai(4), QStringList({"kalapot", "kalap", "kalapból", "", "ka-lap", "", "fejen hordják", ""}));
    const picture::Picture visszaolvasott = picture::load(kepek + "/4.wmf");
    ASSERT_FALSE(visszaolvasott.isNull());
    // A pixel is read back because the file's existence alone would not show that the picture's
    // content was saved.
    EXPECT_EQ(visszaolvasott.toImage().pixel(3, 3), qRgb(0, 255, 0));
    EXPECT_EQ(w.Cmb_képkészlet.count(), 4);
    EXPECT_EQ(w.Label_képszám.text(), "A saját képkészlet 4 elemet tartalmaz.");
    EXPECT_EQ(w.txt_képnév.text(), "");
    EXPECT_EQ(w.txt_igaz.text(), "fejen hordják") << "the statements stay for the next picture";
    EXPECT_EQ(w.Cmb_képkészlet.listIndex(), sor("kalap"));
    // With the box empty again, another click on adding would be refused like the first one here.
    EXPECT_FALSE(w.pic_kép.hasPicture());
}

// Adding is all or nothing. A 4.wmf left alone would be listed at the next loading as an entry
// with empty fields.
TEST_F(AblakTest, APictureWhoseDescriptionCannotBeWrittenIsRemovedAgain)
{
    alapkészlet();
    auto& w = nyitás();
    QImage kép(4, 4, QImage::Format_RGB32);
    kép.fill(qRgb(1, 2, 3));
    QApplication::clipboard()->setImage(kép);
    w.cmd_képbeillesztésevágólapról_Click();
    w.txt_képnév.setText("alma");
    // A folder in the description's place makes the write fail.
    QDir().mkpath(kepek + "/4.wms");
    // The next number is chosen by the picture files' names alone, so the folder 4.wms does not
    // push it on to 5 and the write meets the obstacle.
    w.cmd_képetfelvesz_Click();
    EXPECT_FALSE(QFile::exists(kepek + "/4.wmf"));
    ASSERT_EQ(üzenetek.size(), 1u);
    EXPECT_EQ(üzenetek[0], "Képkészlet-szerkesztő | Sem a képet, sem a szövegeit nem sikerült menteni:\n"
                           "c:\\ozvel\\kepek\\4.wmf\nc:\\ozvel\\kepek\\4.wms\n\nA kép nem került a készletbe.");
    EXPECT_EQ(w.Cmb_képkészlet.count(), 3);
}

TEST_F(AblakTest, AClickOnThePictureCopiesIt)
{
    alapkészlet();
    auto& w = nyitás();
    választ("kutya");
    // Emptied first, or an image left by an earlier test would end the wait below at once.
    QApplication::clipboard()->clear();
    QTest::mouseClick(&w.pic_kép, Qt::LeftButton);
    // Drawn off the window's thread, and put on the clipboard once drawn.
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::clipboard()->image().isNull(); }, 20000));
    // The middle pixel is taken by the image's own size, so the check does not depend on how large
    // the picture was drawn.
    const QImage kép = QApplication::clipboard()->image();
    EXPECT_EQ(kép.pixel(kép.width() / 2, kép.height() / 2), qRgb(0, 0, 200));
}

TEST_F(AblakTest, TheBrowserPlaceSurvivesAndMinusOneSelectsNoFile)
{
    alapkészlet();
    // The third line is the row in the file list, counted from 0, with -1 for none.
    ASSERT_TRUE(textfile::writeLines(ozvel + "/kszerkpth.ini", {"c:", "c:\\ozvel\\kepek", "-1 "}));
    {
        auto& w = nyitás();
        EXPECT_EQ(w.Filelist.count(), 3);
        EXPECT_EQ(w.Filelist.currentRow(), -1);
        // The label counts from 1, so no selection reads 0 and row 1 reads 2.
        EXPECT_EQ(w.Label_helymutató.text(), "0/3");
        w.Filelist.setCurrentRow(1);
        EXPECT_EQ(w.Label_helymutató.text(), "2/3");
        EXPECT_TRUE(w.pic_kép.hasPicture());
        // A file picked in the browser is a picture to add, not an entry of the set, so the
        // buttons stand the other way round than after choosing from the list.
        EXPECT_TRUE(w.cmd_képetfelvesz.isEnabled());
        EXPECT_FALSE(w.cmd_képmódosítás.isEnabled());
        QTest::keyClick(&w.txt_képnév, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    }
    // Closing with Escape stored the new place. A number that is not negative has a space where
    // the minus sign would stand, and a space follows it, so row 1 becomes " 1 " where "-1 "
    // stood.
    EXPECT_EQ(textfile::decode(readFile(ozvel + "/kszerkpth.ini")), "c:\r\nc:\\ozvel\\kepek\r\n 1 \r\n");
}

TEST_F(AblakTest, FitsToTheScreenAndShowsItself)
{
    alapkészlet();
    // Set before the window opens, because it is scaled while opening, and given back right after
    // so that later tests do not inherit this screen.
    windows::setScreenTwips({15360, 11520});
    auto& w = nyitás();
    windows::setScreenTwips({});
    // The height decides: 11520 * 0.85 = 9792 twips against a designed 11490 gives a factor of
    // about 0.852, so the width of 11505 becomes about 9805. That is below the width's limit of
    // 15360 * 0.85 = 13056. The tolerance of 30 twips leaves room for rounding to whole pixels.
    EXPECT_NEAR(windows::outerWidth(&w), 11505 * 11520 * 0.85 / 11490, 30);
    választ("kutya");
    w.grab().save(scratch() + "/talvend.png");
    const QString cél = qEnvironmentVariable("TALVEND_SCREENSHOT");
    // A second copy goes where the environment variable says, for looking at by eye; the test
    // itself needs only the one in the scratch folder.
    if (!cél.isEmpty())
        w.grab().save(cél);
    EXPECT_TRUE(QFile::exists(scratch() + "/talvend.png"));
}
