#pragma once

#include <QSize>
#include <iosfwd>
#include <string>
#include <vector>

// The desktops a window of the family is judged on: a screen, and the font
// the desktop hands to Qt before the family's own start-up runs. A bare
// machine's "Sans Serif" is whatever the font library resolves it to
// among the fonts the family reads; a Plasma session sets its own font,
// Noto Sans 10 points by default (a font the family does not read), and a
// teacher may have set a larger one. The windows must look the same, and be
// whole, on all of them.
// In a layout test:
//     class MyLayout : public ::testing::TestWithParam<testsupport::Desktop> {
//         void SetUp() override { testsupport::startOn(GetParam()); ... GetParam().screen ... }
//     };
//     INSTANTIATE_TEST_SUITE_P(Desktops, MyLayout, ::testing::ValuesIn(testsupport::desktops()),
//                              testsupport::DesktopName());
namespace testsupport {

struct Desktop {
    QSize screen;
    // 0: the machine's own sans at the 9 points Qt's generic theme gives;
    // otherwise Noto Sans at this size, as a Plasma session gives it.
    int notoPoints = 0;

    std::string name() const;
};

void PrintTo(const Desktop& d, std::ostream* out);

// Each of `screens` with the machine's own font and with Noto Sans 10 and 11
// points; by default the two screens the family meets.
std::vector<Desktop> desktops(std::vector<QSize> screens = {{1280, 1024}, {1024, 768}});

// The test's name for a desktop, for INSTANTIATE_TEST_SUITE_P.
struct DesktopName {
    template <class Info>
    std::string operator()(const Info& info) const
    {
        return info.param.name();
    }
};

// Hands the desktop's font to the application, as the platform theme does
// before a program's `main` runs, and then runs the family's font start-up
// as every program does: what a window built next shows is what a program
// started on that desktop shows.
void startOn(const Desktop& desktop);

} // namespace testsupport
