#include "launcher/zizava/frmtip.h"
#include "launcher/zizava/indito.h"
#include "platform/rnd.h"
#include "platform/settings_store.h"
#include "platform/textfile.h"
#include "testsupport/temp_drive.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace zizava;

namespace {

class TipWindow : public testsupport::TempDriveTest {
protected:
    void SetUp() override
    {
        TempDriveTest::SetUp();
        folder_ = scratch() + "/launcher";
        futás().alkalmazásnév = "zizava";
        futás().indítómappa = folder_;
        rnd::seed(7);
    }
    void tips(const QStringList& lines)
    {
        writeFile(folder_ + "/" + kÖtletfájl, textfile::encode(lines.join("\r\n") + "\r\n"));
    }
    QString stored() const { return settings_store::value("zizava", "Options", "Show Tips at Startup"); }

    QString folder_;
};

TEST_F(TipWindow, NextNeverShowsTheSameTipTwiceInARow)
{
    tips({"Első ötlet: ő ű", "Második", "Harmadik"});
    frmTip tip;
    ASSERT_EQ(tip.TipList.size(), 3);
    QString shown = tip.lblTipText.text();
    EXPECT_TRUE(tip.TipList.contains(shown));
    QSet<QString> seen{shown};
    for (int i = 0; i < 50; ++i) {
        QTest::mouseClick(&tip.cmdNextTip, Qt::LeftButton);
        ASSERT_NE(tip.lblTipText.text(), shown);
        shown = tip.lblTipText.text();
        seen.insert(shown);
    }
    EXPECT_EQ(seen.size(), 3);
    EXPECT_EQ(tip.TipList[0], "Első ötlet: ő ű") << "the file is read in code page 1250";
}

TEST_F(TipWindow, OneTipStaysAndAnEmptyFileShowsNothing)
{
    tips({"Egyetlen"});
    {
        frmTip tip;
        QTest::mouseClick(&tip.cmdNextTip, Qt::LeftButton);
        EXPECT_EQ(tip.lblTipText.text(), "Egyetlen");
    }
    writeFile(folder_ + "/" + kÖtletfájl, "");
    frmTip empty;
    EXPECT_TRUE(empty.TipList.isEmpty());
    EXPECT_EQ(empty.ShownTipIndex, 1);
    EXPECT_TRUE(empty.lblTipText.text().isEmpty());
}

TEST_F(TipWindow, MissingTipFileGivesTheNoticeAndNextChangesNothing)
{
    frmTip tip;
    const QString notice = tip.lblTipText.text();
    EXPECT_TRUE(notice.startsWith("That the TIPOFDAYakt.TXT file was not found? \r\n\r\n"));
    EXPECT_TRUE(notice.endsWith("Then place it in the same directory as the application. "));
    QTest::mouseClick(&tip.cmdNextTip, Qt::LeftButton);
    EXPECT_EQ(tip.lblTipText.text(), notice);

    // A file of megabytes, read at every start of the launcher, is no tips
    // file: it counts as missing.
    tips({"Első", QString(textfile::kSettingsMaxBytes, QLatin1Char('x'))});
    frmTip large;
    EXPECT_TRUE(large.TipList.isEmpty());
    EXPECT_EQ(large.lblTipText.text(), notice);
}

TEST_F(TipWindow, TheSwitchReadsMissingAsOnWritesItBackAndSavesClicks)
{
    tips({"a", "b"});
    ASSERT_FALSE(settings_store::contains("zizava", "Options", "Show Tips at Startup"));
    {
        frmTip tip;
        EXPECT_TRUE(tip.chkLoadTipsAtStartup.isChecked());
        EXPECT_EQ(stored(), "1") << "the value exists from the first showing on";
        QTest::mouseClick(&tip.chkLoadTipsAtStartup, Qt::LeftButton);
        EXPECT_EQ(stored(), "0");
    }
    frmTip again;
    EXPECT_FALSE(again.chkLoadTipsAtStartup.isChecked());
    QTest::mouseClick(&again.chkLoadTipsAtStartup, Qt::LeftButton);
    EXPECT_EQ(stored(), "1");

    // Junk in the store counts as on and is mended.
    settings_store::setValue("zizava", "Options", "Show Tips at Startup", "nem tudom");
    frmTip junk;
    EXPECT_TRUE(junk.chkLoadTipsAtStartup.isChecked());
    EXPECT_EQ(stored(), "1");
}

} // namespace
