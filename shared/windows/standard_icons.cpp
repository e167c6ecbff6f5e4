#include "shared/windows/standard_icons.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <utility>

namespace windows {

namespace {

struct Cache {
    QPointer<QStyle> style;
    // The style's icons as it gave them, for the style they came from.
    QHash<int, QIcon> icons;
    // What the windows are handed: an icon each, kept for the run.
    QHash<int, QIcon> handedOut;
};

Cache*& cache()
{
    static Cache* c = nullptr;
    return c;
}

Cache& theCache()
{
    if (!cache()) {
        cache() = new Cache;
        // The icons' pixmaps go with the application, not after it.
        qAddPostRoutine([] { delete std::exchange(cache(), nullptr); });
    }
    return *cache();
}

// The style's own icon, asked for once per style.
QIcon stylesIcon(QStyle::StandardPixmap which)
{
    QStyle* style = QApplication::style();
    Cache& c = theCache();
    if (c.style != style) {
        c.style = style;
        c.icons.clear();
    }
    auto known = c.icons.constFind(int(which));
    if (known == c.icons.cend())
        known = c.icons.insert(int(which), style->standardIcon(which));
    return *known;
}

// Asks the style for its icon only once the icon is drawn or measured. The
// style looks the icon up in the desktop's icon theme first, reading the
// theme's index and searching its folders: more than an empty window's
// whole start, paid by every dialog that sets an arrow on a button while it
// is built, most of them built unseen. Everything is the style's icon's, so
// what a button shows does not change.
class StylesIconWhenDrawn : public QIconEngine {
public:
    explicit StylesIconWhenDrawn(QStyle::StandardPixmap which) : which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        stylesIcon(which_).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return stylesIcon(which_).pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The size comes in device pixels; the icon takes it in its own.
        return stylesIcon(which_).pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return stylesIcon(which_).actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return stylesIcon(which_).availableSizes(mode, state);
    }
    QString iconName() override { return stylesIcon(which_).name(); }
    bool isNull() override { return stylesIcon(which_).isNull(); }
    QString key() const override { return QStringLiteral("ozvel-standard-icon"); }
    QIconEngine* clone() const override { return new StylesIconWhenDrawn(which_); }

private:
    QStyle::StandardPixmap which_;
};

} // namespace

QIcon standardIcon(QStyle::StandardPixmap which)
{
    Cache& c = theCache();
    auto known = c.handedOut.constFind(int(which));
    if (known == c.handedOut.cend())
        known = c.handedOut.insert(int(which), QIcon(new StylesIconWhenDrawn(which)));
    return *known;
}

} // namespace windows
