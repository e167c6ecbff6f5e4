#pragma once

#include "shared/pictureset/kepadatbazis.h"
#include "testsupport/jatekablak_teszt.h"

#include <QCoreApplication>
#include <QEvent>
#include <vector>

namespace testsupport {

// The tests of the games that play with a picture's words: small picture
// tables laid out record by record, each a name, its category, its related
// and its unrelated words.
class SzavasKépekTeszt : public JátékablakTeszt {
protected:
    explicit SzavasKépekTeszt(QString ini = {}) : JátékablakTeszt(std::move(ini)) {}

    void SetUp() override
    {
        JátékablakTeszt::SetUp();
        előző_kategóriák_ = Module_hasznos::kategóriák;
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Module_hasznos::kategóriák = előző_kategóriák_;
        Module_hasznos::képadatbázis.clear();
        Module_hasznos::utolsó_képindex = -1;
        JátékablakTeszt::TearDown();
    }

    struct Kép {
        QString név;
        QString kategória;
        QString kapcsolódó;
        QString nem_kapcsolódó;
    };
    static void képtábla(const std::vector<Kép>& képek)
    {
        Module_hasznos::képadatbázis.clear();
        int n = 0;
        for (const Kép& k : képek) {
            const QString út = QStringLiteral("/nincs/kepek/%1.wms").arg(++n);
            Module_hasznos::képadatbázis.push_back(Module_hasznos::képadat_sorokból(
                út, {k.név + QStringLiteral("t"), k.név, k.név + QStringLiteral("ból"), QStringLiteral("-"),
                     k.név, QStringLiteral("Meghatározás."), QStringLiteral("Igaz."), QStringLiteral("Hamis."),
                     k.kategória, k.kapcsolódó, k.nem_kapcsolódó}));
        }
        Module_hasznos::utolsó_képindex = std::int16_t(int(képek.size()) - 1);
    }

private:
    // The category list a test sets is put back after it.
    QStringList előző_kategóriák_;
};

} // namespace testsupport
