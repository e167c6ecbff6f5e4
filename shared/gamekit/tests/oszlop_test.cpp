#include "shared/gamekit/megoldott_oszlop.h"

#include "platform/mci/recording.h"
#include "testsupport/game_fixture.h"

namespace {

using játékkészlet::MegoldottOszlop;

TEST(MegoldottOszlop, FillsEachSlotThenTheLastBringsThePanelAndStartsOver)
{
    for (int helyek : {3, 4, 6}) {
        SCOPED_TRACE(helyek);
        MegoldottOszlop o(helyek);
        for (int kör = 0; kör < 2; ++kör)
            for (int i = 0; i < helyek; ++i) {
                const MegoldottOszlop::Lépés l = o.megoldva();
                EXPECT_EQ(l.hely, i);
                EXPECT_EQ(l.utolsó, i == helyek - 1);
            }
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
    EXPECT_EQ(napló, (std::vector<std::string>{"hely 0", "hely 1", "hely 2", "panel", "üres"}));
    EXPECT_EQ(o.kitöltve(), 0);
}

} // namespace
