#include "platform/process.h"
#include "shared/core/adatgyoker.h"
#include "shared/gamekit/inditas.h"
#include "testsupport/temp_drive.h"
#include "testsupport/varakozas.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <memory>

namespace {

// A data root installed in drive C, as the family installs itself, with
// the built browser in its programs folder and the first collection's
// shipped start page in its help folder.
class SúgóIndítás : public testsupport::TempDriveTest {
protected:
    void SetUp() override
    {
        TempDriveTest::SetUp();
        gyökér_ = driveC() + "/ozvel/";
        QDir().mkpath(gyökér_ + "bin");
        QDir().mkpath(gyökér_ + "zendro/help");
        ASSERT_TRUE(QFile::link(LOMIRKABROWSER_PROGRAM, gyökér_ + "bin/lomirkabrowser"));
        ASSERT_TRUE(QFile::copy(OZVEL_SOURCE_DATA "zendro/help/helpindex.mht",
                                gyökér_ + "zendro/help/helpindex.mht"));
        adatgyökér_beállítás(gyökér_);
        régi_ = játékkészlet::indító();
        // Started as the family starts it (the same program, arguments and
        // window state), but with its output kept for the test.
        játékkészlet::indító() = [this](const QString& gyökér, const QString& program,
                                        const QStringList& argumentumok, const process::WindowState& állapot) {
            böngésző_ = std::make_unique<QProcess>();
            böngésző_->setProcessChannelMode(QProcess::MergedChannels);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("OZVEL_WINDOW_STATE", process::encode(állapot));
            böngésző_->setProcessEnvironment(env);
            böngésző_->start(process::executableFor(gyökér, program), argumentumok);
            argumentumok_ = argumentumok;
            return böngésző_->waitForStarted(testsupport::eseményHatárMs);
        };
    }
    void TearDown() override
    {
        if (böngésző_) {
            böngésző_->kill();
            böngésző_->waitForFinished(10000);
        }
        játékkészlet::indító() = régi_;
        TempDriveTest::TearDown();
    }

    // What the browser logged until it logged a page as shown.
    QString megnyitás_naplója()
    {
        QString kimenet;
        QElapsedTimer óra;
        óra.start();
        while (!kimenet.contains("Megnyitva:") && óra.elapsed() < testsupport::eseményHatárMs
               && böngésző_->state() == QProcess::Running) {
            böngésző_->waitForReadyRead(200);
            kimenet += QString::fromUtf8(böngésző_->readAll());
        }
        return kimenet;
    }

    QString gyökér_;
    játékkészlet::Indító régi_;
    std::unique_ptr<QProcess> böngésző_;
    QStringList argumentumok_;
};

TEST_F(SúgóIndítás, TheHelpButtonOpensTheShippedStartPageInTheBuiltBrowser)
{
    ASSERT_TRUE(játékkészlet::súgó_megnyitás("helpindex.mht"));
    EXPECT_EQ(argumentumok_, QStringList{gyökér_ + "zendro/help/helpindex.mht"});
    const QString kimenet = megnyitás_naplója();
    EXPECT_TRUE(kimenet.contains("Megnyitva: " + QDir::cleanPath(gyökér_ + "zendro/help/helpindex.mht")))
        << kimenet.toStdString();
    EXPECT_TRUE(kimenet.contains(QString::fromUtf8("| Lomirka Zendró – Súgó"))) << kimenet.toStdString();
}

// The machine's own files are no help pages: the browser shows its refusal.
TEST_F(SúgóIndítás, AFileOutsideDriveCOnTheCommandLineIsRefused)
{
    ASSERT_TRUE(játékkészlet::indító()(gyökér_, "lomirkabrowser.exe", {"/etc/hostname"}, {}));
    const QString kimenet = megnyitás_naplója();
    EXPECT_TRUE(kimenet.contains(QString::fromUtf8("| A cím nem nyitható meg"))) << kimenet.toStdString();
}

} // namespace
