#include "shared/windows/standard_icons.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <utility>

namespace windows {

namespace {

struct Cache {
    QPointer<QStyle> style;
    QHash<int, QIcon> icons;
};

Cache*& cache()
{
    static Cache* c = nullptr;
    return c;
}

} // namespace

QIcon standardIcon(QStyle::StandardPixmap which)
{
    QStyle* style = QApplication::style();
    if (!cache()) {
        cache() = new Cache;
        // The icons' pixmaps go with the application, not after it.
        qAddPostRoutine([] { delete std::exchange(cache(), nullptr); });
    }
    Cache& c = *cache();
    if (c.style != style) {
        c.style = style;
        c.icons.clear();
    }
    auto known = c.icons.constFind(int(which));
    if (known == c.icons.cend())
        known = c.icons.insert(int(which), style->standardIcon(which));
    return *known;
}

} // namespace windows
