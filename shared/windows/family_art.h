#pragma once

#include <QIcon>
#include <QPixmap>

// The family's own pictures that the windows need, drawn here so that no
// file has to be found at run time.
namespace windows {

// The family icon: a warm orange tile with a white "Z" and a small star.
QIcon familyIcon();
// A pointing hand, index finger up and to the left, `pixels` square.
QPixmap pointingHand(int pixels);

} // namespace windows
