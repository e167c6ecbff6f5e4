#include "platform/settings_store.h"
#include "testsupport/temp_drive.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <iterator>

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

namespace {

// Warnings that name a file, counted while a test runs.
int naplózott = 0;
QString naplózottFájl;
void számláló(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg && message.contains(naplózottFájl))
        ++naplózott;
}

} // namespace

// Files written by earlier versions, through QSettings, read unchanged, and
// what the store writes QSettings reads the same: the layout is kept.
TEST_F(SettingsStoreTest, PlainTextsKeepTheLayoutQSettingsGivesThem)
{
    const QStringList értékek{"", "1", "-5", QString::fromUtf8("ő ű Á árvíztűrő"), " elöl", "hátul ", "a,b",
                               "a;b", "x=y", "\"idézve\"", "vissza\\per", "@kukac", "@@kettő", "sor\ntörés",
                               "tab\tx", QString(QChar(1)) + "a", QString::fromUtf8("😀"), "[szakasz]"};
    const QStringList kulcsok{"Show Tips at Startup", "Check1", QString::fromUtf8("ablak bal szélső"), "a%b"};
    const QString régi = settings_store::fileOf("regi");
    {
        QSettings store(régi, QSettings::IniFormat);
        for (int i = 0; i < értékek.size(); ++i)
            store.setValue("Szakasz/" + kulcsok[i % kulcsok.size()] + QString::number(i), értékek[i]);
        store.setValue("General/x", "általános");
    }
    for (int i = 0; i < értékek.size(); ++i) {
        const QString kulcs = kulcsok[i % kulcsok.size()] + QString::number(i);
        EXPECT_EQ(settings_store::value("regi", "Szakasz", kulcs, "hiányzik"), értékek[i]) << i;
        settings_store::setValue("uj", "Szakasz", kulcs, értékek[i]);
    }
    EXPECT_EQ(settings_store::value("regi", "General", "x"), QString::fromUtf8("általános"));
    settings_store::setValue("uj", "General", "x", QString::fromUtf8("általános"));

    QSettings store(settings_store::fileOf("uj"), QSettings::IniFormat);
    for (int i = 0; i < értékek.size(); ++i)
        EXPECT_EQ(store.value("Szakasz/" + kulcsok[i % kulcsok.size()] + QString::number(i)).toString(), értékek[i])
            << i;
    EXPECT_EQ(store.value("General/x").toString(), QString::fromUtf8("általános"));
    EXPECT_EQ(store.status(), QSettings::NoError);
}

// What the family never writes is not read: typed values and lists, and
// above all a value that nests lists deep enough to overflow the stack of
// QSettings' parser. The file's other values stay, the damaged ones count as
// missing, the fault is logged once, and the next save heals the file.
TEST_F(SettingsStoreTest, ValuesThatAreNoPlainTextAreMissingAndTheNextSaveHealsTheFile)
{
    // A list in a list, 40,000 deep, as QDataStream writes it for QSettings
    // and QSettings escapes it: 680 KB, which kills QSettings' reader.
    QByteArray mély = "@Variant(";
    for (int i = 0; i < 40000; ++i)
        mély += "\\0\\0\\0\\t\\0\\0\\0\\x1";
    mély += "\\0\\0\\0\\x2\\0\\0\\0\\x5)";
    const QByteArray sérült[] = {mély, "@ByteArray(abc)", "@Rect(1 2 3 4)", "@Invalid()", "a, b", "\"@Size(1 2)\"",
                                 "\\x40Point(1 2)"};
    const QString fájl = settings_store::fileOf("zivera");
    QByteArray tartalom = "[frm_szotar]\nBal=120\nFelso=\"a, b\"\n";
    for (int i = 0; i < int(std::size(sérült)); ++i)
        tartalom += "Rossz" + QByteArray::number(i) + '=' + sérült[i] + '\n';
    writeFile(fájl, tartalom);
    ASSERT_GT(QFileInfo(fájl).size(), 650 * 1024);

    naplózott = 0;
    naplózottFájl = fájl;
    const QtMessageHandler előző = qInstallMessageHandler(számláló);
    for (int i = 0; i < int(std::size(sérült)); ++i) {
        const QString kulcs = "Rossz" + QString::number(i);
        EXPECT_EQ(settings_store::value("zivera", "frm_szotar", kulcs, "alap"), "alap") << i;
        EXPECT_FALSE(settings_store::contains("zivera", "frm_szotar", kulcs)) << i;
    }
    EXPECT_EQ(settings_store::value("zivera", "frm_szotar", "Bal"), "120");
    EXPECT_EQ(settings_store::value("zivera", "frm_szotar", "Felso"), "a, b");
    qInstallMessageHandler(előző);
    EXPECT_EQ(naplózott, 1);

    settings_store::setValue("zivera", "frm_szotar", "Magas", "300");
    const QByteArray gyógyult = readFile(fájl);
    EXPECT_LT(gyógyult.size(), 100);
    EXPECT_FALSE(gyógyult.contains('@'));
    EXPECT_EQ(settings_store::value("zivera", "frm_szotar", "Bal"), "120");
    EXPECT_EQ(settings_store::value("zivera", "frm_szotar", "Felso"), "a, b");
    EXPECT_EQ(settings_store::value("zivera", "frm_szotar", "Magas"), "300");
    QSettings store(fájl, QSettings::IniFormat);
    EXPECT_EQ(store.value("frm_szotar/Magas").toString(), "300");
}

// A store file larger than the family ever writes is not read at all; the
// next save writes the file anew with the saved value.
TEST_F(SettingsStoreTest, AnOversizedFileIsMissingAndTheNextSaveReplacesIt)
{
    const QString fájl = settings_store::fileOf("zizava");
    writeFile(fájl, "[Options]\nShow%20Tips%20at%20Startup=0\n;" + QByteArray(1024 * 1024, 'x') + '\n');
    EXPECT_EQ(settings_store::value("zizava", "Options", "Show Tips at Startup", "1"), "1");
    settings_store::setValue("zizava", "Options", "Kezdet", "2");
    EXPECT_LT(QFileInfo(fájl).size(), 100);
    EXPECT_EQ(settings_store::value("zizava", "Options", "Kezdet"), "2");
}
