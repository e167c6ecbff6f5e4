/*
 * Checks how solved tasks are counted and rewarded: the counter alone, the reward sequence around
 * it, the row of six slots, and the fitting of captions into a slot. The reward tests swap the
 * shared function behind gratuláció() for one that writes to a log, so the order of slot
 * callbacks, panel and emptying can be compared as one list of strings. The fixture puts the
 * earlier function back afterwards, because the replacements refer to the fixture or to locals of
 * a test.
 */
#include "shared/gamekit/megoldott_oszlop.h"

#include "platform/mci/recording.h"
#include "shared/audio/frm_hangbeall.h"
#include "shared/windows/single_window.h"
#include "testsupport/game_fixture.h"

namespace {

using játékkészlet::MegoldottOszlop;

TEST(MegoldottOszlop, FillsEachSlotThenTheLastBringsThePanelAndStartsOver)
{
    for (int helyek : {3, 4, 6}) {
        SCOPED_TRACE(helyek);
        MegoldottOszlop o(helyek);
        // The second round shows that the count wraps by itself: with 3 slots the six calls give
        // 0, 1, 2, 0, 1, 2, and utolsó is set on each 2.
        for (int kör = 0; kör < 2; ++kör)
            for (int i = 0; i < helyek; ++i) {
                const MegoldottOszlop::Lépés l = o.megoldva();
                EXPECT_EQ(l.hely, i);
                EXPECT_EQ(l.utolsó, i == helyek - 1);
            }
        // This answer leaves the count at 1, so the slot 0 expected below can come only from
        // ürítés(); without it the next slot would be 1.
        o.megoldva();
        o.ürítés();
        EXPECT_EQ(o.megoldva().hely, 0);
    }
}

class JutalmazasTest : public testsupport::JátékTeszt {
protected:
    void SetUp() override
    {
        JátékTeszt::SetUp();
        régi_ = játékkészlet::gratuláció();
        játékkészlet::gratuláció() = [this] { napló.push_back("panel"); };
    }
    void TearDown() override
    {
        // The functions installed by the tests capture `this` or locals by reference, so none may
        // stay behind once the test is over.
        játékkészlet::gratuláció() = régi_;
        JátékTeszt::TearDown();
    }
    std::vector<std::string> napló;

private:
    std::function<void()> régi_;
};

TEST_F(JutalmazasTest, PraiseForEverySlotButTheLastWhichGetsThePanelAndThenEmpties)
{
    MegoldottOszlop o(3);
    for (int i = 0; i < 3; ++i)
        játékkészlet::jutalmazás(
            o, [this](int hely) { napló.push_back("hely " + std::to_string(hely)); },
            [this] { napló.push_back("üres"); });
    // The third answer alone produces the last three entries: its own slot callback, then the
    // panel, then the emptying.
    EXPECT_EQ(napló, (std::vector<std::string>{"hely 0", "hely 1", "hely 2", "panel", "üres"}));
    EXPECT_EQ(o.kitöltve(), 0);
}

// This collection's order: the praise sound before every slot is filled, the
// sixth too, and the panel over the full row, which is empty after it. The
// two variants tell a free slot differently, and the row counts the same.
TEST_F(JutalmazasTest, TheRowOfSixPraisesEveryAnswerFirstAndOpensThePanelOverTheFullRow)
{
    auto& hangok = windows::window<közös::frm_hangbeáll>();
    hangok.chk_hang_a_feladatokban_helyes.setChecked(true);
    // With a single file left in the list every praise has to open that one, so counting its
    // "open" actions counts the praises.
    hangok.lst_helyeshang.clear();
    hangok.lst_helyeshang.addItem(QStringLiteral("béka.wav"));
    using V = játékkészlet::Eredménysor::Változat;
    for (V v : {V::felirattal, V::képes}) {
        SCOPED_TRACE(int(v));
        QWidget ablak;
        játékkészlet::Eredménysor sor(&ablak, v);
        EXPECT_EQ(sor.első_szabad(), 0);
        const auto dicséretek = [this] { return rec->actions().filter("open").filter("béka.wav").size(); };
        rec->clear();
        napló.clear();
        // Replaces the fixture's handler to record what is free while the panel opens. It refers
        // to this pass's `sor`, so each pass installs its own.
        játékkészlet::gratuláció() = [&] {
            napló.push_back("panel, free slot " + std::to_string(sor.első_szabad()));
        };
        for (int i = 0; i < 6; ++i)
            sor.jó_válasz([&](int hely) {
                // Logged before the slot is filled: the first free slot is still `hely`, while the
                // praise has already been opened, which makes the count hely + 1.
                napló.push_back("praises " + std::to_string(dicséretek()) + ", slot " + std::to_string(hely)
                                + " of free " + std::to_string(sor.első_szabad()));
                // Each variant is filled by what marks its slots as taken, a text or a Tag. The
                // tags run from 3 to 8, so none equals the -1 of an emptied picture.
                if (v == V::felirattal)
                    sor.felirat[std::size_t(hely)].setText(QStringLiteral("A kutya ugat."));
                else
                    sor.kép[std::size_t(hely)].Tag = QString::number(hely + 3);
            });
        // The -1 on the panel line means that no slot is free: the row is still full when the
        // panel opens and is emptied only after it.
        const std::vector<std::string> várt{"praises 1, slot 0 of free 0", "praises 2, slot 1 of free 1",
                                            "praises 3, slot 2 of free 2", "praises 4, slot 3 of free 3",
                                            "praises 5, slot 4 of free 4", "praises 6, slot 5 of free 5",
                                            "panel, free slot -1"};
        EXPECT_EQ(napló, várt);
        EXPECT_EQ(sor.első_szabad(), 0);
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_TRUE(sor.felirat[i].text().isEmpty());
            // The window is never shown, so isVisible() would be false for every label;
            // isVisibleTo() tells whether the label would show along with its window.
            EXPECT_EQ(sor.felirat[i].isVisibleTo(&ablak), v == V::felirattal);
            if (v == V::képes) {
                EXPECT_EQ(sor.kép[i].Tag.toString(), "-1");
            }
        }
        // Clearing by hand starts the count over too.
        sor.jó_válasz([&](int hely) {
            // Text and Tag are both set, so the slot is taken in either variant.
            sor.felirat[std::size_t(hely)].setText("x");
            sor.kép[std::size_t(hely)].Tag = "1";
        });
        sor.ürítés();
        napló.clear();
        sor.jó_válasz([&](int hely) { napló.push_back("slot " + std::to_string(hely)); });
        EXPECT_EQ(napló, std::vector<std::string>{"slot 0"});
    }
}

// A slot's caption is written at 12 points while its lines fit inside the
// frame, and smaller, down to whole lines, once they would not: a slot of
// the small screen takes a definition of a dozen words in four lines.
TEST(Eredménysor, ACaptionIsWrittenAtTheLargestSizeWhoseLinesStandInsideTheFrame)
{
    QWidget ablak;
    játékkészlet::Eredménysor sor(&ablak, játékkészlet::Eredménysor::Változat::felirattal);
    const struct {
        const char* szöveg;
        bool tizenkét_pont;
    } esetek[] = {
        {"A paprika zöldség.", true},
        {"Erős szagú, gerezdekből álló fehér zöldség.", false},
        {"Serpenyőben sült vékony tészta, amelyet lekvárral vagy sziruppal eszünk.", false},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.szöveg);
        QLabel& l = sor.felirat[2];
        // Set before each call, because the size chosen for the text depends on the room the label
        // has.
        l.setGeometry(0, 0, 138, 56);  // a slot on the 1024 × 768 screen
        sor.felirat_beírás(2, QString::fromUtf8(e.szöveg));
        EXPECT_EQ(l.text(), QString::fromUtf8(e.szöveg));
        // A false entry only requires some size other than 12; the actual size is printed on
        // failure.
        EXPECT_EQ(l.font().pointSize() == 12, e.tizenkét_pont) << l.font().pointSize();
        const QRect belső = l.contentsRect();
        // Measures the wrapped text at the frame's width with practically unlimited height, so
        // lines that do not fit show up as extra height instead of being cut. A single word too
        // long to wrap would show up as extra width.
        const QSize kell = l.fontMetrics()
                               .boundingRect(QRect(0, 0, belső.width(), 1 << 20), Qt::TextWordWrap, l.text())
                               .size();
        EXPECT_LE(kell.height(), belső.height());
        EXPECT_LE(kell.width(), belső.width());
    }
    // The next caption starts from 12 points again.
    sor.felirat_beírás(2, QStringLiteral("A paprika zöldség."));
    EXPECT_EQ(sor.felirat[2].font().pointSize(), 12);
}

} // namespace
