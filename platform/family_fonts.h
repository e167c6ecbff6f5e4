#pragma once

#include <QFont>

// The fonts every window of the family is drawn in, whatever the desktop
// hands to Qt: a Plasma session gives every Qt program its own font (Noto
// Sans 10 points by default), and a bare machine's "Sans Serif" is another
// font again. A control the forms give no font of their own takes the
// forms' own one, so a window looks, and fits, the same on every desktop.
// A user who needs larger text scales the whole window (QT_SCALE_FACTOR or
// the desktop's scaling), which keeps every text in its place.
namespace form {

// The forms' own font: "MS Sans Serif" 8 points (8.25 as the forms record
// it), with Liberation Sans standing in.
QFont familyFont();

// The one font start-up of every program and every test: installs the
// stand-ins for the fonts the windows name and makes the forms' font the
// application's, for every kind of control a platform theme may give a
// font of its own. Call once the application exists, before any window.
void installFamilyFonts();

} // namespace form
