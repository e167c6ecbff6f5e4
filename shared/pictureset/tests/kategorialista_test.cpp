#include "shared/pictureset/kategorialista.h"
#include "shared/pictureset/leirasfajl.h"

#include "keszlet_segito.h"
#include "testsupport/temp_drive.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>

using namespace képkészlet;
using keszlet_teszt::crlf;

namespace {

TEST(KategóriaSorrend, ÁbécéSzerintKisNagybetűNélkül)
{
    QStringList l{"zöldség", "Állat", "cukor", "alma", "Csoki", "ember", "Ág", "bab", "ALMA"};
    std::sort(l.begin(), l.end(), kategória_előbb);
    // Hungarian order: á with a, cs after c; "ALMA" and "alma" in a fixed order.
    EXPECT_EQ(l, QStringList({"Ág", "Állat", "ALMA", "alma", "bab", "cukor", "Csoki", "ember", "zöldség"}));
}

class KategóriaFájl : public testsupport::TempDriveTest {
protected:
    void SetUp() override
    {
        TempDriveTest::SetUp();
        QDir().mkpath(driveC() + "/ozvel/kepek");
    }
    QString fájl() const { return driveC() + "/ozvel/kepek/categ.kat"; }
    const QString mappa = QStringLiteral("c:\\ozvel\\kepek\\");
};

TEST_F(KategóriaFájl, ÍrásVágSzűrIsmétléstÉsÜreset)
{
    ASSERT_TRUE(kategórialista_írás({"állat", "", " állat ", "  ", "egyéb", "gyümölcs "}, mappa));
    EXPECT_EQ(keszlet_teszt::olvas(fájl()), crlf({"állat", "egyéb", "gyümölcs"}));
}

TEST_F(KategóriaFájl, FelvételCsakÚjSzövegre)
{
    QStringList lista{"állat", "jármű"};
    ASSERT_TRUE(kategórialista_írás(lista, mappa));
    const QByteArray előtte = keszlet_teszt::olvas(fájl());

    // The exact text of an entry writes nothing, and so do blanks around it.
    QFile::remove(fájl());
    EXPECT_TRUE(kategória_felvétel(lista, "állat", mappa));
    EXPECT_TRUE(kategória_felvétel(lista, " állat ", mappa));
    EXPECT_TRUE(kategória_felvétel(lista, "   ", mappa));
    EXPECT_FALSE(QFileInfo::exists(fájl()));
    EXPECT_EQ(lista, QStringList({"állat", "jármű"}));
    ASSERT_TRUE(kategórialista_írás(lista, mappa));
    EXPECT_EQ(keszlet_teszt::olvas(fájl()), előtte);

    // Other capitals make an entry of their own, placed by the sort order.
    EXPECT_TRUE(kategória_felvétel(lista, "Állat", mappa));
    EXPECT_TRUE(kategória_felvétel(lista, " bútor", mappa));
    EXPECT_EQ(lista, QStringList({"Állat", "állat", "bútor", "jármű"}));
    EXPECT_EQ(keszlet_teszt::olvas(fájl()), crlf({"Állat", "állat", "bútor", "jármű"}));
}

TEST_F(KategóriaFájl, BeillesztettSortörésVagyNulNemRontjaALista)
{
    // A NUL would make the whole file look binary, and every category with
    // it would be lost; a line break would make two categories of one.
    QStringList lista{"állat"};
    const QChar nul(u'\0');
    EXPECT_TRUE(kategória_felvétel(lista, "h" + QString(nul) + "al", mappa));
    EXPECT_TRUE(kategória_felvétel(lista, "jár\r\nmű ", mappa));
    EXPECT_EQ(lista, QStringList({"állat", "h al", "jár  mű"}));
    EXPECT_EQ(kategórialista_olvasás(fájl()), lista);
    ASSERT_TRUE(kategórialista_írás({"gép\n", "x" + QString(nul) + "y"}, mappa));
    EXPECT_EQ(kategórialista_olvasás(fájl()), QStringList({"gép", "x y"}));
}

// The reader keeps a line up to `leírás_max_sorhossz` characters: a longer
// name is cut as it is added, so that the list in memory is the file's, and
// the same name added again is not a second entry.
TEST_F(KategóriaFájl, TúlHosszúNévAFájlSzerintVágva)
{
    const QString hosszú = " " + QString(leírás_max_sorhossz - 1, u'é') + "  x" + QString(900, u'y');
    QStringList lista{"állat"};
    EXPECT_TRUE(kategória_felvétel(lista, hosszú, mappa));
    const QString vágott = QString(leírás_max_sorhossz - 1, u'é');
    EXPECT_EQ(lista, QStringList({"állat", vágott}));
    EXPECT_EQ(kategórialista_olvasás(fájl()), lista);
    EXPECT_TRUE(kategória_felvétel(lista, hosszú, mappa));
    EXPECT_TRUE(kategória_felvétel(lista, vágott + "é", mappa));
    EXPECT_EQ(lista.size(), 3);
    EXPECT_EQ(kategórialista_olvasás(fájl()), lista);
}

TEST_F(KategóriaFájl, SikertelenÍrásHamisRégiFájlÉp)
{
    QStringList lista{"állat"};
    EXPECT_FALSE(kategória_felvétel(lista, "hal", "c:\\ozvel\\nincs\\"));
    EXPECT_FALSE(kategórialista_írás(lista, "d:\\kepek\\"));
    EXPECT_EQ(lista, QStringList({"állat", "hal"}));
}

TEST_F(KategóriaFájl, OlvasásVágottSorokÜresekNélkül)
{
    keszlet_teszt::ír(fájl(), "\xe1llat \r\n\r\n  \r\nj\xe1rm\xfb\n Egy\xe9\x62\r\nx\ry\r\n");
    // A stray CR inside a line reads as the blank the list would write.
    EXPECT_EQ(kategórialista_olvasás(fájl()), QStringList({"állat", "jármű", "Egyéb", "x y"}));
    EXPECT_TRUE(kategórialista_olvasás(driveC() + "/nincs.kat").isEmpty());
}

} // namespace
