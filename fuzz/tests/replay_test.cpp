#include "fuzz/families.h"
#include "testsupport/temp_drive.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace fuzz {
void PrintTo(const Family& f, std::ostream* os) { *os << f.name; }
} // namespace fuzz

namespace {

class Replay : public testsupport::TempDriveTest, public ::testing::WithParamInterface<fuzz::Family> {
protected:
    void SetUp() override
    {
        TempDriveTest::SetUp();
        fuzz::setCheckHandler([this](const char* what) { failures_.append(QString::fromUtf8(what)); });
    }
    void TearDown() override
    {
        fuzz::setCheckHandler({});
        TempDriveTest::TearDown();
    }

    // Runs every file of the folder through the family's checks.
    int replay(const char* kind)
    {
        const QString folder = QString::fromLatin1(kind) + '/' + QString::fromLatin1(GetParam().name);
        const QDir dir(QStringLiteral(OZVEL_SOURCE_DIR "/fuzz/") + folder);
        const QStringList names = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& name : names) {
            QFile file(dir.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            failures_.clear();
            GetParam().run(file.readAll());
            EXPECT_TRUE(failures_.isEmpty()) << folder.toStdString() << '/' << name.toStdString() << ": "
                                             << failures_.join(QStringLiteral("; ")).toStdString();
        }
        return int(names.size());
    }

    QStringList failures_;
};

// The seeds start the fuzzer where the readers' real files are; the
// regression files once crashed a reader, hung it or broke one of its
// promises. Every one of them must pass every check.
TEST_P(Replay, SeedsAndRegressionFilesPassEveryCheck)
{
    EXPECT_GT(replay("seeds"), 0) << "a family without seeds starts the fuzzer from nothing";
    replay("regressions");
}

INSTANTIATE_TEST_SUITE_P(Readers, Replay, ::testing::ValuesIn(fuzz::families()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
