#include "forgolin_fixture.h"

#include "platform/paths.h"
#include "shared/gamekit/beallitoablak.h"
#include "testsupport/data_roots.h"
#include "testsupport/hang_harness.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QtTest/qtestspontaneevent.h>

namespace {

class ForgolinBezaras : public ForgolinTest {
protected:
    void SetUp() override
    {
        forgolin::Indulás().gyűjtemény_beállítás();
        ForgolinTest::SetUp();
        testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::kezdő,
                                         Module_hasznos::Olvasásmód::második());
    }
};

QByteArray tartalom(const QString& fájl)
{
    QFile f(paths::local(fájl));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nincs)");
}

// Every settings dialog of the collection that has no close box: openbox
// draws one all the same, and its close request is "Mégsem" (the dialog
// goes, nothing is written), not a dead button.
TEST_F(ForgolinBezaras, AWindowManagersCloseIsMegsemInEverySettingsDialogWithoutACloseBox)
{
    QStringList látott;
    mindenFeladat([&](const forgolin::Feladat& f) {
        testsupport::játék_ablakai(f.játék, [&](QWidget& w) {
            auto* d = dynamic_cast<játékkészlet::BeállítóablakAlap*>(&w);
            if (!d || d->windowFlags().testFlag(Qt::WindowCloseButtonHint))
                return;
            látott << f.felirat;
            const QByteArray előtte = tartalom(d->hely().fájl);
            // As the window manager's request arrives: spontaneous.
            QCloseEvent kérés;
            QSpontaneKeyEvent::setSpontaneous(&kérés);
            QCoreApplication::instance()->notify(d, &kérés);
            EXPECT_FALSE(d->isVisible()) << d->windowTitle().toStdString();
            EXPECT_EQ(tartalom(d->hely().fájl), előtte) << d->windowTitle().toStdString();
        });
    });
    // SzóVillám's dialog has a close box of its own, which unloads it.
    EXPECT_TRUE(látott.contains(QStringLiteral("Mondatpárosító"))) << látott.join(", ").toStdString();
}

} // namespace
