/*
 * Makes windows into tool windows, which stay out of the taskbar, and tells from a window's type
 * and parent whether it is left out.
 */
#include "shared/windows/taskbar.h"

#include "shared/windows/geometry.h"

#include <QWidget>

namespace windows {

void keepOutOfTaskbar(QWidget& window)
{
    const Qt::WindowFlags flags = window.windowFlags();
    // Window types are overlapping bit patterns, so the old type's bits are cleared before Tool's
    // go in.
    window.setWindowFlags((flags & ~Qt::WindowType_Mask) | Qt::Tool);
}

void setupFixedDialogOutOfTaskbar(QWidget& window, double outerWidth, double outerHeight)
{
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    keepOutOfTaskbar(window);
    const QSizeF frame = frameOf(BorderStyle::fixedDialog);
    setupWindow(&window, outerWidth - frame.width(), outerHeight - frame.height(),
                BorderStyle::fixedDialog);
}

bool outOfTaskbar(const QWidget& window)
{
    if (window.windowType() == Qt::Tool)
        return true;
    // A dialog without a parent is listed.
    return window.parentWidget() != nullptr && window.windowType() == Qt::Dialog;
}

} // namespace windows
