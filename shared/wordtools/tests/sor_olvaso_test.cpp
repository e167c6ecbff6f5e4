#include "shared/wordtools/sor_olvaso.h"

#include <QTemporaryFile>
#include <gtest/gtest.h>

using szótár_keresés::SorOlvasó;

namespace {

// Lines shorter than the reader's window, as long as several windows, and
// ending just at a window's edge, with both line ends and no final one.
QList<QByteArray> próbasorok()
{
    return {"alma", QByteArray(5000, 'x'), "", "b\r", QByteArray(1023, 'y'), QByteArray(70000, 'z'), "vége"};
}

struct Fájl {
    QTemporaryFile fájl;
    explicit Fájl(const QByteArray& tartalom)
    {
        EXPECT_TRUE(fájl.open());
        fájl.write(tartalom);
        fájl.close();
        EXPECT_TRUE(fájl.open());
    }
};

QByteArray összefűzve(const QList<QByteArray>& sorok) { return sorok.join('\n'); }

} // namespace

TEST(SorOlvasó, ReadsEveryLineWhateverItsLengthAgainstTheWindow)
{
    Fájl f(összefűzve(próbasorok()));
    SorOlvasó olvasó(f.fájl);
    QList<QByteArray> olvasott;
    while (const auto sor = olvasó.sor())
        olvasott << *sor;
    QList<QByteArray> várt = próbasorok();
    várt[3] = "b"; // the CR of a CR LF is not the line's
    EXPECT_EQ(olvasott, várt);
    EXPECT_EQ(olvasó.pozíció(), olvasó.hossz() + 1);
}

TEST(SorOlvasó, AJumpIntoALongLineReadsItsRestAfterTheWindowHasGrown)
{
    const QList<QByteArray> sorok = próbasorok();
    Fájl f(összefűzve(sorok));
    SorOlvasó olvasó(f.fájl);
    // The long lines are read through once, so the window holds them when a
    // bisection probes into their middle; positions count from 1.
    while (olvasó.sor()) {
    }
    const qint64 hosszúEleje = sorok[0].size() + 1 + sorok[1].size() + 1 + 1 + 3 + sorok[4].size() + 1 + 1;
    for (const qint64 beljebb : {0, 1, 40000, 69999}) {
        olvasó.ugrás(hosszúEleje + beljebb);
        EXPECT_EQ(olvasó.sor(), QByteArray(70000 - beljebb, 'z')) << beljebb;
        EXPECT_EQ(olvasó.sor(), QByteArray("vége")) << beljebb;
        EXPECT_EQ(olvasó.sor(), std::nullopt);
    }
    olvasó.ugrás(-5);
    EXPECT_EQ(olvasó.sor(), QByteArray("alma"));
}
