/*
 * Opens the message window through üzenetbeállítás and checks its strips, size, title, timer and
 * result. The call is modal, so each test first queues a step in Modálisok, which runs on the open
 * window and must see to its closing. megnéz is the usual step: it copies what the window shows
 * into a Látott, and the test compares that copy once the call has returned.
 */
#include "dictionary/tests/zivera_fixture.h"
#include "dictionary/uzenet.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"

#include <QPointer>
#include <QTest>

namespace {

using szótár::üzenet;

// What the window shows, read while it is open.
struct Látott {
    QStringList sorok;
    std::vector<windows::Twips> sávok;
    windows::Twips gomb;
    double magas = 0;
    double külső_magas = 0;
    double külső_szél = 0;
    QString cím;
    // Starts at -1, so an expected interval of 0 shows that the window really was read.
    int időzítő = -1;
    bool jár = false;
    bool tálcán_kívül = false;
};

// The step keeps a reference to l, so l must outlive the Modálisok that holds it. With ok_gombbal
// false the window stays open and the caller has to close it.
Modálisok::Lépés megnéz(Látott& l, bool ok_gombbal = true)
{
    return [&l, ok_gombbal](QWidget* w) {
        auto* ablak = dynamic_cast<üzenet*>(w);
        ASSERT_NE(ablak, nullptr);
        for (const auto& sáv : ablak->Pic_szöveg) {
            l.sorok << sáv->Tag.toString();
            l.sávok.push_back(windows::placeOf(sáv.get()));
        }
        l.gomb = windows::placeOf(&ablak->cmd_ok);
        l.magas = windows::scaleHeight(ablak);
        l.külső_magas = windows::outerHeight(ablak);
        l.külső_szél = windows::outerWidth(ablak);
        l.cím = ablak->windowTitle();
        l.időzítő = ablak->Timer1.interval();
        l.jár = ablak->Timer1.isActive();
        l.tálcán_kívül = windows::outOfTaskbar(*ablak);
        if (ablak->Pic_szöveg.size() == 4)
            képernyőkép(*ablak, "uzenet");
        if (ok_gombbal)
            QTest::mouseClick(&ablak->cmd_ok, Qt::LeftButton);
    };
}

// Relies on the fixture for the 28800 by 16200 twips screen and for a glossary name cleared before
// each test.
class Uzenet : public ZiveraTest {};

// One strip a line, touching and of one height, "Ok" 120 twips below the
// last, the whole window at 0.7 of the screen.
TEST_F(Uzenet, EachLineGetsItsOwnStripAndTheWindowFillsSevenTenths)
{
    for (const QStringList& sorok : {QStringList{"Gratulálok!"},
                                     QStringList{"Ehhez a játékhoz ", "legalább két szót", "kell felvenni",
                                                 "a szószedetbe!"}}) {
        SCOPED_TRACE(sorok.size());
        // Fresh for each message, because megnéz appends to sorok and sávok.
        Látott l;
        {
            Modálisok m{megnéz(l)};
            EXPECT_TRUE(szótár::üzenetbeállítás(0, sorok));
        }
        EXPECT_EQ(l.sorok, sorok);
        ASSERT_EQ(l.sávok.size(), std::size_t(sorok.size()));
        for (std::size_t i = 1; i < l.sávok.size(); ++i) {
            EXPECT_NEAR(l.sávok[i].top, l.sávok[i - 1].top + l.sávok[i - 1].height, 1e-6);
            EXPECT_DOUBLE_EQ(l.sávok[i].height, l.sávok[0].height);
        }
        EXPECT_GT(l.gomb.top, l.sávok.back().top + l.sávok.back().height);
        EXPECT_NEAR(l.gomb.left + l.gomb.width / 2, l.külső_szél / 2, l.külső_szél * 0.05);
        // Less the frame, and with the margin fitted again after scaling.
        const double keret = l.külső_magas - l.magas;
        // The side taking the larger share of the screen is the one that limited the scaling. An
        // outer width of 20160 gives 20160 / 28800 = 0.7.
        const bool magasság_szab = l.külső_magas / 16200 > l.külső_szél / 28800;
        if (magasság_szab) {
            EXPECT_NEAR(l.magas / (16200 - keret), 0.7, 0.015);
        } else {
            EXPECT_NEAR(l.külső_szél / 28800, 0.7, 0.015);
        }
        // The two spaces enclose the empty file name.
        EXPECT_EQ(l.cím, u("Lomirka Angol-Magyar Zivera -  szószedet"));
        EXPECT_EQ(l.időzítő, 0);
        EXPECT_FALSE(l.jár) << "0 never closes";
        EXPECT_TRUE(l.tálcán_kívül);
    }
    // The strips of one message are gone by the next.
    EXPECT_FALSE(windows::isLoaded<üzenet>());
}

TEST_F(Uzenet, TheTimerClosesTheWindowAndOkStopsIt)
{
    szótár::szószedetfájlnév = "/x/szavak.szs";
    Látott l;
    int tiktak = 0;
    {
        Modálisok m{[&](QWidget* w) {
            // Read before the tick, while the timer still runs; false leaves the closing to
            // Timer1_Timer.
            megnéz(l, false)(w);
            // The time is up.
            dynamic_cast<üzenet*>(w)->Timer1_Timer();
            ++tiktak;
        }};
        szótár::üzenetbeállítás(2000, {"cat - macska"});
    }
    EXPECT_EQ(tiktak, 1);
    EXPECT_EQ(l.időzítő, 2000);
    EXPECT_TRUE(l.jár);
    EXPECT_EQ(l.cím, u("Lomirka Angol-Magyar Zivera - /x/szavak.szs szószedet"));

    // "Ok" first: the timer stops with the window.
    QPointer<üzenet> ablak;
    {
        Modálisok m{[&](QWidget* w) {
            ablak = dynamic_cast<üzenet*>(w);
            QTest::keyClick(w, Qt::Key_Return);
        }};
        szótár::üzenetbeállítás(2000, {"x"});
    }
    // The QPointer would be null had the window been destroyed, so this guards the two reads
    // below.
    ASSERT_TRUE(ablak);
    EXPECT_FALSE(ablak->Timer1.isActive());
    EXPECT_FALSE(ablak->isVisible());
}

TEST_F(Uzenet, UpTo255LinesAndAnEmptyLineSaysSo)
{
    QStringList sok;
    // "0" to "255" is one line too many: the last one, "255", must be dropped.
    for (int i = 0; i < 256; ++i)
        sok << QString::number(i);
    Látott l;
    {
        Modálisok m{megnéz(l)};
        szótár::üzenetbeállítás(0, sok);
    }
    EXPECT_EQ(l.sorok, sok.mid(0, 255));
    // Slightly above 0.7, since the frame is not scaled: a frame of 600 gives 0.7 * 15600 + 600 =
    // 11520, under the limit of 11664.
    EXPECT_LE(l.külső_magas, 16200 * 0.72);

    for (const QStringList& üres : {QStringList{""}, QStringList{}}) {
        Látott e;
        {
            Modálisok m{megnéz(e)};
            szótár::üzenetbeállítás(0, üres);
        }
        EXPECT_EQ(e.sorok, QStringList({u("Kéne írni ide valamit!")}));
    }
}

// The window that asked may go while the message is up: the call says so
// and the caller does not go on in it.
TEST_F(Uzenet, ACallerClosedMeanwhileIsReported)
{
    auto hívó = std::make_unique<QWidget>();
    QWidget* h = hívó.get();
    Modálisok m{[&](QWidget* w) {
        // The caller goes first, so it no longer exists when the message closes; h dangles from
        // here on and must not be dereferenced.
        hívó.reset();
        static_cast<QDialog*>(w)->close();
    }};
    EXPECT_FALSE(szótár::üzenetbeállítás(0, {"x"}, h));
}

} // namespace
