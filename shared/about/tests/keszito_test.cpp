#include "platform/settings_store.h"
#include "shared/about/keszito.h"
#include "testsupport/temp_drive.h"

#include <gtest/gtest.h>

namespace {

using KészítőTest = testsupport::TempDriveTest;

// Every about box names the maker the launcher's settings name, with
// neutral placeholders for what the family does not know.
TEST_F(KészítőTest, TheMakerIsTheLaunchersSettingWithPlaceholders)
{
    QStringList sorok = névjegy::készítő_sorai();
    ASSERT_EQ(sorok.size(), 4);
    EXPECT_EQ(sorok[0], QStringLiteral("Lomirka"));
    EXPECT_TRUE(sorok[1].startsWith(QStringLiteral("Kapcsolattartó:")));
    EXPECT_TRUE(sorok[2].startsWith(QStringLiteral("Cím:")));
    EXPECT_TRUE(sorok[3].startsWith(QStringLiteral("Telefon:")));

    settings_store::setValue(QStringLiteral("zizava"), QStringLiteral("Options"), QStringLiteral("Maker Name"),
                             QStringLiteral("Kis Műhely Kft."));
    EXPECT_EQ(névjegy::készítő_sorai().value(0), QStringLiteral("Kis Műhely Kft."));
}

} // namespace
