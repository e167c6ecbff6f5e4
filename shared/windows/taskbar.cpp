#include "shared/windows/taskbar.h"

#include <QWidget>

namespace windows {

void keepOutOfTaskbar(QWidget& window)
{
    const Qt::WindowFlags flags = window.windowFlags();
    window.setWindowFlags((flags & ~Qt::WindowType_Mask) | Qt::Tool);
}

bool outOfTaskbar(const QWidget& window)
{
    if (window.windowType() == Qt::Tool)
        return true;
    return window.parentWidget() != nullptr && window.windowType() == Qt::Dialog;
}

} // namespace windows
