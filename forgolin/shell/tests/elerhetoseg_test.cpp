#include "forgolin_fixture.h"

#include "testsupport/data_roots.h"
#include "testsupport/hang_harness.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

// Every game of the collection and every window it opens on the way to its
// settings, as a child meets them under a window manager.
class ForgolinElerhetoseg : public ForgolinTest {
protected:
    void SetUp() override
    {
        forgolin::Indulás().gyűjtemény_beállítás();
        ForgolinTest::SetUp();
        testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::kezdő,
                                         Module_hasznos::Olvasásmód::második());
    }
};

QPushButton* súgógomb(QWidget& ablak)
{
    for (QPushButton* g : ablak.findChildren<QPushButton*>())
        if (g->isVisible() && QString(g->text()).remove(QLatin1Char('&')).trimmed() == QStringLiteral("Súgó"))
            return g;
    return nullptr;
}

// No caption bar offers minimising or maximising, and a window a manager
// minimises all the same comes straight back: else the child is left before
// the black backdrop with nothing to click.
TEST_F(ForgolinElerhetoseg, NoGameOrDialogCanBeMinimisedOutOfReach)
{
    const int játékok = mindenFeladat([](const forgolin::Feladat& f) {
        int ablakok = 0;
        testsupport::játék_ablakai(f.játék, [&](QWidget& w) {
            ++ablakok;
            testsupport::elérhető_marad(w);
        });
        EXPECT_GE(ablakok, 1);
    });
    EXPECT_GT(játékok, 0);
}

// Help from a settings dialog opens as from the games: maximised, with the
// focus, on the dialog's own page.
TEST_F(ForgolinElerhetoseg, EverySettingsDialogsHelpOpensMaximisedWithTheFocus)
{
    QStringList súgós;
    mindenFeladat([&](const forgolin::Feladat& f) {
        testsupport::játék_ablakai(f.játék, [&](QWidget& w) {
            QPushButton* g = súgógomb(w);
            if (!g)
                return;
            SCOPED_TRACE(w.windowTitle().toStdString());
            súgós << w.windowTitle();
            started.clear();
            g->click();
            ASSERT_EQ(started.size(), 1u);
            EXPECT_EQ(started[0].program, "lomirkabrowser.exe");
            EXPECT_EQ(started[0].megjelenés, process::Show::Maximized);
            EXPECT_TRUE(started[0].fókusz);
            ASSERT_EQ(started[0].argumentumok.size(), 1);
            EXPECT_TRUE(started[0].argumentumok[0].contains(QLatin1String("forgol/help/")));
        });
    });
    // The three whose help was reported as opening in a plain window.
    for (const char* cím : {"Szóvillám", "Rövid-hosszú", "Zaduzevuzu"})
        EXPECT_TRUE(súgós.join(u'|').contains(QString::fromUtf8(cím), Qt::CaseInsensitive))
            << cím << " not among " << súgós.join(", ").toStdString();
    EXPECT_GE(súgós.size(), 10);
}

} // namespace
