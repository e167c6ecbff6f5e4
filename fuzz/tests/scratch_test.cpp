#include "fuzz/scratch.h"
#include "testsupport/varakozas.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

// libFuzzer leaves a crash, an abort or a timeout through _Exit or a signal;
// the scratch folder must go all the same, and so it must after a kill.
TEST(Scratch, TheFolderGoesHoweverTheProcessEnds)
{
    enum Vég { kilépés, megszakítás, leállítás };
    for (const Vég vég : {kilépés, megszakítás, leállítás}) {
        QTemporaryDir alap;
        const QString mappa = alap.filePath(QStringLiteral("ozvel-fuzz"));
        ASSERT_TRUE(QDir().mkpath(mappa + QStringLiteral("/XDG_CONFIG_HOME/ozvel")));
        QFile fájl(mappa + QStringLiteral("/XDG_CONFIG_HOME/ozvel/zivera.ini"));
        ASSERT_TRUE(fájl.open(QIODevice::WriteOnly));
        fájl.close();

        const pid_t gyerek = fork();
        ASSERT_GE(gyerek, 0);
        if (gyerek == 0) {
            fuzz::removeWhenGone(mappa);
            if (vég == kilépés)
                _exit(1);
            if (vég == megszakítás) {
                std::signal(SIGABRT, SIG_DFL);
                std::abort();
            }
            raise(SIGKILL);
        }
        int állapot = 0;
        ASSERT_EQ(waitpid(gyerek, &állapot, 0), gyerek);
        QElapsedTimer óra;
        óra.start();
        while (QFileInfo::exists(mappa) && óra.elapsed() < testsupport::eseményHatárMs)
            QThread::msleep(10);
        EXPECT_FALSE(QFileInfo::exists(mappa)) << int(vég);
    }
}
