// The editor's first click, whenever the window system activates the window:
// on mapping it (a window manager), or only when the user clicks into it (an
// X server without one), in which case the activation arrives after that
// first click. And what a list does when it takes the focus by the keyboard.
#include "editor_fixture.h"
#include "testsupport/varakozas.h"

namespace {

class EditorFirstClick : public EditorTest {
protected:
    // Opens the editor as the launcher does: shown, and active only once the
    // window system has said so; until events run, it has not.
    frm_ozvel_képek& indítóként_nyitás()
    {
        ablak = new frm_ozvel_képek({ozvel, [this] { ++programvégek; }, &indító});
        ablak->show();
        return *ablak;
    }

    void aktiválás()
    {
        ablak->activateWindow();
        ASSERT_TRUE(testsupport::aktívvá_válik(ablak.data()));
    }

    // A press and release on row `s` of `l`, given to the widget under the
    // pointer there, with nothing given the focus beforehand.
    static void kattintás(QListWidget& l, int s)
    {
        ASSERT_GE(s, 0);
        l.scrollToItem(l.item(s));
        const QPoint hely = l.viewport()->mapToGlobal(l.visualItemRect(l.item(s)).center());
        QWidget* alatta = QApplication::widgetAt(hely);
        ASSERT_EQ(alatta, l.viewport());
        QTest::mousePress(alatta, Qt::LeftButton, {}, alatta->mapFromGlobal(hely));
        QTest::mouseRelease(alatta, Qt::LeftButton, {}, alatta->mapFromGlobal(hely));
    }

    // The browser opens on a folder of two files, none of them chosen.
    void böngészett_mappa()
    {
        QDir().mkpath(ozvel + "/forras");
        képfájl(ozvel + "/forras/egér.wmf", qRgb(9, 9, 9));
        képfájl(ozvel + "/forras/hal.wmf", qRgb(7, 7, 7));
        writeFile(ozvel + "/kszerkpth.ini", "c:\r\nc:\\ozvel\\forras\r\n-1 \r\n");
    }

    static int sora(const QListWidget& l, const QString& szöveg)
    {
        const auto talált = l.findItems(szöveg, Qt::MatchExactly);
        return talált.isEmpty() ? -1 : l.row(talált.first());
    }
};

struct Sorrend {
    const char* neve;
    bool előbb_aktív;  // the window is active before the first click
};
const Sorrend sorrendek[] = {
    {"activated on mapping", true},
    {"activated by the first click", false},
};

TEST_F(EditorFirstClick, TheFirstClickInThePictureListLoadsTheClickedPicture)
{
    for (const Sorrend& s : sorrendek) {
        SCOPED_TRACE(s.neve);
        alapkészlet();
        auto& w = indítóként_nyitás();
        if (s.előbb_aktív) {
            aktiválás();
            // The first activation selects the first entry but loads nothing.
            EXPECT_EQ(w.Cmb_képkészlet.listIndex(), 0);
            EXPECT_EQ(w.betöltött_index, -1);
            EXPECT_TRUE(w.txt_képnév.text().isEmpty());
        } else {
            ASSERT_FALSE(w.isActiveWindow());
        }

        kattintás(w.Cmb_képkészlet.lista, sor("kutya"));
        aktiválás();

        EXPECT_EQ(w.Cmb_képkészlet.listIndex(), sor("kutya"));
        EXPECT_EQ(w.Cmb_képkészlet.text(), "kutya");
        EXPECT_EQ(w.txt_képnév.text(), "kutya");
        EXPECT_EQ(w.betöltött_index, w.Cmb_képkészlet.adat(sor("kutya")).toInt());
        EXPECT_EQ(w.Label_filenév.text(), "c:\\ozvel\\kepek\\5.wmf");
        EXPECT_TRUE(w.cmd_képmódosítás.isEnabled());
        delete ablak.data();
    }
}

// A category chosen first counts as a change, which the first activation
// must not take back.
TEST_F(EditorFirstClick, TheFirstClickInTheCategoryListIsAChange)
{
    for (const Sorrend& s : sorrendek) {
        SCOPED_TRACE(s.neve);
        alapkészlet();
        auto& w = indítóként_nyitás();
        if (s.előbb_aktív)
            aktiválás();

        kattintás(w.list_kateg.lista, sora(w.list_kateg.lista, "gyümölcs"));
        aktiválás();

        EXPECT_EQ(w.list_kateg.text(), "gyümölcs");
        EXPECT_TRUE(w.változott);
        EXPECT_EQ(w.label_azonos.text(), "2 gyümölcs");
        EXPECT_EQ(w.betöltött_index, -1);
        delete ablak.data();
    }
}

TEST_F(EditorFirstClick, TheFirstClickInTheFileListLoadsThatFile)
{
    alapkészlet();
    böngészett_mappa();
    for (const Sorrend& s : sorrendek) {
        SCOPED_TRACE(s.neve);
        auto& w = indítóként_nyitás();
        w.chk_képnévátvétel.setChecked(true);
        if (s.előbb_aktív)
            aktiválás();

        kattintás(w.Filelist, sora(w.Filelist, "hal.wmf"));
        aktiválás();

        EXPECT_EQ(w.txt_képnév.text(), "hal");
        EXPECT_EQ(w.Label_helymutató.text(), "2/2");
        EXPECT_EQ(w.kép().toImage().pixel(0, 0), qRgb(7, 7, 7));
        EXPECT_EQ(w.betöltött_index, -1);
        EXPECT_TRUE(w.cmd_képetfelvesz.isEnabled());
        delete ablak.data();
    }
}

// Tabbing into the file list, or its label's access key, only moves the
// focus there: the view's own habit of making its first row current must
// not load that file over the picture in the boxes. The next Down chooses
// the first file.
TEST_F(EditorFirstClick, TakingTheFocusInTheFileListLoadsNothing)
{
    alapkészlet();
    böngészett_mappa();
    auto& w = nyitás();
    w.chk_képnévátvétel.setChecked(true);
    választ("kutya");

    w.Dirlist.setFocus();
    QTest::keyClick(&w.Dirlist, Qt::Key_Tab);
    ASSERT_EQ(w.focusWidget(), &w.Filelist);
    EXPECT_EQ(w.txt_képnév.text(), "kutya");
    EXPECT_EQ(w.Label_helymutató.text(), "0/2");
    EXPECT_EQ(w.Filelist.currentRow(), -1);

    w.txt_igaz.setFocus();
    QTest::keyClick(&w.txt_igaz, Qt::Key_W, Qt::AltModifier);
    ASSERT_EQ(w.focusWidget(), &w.Filelist);
    EXPECT_EQ(w.txt_képnév.text(), "kutya");
    EXPECT_EQ(w.betöltött_index, w.Cmb_képkészlet.adat(sor("kutya")).toInt());

    QTest::keyClick(&w.Filelist, Qt::Key_Down);
    EXPECT_EQ(w.txt_képnév.text(), "egér");
    EXPECT_EQ(w.Label_helymutató.text(), "1/2");
}

} // namespace
