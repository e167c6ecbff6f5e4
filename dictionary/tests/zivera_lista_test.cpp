// A long list fills between events: the first screenful comes with the
// keystroke, the rest follows, and the count and the selection end as a
// look-up of the whole list gives them.
#include "dictionary/tests/zivera_fixture.h"
#include "testsupport/varakozas.h"

#include <QTest>

namespace {

using szótár::zivera;

class ZiveraHosszúLista : public Zivera {
protected:
    void SetUp() override
    {
        Zivera::SetUp();
        // 2,500 headwords "s0000"…"s2499", then the exact headword "s",
        // which sorts after them (a colon after a digit) and so is chosen
        // last.
        QStringList sorok;
        for (int i = 0; i < 2500; ++i)
            sorok << QStringLiteral("s%1:fordítás %1÷").arg(i, 4, 10, QLatin1Char('0'));
        sorok << QString::fromUtf8("s:es betű÷") << QStringLiteral("tea:tea÷");
        ASSERT_TRUE(textfile::writeLines(gyökér_ + QStringLiteral("angol/am.txt"), sorok));
        ASSERT_TRUE(textfile::writeLines(gyökér_ + QStringLiteral("angol/ma.txt"), {QStringLiteral("tea:tea÷")}));
    }

    static void kivár(zivera& w)
    {
        QElapsedTimer óra;
        óra.start();
        while (w.keresés_fut && óra.elapsed() < testsupport::eseményHatárMs)
            QTest::qWait(1);
    }
};

TEST_F(ZiveraHosszúLista, TheFirstScreenfulComesAtOnceAndTheRestEndsAsOneLookUpWould)
{
    auto w = ablak();
    w->show();
    QTest::keyClicks(&w->angolszó, "s");
    EXPECT_GE(w->szólist.count(), 20);
    EXPECT_LT(w->szólist.count(), 2501);
    kivár(*w);

    const szótár::Találatok egyben = szótár::keres(QStringLiteral("s"), szótár::szótármappa + "\\am.txt");
    ASSERT_EQ(egyben.címszavak.size(), 2501);
    EXPECT_EQ(elemek(w->szólist), egyben.címszavak);
    EXPECT_EQ(elemek(w->megoldlist), egyben.fordításlisták);
    EXPECT_EQ(w->Label3.text(), " 2501 találat");
    EXPECT_EQ(w->szólist.currentRow(), 2500);
    EXPECT_EQ(elemek(w->magyarlist), QStringList{QString::fromUtf8("es betű")});
}

TEST_F(ZiveraHosszúLista, TheNextKeystrokeDropsWhatIsLeftOfALongList)
{
    auto w = ablak();
    w->show();
    QTest::keyClicks(&w->angolszó, "s");
    ASSERT_TRUE(w->keresés_fut);
    QTest::keyClicks(&w->angolszó, "024");
    kivár(*w);
    QStringList várt;
    for (int i = 240; i < 250; ++i)
        várt << QStringLiteral("s0%1").arg(i);
    EXPECT_EQ(elemek(w->szólist), várt);
    EXPECT_EQ(w->Label3.text(), " 10 találat");
    EXPECT_EQ(kijelölt(w->szólist), "s0240");

    // Choosing the other language drops a list that is still filling.
    w->angolszó.clear();
    QTest::keyClicks(&w->angolszó, "s");
    w->nyelv[1].click();
    QTest::qWait(20);
    EXPECT_EQ(w->szólist.count(), 0);
    EXPECT_FALSE(w->keresés_fut);
}

} // namespace
