#include "tools/talvend/igazitas.h"

#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace talvend {

namespace {

// A caption is not made smaller than this to stand whole.
constexpr int kLegkisebbPont = 6;

} // namespace

double igazítási_tényező(QSizeF ablak, QSizeF képernyő, double arány)
{
    if (ablak.width() <= 0 || ablak.height() <= 0)
        return 1.0;
    double f = képernyő.height() * arány / ablak.height();
    if (képernyő.width() * arány < ablak.width() * f)
        f = képernyő.width() * arány / ablak.width();
    return f;
}

void képernyőhöz_igazítás(QWidget& ablak, double arány)
{
    const double f = igazítási_tényező({windows::outerWidth(&ablak), windows::outerHeight(&ablak)},
                                       windows::screenTwips(), arány);
    double legalsó = 0;
    double legjobb = 0;
    for (QWidget* vezérlő : windows::controls(&ablak)) {
        windows::Twips t = windows::placeOf(vezérlő);
        t.left *= f;
        t.top *= f;
        t.width *= f;
        t.height *= f;
        windows::place(vezérlő, t);
        legalsó = std::max(legalsó, std::round(t.top + t.height));
        legjobb = std::max(legjobb, std::ceil(t.left + t.width));
    }
    // On a smaller screen the controls shrink and their fonts do not: a
    // caption no longer whole ("Angol név átvétele" beside "Szótár") takes
    // a smaller size, the others keep theirs.
    if (f < 1)
        for (QWidget* vezérlő : windows::controls(&ablak))
            if (qobject_cast<QLabel*>(vezérlő) || qobject_cast<QAbstractButton*>(vezérlő))
                windows::shrinkCaptionToFit(vezérlő, kLegkisebbPont);
    windows::setOuterSize(&ablak, windows::outerWidth(&ablak) * f, windows::outerHeight(&ablak) * f);
    // The frame does not shrink with the rest: the design's right-hand
    // frames, which end on the client area's edge, would stand past it.
    windows::setClientSize(&ablak, std::max(windows::scaleWidth(&ablak), legjobb), legalsó + 120);
}

} // namespace talvend
