// The editor opened from the launcher's tile: the launcher's window goes
// only once the editor has the focus. Withdrawn before, it left a window
// manager nothing of ours to focus, and the editor opened behind another
// program's window without the keys.
#include "launcher/editor/tests/editor_fixture.h"
#include "launcher/zizava/indito.h"
#include "launcher/zizava/szerkeszto_megnyitas.h"
#include "testsupport/varakozas.h"

#include <QApplication>
#include <QTest>

namespace {

class EditorFromTheTile : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        zizava::futás() = zizava::Futás{};
        zizava::futás().indítómappa = ozvel;
        zizava::futás().vége = [] {};
        alapkészlet();
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* szerkesztő = dynamic_cast<frm_ozvel_képek*>(w))
                szerkesztő->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zizava::futás() = zizava::Futás{};
        EditorTest::TearDown();
    }

    static frm_ozvel_képek* megnyitott()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* szerkesztő = dynamic_cast<frm_ozvel_képek*>(w); szerkesztő && szerkesztő->isVisible())
                return szerkesztő;
        return nullptr;
    }
};

TEST_F(EditorFromTheTile, TheLauncherHidesOnlyOnceTheEditorHasTheFocus)
{
    indító.show();
    ASSERT_TRUE(testsupport::megjelenik(&indító));
    zizava::szerkesztő_megnyitás(indító);
    frm_ozvel_képek* szerkesztő = megnyitott();
    ASSERT_NE(szerkesztő, nullptr);
    // Shown, not yet taken on by the manager: the launcher still stands.
    EXPECT_TRUE(indító.isVisible());
    ASSERT_TRUE(testsupport::aktívvá_válik(szerkesztő));
    EXPECT_TRUE(testsupport::megvárja([&] { return !indító.isVisible(); }));
    EXPECT_EQ(QApplication::activeWindow(), szerkesztő);
    // Closing the editor brings the launcher back.
    szerkesztő->close();
    EXPECT_TRUE(indító.isVisible());
}

} // namespace
