#include "shared/wordtools/sor_olvaso.h"

#include <QTemporaryFile>
#include <cstring>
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

// The files are written with CR LF; one edited elsewhere may keep only one
// half. The CR of a CR LF may fall on the window's last byte, its LF past it.
TEST(SorOlvasó, EachLineEndEndsALineAlsoAtTheWindowsEdge)
{
    const QList<QByteArray> sorok{"alma", QByteArray(1023, 'y'), "", QByteArray(5000, 'x'), "körte", "vége"};
    for (const char* vég : {"\n", "\r\n", "\r"}) {
        Fájl f(sorok.join(vég) + vég);
        SorOlvasó olvasó(f.fájl);
        QList<QByteArray> olvasott;
        while (const auto sor = olvasó.sor())
            olvasott << *sor;
        EXPECT_EQ(olvasott, sorok) << int(vég[0]) << int(vég[1]);
        // A probe on the last byte of a line end (the LF of a CR LF) is the
        // empty rest of that line.
        const qint64 n = qint64(std::strlen(vég));
        olvasó.ugrás(4 + n + 1023 + n);
        EXPECT_EQ(olvasó.sor(), QByteArray(""));
        EXPECT_EQ(olvasó.sor(), QByteArray(""));
        EXPECT_EQ(olvasó.sor(), QByteArray(5000, 'x'));
    }
    // A lone CR among CR LFs, and an LF CR, end lines as well.
    Fájl vegyes("a\r\nb\rc\n\rd");
    SorOlvasó olvasó(vegyes.fájl);
    QList<QByteArray> olvasott;
    while (const auto sor = olvasó.sor())
        olvasott << *sor;
    EXPECT_EQ(olvasott, QList<QByteArray>({"a", "b", "c", "", "d"}));
}

// Asked for a line's first bytes, the reader still passes the whole line and
// tells its length.
TEST(SorOlvasó, AShortenedReadPassesTheWholeLine)
{
    Fájl f(QByteArray(70000, 'z') + "\r\nvege");
    SorOlvasó olvasó(f.fájl);
    EXPECT_EQ(olvasó.sor(3), QByteArray("zzz"));
    EXPECT_EQ(olvasó.utolsó_hossz(), 70000);
    EXPECT_EQ(olvasó.sor(0), QByteArray(""));
    EXPECT_EQ(olvasó.utolsó_hossz(), 4);
    EXPECT_EQ(olvasó.sor(0), std::nullopt);
    EXPECT_EQ(olvasó.utolsó_hossz(), 0);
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
