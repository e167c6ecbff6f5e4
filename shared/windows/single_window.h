#pragma once

#include <QPointer>
#include <QWidget>
#include <utility>

// A window of the family exists at most once in a program: the first use
// loads it (its constructor runs the load handler), unloading discards it and
// the next use loads it afresh. Two programs may each have a window of the
// same name; they are different classes in different namespaces.
namespace windows {

template <class W>
QPointer<W>& loadedSlot()
{
    static QPointer<W> slot;
    return slot;
}

// The window, loaded on first use (with the given constructor arguments; a
// window already loaded is returned as it is).
template <class W, class... Args>
W& window(Args&&... args)
{
    QPointer<W>& slot = loadedSlot<W>();
    if (!slot)
        slot = new W(std::forward<Args>(args)...);
    return *slot;
}

template <class W>
bool isLoaded()
{
    return !loadedSlot<W>().isNull();
}

// Discards the window and all its values. It may be called from the window's
// own handler (an "Ok" click inside a modal show): the object goes away once
// control is back in the event loop, and the next use loads a new one at once.
template <class W>
void unload()
{
    QPointer<W>& slot = loadedSlot<W>();
    if (!slot)
        return;
    W* old = slot.data();
    slot.clear();
    old->hide();
    old->deleteLater();
}

} // namespace windows
