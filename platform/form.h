#pragma once

#include <QString>
#include <thread>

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

// Reading the system's font configuration is most of what the first text on
// the screen costs. Made first thing in `main`, this reads it in the
// background while the application and the sound device are set up, and
// the font database finds it done when the first window measures a caption
// (the font library guards its one configuration against two threads
// loading it). It waits for the reading when it goes out of scope.
class FontPreload {
public:
    FontPreload();
    ~FontPreload();
    FontPreload(const FontPreload&) = delete;
    FontPreload& operator=(const FontPreload&) = delete;

private:
    std::thread reader_;
};

} // namespace form
