#pragma once

#include "shared/editor_support/frm_folyamat.h"
#include "shared/editor_support/frm_uzenet.h"
#include "shared/editor_support/karbantartas_kozos.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "testsupport/layout_guard.h"
#include "testsupport/modalis.h"
#include "testsupport/varakozas.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// A program's windows as a table for the layout guard, and the windows both
// picture-set editors share. The test binary links ozvel_layout_guard.
namespace testsupport {

struct Elrendezésiablak {
    const char* név;
    // Builds the window. The test owns what it hands back in `tartó`;
    // otherwise the window is one the program keeps itself.
    std::function<QWidget*(std::unique_ptr<QWidget>& tartó)> nyitás;
    std::function<LayoutExceptions(QWidget&)> kivételek = {};
    // The window does its work and closes as soon as it is on the screen:
    // it is judged as it first shows.
    bool magától_zárul = false;
};

// A caption the editor made smaller than the design's `tervezett` points
// to stand whole on a smaller screen: made smaller only as far as it had
// to, whatever the font (a point larger, it would not stand whole).
inline void csak_amennyit_kell(QWidget& felirat, int tervezett)
{
    const QFont kapott = felirat.font();
    EXPECT_LE(kapott.pointSize(), tervezett) << felirat.objectName().toStdString();
    if (kapott.pointSize() >= tervezett)
        return;
    QFont nagyobb = kapott;
    nagyobb.setPointSize(kapott.pointSize() + 1);
    felirat.setFont(nagyobb);
    EXPECT_FALSE(windows::captionFits(&felirat, windows::captionOf(&felirat)))
        << felirat.objectName().toStdString() << " at " << kapott.pointSize() << " pt";
    felirat.setFont(kapott);
}

// Shows each window in turn, looks at it with the guard and hides it again;
// `után` then closes whatever the row opened beside it. A failure names the
// row, the window, the control and the text.
inline void ablakok_vizsgálata(const std::vector<Elrendezésiablak>& ablakok, const std::function<void()>& után)
{
    for (const Elrendezésiablak& a : ablakok) {
        SCOPED_TRACE(a.név);
        std::unique_ptr<QWidget> tartó;
        Modálisok nincs_kérdés{};  // a window that asks on the way fails, and cannot hang the test
        QWidget* w = a.nyitás(tartó);
        ASSERT_NE(w, nullptr);
        w->show();
        if (!a.magától_zárul) {
            ASSERT_TRUE(testsupport::megjelenik(w));
            QCoreApplication::processEvents();
        }
        const auto leletek = layoutFindings(w, a.kivételek ? a.kivételek(*w) : LayoutExceptions{});
        EXPECT_TRUE(leletek.empty()) << describe(leletek);
        w->hide();
        tartó.reset();
        if (után)
            után();
    }
}

// The progress window and the message window of both editors, with a long
// caption and their longest message.
inline std::vector<Elrendezésiablak> szerkesztők_közös_ablakai()
{
    return {
        {"the progress window",
         [](std::unique_ptr<QWidget>& tartó) -> QWidget* {
             auto w = std::make_unique<indító::frm_folyamat>();
             w->setWindowTitle(QStringLiteral("Képkészlet betöltése..."));
             w->haladás(40, 100);
             tartó = std::move(w);
             return tartó.get();
         }},
        {"the message window",
         [](std::unique_ptr<QWidget>& tartó) -> QWidget* {
             auto w = std::make_unique<indító::frm_üzenet>();
             w->Label_üzenet.setText(QStringLiteral(
                 "A Képkészlet-szerkesztő csak telepítés után, és csak a c:\\ozvel\\ könyvtárból használható!"));
             tartó = std::move(w);
             return tartó.get();
         }},
    };
}

// The editor's definition viewer `Nézegető` over the editor's list, showing
// the entry at list position `pozíció`.
template <class Nézegető, class Szerkesztő>
QWidget* meghatározásnézegető(Szerkesztő& szerkesztő, int pozíció)
{
    auto& v = windows::window<Nézegető>();
    v.kapcsolat(karbantartás::kombó_képlistája(szerkesztő.Cmb_képkészlet), {});
    v.képid = pozíció;
    v.nézegető_megjelenítés();
    return &v;
}

} // namespace testsupport
