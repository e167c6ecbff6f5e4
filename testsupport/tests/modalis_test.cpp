#include "testsupport/modalis.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest-spi.h>

namespace {

// Answers the box with OK.
void ok(QWidget* w)
{
    auto* m = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(m, nullptr);
    m->button(QMessageBox::Ok)->click();
}

// A modal dialog the test shows itself, as a settings dialog is tried.
class Modalis : public ::testing::Test {
protected:
    void SetUp() override
    {
        párbeszéd.setWindowTitle(QStringLiteral("Beállítások"));
        párbeszéd.setModal(true);
        párbeszéd.show();
    }
    void TearDown() override { párbeszéd.hide(); }

    // Shows a message over the dialog `db` times, and then goes on handling
    // events for a while, as a call may once its messages are answered.
    void üzen(int db = 1)
    {
        for (int i = 0; i < db; ++i)
            QMessageBox::information(&párbeszéd, QStringLiteral("Próba"), QStringLiteral("Nincs elég szó."));
        QTest::qWait(30);
    }

    QDialog párbeszéd;
};

// The dialog is the active modal window again once the message has been
// answered: the watch leaves it alone however late it looks.
TEST_F(Modalis, DialogTheTestShowedIsNotTheCallsWindow)
{
    {
        Modálisok m{ok};
        üzen();
        EXPECT_EQ(m.lefutott(), 1);
    }
    EXPECT_TRUE(párbeszéd.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), &párbeszéd);
}

// A message said once too often still fails, and is closed rather than left
// waiting.
TEST_F(Modalis, WindowBeyondTheStepsFailsAndCloses)
{
    EXPECT_NONFATAL_FAILURE(
        {
            Modálisok m{ok};
            üzen(2);
        },
        "an unexpected modal window stayed open: Próba");
    EXPECT_TRUE(párbeszéd.isVisible());
}

// A step that fails before it closes its window does not hang the call: the
// window is closed with a failure once the patience runs out.
TEST_F(Modalis, StepThatLeavesItsWindowOpenFailsInsteadOfHanging)
{
    int lépett = 0;
    EXPECT_NONFATAL_FAILURE(
        {
            Modálisok m({[&lépett](QWidget*) { ++lépett; }}, 100);
            üzen();
        },
        "a modal window stayed open after its step: Próba");
    EXPECT_EQ(lépett, 1);
    EXPECT_TRUE(párbeszéd.isVisible());
}

} // namespace
