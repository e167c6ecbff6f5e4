#pragma once

#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/picture_box.h"
#include "testsupport/jatekablak_teszt.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <cmath>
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

    // How far the name written across a picture, with its halo, stays
    // inside the picture on its nearer side, in twips; below zero it is cut.
    static double névmargó(const windows::PictureBox& kép)
    {
        if (kép.printed().empty())
            return -1;
        const windows::PictureBox::Printed& név = kép.printed().back();
        const double szélesség = windows::measurer().measure(kép.Font, név.points, név.text).width;
        double glória = 0;
        for (const QPointF& d : windows::haloOffsets(kép.scaleWidth(), windows::placeOf(&kép).height,
                                                     windows::Profile::firstCollection()))
            glória = std::max(glória, std::abs(d.x()));
        return std::min(név.at.x(), kép.scaleWidth() - név.at.x() - szélesség) - glória;
    }

private:
    // The category list a test sets is put back after it.
    QStringList előző_kategóriák_;
};

} // namespace testsupport
