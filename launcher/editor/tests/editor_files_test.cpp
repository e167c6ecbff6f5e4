// The editor against a temporary drive C: what adding, modifying, renaming,
// deleting and pasting leave on disk.
#include "editor_fixture.h"

#include "shared/editor_support/bongeszo.h"
#include "platform/picture/picture.h"
#include "shared/wordtools/frm_sajatszotar.h"

#include <QClipboard>

namespace {

using Editor = EditorTest;

// The refusal ends the program through the callback and leaves betöltve() false, so a caller must
// check that before it uses the window.
TEST_F(Editor, RefusesToRunOutsideTheInstalledFolder)
{
    alapkészlet();
    QDir().mkpath(scratch() + "/máshol");
    // The set is in place and this folder exists, so the starting folder alone causes the refusal.
    nyitás(scratch() + "/máshol");
    EXPECT_FALSE(ablak->betöltve());
    EXPECT_EQ(programvégek, 1);
    ASSERT_EQ(üzenetek.size(), 1u);
    EXPECT_EQ(üzenetek[0], "Kép- és szókészlet | A Képkészlet-szerkesztő csak telepítés után, és csak a "
                           "c:\\ozvel\\ könyvtárból használható!");
}

TEST_F(Editor, LoadsTheSetSortedByNameWithTheCount)
{
    alapkészlet();
    auto& w = nyitás();
    ASSERT_TRUE(w.betöltve());
    QStringList nevek;
    for (int i = 0; i < w.Cmb_képkészlet.count(); ++i)
        nevek << w.Cmb_képkészlet.elem(i);
    // The order follows the alphabet and not the character codes: by code, ö comes after u and
    // körte would stand behind kutya.
    EXPECT_EQ(nevek, QStringList({"alma", "körte", "kutya", "macska", "madár"}));
    EXPECT_EQ(w.Label_képszám.text(), "A saját képkészlet 5 elemet tartalmaz.");
    EXPECT_EQ(w.kategóriák(), QStringList({"állat", "gyümölcs"}));
    // Nothing loaded yet: modifying would have no picture to save into.
    EXPECT_FALSE(w.cmd_képmódosítás.isEnabled());
    EXPECT_TRUE(üzenetek.empty());
}

TEST_F(Editor, ChoosingAPictureFillsTheBoxesAndModifySavesAllElevenLines)
{
    alapkészlet();
    auto& w = nyitás();
    választ("körte");
    EXPECT_EQ(w.txt_képnév.text(), "körte");
    // Filling the name box runs txt_képnév_Change, which writes proposed forms into the accusative
    // and elative boxes. The stored texts must therefore go in after the name, or loading would
    // replace them.
    EXPECT_EQ(w.txt_tárgyeset.text(), "körtet");   // the stored text, not the proposal
    EXPECT_EQ(w.list_kateg.text(), "gyümölcs");
    EXPECT_EQ(w.Txt_szótagolva.text(), "kör-te");  // computed: line 5 was empty
    // The program, not the user, wrote this text, so Txt_szótagolva_Change marked it as a
    // proposal.
    EXPECT_TRUE(w.Txt_szótagolva.font().bold() && w.Txt_szótagolva.font().italic());
    EXPECT_EQ(w.Label_filenév.text(), "c:\\ozvel\\kepek\\4.wmf");
    EXPECT_EQ(w.List_társak.count(), 2);
    EXPECT_EQ(w.label_azonos.text(), "2 gyümölcs");
    // Modify belongs to a loaded picture, add to one from the browser, the clipboard or a cleared
    // form. Enter runs whichever of the two applies, so both must be switched together.
    EXPECT_TRUE(w.cmd_képmódosítás.isEnabled());
    EXPECT_FALSE(w.cmd_képetfelvesz.isEnabled());
    // The change handlers set változott while the boxes are being filled. Loading has to clear it
    // at the end, or choosing the next picture would ask to save an untouched one.
    EXPECT_FALSE(w.változott);

    gépel(w.txt_angolul, "pear");
    gépel(w.Txt_meghatározás, "Édes gyümölcs.");
    QTest::keyClick(&w.Txt_meghatározás, Qt::Key_Return);   // the default button
    // Counted from 0, the lines are: accusative, name, elative, English, syllables, definition,
    // true statement, false statement, category, and two that are empty here. The numbers given to
    // value() in these tests follow this order.
    EXPECT_EQ(sorai(4), QStringList({"körtet", "körte", "körteból", "pear", "kör-te", "Édes gyümölcs.", "",
                                     "", "gyümölcs", "", ""}));
    // The picture file was rewritten from the picture box, still the same picture.
    EXPECT_EQ(picture::load(kepek + "/4.wmf").toImage().pixel(0, 0), qRgb(200, 200, 0));
    EXPECT_EQ(sorai(2).value(1), "alma");   // others untouched
    EXPECT_EQ(w.Cmb_képkészlet.listIndex(), sor("körte"));   // Enter stays on the picture
}

// The same save as by Enter, but started from the button: körte stands in row 1, so the editor
// goes on to row 2, kutya.
TEST_F(Editor, ModifyFromItsButtonMovesOnToTheNextPicture)
{
    alapkészlet();
    auto& w = nyitás();
    választ("körte");
    gépel(w.txt_igaz, "Sárga.");
    w.cmd_képmódosítás.setFocus();
    QTest::mouseClick(&w.cmd_képmódosítás, Qt::LeftButton);
    EXPECT_EQ(sorai(4).value(6), "Sárga.");
    EXPECT_EQ(w.txt_képnév.text(), "kutya");
    // A row's data holds the picture's index in the picture table. Rows shift when the list is
    // sorted again, so the loaded picture is remembered by this index and not by its row.
    EXPECT_EQ(w.betöltött_index, w.Cmb_képkészlet.adat(sor("kutya")).toInt());
}

// Renaming re-sorts the list; saving again, or answering the save prompt,
// must still write into the renamed picture and never into the one that
// took its old row.
TEST_F(Editor, RenameThenEnterWritesTheRenamedPictureOnly)
{
    alapkészlet();
    auto& w = nyitás();
    választ("alma");
    const QByteArray körteElőtte = readFile(kepek + "/4.wms");
    const QByteArray körteKép = readFile(kepek + "/4.wmf");
    gépel(w.txt_képnév, "zöld alma");
    QTest::keyClick(&w.txt_képnév, Qt::Key_Return);
    EXPECT_EQ(sorai(2).value(1), "zöld alma");
    // The new order is körte, kutya, macska, madár, zöld alma: the picture moves from row 0 to row
    // 4, and its files stay number 2.
    EXPECT_EQ(w.Cmb_képkészlet.elem(4), "zöld alma");   // moved to its sorted place
    EXPECT_EQ(w.Cmb_képkészlet.listIndex(), 4);

    gépel(w.txt_igaz, "Zöld.");
    QTest::keyClick(&w.txt_igaz, Qt::Key_Return);
    EXPECT_EQ(sorai(2).value(6), "Zöld.");
    EXPECT_EQ(readFile(kepek + "/4.wms"), körteElőtte);   // row 0 is now körte
    EXPECT_EQ(readFile(kepek + "/4.wmf"), körteKép);

    // The save prompt on choosing another picture saves the loaded one.
    gépel(w.txt_hamis, "Kék.");
    // The answer waits here for the next prompt. Yes must save into number 2 before körte's data
    // replaces the boxes.
    válaszok = {Válasz::Igen};
    választ("körte");
    EXPECT_EQ(kérdések.back(), "Képkészlet | Menti a változásokat? | Mégse");
    EXPECT_EQ(sorai(2).value(7), "Kék.");
    EXPECT_EQ(readFile(kepek + "/4.wms"), körteElőtte);
    EXPECT_EQ(w.txt_képnév.text(), "körte");
}

TEST_F(Editor, AfterABrowserFileOrADeleteNothingIsSavedIntoAnotherPicture)
{
    alapkészlet();
    képfájl(scratch() + "/új/tigris.wmf", qRgb(1, 2, 3));
    auto& w = nyitás();
    választ("alma");
    const QByteArray alma = readFile(kepek + "/2.wms");
    w.chk_képnévátvétel.setChecked(true);
    w.chk_angolátvétel.setChecked(true);
    w.mappa_beállítás(scratch() + "/új");
    w.Filelist.setCurrentRow(0);
    // The name is the file's name without its extension. Setting it runs the name box's handler,
    // which is where the accusative below comes from.
    EXPECT_EQ(w.txt_képnév.text(), "tigris");
    EXPECT_EQ(w.txt_angolul.text(), "tigris");
    EXPECT_EQ(w.txt_tárgyeset.text(), "tigrist");
    // A browser file takes the place of the loaded picture: the boxes no longer belong to alma, so
    // nothing may be saved into number 2.
    EXPECT_FALSE(w.cmd_képmódosítás.isEnabled());
    EXPECT_TRUE(w.cmd_képetfelvesz.isEnabled());
    // A disabled button stops only clicks and keys, so the handler itself must also do nothing
    // when no picture is loaded.
    w.cmd_képmódosítás_Click();   // even called directly
    QTest::keyClick(&w.txt_képnév, Qt::Key_Return);   // Enter adds instead
    EXPECT_EQ(readFile(kepek + "/2.wms"), alma);
    // The set holds numbers 1 to 5, so the added picture becomes number 6.
    EXPECT_TRUE(QFile::exists(kepek + "/6.wms"));
    EXPECT_EQ(sorai(6).value(1), "tigris");

    // Delete: the boxes keep the data, but nothing is loaded any more.
    választ("kutya");
    válaszok = {Válasz::Igen};
    QTest::mouseClick(&w.cmd_képet_töröl, Qt::LeftButton);
    EXPECT_EQ(kérdések.back(), "Képszerkesztés | Biztosan törli a képet és adatait? | Nem");
    EXPECT_FALSE(QFile::exists(kepek + "/5.wms"));
    EXPECT_FALSE(QFile::exists(kepek + "/5.wmf"));
    EXPECT_EQ(w.txt_képnév.text(), "kutya");
    EXPECT_FALSE(w.cmd_képmódosítás.isEnabled());
    // Five pictures, plus tigris, minus kutya.
    EXPECT_EQ(w.Label_képszám.text(), "A saját képkészlet 5 elemet tartalmaz.");
    const QByteArray előtte = readFile(kepek + "/4.wms");
    w.cmd_képmódosítás_Click();
    EXPECT_EQ(readFile(kepek + "/4.wms"), előtte);
}

TEST_F(Editor, DeleteAnsweredNoKeepsBothFiles)
{
    alapkészlet();
    auto& w = nyitás();
    választ("madár");
    válaszok = {Válasz::Nem};
    w.cmd_képet_töröl_Click();
    // A picture is two files under one number, the image in .wmf and its texts in .wms. They are
    // deleted together or kept together.
    EXPECT_TRUE(QFile::exists(kepek + "/3.wms"));
    EXPECT_TRUE(QFile::exists(kepek + "/3.wmf"));
    EXPECT_EQ(w.Cmb_képkészlet.count(), 5);
}

TEST_F(Editor, AddWritesTheNextFreeNumberAndPreparesTheNextBrowserFile)
{
    alapkészlet();
    // Number 3 now has texts but no image. It counts as free and is not listed, so the set starts
    // with four pictures and the next one added takes over 3.wms.
    QFile::remove(kepek + "/3.wmf");   // a gap, and a stray description
    képfájl(scratch() + "/új/a.wmf", qRgb(10, 20, 30));
    képfájl(scratch() + "/új/b.wmf", qRgb(40, 50, 60));
    auto& w = nyitás();
    w.mappa_beállítás(scratch() + "/új");
    w.Filelist.setCurrentRow(0);
    EXPECT_EQ(w.Label_helymutató.text(), "1/2");
    w.txt_képnév.setFocus();
    // With the focus in the name box and adding enabled, each change of the name also runs the
    // preview of existing pictures. The preview must not touch the picture waiting to be added,
    // which the pixel check below confirms.
    billentyűk(w.txt_képnév, "zebra");
    gépel(w.txt_igaz, "Csíkos.");
    w.list_kateg.setText("állat");
    w.cmd_képetfelvesz_Click();

    // The final a becomes long before the endings: zebra gives zebrát and zebrából. Nothing is
    // left of the stray description that stood in this file.
    EXPECT_EQ(sorai(3), QStringList({"zebrát", "zebra", "zebrából", "", "zeb-ra", "", "Csíkos.", "", "állat",
                                     "", ""}));
    EXPECT_EQ(picture::load(kepek + "/3.wmf").toImage().pixel(0, 0), qRgb(10, 20, 30));
    // Four listed pictures and the new one.
    EXPECT_EQ(w.Label_képszám.text(), "A saját képkészlet 5 elemet tartalmaz.");
    EXPECT_GE(sor("zebra"), 0);
    // On to the next file; statements and category stay for it.
    EXPECT_EQ(w.Filelist.currentRow(), 1);
    EXPECT_EQ(w.txt_képnév.text(), "");
    EXPECT_EQ(w.txt_igaz.text(), "Csíkos.");
    EXPECT_EQ(w.list_kateg.text(), "állat");
    // Moving on rewrites the boxes, which sets változott on the way. It must end cleared, as the
    // user has typed nothing for this file yet.
    EXPECT_FALSE(w.változott);

    // Without a name, an accusative or an elative nothing is added.
    w.cmd_képetfelvesz_Click();
    // Numbers 1 to 5 are taken again, so a wrongly added picture would appear as 6.
    EXPECT_FALSE(QFile::exists(kepek + "/6.wms"));
}

TEST_F(Editor, NewClearsTheFieldsAndAddingWithoutAPictureIsRefused)
{
    alapkészlet();
    auto& w = nyitás();
    választ("alma");
    gépel(w.txt_igaz, "Piros.");
    // No drops the typed statement and still lets the form be cleared.
    válaszok = {Válasz::Nem};
    QTest::mouseClick(&w.cmd_új, Qt::LeftButton);
    EXPECT_EQ(kérdések.back(), "Képkészlet | Menti a változásokat? | Mégse");
    EXPECT_EQ(sorai(2).value(6), "");   // answered No
    EXPECT_EQ(w.txt_képnév.text(), "");
    EXPECT_EQ(w.txt_igaz.text(), "");
    // The category stays, so that several pictures of one kind can be added in a row.
    EXPECT_EQ(w.list_kateg.text(), "gyümölcs");
    EXPECT_EQ(w.Cmb_képkészlet.listIndex(), -1);
    EXPECT_TRUE(w.cmd_képetfelvesz.isEnabled());
    EXPECT_FALSE(w.cmd_képmódosítás.isEnabled());

    // Typing the name also fills in the accusative and the elative, so the picture is the only
    // thing missing when the add is refused.
    gépel(w.txt_képnév, "szilva");
    w.cmd_képetfelvesz_Click();
    EXPECT_FALSE(QFile::exists(kepek + "/6.wms"));
    ASSERT_FALSE(üzenetek.empty());
    EXPECT_TRUE(üzenetek.back().contains("Nincs kép")) << üzenetek.back().toStdString();
}

TEST_F(Editor, PastedBitmapIsSavedAsABitmapInsideTheWmfName)
{
    alapkészlet();
    auto& w = nyitás();
    QImage kép(5, 4, QImage::Format_RGB32);
    kép.fill(qRgb(12, 34, 56));
    // One pixel of another colour in the last corner shows a flipped, mirrored or cut image, which
    // an even fill would hide.
    kép.setPixel(4, 3, qRgb(250, 0, 0));
    QApplication::clipboard()->setImage(kép);
    QTest::mouseClick(&w.cmd_új, Qt::LeftButton);
    QTest::mouseClick(&w.cmd_képbeillesztésevágólapról, Qt::LeftButton);
    ASSERT_FALSE(w.kép().isNull());
    gépel(w.txt_képnév, "festmény");
    w.cmd_képetfelvesz_Click();

    // BM opens a Windows bitmap file. The set's names always end in .wmf here, so picture::load
    // has to tell the kind from the content, as the check of kind() below requires.
    EXPECT_TRUE(readFile(kepek + "/6.wmf").startsWith("BM"));
    const picture::Picture vissza = picture::load(kepek + "/6.wmf");
    ASSERT_EQ(vissza.kind(), picture::Kind::Bitmap);
    const QImage olvasott = vissza.toImage();
    EXPECT_EQ(olvasott.size(), QSize(5, 4));
    EXPECT_EQ(olvasott.pixel(0, 0), qRgb(12, 34, 56));
    EXPECT_EQ(olvasott.pixel(4, 3), qRgb(250, 0, 0));

    // And back: a click on the picture box copies the loaded picture.
    választ("festmény");
    // Emptied first, so that the image pasted earlier cannot pass for the copied one.
    QApplication::clipboard()->clear();
    QTest::mouseClick(&w.pic_kép, Qt::LeftButton);
    // The copied image may become readable only after events have run, hence the wait of up to 20
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::clipboard()->image().isNull(); }, 20000));
    EXPECT_EQ(QApplication::clipboard()->image().pixel(4, 3), qRgb(250, 0, 0));
}

TEST_F(Editor, AMetafileIsAddedAsItsOwnBytes)
{
    alapkészlet();
    const QString forrás = QStringLiteral(OZVEL_DATA_DIR) + "/kepek/1.wmf";
    QDir().mkpath(scratch() + "/wmf");
    ASSERT_TRUE(QFile::copy(forrás, scratch() + "/wmf/hajó.wmf"));
    auto& w = nyitás();
    w.chk_képnévátvétel.setChecked(true);
    w.mappa_beállítás(scratch() + "/wmf");
    w.Filelist.setCurrentRow(0);
    ASSERT_TRUE(w.kép().isMetafile());
    w.cmd_képetfelvesz_Click();
    // Compared byte for byte: drawing the metafile again, or storing it as a bitmap, would fail
    // here even if it looked the same.
    EXPECT_EQ(readFile(kepek + "/6.wmf"), readFile(forrás));
    EXPECT_EQ(sorai(6).value(0), "hajót");
}

TEST_F(Editor, ANewCategoryReachesCategKatOnceOnModify)
{
    alapkészlet();
    auto& w = nyitás();
    választ("madár");
    w.list_kateg.setFocus();
    w.list_kateg.setText("madár");
    QTest::keyClick(&w.txt_igaz, Qt::Key_Return);
    EXPECT_EQ(w.kategóriák(), QStringList({"állat", "gyümölcs", "madár"}));
    const QByteArray kat = readFile(kepek + "/categ.kat");
    // The file is sorted like the list, and each entry ends with CR LF, the last one too.
    EXPECT_EQ(textfile::decode(kat), "állat\r\ngyümölcs\r\nmadár\r\n");
    // Saving again with an entry's exact text writes nothing new.
    QFile::remove(kepek + "/categ.kat");
    // The deleted file serves as a probe: it would come back if this save wrote the category list
    // again.
    QTest::keyClick(&w.txt_igaz, Qt::Key_Return);
    EXPECT_FALSE(QFile::exists(kepek + "/categ.kat"));
    EXPECT_EQ(w.kategóriák().count("madár"), 1);

    // Choosing an entry of the box lists that category's pictures.
    w.list_kateg.setListIndex(0);
    // There were three animals, kutya, macska and madár. The save above moved madár into its own
    // category, which leaves two.
    EXPECT_EQ(w.label_azonos.text(), "2 állat");
    EXPECT_TRUE(w.változott);
}

// The button walks down the list's order, rows 2, 3 and 4 here, and does not wrap round: on the
// last picture of the category it changes nothing.
TEST_F(Editor, NextOfTheSameCategoryStopsAtTheEnd)
{
    alapkészlet();
    auto& w = nyitás();
    választ("kutya");
    QTest::mouseClick(&w.cmd_következőazonos, Qt::LeftButton);
    EXPECT_EQ(w.txt_képnév.text(), "macska");
    QTest::mouseClick(&w.cmd_következőazonos, Qt::LeftButton);
    EXPECT_EQ(w.txt_képnév.text(), "madár");
    QTest::mouseClick(&w.cmd_következőazonos, Qt::LeftButton);
    EXPECT_EQ(w.txt_képnév.text(), "madár");
}

TEST_F(Editor, TypingANameInTheListSelectsItInAnyCapitals)
{
    alapkészlet();
    auto& w = nyitás();
    gépel(w.Cmb_képkészlet.szövegmező, "KuTyA");
    EXPECT_EQ(w.Cmb_képkészlet.listIndex(), sor("kutya"));
    EXPECT_EQ(w.txt_képnév.text(), "kutya");
    EXPECT_TRUE(w.cmd_képet_töröl.isEnabled());
    // The shared beginning is not enough; only a whole name selects an entry.
    gépel(w.Cmb_képkészlet.szövegmező, "kutyus");
    EXPECT_EQ(w.txt_képnév.text(), "kutya");   // no entry equals it: nothing loads
}

TEST_F(Editor, BrokenFilesShowEmptyFieldsOrAnEmptyBoxWithAMessage)
{
    alapkészlet();
    writeFile(kepek + "/6.wmf", QByteArray("not a picture at all"));
    // Two lines instead of eleven: the second is the name, y, and the missing ones count as empty.
    writeFile(kepek + "/6.wms", QByteArray("x\r\ny\r\n"));
    képfájl(kepek + "/7.wmf", qRgb(1, 1, 1));
    writeFile(kepek + "/7.wms", QByteArray("bin\0ary", 7));
    auto& w = nyitás();
    // Both damaged pictures are listed with the five good ones, so one bad file does not hide the
    // rest.
    EXPECT_EQ(w.Cmb_képkészlet.count(), 7);
    // Only the unreadable description is reported on opening. The damaged image is noticed later,
    // when its entry is chosen and the file is loaded.
    ASSERT_EQ(üzenetek.size(), 1u);
    EXPECT_TRUE(üzenetek[0].contains("7.wms")) << üzenetek[0].toStdString();

    üzenetek.clear();
    választ("y");
    EXPECT_FALSE(w.pic_kép.hasPicture());
    ASSERT_EQ(üzenetek.size(), 1u);
    EXPECT_TRUE(üzenetek[0].contains("6.wmf"));
    // Saving keeps the picture file that could not be shown.
    gépel(w.txt_igaz, "igaz");
    QTest::keyClick(&w.txt_igaz, Qt::Key_Return);
    // Modify normally rewrites the image from the picture box. The box is empty here, so writing
    // it would destroy the only copy of these bytes.
    EXPECT_EQ(readFile(kepek + "/6.wmf"), QByteArray("not a picture at all"));
    EXPECT_EQ(sorai(6).value(6), "igaz");
}

TEST_F(Editor, BrowserPlaceSurvivesClosingAndOpening)
{
    alapkészlet();
    QDir().mkpath(ozvel + "/forras");
    for (const char* n : {"a.wmf", "b.wmf", "c.wmf"})
        képfájl(ozvel + "/forras/" + n, qRgb(9, 9, 9));
    auto& w = nyitás();
    w.mappa_beállítás(ozvel + "/forras");
    w.Filelist.setCurrentRow(2);
    QTest::keyClick(&w.txt_igaz, Qt::Key_Escape);
    // Closing may delete the window or just hide it; the test accepts either.
    EXPECT_TRUE(ablak.isNull() || !ablak->isVisible());
    EXPECT_TRUE(indító.isVisible());   // the launcher comes back
    // Drive, folder and chosen row, one per line. The row counts from 0, so the third file is
    // stored as 2, with a blank on each side.
    EXPECT_EQ(textfile::decode(readFile(ozvel + "/kszerkpth.ini")), "c:\r\nc:\\ozvel\\forras\r\n 2 \r\n");
    QApplication::processEvents();

    auto& w2 = nyitás();
    EXPECT_EQ(w2.mappa(), QFileInfo(ozvel + "/forras").canonicalFilePath());
    EXPECT_EQ(w2.Filelist.currentRow(), 2);
    EXPECT_EQ(w2.Label_helymutató.text(), "3/3");
    // The file chosen again on opening counts as a new picture from the browser, so it can be
    // added but not modified.
    EXPECT_TRUE(w2.cmd_képetfelvesz.isEnabled());
    EXPECT_FALSE(w2.cmd_képmódosítás.isEnabled());
}

TEST_F(Editor, AnUnreadableDriveSaysSoAndKeepsTheFolder)
{
    alapkészlet();
    auto& w = nyitás();
    const QString előtte = w.mappa();
    // A drive entry whose folder does not exist stands in for a drive that cannot be read.
    w.Drives.addItem("/nincs/ilyen", "/nincs/ilyen");
    w.Drives.setCurrentIndex(w.Drives.count() - 1);
    ASSERT_FALSE(üzenetek.empty());
    EXPECT_EQ(üzenetek.back(), "Képkészlet-szerkesztő | Hiba a meghajtón!");
    EXPECT_EQ(w.mappa(), előtte);
}

// ---- The browser's file and names, without the window ----

TEST_F(Editor, BrowserFileReadsNumbersByValue)
{
    // The number may have blanks around it and is rounded, not cut: 2.6 gives 3. Text that is no
    // number, or a missing line, gives -1, meaning no file chosen. Missing folder lines stay
    // empty, and a bare LF also ends a line.
    const struct {
        QByteArray tartalom;
        böngésző::Állapot várt;
    } esetek[] = {
        {"c:\r\nc:\\ozvel\r\n 5 \r\n", {"c:", "c:\\ozvel", 5}},
        {"c:\r\nc:\\ozvel\r\n-1 \r\n", {"c:", "c:\\ozvel", -1}},
        {"c:\r\n/tmp\r\n2.6\r\n", {"c:", "/tmp", 3}},
        {"c:\r\n/tmp\r\nsok\r\n", {"c:", "/tmp", -1}},
        {"c:\n", {"c:", "", -1}},
    };
    for (const auto& e : esetek) {
        writeFile(driveC() + "/ozvel/kszerkpth.ini", e.tartalom);
        const auto á = böngésző::állapot_olvasás();
        ASSERT_TRUE(á.has_value());
        EXPECT_EQ(*á, e.várt) << e.tartalom.toStdString();
    }
    QFile::remove(driveC() + "/ozvel/kszerkpth.ini");
    // No file at all gives no state, which callers can tell from a damaged file that gives a state
    // with defaults.
    EXPECT_FALSE(böngésző::állapot_olvasás().has_value());
}

TEST_F(Editor, FolderNamesMapDriveCBothWays)
{
    QDir().mkpath(driveC() + "/ozvel/Képek");
    // Only the root keeps a backslash at its end; the folders below it do not.
    EXPECT_EQ(böngésző::mappanév(driveC()), "c:\\");
    EXPECT_EQ(böngésző::mappanév(driveC() + "/ozvel/Képek"), "c:\\ozvel\\Képek");
    EXPECT_EQ(böngésző::helyi_mappa("c:\\ozvel\\Képek"), QFileInfo(driveC() + "/ozvel/Képek").canonicalFilePath());
    // A folder outside drive C has no c: name and is shown by its own full path.
    EXPECT_EQ(böngésző::mappanév(scratch()), QFileInfo(scratch()).canonicalFilePath());
    const auto lista = böngésző::meghajtók();
    ASSERT_FALSE(lista.empty());
    EXPECT_EQ(lista.front().név, "c:");
    EXPECT_EQ(böngésző::meghajtó_neve(driveC() + "/ozvel", lista), "c:");
}

} // namespace

namespace {

using EditorMaintenance = EditorTest;

TEST_F(EditorMaintenance, StatisticsFollowTheSetAndF2LoadsThePictureWithMissingData)
{
    alapkészlet();
    auto& w = nyitás();
    EXPECT_TRUE(w.Label_kép.text().trimmed().endsWith("5")) << w.Label_kép.text().toStdString();
    // The category list was rebuilt into categ.kat at the start.
    EXPECT_EQ(textfile::decode(readFile(kepek + "/categ.kat")), "állat\r\ngyümölcs\r\n");

    // F2 anywhere: the next picture with an empty field is loaded even
    // though the focus is not in the list, and its empty box gets the focus.
    w.txt_igaz.setFocus();
    QTest::keyClick(&w.txt_igaz, Qt::Key_F2);
    EXPECT_GE(w.betöltött_index, 0);
    EXPECT_EQ(w.txt_képnév.text(), w.Cmb_képkészlet.elem(w.Cmb_képkészlet.listIndex()));
    // The flag lets a picture load without the focus in the list. It is needed only during that
    // load and has to be down again afterwards.
    EXPECT_FALSE(w.kényszerített_kiválasztás);
    EXPECT_EQ(w.focusWidget(), &w.Txt_szótagolva);

    QTest::mouseClick(&w.cmd_új, Qt::LeftButton);
    képfájl(scratch() + "/u/zebra.wmf", qRgb(3, 3, 3));
    w.chk_képnévátvétel.setChecked(true);
    w.mappa_beállítás(scratch() + "/u");
    w.Filelist.setCurrentRow(0);
    w.cmd_képetfelvesz_Click();
    // Adding refreshes the statistics at once, from 5 to 6, without opening the editor again.
    EXPECT_TRUE(w.Label_kép.text().trimmed().endsWith("6")) << w.Label_kép.text().toStdString();
}

} // namespace

namespace {

using EditorEmpty = EditorTest;

// No set folder, no syllabifier lists, no word file: the editor opens empty
// and the first picture can still be added.
TEST_F(EditorEmpty, AnInstallationWithoutDataStillOpensAndAdds)
{
    // The whole folder goes, not just its files, so adding the first picture also has to create
    // it.
    QDir(kepek).removeRecursively();
    QFile::remove(ozvel + "/máscsere.txt");
    QFile::remove(ozvel + "/magánmással.txt");
    QFile::remove(ozvel + "/angol/ma.txt");
    auto& w = nyitás();
    ASSERT_TRUE(w.betöltve());
    EXPECT_EQ(w.Cmb_képkészlet.count(), 0);
    EXPECT_EQ(w.Label_képszám.text(), "A saját képkészlet 0 elemet tartalmaz.");
    EXPECT_FALSE(w.cmd_képet_töröl.isEnabled());

    QImage kép(3, 3, QImage::Format_RGB32);
    kép.fill(Qt::blue);
    QApplication::clipboard()->setImage(kép);
    // Pasting alone is enough to make adding possible; the form need not be cleared first.
    w.cmd_képbeillesztésevágólapról_Click();
    gépel(w.txt_képnév, "alma");
    // The word forms come from rules and need none of the removed lists: alma gives almát.
    EXPECT_EQ(w.txt_tárgyeset.text(), "almát");
    EXPECT_EQ(w.sajátszótár().lst_angolszavak.count(), 0);
    w.cmd_képetfelvesz_Click();
    // Numbering starts at 1 in an empty set.
    EXPECT_EQ(sorai(1).value(1), "alma");
    EXPECT_TRUE(QFile::exists(kepek + "/1.wmf"));
    EXPECT_EQ(w.Label_képszám.text(), "A saját képkészlet 1 elemet tartalmaz.");
    // Missing data files are a normal state and must not raise a message.
    EXPECT_TRUE(üzenetek.empty());
}

} // namespace
