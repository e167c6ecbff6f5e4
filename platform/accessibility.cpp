/*
 * Queries accessibility for its side effect alone; without a GUI application it does nothing.
 */
#include "platform/accessibility.h"

#include <QAccessible>
#include <QGuiApplication>

namespace form {

void startAccessibilityBridge()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        (void)QAccessible::isActive();
}

} // namespace form
