#pragma once

#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"
#include "testsupport/qt_printers.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <ostream>


namespace windows::testing {

// A font whose every character is `charTwips` twips wide per point and whose
// line is `lineTwips` high per point, so that expected sizes can be worked
// out by hand. Counts its measurements.
class FakeMeasurer : public FontMeasurer {
public:
    double charTwips = 10;
    double lineTwips = 23;
    bool isMonotonic = true;
    // Lets a test bend the widths to make a size measure smaller than the
    // one before it.
    std::function<double(int points, double width)> bend;
    int measurements = 0;

    TextSize measure(const QFont&, int points, const QString& text) override
    {
        ++measurements;
        qsizetype widest = 0;
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString& line : lines)
            widest = std::max(widest, line.size());
        double width = double(widest) * charTwips * points;
        if (bend)
            width = bend(points, width);
        return {width, double(lines.size()) * lineTwips * points};
    }
    bool monotonic() const override { return isMonotonic; }
};

// Puts a fake in place of the real fonts for the life of the object.
class UseMeasurer {
public:
    explicit UseMeasurer(FontMeasurer& m) { setMeasurer(&m); }
    ~UseMeasurer() { setMeasurer(nullptr); }
    UseMeasurer(const UseMeasurer&) = delete;
    UseMeasurer& operator=(const UseMeasurer&) = delete;
};

// A screen of 15360 × 11520 twips and the fake font, for tests whose
// expected places and sizes are worked out by hand.
class FixedScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setScreenTwips(QSizeF(15360, 11520));
        setMeasurer(&fake);
    }
    void TearDown() override
    {
        setMeasurer(nullptr);
        setScreenTwips(QSizeF());
        setClientOriginProbe({});
    }
    FakeMeasurer fake;
};

} // namespace windows::testing
