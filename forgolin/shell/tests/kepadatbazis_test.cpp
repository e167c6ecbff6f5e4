#include "forgolin_fixture.h"

#include "shared/core/adatgyoker.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/taskbar.h"

#include <QDir>
#include <QFile>

namespace {

using namespace Module_hasznos;

// Fields 2 to 10 joined, so a case states the whole record at a glance.
QString texts(const képadat& a)
{
    QStringList m;
    for (std::size_t i = mező_név; i <= mező_nem_kapcsolódó; ++i)
        m.append(a[i]);
    return m.join('|');
}

class ForgolinKepek : public ForgolinTest {
protected:
    void SetUp() override
    {
        ForgolinTest::SetUp();
        // As the start-up leaves it: the collection's progress window.
        forgolin::Indulás().gyűjtemény_beállítás();
        képadatbázis.clear();
        utolsó_képindex = 99;
    }
    void description(const QString& name, const QStringList& lines) { writeLines(root + "kepek/" + name, lines); }
};

TEST_F(ForgolinKepek, KeepsEightLinesInListingOrderWithThePicturePath)
{
    // Eleven lines as the launcher's editor writes them, five as an older
    // tool left them, and names whose listing order is not their number order.
    description("2.wms", {"kutyát", "kutya", "kutyából", "dog", "ku-tya", "Ugat.", "A kutya ugat.", "A kutya repül.",
                          "állat", "macska, csont", "felhő"});
    description("10.wms", {"almát", "alma", "almából", "apple", "al-ma"});
    description("Őz.wms", {"őzet", "őz", "őzből", "deer", "őz", "Erdei állat."});
    writeFile(root + "kepek/1.wmf", "kép leírás nélkül");

    forgolin::képadatbázis_betöltés();

    ASSERT_EQ(utolsó_képindex, 2);
    ASSERT_EQ(képadatbázis.size(), 3u);
    // Record 0 is the first name the listing gives, not the lowest number.
    EXPECT_EQ(képadatbázis[0][mező_leírás], root + "kepek/10.wms");
    EXPECT_EQ(képadatbázis[0][mező_kép], root + "kepek/10.wmf");
    EXPECT_EQ(texts(képadatbázis[0]), "alma|apple|al-ma||||||");
    // Lines 9 to 11 are the first collection's; here they stay empty.
    EXPECT_EQ(texts(képadatbázis[1]), "kutya|dog|ku-tya|Ugat.|A kutya ugat.|A kutya repül.|||");
    EXPECT_EQ(texts(képadatbázis[2]), QStringLiteral("őz|deer|őz|Erdei állat.|||||"));
    EXPECT_EQ(képadatbázis[2][mező_kép], root + QStringLiteral("kepek/Őz.wmf"));
    EXPECT_FALSE(windows::isLoaded<közös::FrmFolyamat>());
}

TEST_F(ForgolinKepek, ADescriptionThatCannotBeReadKeepsItsRecordWithEmptyTexts)
{
    description("1.wms", {"egyet", "egy", "egyből", "one", "egy"});
    writeFile(root + "kepek/2.wms", QByteArray("\x01\x00\x09\x00\x00\x03", 6));  // a metafile
    writeFile(root + "kepek/3.wms", QByteArray(képkészlet::leírás_max_bájt + 10, 'x'));
    description("4.wms", {"négyet", "négy", "négyből", "four", "négy"});
    QFile::setPermissions(root + "kepek/4.wms", QFileDevice::Permissions());
    description("5.wms", {"ötöt", "öt", "ötből", "five", "öt"});

    forgolin::képadatbázis_betöltés();

    ASSERT_EQ(utolsó_képindex, 4);
    const bool olvashatatlan = !QFile(root + "kepek/4.wms").open(QIODevice::ReadOnly);  // root reads anything
    const QStringList várt{"egy|one|egy||||||", "||||||||", "||||||||",
                           olvashatatlan ? "||||||||" : QStringLiteral("négy|four|négy||||||"),
                           QStringLiteral("öt|five|öt||||||")};
    for (int i = 0; i <= utolsó_képindex; ++i) {
        EXPECT_EQ(texts(képadatbázis[i]), várt[i]) << i;
        EXPECT_EQ(képadatbázis[i][mező_leírás], root + QStringLiteral("kepek/%1.wms").arg(i + 1));
        EXPECT_EQ(képadatbázis[i][mező_kép], root + QStringLiteral("kepek/%1.wmf").arg(i + 1));
    }
    QFile::setPermissions(root + "kepek/4.wms", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// No description at all gives the empty table, as the first collection has
// it, rather than one record of empty texts that every game would draw.
TEST_F(ForgolinKepek, NoDescriptionGivesTheEmptyTable)
{
    forgolin::képadatbázis_betöltés();
    EXPECT_EQ(utolsó_képindex, -1);
    EXPECT_TRUE(képadatbázis.empty());

    QDir().mkpath(root + "kepek/mappa.wms");  // a folder is no description
    writeFile(root + "kepek/1.wmf", "kép");
    forgolin::képadatbázis_betöltés();
    EXPECT_EQ(utolsó_képindex, -1);
    EXPECT_TRUE(képadatbázis.empty());
    EXPECT_FALSE(windows::isLoaded<közös::FrmFolyamat>());
}

TEST_F(ForgolinKepek, SyllablesCountTheHyphensOfTheSyllabifiedName)
{
    const std::pair<const char*, int> esetek[] = {{"al-ma-fa", 3}, {"alma", 1}, {"", 1}, {"ku-tya", 2}, {"-", 2}};
    for (const auto& [szó, szám] : esetek) {
        képadatbázis.assign(1, képadat{});
        képadatbázis[0][mező_szótagolva] = QString::fromUtf8(szó);
        utolsó_képindex = 0;
        EXPECT_EQ(forgolin::kép_szótagszám(0), szám) << szó;
    }
    // No cap at a byte: the count is 32-bit.
    képadatbázis[0][mező_szótagolva] = QString(400, '-');
    EXPECT_EQ(forgolin::kép_szótagszám(0), 401);
    EXPECT_EQ(forgolin::kép_szótagszám(1), 0);
    EXPECT_EQ(forgolin::kép_szótagszám(-1), 0);
}

// The second collection's build of the progress window: its own name and
// the status line under the frame, out of the taskbar.
TEST_F(ForgolinKepek, TheProgressWindowIsTheCollectionsOwn)
{
    közös::FrmFolyamat& w = windows::window<közös::FrmFolyamat>();
    EXPECT_EQ(w.lblProductName.text(), "Forgolin");
    EXPECT_TRUE(w.label_kijelző.isVisibleTo(&w));
    EXPECT_TRUE(windows::outOfTaskbar(w));
    w.haladás(0, 3);
    EXPECT_EQ(w.label_kijelző.text(), "0 / 3 kép");
    w.haladás(3, 3);
    EXPECT_EQ(w.label_kijelző.text(), "3 / 3 kép");
    EXPECT_EQ(w.ProgressBar.value(), 2);
    windows::unload<közös::FrmFolyamat>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    közös::FrmFolyamat::második_gyűjtemény(nullptr);
    közös::FrmFolyamat& első = windows::window<közös::FrmFolyamat>();
    EXPECT_EQ(első.lblProductName.text(), QStringLiteral("Zendró"));
    EXPECT_FALSE(első.label_kijelző.isVisibleTo(&első));
}

} // namespace

// The graphic main window shows nothing of the table, so the start-up reads
// it on a worker thread and leaves the globals alone until it is taken in;
// the text main window shows one of its pictures at once and gets it read
// first, under the progress window.
TEST_F(ForgolinKepek, TheStartReadsTheTableAheadOfTheTextWindowAndBehindTheGraphicOne)
{
    description("1.wms", {"egyet", "egy", "egyből", "one", "egy"});
    description("2.wms", {"kettőt", "kettő", "kettőből", "two", "ket-tő"});
    struct Választott : forgolin::Indulás {
        bool grafikus = false;
        bool grafikus_főablak_választva() override { return grafikus; }
    } l;

    l.grafikus = true;
    l.képadatbázis();
    EXPECT_EQ(utolsó_képindex, 99);
    EXPECT_FALSE(windows::isLoaded<közös::FrmFolyamat>());
    képadatbázis_átvétel();
    ASSERT_EQ(utolsó_képindex, 1);
    EXPECT_EQ(texts(képadatbázis[1]), "kettő|two|ket-tő||||||");

    description("3.wms", {"hármat", "három", "háromból", "three", "há-rom"});
    l.grafikus = false;
    l.képadatbázis();
    EXPECT_EQ(utolsó_képindex, 2);
    EXPECT_EQ(képadatbázis.size(), 3u);
}
