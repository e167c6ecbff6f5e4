#pragma once

#include "platform/rnd.h"
#include "shared/windows/single_window.h"
#include "testsupport/data_roots.h"
#include "testsupport/egerhuzas.h"
#include "testsupport/jatek_segedek.h"
#include "testsupport/jatekteszt.h"
#include "zendro/mondattagolo/frm_mondattagolo.h"
#include "zendro/mondattagolo/frm_mondattagolo_beall.h"

// The sentence splitter on a picture table of the test's own sentences,
// with praise sounds on (so that their absence shows), the beep as error
// sound and a counter for the panel.
class TagoloTeszt : public testsupport::Játékteszt<zendro::frm_mondattagoló, zendro::frm_mondattagoló_beáll> {
protected:
    TagoloTeszt() : Játékteszt(QStringLiteral("tagol.ini")) {}

    void SetUp() override
    {
        Játékteszt::SetUp();
        testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::egy);
        rnd::seed(934);
        egy_dicsérőhang();
    }

    static void mondatok(const QStringList& igazak)
    {
        testsupport::igaz_mondatok(igazak, testsupport::forrásadatok() + QStringLiteral("kepek/1.wmf"));
    }

    static QWidget* betű(int i) { return játék().Label_betű[std::size_t(i)].get(); }
    static QStringList feliratok()
    {
        QStringList l;
        for (const auto& c : játék().Label_betű)
            l << c->text();
        return l;
    }
    // The first letter's width in pixels: the unit of the drag thresholds.
    static int első() { return betű(0)->width(); }

    // A drag on letter `i` from its middle by `eltolások` pixels in turn,
    // the left button held, then let go.
    static void húzás(int i, std::initializer_list<double> eltolások)
    {
        QWidget* c = betű(i);
        const QPoint kezdet(c->width() / 2, c->height() / 2);
        testsupport::egér(c, QEvent::MouseButtonPress, kezdet, Qt::LeftButton);
        QPoint hol = kezdet;
        for (double dx : eltolások) {
            hol = kezdet + QPoint(int(std::lround(dx)), 0);
            testsupport::egér(c, QEvent::MouseMove, hol, Qt::LeftButton);
        }
        testsupport::egér(c, QEvent::MouseButtonRelease, hol, Qt::NoButton);
    }
    // A blank put before each of the letters, by a drag to the right.
    static void szóközök(std::initializer_list<int> betűk)
    {
        for (int i : betűk)
            húzás(i, {0.5 * első()});
    }
};
