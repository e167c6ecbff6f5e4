#include "forgolin/kozos/frm_iranyvalaszto.h"
#include "forgolin/kozos/gyujtemeny.h"
#include "fuzz/families.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <cstdio>

namespace fuzz {

namespace {

// The chooser keeps its place in the settings folder of the second
// collection; the other families read the first collection's.
class MásodikGyűjtemény {
public:
    MásodikGyűjtemény() { játékkészlet::gyűjtemény_beállítás(forgolin::gyűjtemény()); }
    ~MásodikGyűjtemény() { játékkészlet::gyűjtemény_beállítás(játékkészlet::Gyűjtemény::első()); }
    MásodikGyűjtemény(const MásodikGyűjtemény&) = delete;
    MásodikGyűjtemény& operator=(const MásodikGyűjtemény&) = delete;
};

// Loads the chooser from its place file, checks that the whole window can
// be reached, and unloads it, which writes its place back.
std::optional<QByteArray> chooserPlace()
{
    const QString file = paths::local(forgolin::frm_irányválasztó::helyfájl());
    {
        const forgolin::frm_irányválasztó& w = windows::window<forgolin::frm_irányválasztó>();
        const QSizeF screen = windows::screenTwips();
        const double left = windows::windowLeft(&w);
        const double top = windows::windowTop(&w);
        const double width = windows::outerWidth(&w);
        const double height = windows::outerHeight(&w);
        if (!check(width > 0 && height > 0 && left >= 0 && top >= 0 && left + width <= screen.width() + 1
                       && top + height <= screen.height() + 1,
                   "the direction chooser stands wholly on the screen"))
            std::fprintf(stderr, "chooser at %g, %g, %g x %g on %g x %g\n", left, top, width, height,
                         screen.width(), screen.height());
    }
    forgolin::irányválasztó_kiürítés();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return textfile::readBytes(file);
}

} // namespace

// Input: `irány.ini`, the direction chooser's place. The chooser opens where
// it can be reached, however damaged the place, and the place it writes
// back when unloaded opens it in the same place again.
void directionplace(const QByteArray& input)
{
    const MásodikGyűjtemény gyűjtemény;
    const QString file = paths::local(forgolin::frm_irányválasztó::helyfájl());
    if (!writeRaw(file, input))
        return;
    const std::optional<QByteArray> first = chooserPlace();
    if (!check(first.has_value(), "the chooser writes its place") || !first)
        return;
    const std::optional<QByteArray> second = chooserPlace();
    check(second == first, "the chooser opens where it was unloaded");
}

} // namespace fuzz
