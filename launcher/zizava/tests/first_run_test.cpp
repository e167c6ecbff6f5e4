#include "launcher/zizava/frm_firststart.h"
#include "launcher/zizava/komponensregisztracio.h"
#include "launcher/zizava/tests/modal.h"
#include "testsupport/temp_drive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace zizava;

namespace {

// A medium with the folders ozvel and ic beside each other, and a computer
// whose drive C has no ozvel folder yet.
class FirstRun : public testsupport::TempDriveTest {
protected:
    void SetUp() override
    {
        TempDriveTest::SetUp();
        medium_ = scratch() + "/cd";
        QDir().mkpath(medium_ + "/ozvel");
        root_ = medium_ + "/ozvel/";
    }
    QString target() const { return driveC() + "/ozvel"; }

    QString medium_, root_;
};

TEST_F(FirstRun, CopiesEveryRegularFileOfTheMediumAsPlainData)
{
    writeFile(medium_ + "/ic/komp1.ocx", "one");
    writeFile(medium_ + "/ic/.rejtett.dll", "hidden");
    writeFile(medium_ + "/ic/név szóközzel.dll", "blank");
    QFile::setPermissions(medium_ + "/ic/komp1.ocx",
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser);
    QDir().mkpath(medium_ + "/ic/almappa");
    writeFile(medium_ + "/ic/almappa/benne.dll", "inner");
    writeFile(scratch() + "/titok.txt", "secret");
    QFile::link(scratch() + "/titok.txt", medium_ + "/ic/hivatkozás.dll");

    ASSERT_TRUE(első_indítás());
    const Regisztráció r = komponensregisztráció(root_);
    EXPECT_TRUE(r.rendben) << r.hiba.toStdString();
    EXPECT_EQ(r.másolt, QStringList({".rejtett.dll", "komp1.ocx", "név szóközzel.dll"}));
    EXPECT_EQ(readFile(target() + "/komp1.ocx"), "one");
    EXPECT_EQ(readFile(target() + "/.rejtett.dll"), "hidden");
    EXPECT_EQ(readFile(target() + "/név szóközzel.dll"), "blank");
    // Folders and links are left behind, and nothing copied can be run.
    EXPECT_FALSE(QFileInfo::exists(target() + "/almappa"));
    EXPECT_FALSE(QFileInfo::exists(target() + "/hivatkozás.dll"));
    EXPECT_FALSE(QFileInfo(target() + "/komp1.ocx").isExecutable());
    EXPECT_FALSE(első_indítás());
}

TEST_F(FirstRun, NoMediumFolderOnlyMakesTheSettingsFolder)
{
    const Regisztráció r = komponensregisztráció(root_);
    EXPECT_TRUE(r.rendben);
    EXPECT_TRUE(r.másolt.isEmpty());
    EXPECT_TRUE(QFileInfo(target()).isDir());
    EXPECT_TRUE(QDir(target()).isEmpty());
    EXPECT_FALSE(első_indítás());
}

TEST_F(FirstRun, CapitalOzvelTakesTheFolderBesideItNotTheCurrentOne)
{
    // A folder "ic" where the program happens to be started from must not
    // be copied from.
    QDir().mkpath(scratch() + "/cwd/ic");
    writeFile(scratch() + "/cwd/ic/idegen.dll", "stranger");
    const QString old = QDir::currentPath();
    QDir::setCurrent(scratch() + "/cwd");
    QDir().mkpath(medium_ + "/OZVEL");
    writeFile(medium_ + "/ic/sajat.dll", "own");
    const Regisztráció r = komponensregisztráció(medium_ + "/OZVEL/");
    QDir::setCurrent(old);
    EXPECT_EQ(r.másolt, QStringList({"sajat.dll"}));
}

TEST_F(FirstRun, AFailedCopyIsReportedAndTheSetUpRunsAgainNextTime)
{
    writeFile(medium_ + "/ic/a.dll", "a");
    writeFile(medium_ + "/ic/b.dll", "b");
    writeFile(medium_ + "/ic/c.dll", "c");
    // The disk fills up at b.dll.
    const auto copy = [](const QString& from, const QString& to) {
        return !from.endsWith("b.dll") && QFile::copy(from, to);
    };
    const Regisztráció r = komponensregisztráció(root_, copy);
    EXPECT_FALSE(r.rendben);
    EXPECT_TRUE(r.hiba.contains("b.dll"));
    EXPECT_TRUE(r.másolt.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(target() + "/a.dll"));
    EXPECT_TRUE(első_indítás()) << "a failed set-up must not count as done";

    // Had the folder been there before, nothing in it is taken away.
    QDir().mkpath(target());
    writeFile(target() + "/sajat.txt", "mine");
    EXPECT_FALSE(komponensregisztráció(root_, copy).rendben);
    EXPECT_EQ(readFile(target() + "/sajat.txt"), "mine");
}

TEST_F(FirstRun, SetUpWindowWorksAndClosesItself)
{
    writeFile(medium_ + "/ic/komp.dll", "x");
    frm_firststart window(root_);
    EXPECT_EQ(window.windowTitle(), "Lomirka Kvarda Programcsalád");
    EXPECT_EQ(window.Label1.text(), "Programcsalád első indítása...");
    QTimer::singleShot(5000, &window, [&window] { window.hide(); });  // a watchdog only
    window.exec();
    EXPECT_TRUE(window.eredmény().rendben);
    EXPECT_EQ(readFile(target() + "/komp.dll"), "x");
}

TEST_F(FirstRun, SetUpWindowReportsAFailureInHungarian)
{
    // Drive C's "ozvel" cannot be made: a file of that name is in the way.
    writeFile(target(), "not a folder");
    ModalRecorder answers([](QWidget* w) { return dynamic_cast<frm_firststart*>(w) != nullptr; });
    frm_firststart window(root_);
    window.exec();
    EXPECT_FALSE(window.eredmény().rendben);
    ASSERT_EQ(answers.count("QMessageBox"), 1);
    EXPECT_TRUE(answers.shown()[0].text.startsWith("Nem sikerült létrehozni"));
}

} // namespace
