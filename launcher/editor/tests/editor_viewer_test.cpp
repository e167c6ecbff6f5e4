// The definition viewer over the real editor: what the viewer saved must
// reach the editor's boxes, or the editor's next save writes the old texts
// back over it.
#include "launcher/editor/tests/editor_fixture.h"
#include "launcher/maintenance/frm_meghatarozasnezegeto.h"
#include "shared/windows/single_window.h"
#include "testsupport/modalis.h"

#include <QTimer>

namespace {

using EditorViewer = EditorTest;

TEST_F(EditorViewer, ViewerEditsReachTheEditorBoxesAndSurviveAModify)
{
    alapkészlet();
    auto& w = nyitás();
    választ("alma");
    const int alma = w.betöltött_index;
    ASSERT_GE(alma, 0);
    const int almaSor = sor("alma");

    int látott = -1;
    QObject hatókör;
    QTimer::singleShot(0, &hatókör, [&] {
        auto& v = windows::window<frm_meghatározásnézegető>();
        látott = v.képid;
        v.txt_meghatározás.setText("piros gyümölcs");
        v.txt_igaz.setText("Az alma fán terem.");
        QTest::keyClick(&v.txt_meghatározás, Qt::Key_Return);  // saves and moves on
        // Back to alma without saving, and closed there.
        while (v.képid > almaSor)
            QTest::keyClick(&v.txt_meghatározás, Qt::Key_Up);
        QTest::keyClick(&v.txt_meghatározás, Qt::Key_Escape);
    });
    QTest::mouseClick(&w.Command2, Qt::LeftButton);

    EXPECT_EQ(látott, almaSor);
    EXPECT_FALSE(windows::isLoaded<frm_meghatározásnézegető>());
    // The fields show alma with the texts the viewer saved, and nothing
    // counts as changed.
    EXPECT_EQ(w.Cmb_képkészlet.listIndex(), almaSor);
    EXPECT_EQ(w.txt_képnév.text(), "alma");
    EXPECT_EQ(w.Txt_meghatározás.text(), "piros gyümölcs");
    EXPECT_EQ(w.txt_igaz.text(), "Az alma fán terem.");
    EXPECT_FALSE(w.változott);
    EXPECT_EQ(sorai(2).value(5), "piros gyümölcs");

    w.cmd_képmódosítás_Click();
    EXPECT_EQ(sorai(2).value(5), "piros gyümölcs");
    EXPECT_EQ(sorai(2).value(6), "Az alma fán terem.");
}

// Closed on another picture than the one loaded, the viewer leaves the list
// there, and the boxes follow: picture, name, fields and file name are that
// picture's, and a modify saves it, not the one loaded before.
TEST_F(EditorViewer, ClosedOnAnotherPictureTheListAndTheBoxesShowTheSamePicture)
{
    alapkészlet();
    // Going forward stops at pictures with a true statement.
    kép({4, "körte", "gyümölcs", qRgb(200, 200, 0)}, {{}, {}, {}, {}, {}, "sárga gyümölcs", "A körte édes."});
    auto& w = nyitás();
    választ("alma");
    const QStringList almaSorai = sorai(2);

    QString látott;
    Modálisok nézegető{[&](QWidget*) {
        auto& v = windows::window<frm_meghatározásnézegető>();
        QTest::mouseClick(&v.Command2, Qt::LeftButton);  // "Következő képre ugrik"
        látott = w.Cmb_képkészlet.elem(v.képid);
        v.close();
    }};
    QTest::mouseClick(&w.Command2, Qt::LeftButton);

    ASSERT_EQ(látott, "körte");
    EXPECT_EQ(w.Cmb_képkészlet.listIndex(), sor("körte"));
    EXPECT_EQ(w.Cmb_képkészlet.text(), "körte");
    EXPECT_EQ(w.Cmb_képkészlet.adat(w.Cmb_képkészlet.listIndex()).toInt(), w.betöltött_index);
    EXPECT_EQ(w.txt_képnév.text(), "körte");
    EXPECT_EQ(w.Txt_meghatározás.text(), "sárga gyümölcs");
    EXPECT_TRUE(w.Label_filenév.text().endsWith("4.wmf")) << w.Label_filenév.text().toStdString();
    EXPECT_EQ(w.kép().toImage().pixel(0, 0), qRgb(200, 200, 0));
    EXPECT_FALSE(w.változott);

    gépel(w.txt_igaz, "A körte fán terem.");
    w.cmd_képmódosítás_Click();
    EXPECT_EQ(sorai(4).value(6), "A körte fán terem.");
    EXPECT_EQ(sorai(2), almaSorai);
}

// F2 on a set whose only gap is an English name: the picture is loaded and
// its English box offers the look-up window's first word, marked as proposed.
TEST_F(EditorViewer, F2FindsAMissingEnglishNameAndProposesTheLookUpsWord)
{
    kép({1, "macska", "állat", qRgb(200, 0, 0)}, kitöltve("macs-ka", "cat"));
    kép({2, "alma", "gyümölcs", qRgb(0, 200, 0)}, kitöltve("al-ma", ""));
    kép({3, "kutya", "állat", qRgb(0, 0, 200)}, kitöltve("kut-ya", "dog"));
    auto& w = nyitás();
    választ("kutya");

    w.txt_igaz.setFocus();
    QTest::keyClick(&w.txt_igaz, Qt::Key_F2);

    EXPECT_EQ(w.txt_képnév.text(), "alma");
    EXPECT_EQ(w.focusWidget(), &w.txt_angolul);
    EXPECT_EQ(w.txt_angolul.text(), "apple");
    EXPECT_TRUE(w.txt_angolul.font().bold());
    EXPECT_TRUE(w.txt_angolul.font().italic());
    EXPECT_FALSE(w.kényszerített_kiválasztás);
}

} // namespace
