/*
 * Checks the backup of the description files and the writing of the check file, each as a plain
 * function and through its button. felvesz puts a record into the shared table and its .wms file
 * on the temporary drive; the backup then copies the files that the table names into a dated,
 * numbered folder. Its result carries the folder and the counts of saved and failed files, which
 * mentés_üzenet turns into a text, empty after full success. Button tests need an Üzenetek object
 * alive before the click, because the message window is modal.
 */
#include "launcher/maintenance/karbantartas.h"
#include "launcher/maintenance/tests/keszlet_fixture.h"

#include "platform/textfile.h"
#include "testsupport/nem_rendes_fajl.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWidget>

namespace {

using namespace karbantartás;
using namespace karbantartás_teszt;

// bizt() is the place on the temporary drive that the code under test knows as c:\kepek_bizt.
class Mentés : public KészletTeszt {
protected:
    QString bizt() const { return driveC() + QStringLiteral("/kepek_bizt"); }
    // A fixed day makes folder names predictable; its one-digit month and day show that they are
    // not padded with zeros.
    const QDate nap{2005, 3, 7};
};

TEST_F(Mentés, MappanévAzElsőSzabadSorszám)
{
    // mappák and fájlok are names put into the backup folder before the call; várt is the folder
    // name expected back.
    struct Eset {
        const char* miért;
        QStringList mappák;  // already under c:\kepek_bizt
        QStringList fájlok;
        QString várt;
    };
    const Eset esetek[] = {
        {"nothing yet", {}, {}, "2005-3-7---00000"},
        {"an empty folder of the day is skipped", {"2005-3-7---00000"}, {}, "2005-3-7---00001"},
        {"a file of that name blocks too", {}, {"2005-3-7---00000"}, "2005-3-7---00001"},
        {"the first gap is taken", {"2005-3-7---00000", "2005-3-7---00002"}, {}, "2005-3-7---00001"},
        {"other days do not count", {"2005-3-8---00000", "2005-03-07---00000"}, {}, "2005-3-7---00000"},
    };
    for (const Eset& e : esetek) {
        // Each case starts from an empty backup folder, as names left by the case before would
        // push the number up.
        QDir(bizt()).removeRecursively();
        QDir().mkpath(bizt());
        for (const QString& m : e.mappák)
            QDir().mkpath(bizt() + "/" + m);
        for (const QString& f : e.fájlok)
            writeFile(bizt() + "/" + f, "x");
        // With 00000 and 00002 taken the answer is 00001, so the number is neither the highest
        // plus one nor the count of folders.
        EXPECT_EQ(mentésmappa(nap), QStringLiteral("c:\\kepek_bizt\\") + e.várt) << e.miért;
    }
}

TEST_F(Mentés, KétMentésEgyNaponCsakALeírásokat)
{
    felvesz("1", teljes("alma"));
    felvesz("12", teljes("körte"));
    // The picture files are there to show that they are left out: the backup folder must hold the
    // two .wms files alone.
    writeFile(kepek() + "/1.wmf", "kép");
    writeFile(kepek() + "/12.wmf", "kép");

    // An empty progress callback is accepted.
    const mentés_eredmény első = biztonsági_mentés({}, nap);
    EXPECT_EQ(első.mappa, QStringLiteral("c:\\kepek_bizt\\2005-3-7---00000"));
    EXPECT_EQ(első.mentett, 2);
    EXPECT_EQ(első.hibás, 0);
    EXPECT_TRUE(mentés_üzenet(első).isEmpty());
    const QDir mappa(bizt() + "/2005-3-7---00000");
    EXPECT_EQ(mappa.entryList(QDir::Files), (QStringList{"1.wms", "12.wms"}));
    EXPECT_EQ(readFile(mappa.filePath("12.wms")), readFile(kepek() + "/12.wms"));

    std::vector<std::pair<int, int>> haladás;
    // The day is the same and 00000 now exists, so this run gets 00001 and does not write into the
    // first backup. The callback receives the files done and the total, ending at 2 of 2.
    const mentés_eredmény második = biztonsági_mentés([&](int k, int ö) { haladás.emplace_back(k, ö); }, nap);
    EXPECT_EQ(második.mappa, QStringLiteral("c:\\kepek_bizt\\2005-3-7---00001"));
    EXPECT_EQ(második.mentett, 2);
    EXPECT_EQ(haladás.back(), std::make_pair(2, 2));
}

TEST_F(Mentés, SikertelenMásolásokatMegszámolja)
{
    felvesz("1", teljes("alma"));
    felvesz("2", teljes("körte"));
    felvesz("3", teljes("szilva"));
    felvesz("4", teljes("dió"));
    QFile::remove(kepek() + "/2.wms");  // gone since the editor loaded the set
    // and a pipe put in the place of one: not waited on, not copied
    QFile::remove(kepek() + "/4.wms");
    QStringList csövek;
    // Opening a pipe for reading can block until something writes to it, so the backup has to
    // recognise it before opening it as a file.
    ASSERT_TRUE(testsupport::készít(testsupport::NemRendes::cső, kepek() + "/4.wms", csövek));

    mentés_eredmény e;
    // The result is kept outside the lambda so that it can be read after the guarded call has
    // returned.
    EXPECT_TRUE(testsupport::visszatér([&] { e = biztonsági_mentés({}, nap); }, csövek));
    // Of four records 1 and 3 are copied, 2 is missing and 4 is a pipe; a failure does not stop
    // the files after it.
    EXPECT_EQ(e.mentett, 2);
    EXPECT_EQ(e.hibás, 2);
    const QString üzenet = mentés_üzenet(e);
    EXPECT_TRUE(üzenet.contains("2 fájlt")) << üzenet.toStdString();
    EXPECT_TRUE(üzenet.contains(e.mappa));
}

TEST_F(Mentés, MappaNélkülEgyFájlSemMentettEsEztMondja)
{
    felvesz("1", teljes("alma"));
    felvesz("2", teljes("körte"));
    // A plain file under the folder's name keeps the folder from being made.
    writeFile(bizt(), "a file where the backup folder should be");

    const mentés_eredmény e = biztonsági_mentés({}, nap);
    // An empty mappa tells the caller that there was no folder at all; both records then count as
    // failed.
    EXPECT_TRUE(e.mappa.isEmpty());
    EXPECT_EQ(e.mentett, 0);
    EXPECT_EQ(e.hibás, 2);
    EXPECT_FALSE(mentés_üzenet(e).isEmpty());
}

TEST_F(Mentés, GombHibánálÜzenIsAzEditorUjraHasználható)
{
    felvesz("1", teljes("alma"));
    QFile::remove(kepek() + "/1.wms");
    QWidget szerkesztő;
    // Its timer runs inside the event loop of the modal message and closes it; without it the
    // click below would not return.
    Üzenetek üzenetek;

    cmd_biztonsági_mentés_Click(&szerkesztő);

    EXPECT_TRUE(szerkesztő.isEnabled());
    ASSERT_EQ(üzenetek.szövegek.size(), 1);
    EXPECT_TRUE(üzenetek.szövegek[0].startsWith("A biztonsági mentés hiányos: 1 fájlt"));
    // The button takes no date, so the folder is counted and not named. It is made even though its
    // one file could not be copied.
    EXPECT_EQ(QDir(bizt()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

TEST_F(Mentés, GombSikernélNemSzól)
{
    felvesz("1", teljes("alma"));
    QWidget szerkesztő;
    Üzenetek üzenetek;

    cmd_biztonsági_mentés_Click(&szerkesztő);

    EXPECT_TRUE(szerkesztő.isEnabled());
    EXPECT_TRUE(üzenetek.szövegek.isEmpty());
    const QStringList mappák = QDir(bizt()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // The size is checked first, because the next line reads the first entry.
    ASSERT_EQ(mappák.size(), 1);
    EXPECT_TRUE(QFile::exists(bizt() + "/" + mappák[0] + "/1.wms"));
}

// ---- the check file ----

TEST(Ellenőrblokk, SorokÉsFeltételeik)
{
    struct Eset {
        const char* miért;
        szerkesztő_képadat adat;
        QStringList várt;
    };
    // Fields left empty give no line in the block, so this record yields four lines.
    szerkesztő_képadat csakNévÉsIgaz;
    csakNévÉsIgaz.név = "ALMA";
    csakNévÉsIgaz.igaz = "Az ALMA gyümölcs.";
    csakNévÉsIgaz.kategória = "egyéb";

    szerkesztő_képadat mind = teljes("körte");
    // Mixed capitals show the rule: the first letter becomes large and the rest small, giving "Egy
    // édes gyümölcs. ", while the statements go out unchanged and without an added full stop.
    mind.meghatározás = "EGY Édes GYÜMÖLCS";
    mind.kategória = "ÉTEL";
    mind.kapcsolódó_szavak = "őszibarack, ALMA";
    mind.nem_kapcsolódó_szavak = "Ütő";

    // The name line is written even when empty, so its full stop and the closing rule remain.
    szerkesztő_képadat névtelen;

    const QString vonal(15, '_');
    const Eset esetek[] = {
        {"name and true statement only", csakNévÉsIgaz, {"Alma. ", "Az ALMA gyümölcs.", "Egyéb. ", vonal}},
        {"every field; statements as stored, the rest capitalised",
         mind,
         {"Körte. ", "Egy édes gyümölcs. ", "A körte igaz.", "A körte hamis.", "Étel. ", "Őszibarack, alma. ",
          "Ütő. ", vonal}},
        {"an empty name", névtelen, {". ", vonal}},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(ellenőr_blokk(e.adat), e.várt) << e.miért;
}

TEST_F(Mentés, EllenőrfájlKódlap1250CRLF)
{
    szerkesztő_képadat a;
    a.név = "ŐZ";
    a.kategória = "egyéb";
    felvesz("1", a);
    szerkesztő_képadat b;
    b.név = "tű";
    b.hamis = "A tű puha.";
    b.kategória = "egyéb";
    felvesz("2", b);

    ASSERT_TRUE(ellenőrfájl_írás());
    // Bytes are compared, so both the character coding and the CRLF line ends must match. Ő and ű
    // are letters that Latin-1 lacks.
    const QByteArray várt = textfile::encode(QStringLiteral("Őz. \r\nEgyéb. \r\n_______________\r\n"
                                                            "Tű. \r\nA tű puha.\r\nEgyéb. \r\n_______________\r\n"));
    EXPECT_EQ(readFile(driveC() + QStringLiteral("/képkészlet_ellenőr.doc")), várt);
}

TEST_F(Mentés, EllenőrGombÜzenetSikerrelÉsHibával)
{
    felvesz("1", teljes("alma"));
    QWidget szerkesztő;
    {
        // The inner block ends this watcher before the second one starts, so one message is not
        // picked up by two timers.
        Üzenetek üzenetek;
        ellenőr_Click(&szerkesztő);
        EXPECT_EQ(üzenetek.szövegek, QStringList{"Az ellenőrfájlt létrehoztam: c:\\képkészlet_ellenőr.doc"});
        EXPECT_TRUE(szerkesztő.isEnabled());
    }
    // A folder in the file's place: the editor is told and stays usable.
    QFile::remove(driveC() + QStringLiteral("/képkészlet_ellenőr.doc"));
    // A folder cannot be opened for writing as a file, which forces the failure.
    QDir().mkpath(driveC() + QStringLiteral("/képkészlet_ellenőr.doc"));
    Üzenetek üzenetek;
    ellenőr_Click(&szerkesztő);
    ASSERT_EQ(üzenetek.szövegek.size(), 1);
    EXPECT_TRUE(üzenetek.szövegek[0].startsWith("Az ellenőrfájlt nem sikerült létrehozni"));
    EXPECT_TRUE(szerkesztő.isEnabled());
    // The failing path too must leave no override cursor behind.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
