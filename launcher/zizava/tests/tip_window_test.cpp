/*
 * Tests the tip window by itself, without the launcher behind it. Each test first puts a tips
 * file, or none, into a scratch folder and then builds frmTip, which reads the file and the stored
 * switch as it is constructed. A second frmTip in the same test therefore stands for the next
 * start. The folder and the application's name reach it through the shared futás(), and what it
 * saves is read back from the settings store.
 */
#include "launcher/zizava/frmtip.h"
#include "launcher/zizava/indito.h"
#include "platform/rnd.h"
#include "platform/settings_store.h"
#include "platform/textfile.h"
#include "testsupport/kezi_beallitas.h"
#include "testsupport/temp_drive.h"

#include <QFile>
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
        // A fixed seed gives the same run of tips each time, so a failure can be repeated.
        rnd::seed(7);
    }
    // Writes one tip a line in the encoding the window reads, with a line end after the last one
    // too. Must be called before frmTip is built.
    void tips(const QStringList& lines)
    {
        writeFile(folder_ + "/" + kÖtletfájl, textfile::encode(lines.join("\r\n") + "\r\n"));
    }
    // Reads the store, not the check box, so it tells what the next start will find.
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
        // Stops at the first repeat, since the next round compares with the tip shown last.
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
    // Tips are counted from 1 and the index is 1 even with no tips, so it must not be used on the
    // list without a look at its size.
    EXPECT_EQ(empty.ShownTipIndex, 1);
    EXPECT_TRUE(empty.lblTipText.text().isEmpty());
}

TEST_F(TipWindow, MissingTipFileGivesTheNoticeAndNextChangesNothing)
{
    // No tips file was written, so the notice takes the place of a tip.
    frmTip tip;
    const QString notice = tip.lblTipText.text();
    EXPECT_TRUE(notice.startsWith("That the TIPOFDAYakt.TXT file was not found? \r\n\r\n"));
    EXPECT_TRUE(notice.endsWith("Then place it in the same directory as the application. "));
    QTest::mouseClick(&tip.cmdNextTip, Qt::LeftButton);
    EXPECT_EQ(tip.lblTipText.text(), notice);
}

// A file of megabytes, read at every start of the launcher, is no tips file
// and is not read; the teacher is told that it is too large, not that it is
// missing and should be created.
TEST_F(TipWindow, ATipFileOverTheLimitIsCalledTooLargeNotMissing)
{
    const QString út = folder_ + "/" + kÖtletfájl;
    // The sizes in the message are rounded to one decimal. The first file has 4 + 2 + 1048576 + 2
    // = 1048584 bytes, which gives "1,0 MB"; one byte over the limit still reads "64,0 kB".
    const struct {
        const char* eset;
        qint64 méret;  // 0: the tips below
        QStringList sorok;
        const char* méret_szöveg;
    } esetek[] = {
        {"a line of a megabyte", 0, {"Első", QString(1024 * 1024, QLatin1Char('x'))}, "1,0 MB"},
        {"one byte over", kLegnagyobbÖtletfájl + 1, {}, "64,0 kB"},
        {"50 MB", 50 * 1024 * 1024, {}, "50,0 MB"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.eset);
        if (e.méret == 0) {
            tips(e.sorok);
        } else {
            QFile f(út);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Sets the length without writing any content, which keeps the 50 MB case quick.
            ASSERT_TRUE(f.resize(e.méret));
        }
        frmTip tip;
        EXPECT_TRUE(tip.TipList.isEmpty());
        const QString szöveg = tip.lblTipText.text();
        EXPECT_EQ(szöveg, QString("Az ötletfájl (TIPOFDAYakt.TXT) túl nagy (%1), ezért nem olvasható be. "
                                  "Legfeljebb 64 kB lehet, soronként egy ötlettel.")
                              .arg(e.méret_szöveg));
        // The whole of it shows in the tip's box.
        EXPECT_LE(tip.lblTipText.heightForWidth(tip.lblTipText.width()), tip.lblTipText.height());
        // With an empty list, Next must leave the message standing.
        QTest::mouseClick(&tip.cmdNextTip, Qt::LeftButton);
        EXPECT_EQ(tip.lblTipText.text(), szöveg);
    }

    // At the limit it is still read.
    QFile f(út);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The two bytes of the line end count as well: limit - 2 letters and "\r\n" make exactly the
    // limit.
    ASSERT_TRUE(f.write(QByteArray(kLegnagyobbÖtletfájl - 2, 'x') + "\r\n") == kLegnagyobbÖtletfájl);
    // Closed before the window is built, so that buffered bytes are on the disk when it reads the
    // file.
    f.close();
    frmTip határon;
    EXPECT_EQ(határon.TipList.size(), 1);
}

TEST_F(TipWindow, TheSwitchReadsMissingAsOnWritesItBackAndSavesClicks)
{
    tips({"a", "b"});
    // The test starts from a store without the value; otherwise the "1" below could be an old one.
    ASSERT_FALSE(settings_store::contains("zizava", "Options", "Show Tips at Startup"));
    {
        frmTip tip;
        EXPECT_TRUE(tip.chkLoadTipsAtStartup.isChecked());
        EXPECT_EQ(stored(), "1") << "the value exists from the first showing on";
        // The click saves at once: the store is checked while the window is still open.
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

// Unticked on a full disk or a write-protected settings folder: the store
// keeps what it held (it is not left empty), the user is told, the tick
// goes back to what the next start will do, and the next start reads it as
// it was.
TEST_F(TipWindow, AnUntickThatCannotBeKeptSaysSoAndLeavesTheStoreAsItWas)
{
    tips({"a", "b"});
    testsupport::kézi_beállítások_próbája({{
        .neve = "Ötletek kezdéskor",
        .fájl = settings_store::fileOf("zizava"),
        .megnevezés = settings_store::fileOf("zizava"),
        .előzmény =
            [] {
                settings_store::setValue("zizava", "Options", "Show Tips at Startup", "1");
                // Has nothing to do with the tips: it shows later that the failed save left the
                // other values in place too.
                settings_store::setValue("zizava", "Ablak", "Bal", "1200");
            },
        .változtatás =
            [] {
                frmTip tip;
                QTest::mouseClick(&tip.chkLoadTipsAtStartup, Qt::LeftButton);
                // The box was ticked, so the click unticks it; finding it ticked again means that
                // the window put it back after the save failed.
                EXPECT_TRUE(tip.chkLoadTipsAtStartup.isChecked());
                QTest::mouseClick(&tip.cmdOK, Qt::LeftButton);
            },
        .utána =
            [] {
                EXPECT_EQ(settings_store::value("zizava", "Ablak", "Bal"), "1200");
                frmTip again;
                EXPECT_TRUE(again.chkLoadTipsAtStartup.isChecked());
            },
    }});
}

} // namespace
