#include "platform/regular_file.h"
#include "platform/settings_store.h"
#include "platform/textfile.h"
#include "testsupport/tele_lemez.h"
#include "testsupport/temp_drive.h"

#include <QDir>
#include <QFile>
#include <functional>

namespace {

using testsupport::TeleLemez;

// More than a settings file's few lines, so that a limit below it cuts the
// file short wherever the writer's buffers end.
const QByteArray kÚjTartalom = QByteArray("[Options]\nHossz=") + QByteArray(4000, 'x') + '\n';

struct Író {
    const char* név;
    // Where the writer puts its file, under the test's folders.
    std::function<QString(const QString& scratch)> hely;
    std::function<bool(const QString& hely)> ír;
};

const Író kÍrók[] = {
    {"regular_file::save", [](const QString& s) { return s + "/mentes.dat"; },
     [](const QString& hely) {
         return regular_file::save(hely, [](QIODevice& f) { return f.write(kÚjTartalom) == kÚjTartalom.size(); });
     }},
    {"regular_file::saveCache", [](const QString& s) { return s + "/gyorstar/kepek.bin"; },
     [](const QString& hely) {
         return regular_file::saveCache(hely,
                                        [](QIODevice& f) { return f.write(kÚjTartalom) == kÚjTartalom.size(); });
     }},
    // A writer that hands its bytes over in small pieces, as QDataStream and
    // the image writers do.
    {"regular_file::save, in pieces", [](const QString& s) { return s + "/darabok.dat"; },
     [](const QString& hely) {
         return regular_file::save(hely, [](QIODevice& f) {
             for (qsizetype i = 0; i < kÚjTartalom.size(); i += 7)
                 if (f.write(kÚjTartalom.mid(i, 7)) != kÚjTartalom.mid(i, 7).size())
                     return false;
             return true;
         });
     }},
    {"textfile::writeBytes", [](const QString& s) { return s + "/szojegyzek.txt"; },
     [](const QString& hely) { return textfile::writeBytes(hely, kÚjTartalom); }},
    {"textfile::Writer::save", [](const QString& s) { return s + "/rekord.txt"; },
     [](const QString& hely) {
         return textfile::Writer().line(QString::fromLatin1(kÚjTartalom)).number(5).save(hely);
     }},
    {"settings_store::setValue", [](const QString&) { return settings_store::fileOf("zizava"); },
     [](const QString&) {
         return settings_store::setValue("zizava", "Options", "Hossz", QString(4000, QLatin1Char('x')));
     }},
};

// The disk fills up before the last byte, or before the first one.
const rlim_t kHatárok[] = {0, 100, rlim_t(kÚjTartalom.size() - 1)};

class FullDisk : public testsupport::TempDriveTest {};

QStringList mappaTartalma(const QString& mappa)
{
    return QDir(mappa).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A write that could not put every byte on the disk answers false, and the
// old file stands exactly as it was: no empty or cut file takes its place,
// and nothing half-written is left beside it.
TEST_F(FullDisk, TheOldFileStandsAndTheWriteAnswersFalse)
{
    const QByteArray régi = "[Options]\nShow Tips at Startup=1\n";
    for (const Író& író : kÍrók) {
        for (const rlim_t határ : kHatárok) {
            SCOPED_TRACE(std::string(író.név) + ", room for " + std::to_string(határ) + " bytes");
            const QString hely = író.hely(scratch());
            writeFile(hely, régi);
            const QStringList előtte = mappaTartalma(QFileInfo(hely).absolutePath());
            bool sikerült = true;
            {
                const TeleLemez tele(határ);
                sikerült = író.ír(hely);
            }
            EXPECT_FALSE(sikerült);
            const QByteArray most = readFile(hely);
            EXPECT_TRUE(most == régi) << "now " << most.size() << " bytes: " << most.left(40).toStdString();
            EXPECT_EQ(mappaTartalma(QFileInfo(hely).absolutePath()), előtte);
        }
    }
}

// Where no file stood, none stands after a failed write; with room on the
// disk the same writer puts its file there, so the failure above is the
// full disk's.
TEST_F(FullDisk, NoFileIsLeftWhereNoneStood)
{
    for (const Író& író : kÍrók) {
        SCOPED_TRACE(író.név);
        const QString hely = író.hely(scratch());
        QFile::remove(hely);
        QDir().mkpath(QFileInfo(hely).absolutePath());
        const QStringList előtte = mappaTartalma(QFileInfo(hely).absolutePath());
        bool sikerült = true;
        {
            const TeleLemez tele(100);
            sikerült = író.ír(hely);
        }
        EXPECT_FALSE(sikerült);
        EXPECT_FALSE(QFileInfo::exists(hely));
        EXPECT_EQ(mappaTartalma(QFileInfo(hely).absolutePath()), előtte);

        EXPECT_TRUE(író.ír(hely));
        EXPECT_GT(QFileInfo(hely).size(), 4000);
    }
}

} // namespace
