#include "platform/settings_store.h"
#include "testsupport/temp_drive.h"

#include <QFile>

using testsupport::TempDriveTest;

class SettingsStoreTest : public TempDriveTest {};

TEST_F(SettingsStoreTest, ValuesByApplicationSectionAndKey)
{
    EXPECT_EQ(settings_store::value("zizava", "Options", "Show Tips at Startup", "1"), "1");
    EXPECT_FALSE(settings_store::contains("zizava", "Options", "Show Tips at Startup"));

    settings_store::setValue("zizava", "Options", "Show Tips at Startup", "0");
    settings_store::setValue("zendro", "koruliro", "Check1", QString::fromUtf8("ő"));
    EXPECT_TRUE(settings_store::contains("zizava", "Options", "Show Tips at Startup"));
    EXPECT_EQ(settings_store::value("zizava", "Options", "Show Tips at Startup", "1"), "0");
    EXPECT_EQ(settings_store::value("zendro", "koruliro", "Check1"), QString::fromUtf8("ő"));
    // Applications and sections do not see each other's keys.
    EXPECT_EQ(settings_store::value("zendro", "Options", "Show Tips at Startup", "x"), "x");
    EXPECT_EQ(settings_store::value("zizava", "koruliro", "Check1", "y"), "y");

    const QString file = settings_store::fileOf("zizava");
    EXPECT_TRUE(file.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + "/ozvel/"));
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(SettingsStoreTest, AJunkFileGivesDefaults)
{
    writeFile(settings_store::fileOf("vevad"), QByteArray("\x00\xff[[[=\n==", 10));
    EXPECT_EQ(settings_store::value("vevad", "Ablak", "Bal", "100"), "100");
}
