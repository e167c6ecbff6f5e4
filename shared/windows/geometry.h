#pragma once

#include <QList>
#include <QPoint>
#include <QSizeF>
#include <functional>
#include <optional>

class QWidget;

// Places and sizes in twips, as the windows are designed. Every control and
// window keeps its twip geometry as given (fractions included) and the pixels
// follow from it in one place, so scaling and centring compute exactly as
// designed whatever the screen's resolution.
namespace windows {

struct Twips {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const Twips&) const = default;
};

// The frame that a border style adds around a window's client area.
enum class BorderStyle { none, fixedSingle, fixedDialog, sizable };
QSizeF frameOf(BorderStyle style);

// Puts a control at a place given in twips, relative to its container (the
// window, a frame or a picture box). Only placed controls take part in
// scaling: place every control of a window this way.
void place(QWidget* control, double left, double top, double width, double height);
void place(QWidget* control, const Twips& twips);
bool isPlaced(const QWidget* control);
// The control's twip geometry; an unplaced widget reports its pixels.
Twips placeOf(const QWidget* control);

// The placed controls of a window in creation order, those inside frames and
// picture boxes included (with their container-relative places).
QList<QWidget*> controls(QWidget* window);

// A window's client size in twips and its border; the outer size is the
// client size plus the border's frame.
void setupWindow(QWidget* window, double clientWidth, double clientHeight,
                 BorderStyle border = BorderStyle::fixedDialog);
BorderStyle borderOf(const QWidget* window);
void setBorder(QWidget* window, BorderStyle border);
double scaleWidth(const QWidget* window);   // client width
double scaleHeight(const QWidget* window);  // client height
double outerWidth(const QWidget* window);
double outerHeight(const QWidget* window);
void setClientSize(QWidget* window, double clientWidth, double clientHeight);
void setOuterSize(QWidget* window, double width, double height);
// The outer left and top edge on the screen, in twips.
double windowLeft(const QWidget* window);
double windowTop(const QWidget* window);
void moveWindow(QWidget* window, double left, double top);
// Tests stand in for the display server's answer to where a shown window's
// client area is (in pixels); an empty probe asks the real one.
void setClientOriginProbe(std::function<std::optional<QPoint>(const QWidget*)> probe);

// A window with a menu bar: its designed size is the client area, and the
// menu bar sits on top of it. Lays out both and fixes the window's size.
void placeMenuBar(QWidget* window, QWidget& menuBar, QWidget& clientArea);

// The screen in twips. Tests fix it so that expected places do not depend
// on the machine; an empty size goes back to the real screen.
QSizeF screenTwips();
void setScreenTwips(QSizeF size);
// The room a window may take: the screen less the desktop's panels (the
// whole screen set by `setScreenTwips` in tests, less `setPanelTwips`).
QSizeF availableScreenTwips();
void setPanelTwips(QSizeF panels);
// The caption bar the desktop draws above a window's own frame, which the
// frame sizes leave out.
inline constexpr double kCaptionBarTwips = 450;

// Twips to pixels on the screen, to nearest.
int toPixels(double twips);

} // namespace windows
