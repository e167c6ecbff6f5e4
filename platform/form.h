#pragma once

#include <QString>

class QWidget;

// What every window of the family needs from the toolkit beyond Qt itself:
// twips, waits that keep the program alive, and the fonts the windows name.
namespace form {

constexpr int kTwipsPerInch = 1440;

// Twips to pixels at the given logical resolution, rounded to nearest.
int twips(int n, double dotsPerInch);
// Twips to pixels on the primary screen.
int twips(int n);
// Pixels back to twips on the primary screen.
int pixelsToTwips(int pixels);
double screenDotsPerInch();

// Lets events run for `ms` milliseconds without busy waiting. Returns early,
// with false, when `watched` (if given) is closed or destroyed meanwhile;
// true when the whole time passed.
bool wait_ms(int ms, QWidget* watched = nullptr);

// The fonts the windows name, standing in for ones Linux does not have:
// "Times New Roman CE" and "Times New Roman" are Liberation Serif,
// "MS Sans Serif" is Liberation Sans. Call once at start-up.
void installFontSubstitutes();

} // namespace form
