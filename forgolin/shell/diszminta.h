#pragma once

#include "forgolin/shell/disz.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <vector>

class QPainter;

// The nine figures of the decoration box's drawing mode, one step at a time,
// as a list of what to draw; painting it is apart, so that the figures can
// be checked by their numbers.
namespace forgolin::dísz {

inline constexpr double kPi = 3.14159265;
// The start angle of pattern 5's arcs is single-precision π.
inline constexpr double kPiEgyszeres = static_cast<double>(3.14159265358979f);

struct Alakzat {
    enum class Fajta {
        szakasz,    // (x1, y1)–(x2, y2)
        ellipszis,  // centre (x1, y1), radius r, aspect; an arc when `ív`
        pont,       // at (x1, y1), in the foreground colour
        vonal_ide,  // from the drawing position to (x1, y1), in the foreground colour
    };
    Fajta fajta = Fajta::szakasz;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float r = 0, aspektus = 1;
    bool ív = false;
    float kezdet = 0, vég = 0;  // radians, counter-clockwise from the right
    QColor szín;                 // invalid: the foreground colour
};

// The curve of patterns 7 and 8, kept between steps.
struct Görbe {
    double idő = 0;     // t, never reset
    double szorzó = 0;  // k
    double osztó = 0;
    double szürke = 0;  // pattern 7's own grey
    // Empty: pattern 8 starts with a point; "q": it goes on with a segment.
    QString tag;
};

// The grey of level `l`, each component above 255 taken as 255.
QColor szürkeszín(int l);

// One step of pattern `m` (0 to 8) for a box `w` twips wide, the sweep at
// `s`, in grey `szürke`.
std::vector<Alakzat> minta_lépés(int m, std::int32_t w, std::int32_t s, int szürke, Görbe& görbe,
                                 const Véletlen& véletlen);

// Paints the figures in twips onto a painter whose scale is pixels per
// twip; `hely` is the drawing position, which points and lines from it move.
// An ellipse that cannot be drawn is left out.
void rajzolás(QPainter& p, const std::vector<Alakzat>& alakzatok, QPointF& hely,
              const QColor& előtér);

} // namespace forgolin::dísz
