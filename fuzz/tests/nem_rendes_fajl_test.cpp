#include "dictionary/szoszedet.h"
#include "dictionary/szotarkereses.h"
#include "launcher/zizava/frmtip.h"
#include "platform/mci/interpreter.h"
#include "platform/mci/recording.h"
#include "platform/mci/sdl_engine.h"
#include "platform/paths.h"
#include "platform/picture/picture.h"
#include "platform/settings_store.h"
#include "platform/textfile.h"
#include "shared/pictureset/leirasfajl.h"
#include "shared/records/rekordfajl.h"
#include "shared/windows/fitted_sizes.h"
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
#include <sys/stat.h>
#include <tuple>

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
        {"betűméretek gyorstára", "zizava.betumeretek",
         [](const QString& út) { return van(windows::FittedSizes::read(paths::local(út)).size() > 0); }, semmi},
        // The launcher's own picture, read as its tip window opens.
        {"ötletablak képe", QStringLiteral("indító/otlet.png"),
         [](const QString& út) {
             const zizava::frmTip ötlet(nullptr, út.chopped(QStringLiteral("indító/otlet.png").size()));
             return van(!ötlet.imgÖtlet.pixmap().isNull());
         },
         semmi},
        // SDL2_mixer opens the font by name as the sound device opens, and
        // FluidSynth as it loads: only what the choice lets through reaches
        // them.
        {"hangkészlet", "hangok.sf2",
         [](const QString& út) {
             const QByteArray régi = qgetenv("SDL_SOUNDFONTS");
             qputenv("SDL_SOUNDFONTS", QFile::encodeName(paths::local(út)));
             const QString választott = mci::soundFontPath();
             qputenv("SDL_SOUNDFONTS", régi);
             return van(választott.contains(QStringLiteral("hangok.sf2")));
         },
         semmi},
    };
}

// What stands at a local path: its own kind and, through links, the kind
// and content of what it stands for.
auto állapot(const QString& hely)
{
    const QByteArray út = QFile::encodeName(hely);
    struct stat saját {}, cél {};
    const bool van_saját = ::lstat(út.constData(), &saját) == 0;
    const bool van_cél = ::stat(út.constData(), &cél) == 0;
    QFile tartalom(QFileInfo(hely).canonicalFilePath());
    QByteArray bájtok;
    if (van_cél && S_ISREG(cél.st_mode) && tartalom.open(QIODevice::ReadOnly))
        bájtok = tartalom.readAll();
    return std::make_tuple(van_saját ? int(saját.st_mode & S_IFMT) : -1, QFileInfo(hely).symLinkTarget(),
                           van_cél ? int(cél.st_mode & S_IFMT) : -1, van_cél ? quint64(cél.st_ino) : 0, bájtok);
}

// A writer of the family, given the local path it writes.
struct Író {
    const char* név;
    std::function<bool(const QString& hely)> ír;
    // Whether it answers at all (the settings store's save does not).
    bool válaszol;
    // A link the user put to a regular file is written through; a cache
    // is never written through a link.
    bool linken_át;
};

std::vector<Író> írók(const QString& lista)
{
    return {
        {"betűméretek gyorstára",
         [](const QString& hely) {
             windows::FittedSizes méretek;
             méretek.keep({QStringLiteral("Liberation Sans"), 400, false, QStringLiteral("Alma"), 900, 300, {}},
                          QByteArray("betűk"), 12);
             return méretek.write(hely);
         },
         true, false},
        {"szövegfájl", [](const QString& hely) { return textfile::writeBytes(hely, "új tartalom\r\n"); }, true, true},
        {"beállítástár",
         [](const QString&) {
             settings_store::setValue(QStringLiteral("nemrendes"), QStringLiteral("S"), QStringLiteral("k"),
                                      QStringLiteral("új"));
             return true;
         },
         false, true},
        {"szójegyzék (beszúrás)",
         [lista](const QString& hely) { return tomzi::szó_beszúrása(QStringLiteral("alma"), lista, hely).sikerült; },
         true, true},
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

// Whatever stands under a file's name without being a regular file, no
// writer puts a file in its place, nor in the place of what a link there
// stands for: run as root, a device's node would be replaced. A link to a
// regular file is the user's own: written through, but never by a cache.
TEST_F(NemRendesFajl, NoWriterPutsAFileInItsPlace)
{
    const QString lista = scratch() + QStringLiteral("/lista.txt");
    writeFile(lista, "barack\r\n");
    const QString másé = scratch() + QStringLiteral("/masik.txt");
    for (const Író& író : írók(lista)) {
        const bool tár = QLatin1String(író.név) == QLatin1String("beállítástár");
        const QString hely = tár ? settings_store::fileOf(QStringLiteral("nemrendes"))
                                 : driveC() + QStringLiteral("/nemrendes/") + író.név;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(hely).absolutePath()));
        for (const testsupport::NemRendes fajta : testsupport::kNemRendesFajták) {
            SCOPED_TRACE(std::string(író.név) + " / " + testsupport::név(fajta));
            for (const QString& régi : {hely, hely + QStringLiteral(".cso")}) {
                QFile::remove(régi);
                QDir().rmdir(régi);
            }
            QStringList csövek;
            ASSERT_TRUE(testsupport::készít(fajta, hely, csövek));
            const auto előtte = állapot(hely);
            bool írt = true;
            EXPECT_TRUE(testsupport::visszatér([&] { írt = író.ír(hely); }, csövek));
            if (író.válaszol) {
                EXPECT_FALSE(írt);
            }
            EXPECT_TRUE(állapot(hely) == előtte);
        }
        SCOPED_TRACE(std::string(író.név) + " / link egy rendes fájlra");
        QFile::remove(hely);
        writeFile(másé, "másé");
        ASSERT_TRUE(QFile::link(másé, hely));
        EXPECT_EQ(író.ír(hely), író.linken_át || !író.válaszol);
        EXPECT_EQ(QFileInfo(hely).symLinkTarget(), másé);
        EXPECT_EQ(readFile(másé) != "másé", író.linken_át) << readFile(másé).toStdString();
        QFile::remove(hely);
    }
}

} // namespace
