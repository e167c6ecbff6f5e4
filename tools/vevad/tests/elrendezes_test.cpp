// A note, its menu and every dialog the menu and the note open, on the
// screen they were drawn for with the family's fonts: each text readable
// whole and no control over another.
#include "cetli_fixture.h"
#include "tools/vevad/frm_popupicon.h"
#include "tools/vevad/frmcetli.h"
#include "tools/vevad/frmnevjegy.h"
#include "shared/windows/single_window.h"
#include "testsupport/desktop_fonts.h"
#include "testsupport/layout_guard.h"
#include "testsupport/varakozas.h"

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

namespace vevad {
namespace {

using testsupport::LayoutExceptions;
using testsupport::LayoutFinding;

// At the screen the note was drawn for and at a small one.
class CetliElrendezes : public CetliTeszt, public ::testing::WithParamInterface<testsupport::Desktop> {
protected:
    // The base set-up puts in its own fixed screen size, so the size under test has to be set
    // after it. At 15 twips to a pixel, a 1920 by 1080 screen would give 28800 by 16200.
    void SetUp() override
    {
        testsupport::startOn(GetParam());
        ASSERT_EQ(testsupport::useFamilyFonts(), "");
        CetliTeszt::SetUp();
        windows::setScreenTwips(QSizeF(GetParam().screen) * 15);
        régi_aktív_ = frm_popupicon::aktív_ablak();
        // The menu closes itself when another window is active. Answering with the loaded menu
        // keeps it open while it is examined, whatever the desktop says.
        frm_popupicon::aktív_ablak() = [] { return windows::loadedSlot<frm_popupicon>().data(); };
        cetli = std::make_unique<frmcetli>();
        cetli->szöveg_beállítás(QStringLiteral("Holnap reggel nyolckor fogorvos,\r\ndélután úszás."));
        windows::moveWindow(cetli.get(), 4000, 3000);
        cetli->show();
        ASSERT_TRUE(testsupport::megjelenik(cetli.get()));
    }
    // The menu goes before the note it was opened for, and the active-window hook is put back only
    // when both are gone.
    void TearDown() override
    {
        frm_popupicon::bezárás();
        cetli.reset();
        frm_popupicon::aktív_ablak() = régi_aktív_;
        CetliTeszt::TearDown();
    }

    // Pending events are handled first so that the positions are settled when they are measured.
    static QList<LayoutFinding> vizsgál(const QWidget& w)
    {
        QCoreApplication::processEvents();
        return testsupport::layoutFindings(&w);
    }

    // Runs `indítás`, looks at every modal window it opens and leaves each
    // with its cancel; returns their captions and what the guard found.
    static QStringList modálisok(const std::function<void()>& indítás, QList<LayoutFinding>& leletek)
    {
        QStringList látott;
        // The action does not return while its modal window is open, so the window can only be
        // examined from a timer that fires inside that window's own event loop.
        QTimer figyelő;
        figyelő.setInterval(10);
        QObject::connect(&figyelő, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || !m->isVisible() || m->property("ozvel_latott").toBool())
                return;
            // Marked before the waiting below, which handles events and can let this timer fire
            // again for the same window.
            m->setProperty("ozvel_latott", true);
            // The window may be destroyed during the waiting; the pointer then turns null and
            // nothing is closed.
            QPointer<QWidget> p(m);
            if (!testsupport::megjelenik(m))
                ADD_FAILURE() << m->windowTitle().toStdString() << " never showed";
            látott << m->windowTitle();
            leletek << vizsgál(*m);
            if (auto* d = qobject_cast<QDialog*>(p.data()))
                d->reject();
            else if (p)
                p->close();
        });
        figyelő.start();
        indítás();
        return látott;
    }

    std::unique_ptr<frmcetli> cetli;

private:
    std::function<QWidget*()> régi_aktív_;
};

TEST_P(CetliElrendezes, TheNoteAndItsMenuShowEveryTextWhole)
{
    LayoutExceptions keret;
    keret.overlap(&cetli->keret, nullptr, "the note's frame is drawn over the whole note and lets the mouse through");
    auto leletek = testsupport::layoutFindings(cetli.get(), keret);
    EXPECT_TRUE(leletek.empty()) << testsupport::describe(leletek);
    frm_popupicon& menü = frm_popupicon::megnyitás(*cetli, QPointF(4100, 3100));
    ASSERT_TRUE(testsupport::megjelenik(&menü));
    leletek = vizsgál(menü);
    EXPECT_TRUE(leletek.empty()) << testsupport::describe(leletek);
}

TEST_P(CetliElrendezes, EveryDialogOfTheMenuAndTheNoteShowsEveryTextWhole)
{
    const struct {
        const char* név;
        std::function<void(frmcetli&)> indítás;
        // How many modal windows the action should open. The font choice would go on to a colour
        // dialog if accepted, but a cancelled one ends there, hence one.
        int ablakok;
    } esetek[] = {
        {"Ment", [](frmcetli& c) { frm_popupicon::megnyitás(c, {4100, 3100}).Label_popup_Click(frm_popupicon::Ment); }, 1},
        {"Megnyit",
         [](frmcetli& c) { frm_popupicon::megnyitás(c, {4100, 3100}).Label_popup_Click(frm_popupicon::Megnyit); }, 1},
        {"Szín", [](frmcetli& c) { frm_popupicon::megnyitás(c, {4100, 3100}).Label_popup_Click(frm_popupicon::Szín); }, 1},
        {"Betűtípus",
         [](frmcetli& c) { frm_popupicon::megnyitás(c, {4100, 3100}).Label_popup_Click(frm_popupicon::Betűtípus); },
         1},
        {"the about box", [](frmcetli& c) { c.Label_súgó_Click(); }, 1},
        {"closing a changed note",
         [](frmcetli& c) {
             // Without a change the note would close unasked. The question is cancelled here, so
             // the note remains for the test.
             változott = true;
             c.vevad_bezárás();
         },
         1},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.név);
        QList<LayoutFinding> leletek;
        const QStringList látott = modálisok([&] { e.indítás(*cetli); }, leletek);
        EXPECT_EQ(látott.size(), e.ablakok) << látott.join(", ").toStdString();
        EXPECT_TRUE(leletek.empty()) << testsupport::describe(leletek);
        // An action may leave the note hidden, and the next case needs it on the screen.
        cetli->show();
    }
}

INSTANTIATE_TEST_SUITE_P(Asztalok, CetliElrendezes, ::testing::ValuesIn(testsupport::desktops()),
                         testsupport::DesktopName());

} // namespace
} // namespace vevad
