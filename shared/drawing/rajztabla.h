#pragma once

#include <QColor>
#include <QSizeF>
#include <array>

// The drawing board's rules that need no window.
namespace rajztábla {

// The 32 palette colours, index 0 black and 1 white; even indices in the
// upper row from 1 on, as the palette is laid out.
const std::array<QColor, 32>& paletta();
// Column and row (0 upper, 1 lower) of palette label i.
int paletta_oszlop(int i);
int paletta_sor(int i);

// Pen widths of the five samples: 1, 4, 7, 10, 13 pixels.
constexpr int vastagság(int i) { return 3 * i + 1; }

// The time limit: the board ends at the first minute tick at which it is
// the active window and at least two ticks have passed since it was last
// activated.
class Időkorlát {
public:
    void aktiválás() { ütésszám_ = 0; }
    // One tick; true when the board ends now.
    bool ütés(bool aktív)
    {
        if (ütésszám_ < 32767)
            ++ütésszám_;
        return aktív && ütésszám_ >= 2;
    }
    int ütésszám() const { return ütésszám_; }

private:
    int ütésszám_ = 0;
};

// The scale that fits a picture of `kép` onto a page of `lap`: the page's
// width, unless the height then overflows, in which case its height.
double nyomtatási_arány(QSizeF lap, QSizeF kép);

} // namespace rajztábla
