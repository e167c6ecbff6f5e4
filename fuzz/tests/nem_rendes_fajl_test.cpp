#include "dictionary/szoszedet.h"
#include "dictionary/szotarkereses.h"
#include "platform/mci/interpreter.h"
#include "platform/mci/recording.h"
#include "platform/paths.h"
#include "platform/picture/picture.h"
#include "platform/settings_store.h"
#include "platform/textfile.h"
#include "shared/pictureset/leirasfajl.h"
#include "shared/records/rekordfajl.h"
#include "shared/wordtools/szotar_kereses.h"
#include "shared/wordtools/szotarban_van.h"
#include "testsupport/nem_rendes_fajl.h"
#include "testsupport/temp_drive.h"
#include "tools/vevad/cetlifajl.h"
#include "zendro/tomzi/jatekmentes.h"
#include "zendro/tomzi/szobeszuras.h"

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <memory>

namespace {

// A reader of the family and what it answers, in words a test can compare.
struct Olvasó {
    const char* név;
    // The name under c:\nemrendes\ that the reader is given; the settings
    // store is given its application instead, and its file lies elsewhere.
    QString fájlnév;
    std::function<QString(const QString& út)> olvas;
    // Its answer for a file it cannot read.
    std::function<QString(const QString& út)> olvashatatlan;
};

QString van(bool igen) { return igen ? QStringLiteral("olvasott") : QStringLiteral("semmi"); }

QString mci_megnyitás(const QString& út, const char* típus)
{
    mci::Interpreter értelmező(std::make_unique<mci::FakeEngine>());
    return QString::number(
        értelmező.send(QStringLiteral("open \"%1\" type %2 alias a").arg(út, QLatin1String(típus)), nullptr));
}

std::vector<Olvasó> olvasók()
{
    const auto semmi = [](const QString&) { return van(false); };
    const auto képhiba = [](const QString& út) { return QStringLiteral("A képfájl nem olvasható: ") + út; };
    const auto kép = [](const QString& út) { return picture::load(út).error(); };
    return {
        {"kép (bmp)", "kep.bmp", kép, képhiba},
        {"kép (jpg)", "kep.jpg", kép, képhiba},
        {"kép (png)", "kep.png", kép, képhiba},
        {"kép (wmf)", "kep.wmf", kép, képhiba},
        {"szövegfájl", "beall.dat", [](const QString& út) { return van(textfile::readLines(út).has_value()); },
         semmi},
        {"képleírás", "kep.txt",
         [](const QString& út) { return van(képkészlet::leírás_sorai(út).has_value()); }, semmi},
        {"szójegyzék (benne van-e)", "lista.txt",
         [](const QString& út) { return van(szótár_keresés::szótárban_van(QStringLiteral("alma"), út)); }, semmi},
        {"szótár (keresés)", "ma.txt",
         [](const QString& út) {
             return van(!szótár_keresés::keres(QStringLiteral("alma"), út).címszavak.isEmpty());
         },
         semmi},
        {"szótár (zivera)", "szotar.txt",
         [](const QString& út) { return van(szótár::keres(QStringLiteral("alma"), út).olvasható); }, semmi},
        {"szójegyzék (beszúrás)", "szavak.txt",
         [](const QString& út) {
             const QString helyi = paths::local(út);
             return tomzi::szó_beszúrása(QStringLiteral("alma"), helyi, helyi + QStringLiteral(".uj")).hiba;
         },
         [](const QString& út) { return QStringLiteral("A szójegyzék nem olvasható: ") + paths::local(út); }},
        {"rekordok", "rekord.dat",
         [](const QString& út) { return van(rekordok::betöltés(út).has_value()); }, semmi},
        {"szószedet", "szavak.szs", [](const QString& út) { return szótár::szószedetfájl::beolvas(út).hiba; },
         // A glossary says so of anything that is no file.
         [](const QString& út) { return QStringLiteral("A szószedet fájl nem található:\n") + út; }},
        {"mentett játék", "tomzi.sav",
         [](const QString& út) { return van(tomzi::fájl_bájtjai(paths::local(út)).has_value()); }, semmi},
        {"cetli", "cetli.vev",
         [](const QString& út) {
             vevad::Cetliadat cetli;
             return QString::number(int(vevad::cetlifájl_olvasás(út, cetli).állapot));
         },
         [](const QString&) { return QString::number(int(vevad::Olvasás::nem_olvasható)); }},
        {"beállítástár", "nemrendes",
         [](const QString& app) {
             return settings_store::value(app, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("alap"));
         },
         [](const QString&) { return QStringLiteral("alap"); }},
        {"hang", "hang.wav", [](const QString& út) { return mci_megnyitás(út, "waveaudio"); },
         [](const QString&) { return QString::number(mci::fileNotFound); }},
        {"zene", "dal.mid", [](const QString& út) { return mci_megnyitás(út, "sequencer"); },
         [](const QString&) { return QString::number(mci::fileNotFound); }},
    };
}

class NemRendesFajl : public testsupport::TempDriveTest {};

// Whatever stands under a file's name without being a regular file, every
// reader turns it away at once, as it turns away a file it cannot read. A
// reader that waited on a pipe is let go after a generous bound and fails.
TEST_F(NemRendesFajl, EveryReaderRefusesItAtOnceAsAnUnreadableFile)
{
    for (const testsupport::NemRendes fajta : testsupport::kNemRendesFajták) {
        for (const Olvasó& olvasó : olvasók()) {
            SCOPED_TRACE(std::string(olvasó.név) + " / " + testsupport::név(fajta));
            const bool tár = QLatin1String(olvasó.név) == QLatin1String("beállítástár");
            const QString hely = tár ? settings_store::fileOf(olvasó.fájlnév)
                                     : driveC() + QStringLiteral("/nemrendes/") + olvasó.fájlnév;
            ASSERT_TRUE(QDir().mkpath(QFileInfo(hely).absolutePath()));
            // What the kind before left there.
            for (const QString& régi : {hely, hely + QStringLiteral(".cso")}) {
                QFile::remove(régi);
                QDir().rmdir(régi);
            }
            QStringList csövek;
            ASSERT_TRUE(testsupport::készít(fajta, hely, csövek));
            const QString út = tár ? olvasó.fájlnév : QStringLiteral("c:\\nemrendes\\") + olvasó.fájlnév;
            QString válasz;
            EXPECT_TRUE(testsupport::visszatér([&] { válasz = olvasó.olvas(út); }, csövek));
            EXPECT_EQ(válasz, olvasó.olvashatatlan(út));
        }
    }
}

} // namespace
