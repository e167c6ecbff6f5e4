/*
 * Checks the state in which the reference window is loaded and the rule that there is one such
 * window at a time. window<> creates it on first use and hands out the same object until unload,
 * after which changed values are lost.
 */
#include "shared/windows/frm_referencia.h"

#include "shared/windows/single_window.h"
#include "testsupport/qt_printers.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using közös::frm_referencia;

namespace {

TEST(ReferenceWindowTest, CarriesTheFamilyStyleAndAnIdlePlaylistTimer)
{
    frm_referencia& r = windows::window<frm_referencia>();
    EXPECT_FALSE(r.isVisible());
    EXPECT_EQ(r.windowTitle(), QStringLiteral("Lomirka - Zendró"));
    EXPECT_EQ(r.backColor(), QColor(255, 192, 128));
    EXPECT_FALSE(r.windowIcon().isNull());
    EXPECT_EQ(r.fontName(), QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(r.font().pointSizeF(), 8.25);
    EXPECT_EQ(r.Timer_zene.interval(), 1000);
    EXPECT_FALSE(r.Timer_zene.isActive());
    EXPECT_FALSE(r.image_mutatókéz.pixmap().isNull());
    EXPECT_FALSE(r.mutatókéz().pixmap().isNull());
}

// A window exists at most once; unloading discards its values and the next
// use loads it afresh.
TEST(SingleWindowTest, AWindowIsLoadedOnFirstUseAndAfreshAfterUnloading)
{
    // An earlier test may have loaded the window, so the start is made certain: unload, then
    // deliver the deferred deletion.
    windows::unload<frm_referencia>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(windows::isLoaded<frm_referencia>());
    frm_referencia* first = &windows::window<frm_referencia>();
    EXPECT_EQ(&windows::window<frm_referencia>(), first);
    first->setWindowTitle(QStringLiteral("Zene"));
    first->setFontName(QStringLiteral("Times New Roman CE"));

    windows::unload<frm_referencia>();
    // It counts as unloaded at once, before the deletion event has been delivered. `first` must
    // not be used from here on.
    EXPECT_FALSE(windows::isLoaded<frm_referencia>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frm_referencia& second = windows::window<frm_referencia>();
    EXPECT_EQ(second.windowTitle(), QStringLiteral("Lomirka - Zendró"));
    EXPECT_EQ(second.fontName(), QStringLiteral("Times New Roman"));
}

} // namespace
