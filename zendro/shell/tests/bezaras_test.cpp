#include "zendro_fixture.h"

#include "platform/paths.h"
#include "shared/gamekit/beallitoablak.h"
#include "testsupport/data_roots.h"
#include "testsupport/hang_harness.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QtTest/qtestspontaneevent.h>

namespace {

class ZendroBezaras : public ZendroTest {
protected:
    void SetUp() override
    {
        ZendroTest::SetUp();
        testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::kezdő);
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
TEST_F(ZendroBezaras, AWindowManagersCloseIsMegsemInEverySettingsDialogWithoutACloseBox)
{
    QStringList látott;
    mindenJáték([&](const zendro::Csempe& c) {
        testsupport::játék_ablakai(c.játék, [&](QWidget& w) {
            auto* d = dynamic_cast<játékkészlet::BeállítóablakAlap*>(&w);
            if (!d || d->windowFlags().testFlag(Qt::WindowCloseButtonHint))
                return;
            látott << c.felirat;
            const QByteArray előtte = tartalom(d->hely().fájl);
            // As the window manager's request arrives: spontaneous.
            QCloseEvent kérés;
            QSpontaneKeyEvent::setSpontaneous(&kérés);
            QCoreApplication::instance()->notify(d, &kérés);
            EXPECT_FALSE(d->isVisible()) << d->windowTitle().toStdString();
            EXPECT_EQ(tartalom(d->hely().fájl), előtte) << d->windowTitle().toStdString();
        });
    });
    for (const char* játék : {"Mondatkeverő", "Szókereső", "Dobozoló", "Csoportosító"})
        EXPECT_TRUE(látott.contains(QString::fromUtf8(játék))) << játék << " " << látott.join(", ").toStdString();
}

} // namespace
