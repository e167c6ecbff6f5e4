#pragma once

#include <QByteArrayList>

class QWidget;

namespace windows {

// What a window manager keeps of a window's place among the others and in
// its lists, as the window's _NET_WM_STATE names it: its layer (kept above
// or below the others), standing on every desktop, left out of the task bar
// or the pager. A manager may change them for a window whose family it
// moves: it puts a full-screen window on a layer over the others, and the
// window that window belongs to with it (Fluxbox).
struct ManagerStates {
    // The states held, among those above, by their atoms' names.
    QByteArrayList held;
    bool operator==(const ManagerStates&) const = default;
};

// The states the window holds now; none off X11 or before it is mapped.
ManagerStates managerStates(const QWidget& window);

// Asks the manager to give the window exactly the states it held when
// `before` was read, adding and dropping each that differs.
void restoreManagerStates(QWidget& window, const ManagerStates& before);

} // namespace windows
