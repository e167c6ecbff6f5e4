/*
 * Checks the settings window: its controls change beállítások, OK writes terkep.ini, and Cancel or
 * a fresh load reads it back. The file's eight lines are map size, chase, number of trucks, speed,
 * car sound, truck sound, repeat and repeat speed; keyboard control has no line and is remembered
 * in the window alone. A test therefore writes its file before d() first loads the window, and
 * unloads the window to have another file read.
 */
#include "testsupport/jatekablak_teszt.h"
#include "testsupport/modalis.h"
#include "zendro/terkepesz/frm_terkepesz_beall.h"
#include "testsupport/varakozas.h"

#include <QFile>
#include <QStyleOptionGroupBox>
#include <QTest>

namespace {

using térképész::frm_térképész_beáll;

class TerkepBeallTest : public testsupport::JátékablakTeszt {
protected:
    TerkepBeallTest() : JátékablakTeszt(QStringLiteral("terkep.ini")) {}
    void TearDown() override
    {
        windows::unload<frm_térképész_beáll>();
        JátékablakTeszt::TearDown();
    }
    static frm_térképész_beáll& d() { return windows::window<frm_térképész_beáll>(); }
    QStringList sorok() const
    {
        QStringList l;
        for (const QString& s : ini_sorai().value_or(QStringList()))
            l << s.trimmed();
        return l;
    }
    static QStringList címkék()
    {
        return {d().label_térkép_mérete.text(), d().label_üldözők_száma.text(), d().Label_sebesség.text(),
                d().Label_ismétlés.text()};
    }
};

// A check box fills its ground in the frame's colour: one that reaches
// over the frame's line, which the style draws below the frame's title,
// cuts it. Each stands inside what the style leaves within the line.
TEST_F(TerkepBeallTest, EveryCheckBoxStandsInsideItsFramesLine)
{
    d().show();
    ASSERT_TRUE(testsupport::megjelenik(&d()));
    const QCheckBox* jelölők[] = {&d().Chk_üldöző_engedélyezése, &d().Chk_kocsihangengedélyezve,
                                  &d().Chk_üldözőhangengedély, &d().Chk_ismétlés, &d().Chk_billentyűzetvezérlés};
    for (const QCheckBox* j : jelölők) {
        const auto* keret = qobject_cast<const QGroupBox*>(j->parentWidget());
        ASSERT_NE(keret, nullptr) << j->text().toStdString();
        // The option is filled by hand because QGroupBox keeps initStyleOption protected. Title
        // and label flag matter, since the room for the contents starts below the title. The
        // result and the check box's geometry are both in the frame's coordinates.
        QStyleOptionGroupBox opt;
        opt.initFrom(keret);
        opt.text = keret->title();
        opt.lineWidth = 1;
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect belül =
            keret->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxContents, keret);
        EXPECT_TRUE(belül.contains(j->geometry()))
            << j->text().toStdString() << ": " << j->geometry().y() << " within " << belül.y();
    }
    d().hide();
}

TEST_F(TerkepBeallTest, WithoutAFileTheDefaultsHoldAndOkWritesEightLines)
{
    const térképész::TérképBeállítások& b = d().beállítások;
    EXPECT_EQ(b.térképméret, 3);
    EXPECT_TRUE(b.üldözés);
    EXPECT_EQ(b.üldözők_száma, 2);
    EXPECT_EQ(b.sebesség, 4);
    EXPECT_TRUE(b.kocsihang && b.üldözőhang && b.ismétlés);
    EXPECT_EQ(b.ismétlés_sebessége, 5);
    EXPECT_FALSE(b.billentyűzetvezérlés);
    EXPECT_EQ(címkék(), (QStringList{"3", "2", "4", "5"}));
    EXPECT_TRUE(d().windowTitle().endsWith(QStringLiteral("Térképész - Beállítások")));
    EXPECT_EQ(d().Command1.text(), QStringLiteral("Súgó   (F1)"));
    képernyőkép(d(), "terkepesz_beall");

    // The step takes the size from 3 to 4, the first line of the file. The ticked keyboard switch
    // adds no ninth line; OK keeps it in billentyűvezérlés_emlék.
    d().Chk_billentyűzetvezérlés.setChecked(true);
    d().ud_térképméret.stepUp();
    QTest::mouseClick(&d().OKButton, Qt::LeftButton);
    EXPECT_EQ(sorok(), (QStringList{"4", "1", "2", "4", "1", "1", "1", "5"}));
    EXPECT_EQ(readFile(iniútvonal()).count("\r\n"), 8);
    EXPECT_TRUE(d().beállítások.billentyűzetvezérlés);
    EXPECT_TRUE(d().billentyűvezérlés_emlék);
}

TEST_F(TerkepBeallTest, TheFileIsReadBackAndBadLinesAreTamed)
{
    ini({"6", "0", "5", "9", "0", "1", "0", "1"});
    {
        const térképész::TérképBeállítások& b = d().beállítások;
        EXPECT_EQ(b.térképméret, 6);
        EXPECT_FALSE(b.üldözés);
        EXPECT_EQ(b.üldözők_száma, 5);
        EXPECT_EQ(b.sebesség, 9);
        EXPECT_FALSE(b.kocsihang);
        EXPECT_TRUE(b.üldözőhang);
        EXPECT_FALSE(b.ismétlés);
        EXPECT_EQ(b.ismétlés_sebessége, 1);
        EXPECT_EQ(címkék(), (QStringList{"6", "5", "9", "1"}));
        EXPECT_FALSE(d().ud_üldözők_száma.isEnabled());
    }
    // The next d() loads the window anew and so reads the new file. The block above ends first
    // because its b refers into the old window.
    windows::unload<frm_térképész_beáll>();

    // Out of range is taken into the range, a word keeps the default, and a
    // short file leaves the rest as they were.
    ini({"99", "x", "-4", "12"});
    // 99 becomes 6, -4 becomes 1 and 12 becomes 9, while x leaves the chase on.
    const térképész::TérképBeállítások& b = d().beállítások;
    EXPECT_EQ(b.térképméret, 6);
    EXPECT_TRUE(b.üldözés);
    EXPECT_EQ(b.üldözők_száma, 1);
    EXPECT_EQ(b.sebesség, 9);
    EXPECT_TRUE(b.kocsihang);
    EXPECT_EQ(b.ismétlés_sebessége, 5);
}

TEST_F(TerkepBeallTest, TheChaseSwitchDimsTheTruckControls)
{
    QCheckBox& chk = d().Chk_üldöző_engedélyezése;
    const std::vector<QWidget*> függők = {&d().Label3, &d().ud_üldözők_száma, &d().label_üldözők_száma,
                                          &d().Label4, &d().ud_sebesség, &d().Label_sebesség};
    // Off comes first because the chase is on by default, so both passes really change the switch.
    for (bool be : {false, true}) {
        chk.setChecked(be);
        for (QWidget* w : függők)
            EXPECT_EQ(w->isEnabled(), be);
        // The switch itself has to stay enabled, or the chase could not be turned on again.
        EXPECT_TRUE(chk.isEnabled());
    }
}

TEST_F(TerkepBeallTest, CancelBringsBackTheFileAndTheKeyboardSwitchOfTheLastOk)
{
    // OK leaves size 2 in the file and remembers the keyboard switch as on. The later changes,
    // size 3 and both switches off, are dropped: Cancel takes size and chase from the file and the
    // keyboard switch from that memory.
    ini({"2", "1", "3", "4", "1", "1", "1", "5"});
    d().Chk_billentyűzetvezérlés.setChecked(true);
    d().OKButton_Click();
    d().ud_térképméret.stepUp();
    d().Chk_billentyűzetvezérlés.setChecked(false);
    d().Chk_üldöző_engedélyezése.setChecked(false);
    d().CancelButton_Click();
    EXPECT_EQ(d().beállítások.térképméret, 2);
    EXPECT_TRUE(d().beállítások.üldözés);
    EXPECT_TRUE(d().Chk_billentyűzetvezérlés.isChecked());
    EXPECT_TRUE(d().beállítások.billentyűzetvezérlés);
}

TEST_F(TerkepBeallTest, WithoutAFileCancelBringsBackWhatTheDialogShowed)
{
    // With no file to read, Cancel still has to undo both the value and the control that shows it,
    // and must not create the file.
    const int sebesség = d().beállítások.sebesség;
    d().ud_sebesség.stepUp();
    d().Chk_billentyűzetvezérlés.setChecked(true);
    d().CancelButton_Click();
    EXPECT_EQ(d().beállítások.sebesség, sebesség);
    EXPECT_EQ(d().ud_sebesség.Value(), sebesség);
    EXPECT_FALSE(d().beállítások.billentyűzetvezérlés);
    EXPECT_FALSE(d().Chk_billentyűzetvezérlés.isChecked());
    EXPECT_FALSE(QFile::exists(iniútvonal()));
}

TEST_F(TerkepBeallTest, TheRiseShowsInTheControlsAndReadingTheFileUndoesIt)
{
    ini({"3", "0", "2", "4", "1", "1", "1", "5"});
    // With the chase off, the first rise turns it on with one truck, though the file says 2; the
    // second rise makes it two.
    ASSERT_TRUE(d().emelés());
    EXPECT_TRUE(d().Chk_üldöző_engedélyezése.isChecked());
    EXPECT_TRUE(d().ud_sebesség.isEnabled());
    EXPECT_EQ(d().label_üldözők_száma.text(), QStringLiteral("1"));
    d().emelés();
    EXPECT_EQ(d().beállítások.üldözők_száma, 2);
    d().beállításbeolvasás();
    EXPECT_FALSE(d().beállítások.üldözés);
    EXPECT_FALSE(d().ud_sebesség.isEnabled());
    // The file is never touched by a rise.
    EXPECT_EQ(sorok().value(1), QStringLiteral("0"));
}

TEST_F(TerkepBeallTest, EnterIsOkEscIsCancelAndF1OpensTheHelp)
{
    d().show();
    // The key goes to a check box, as it would with the focus there, and still has to reach the
    // window. With the button's click that makes two starts of the help.
    QTest::keyClick(&d().Chk_ismétlés, Qt::Key_F1);
    QTest::mouseClick(&d().Command1, Qt::LeftButton);
    ASSERT_EQ(started.size(), 2u);
    for (const testsupport::Indítás& s : started)
        EXPECT_TRUE(s.argumentumok.join(u' ').endsWith(QStringLiteral("terkep.mht")));
    // Esc comes before Return, so that the missing file shows that Esc wrote nothing.
    QTest::keyClick(&d().Chk_ismétlés, Qt::Key_Escape);
    EXPECT_FALSE(d().isVisible());
    EXPECT_FALSE(QFile::exists(iniútvonal()));
    d().show();
    QTest::keyClick(&d().Chk_ismétlés, Qt::Key_Return);
    EXPECT_FALSE(d().isVisible());
    EXPECT_TRUE(QFile::exists(iniútvonal()));
}

} // namespace
