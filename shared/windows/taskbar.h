#pragma once

class QWidget;

namespace windows {

// Keeps a window out of the desktop's taskbar: it becomes a tool window,
// which desktops list nowhere, keeping its other hints (frame, close box).
// Call it while the window is built, before it is first shown.
void keepOutOfTaskbar(QWidget& window);

// Makes a window a fixed dialog with a close box and no minimise or
// maximise box, kept out of the taskbar, of the given outer size in twips
// as its design gives it (frame included).
void setupFixedDialogOutOfTaskbar(QWidget& window, double outerWidth, double outerHeight);

// Whether the desktop leaves the window out of its taskbar: a tool window,
// or one that belongs to a parent window.
bool outOfTaskbar(const QWidget& window);

} // namespace windows
