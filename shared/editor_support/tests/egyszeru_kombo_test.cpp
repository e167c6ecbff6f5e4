// The editors' picture list chooses by the keyboard as by a click, and
// taking the focus chooses nothing: its highlight is the picture the editor
// acts on ("Képet töröl" deletes it), and the user's keys must not leave it
// on an entry the boxes do not show.
#include "shared/editor_support/egyszeru_kombo.h"

#include "testsupport/varakozas.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

class EgyszerűKombó : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* név : {"macska", "alma", "körte"})
            kombó.hozzáad(QString::fromUtf8(név));
        kombó.kattintás = [this] { választások.push_back(kombó.text()); };
        ablak.resize(300, 300);
        kombó.setGeometry(0, 0, 200, 200);
        másik.setGeometry(0, 250, 200, 30);
        ablak.show();
        ablak.activateWindow();
        ASSERT_TRUE(testsupport::aktívvá_válik(&ablak));
    }

    // Tab from the other box into the list, as the user comes to it.
    void tabbal_be()
    {
        másik.setFocus();
        kombó.lista.setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(kombó.lista.hasFocus());
    }

    QWidget ablak;
    egyszerű_kombó kombó{&ablak};
    QLineEdit másik{&ablak};
    std::vector<QString> választások;
};

TEST_F(EgyszerűKombó, KeysChooseAsAClickDoes)
{
    tabbal_be();
    // Nothing chosen yet: Down chooses the first entry.
    QTest::keyClick(&kombó.lista, Qt::Key_Down);
    EXPECT_EQ(kombó.listIndex(), 0);
    EXPECT_EQ(kombó.text(), "alma");
    QTest::keyClick(&kombó.lista, Qt::Key_End);
    EXPECT_EQ(kombó.text(), "macska");
    // A key that does not move the highlight chooses nothing again.
    QTest::keyClick(&kombó.lista, Qt::Key_Down);
    QTest::keyClick(&kombó.lista, Qt::Key_Up);
    EXPECT_EQ(választások, (std::vector<QString>{"alma", "macska", "körte"}));
}

TEST_F(EgyszerűKombó, TakingTheFocusChoosesNothing)
{
    // At first, after the program has taken the choice back, and after the
    // list was filled again: the view's habit of making its first row
    // current when it gets the focus by the keyboard would leave "alma"
    // highlighted and taken for the chosen entry, and Down would go past it.
    const std::function<void()> előtte[] = {
        [] {},
        [this] {
            kombó.setListIndex(2);
            kombó.csendes_kiválasztás(-1);
        },
        [this] {
            kombó.ürít();
            for (const char* név : {"szilva", "alma"})
                kombó.hozzáad(QString::fromUtf8(név));
        },
    };
    for (std::size_t i = 0; i < std::size(előtte); ++i) {
        SCOPED_TRACE(i);
        előtte[i]();
        választások.clear();
        tabbal_be();
        EXPECT_EQ(kombó.listIndex(), -1);
        EXPECT_TRUE(választások.empty());
        QTest::keyClick(&kombó.lista, Qt::Key_Down);
        EXPECT_EQ(választások, std::vector<QString>{"alma"});
    }
}

} // namespace
