// What the editor writes, the first collection reads: the two sides share
// only the files, so their rules are checked together here.
#include "shared/pictureset/kategorialista.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/pictureset/szerkeszto_kepkeszlet.h"

#include "platform/textfile.h"
#include "testsupport/temp_drive.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class SzerkesztőtőlJátékig : public testsupport::TempDriveTest {};

// Three categories are typed with stray blanks, the last one blank throughout. The game must count
// one picture for each, under the trimmed name or under "egyéb".
TEST_F(SzerkesztőtőlJátékig, BlankokkalBeírtKategóriaIsSzámolKépet)
{
    QDir().mkpath(driveC() + "/ozvel/kepek");
    QStringList list_kateg;
    for (const auto& [név, kategória] : {std::pair{"kutya", "állat "}, std::pair{"autó", " jármű"},
                                          std::pair{"kő", "  "}}) {
        képkészlet::szerkesztő_képadat a;
        // The number moves on only because the picture file is written further down in the same
        // round: without it the three rounds would get the same path.
        const QString alap = képkészlet::új_képútvonal();
        a.képútvonal = alap + ".wmf";
        a.leírásútvonal = alap + ".wms";
        a.név = QString::fromUtf8(név);
        a.kategória = QString::fromUtf8(kategória);
        ASSERT_TRUE(textfile::writeBytes(a.képútvonal, "kép"));
        ASSERT_TRUE(képkészlet::képleírás_írás(a));
        ASSERT_TRUE(képkészlet::kategória_felvétel(list_kateg, a.kategória, képkészlet::szerkesztő_mappa));
    }

    Module_hasznos::képadatbázis_betöltés("c:\\ozvel\\");
    Module_hasznos::kategóriák_betöltés("c:\\ozvel\\");

    ASSERT_EQ(Module_hasznos::utolsó_képindex, 2);
    // "egyéb" is not in the list of categories, though its picture is loaded and counted.
    EXPECT_EQ(Module_hasznos::kategóriák, QStringList({"állat", "jármű"}));
    // The draw is random, so it is repeated. A category kept with its blank on one side only would
    // sooner or later give a count of 0.
    for (int i = 0; i < 20; ++i) {
        const QString k = Module_hasznos::véletlen_kategória();
        EXPECT_EQ(Module_hasznos::kategória_képszám(k), 1) << k.toStdString();
    }
    EXPECT_EQ(Module_hasznos::kategória_képszám(QStringLiteral("egyéb")), 1);

    // The editor reads back what it wrote, and its list starts anew alike.
    képkészlet::képkészlet_betöltés();
    ASSERT_EQ(képkészlet::szerkesztő_utolsó_index, 2);
    EXPECT_EQ(képkészlet::szerkesztő_képtábla[0].kategória, QStringLiteral("állat"));
    EXPECT_EQ(képkészlet::szerkesztő_képtábla[2].kategória, QStringLiteral("egyéb"));
}

} // namespace
