#pragma once

#include "shared/windows/geometry.h"

#include <QColor>
#include <QLabel>
#include <QRectF>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

// How both picture-set editors place their controls: places in twips as
// designed, the designed fonts, and the window colour on frames and check
// boxes. The two windows are designed apart, so what differs between them
// (the colour, a label's usual width, how a check box takes the colour) is
// given when the layout starts.
namespace szerkesztő_elrendezés {

// Fills the widget's background with a colour.
void háttér(QWidget& w, const QColor& szín);

// The designed font of boxes and small buttons.
void betű(QWidget& w, double pont);

// A push button that never becomes the default by taking the focus.
void gomb(QPushButton& b, QWidget& szülő, const QString& felirat, double l, double t, double w, double h);

class Elrendező {
public:
    // Whether a check box shows the window colour through its palette or
    // through a style sheet (which also paints its text's background).
    enum class Jelölőháttér { paletta, stíluslap };

    Elrendező(QColor háttérszín, double címkeszélesség, Jelölőháttér jelölőháttér);

    // Fills the widget's background with the window colour.
    void háttér(QWidget& w) const;

    // A label; a width of 0 takes the window's usual label width.
    void címke(QLabel& c, QWidget& szülő, const QString& felirat, double l, double t, double w = 0,
               double h = 255) const;
    void mező(QLineEdit& m, QWidget& szülő, double l, double t, double w, double h = 375) const;
    void keret(QGroupBox& k, QWidget& szülő, const QString& felirat, double l, double t, double w,
               double h) const;
    void jelölő(QCheckBox& j, QWidget& szülő, const QString& felirat, double l, double t, double w,
                double h = 260) const;

private:
    QColor háttérszín_;
    double címkeszélesség_;
    Jelölőháttér jelölőháttér_;
};

// The new-picture browser's frame, alike in both windows but for its two
// labels: the folder list's label width and the position label's place, in
// twips inside the frame.
template <class Ablak>
void böngészőkeret(Ablak& w, const Elrendező& terv, double filelista_címke, const QRectF& helymutató)
{
    terv.keret(w.frame_újfile, w, QStringLiteral("&Új kép keresése"), 5160, 0, 6255, 3375);
    w.Drives.setParent(&w.frame_újfile);
    betű(w.Drives, 8.25);
    windows::place(&w.Drives, 120, 240, 6015, 330);
    w.Dirlist.setParent(&w.frame_újfile);
    betű(w.Dirlist, 8.25);
    windows::place(&w.Dirlist, 120, 720, 2775, 2490);
    terv.címke(w.Label_filelista, w.frame_újfile, QStringLiteral("&WMF fájlok a mappában:"), 3000, 720,
               filelista_címke);
    terv.címke(w.Label_helymutató, w.frame_újfile, QStringLiteral("0/0"), helymutató.x(), helymutató.y(),
               helymutató.width(), helymutató.height());
    w.Label_helymutató.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    w.Filelist.setParent(&w.frame_újfile);
    betű(w.Filelist, 8.25);
    windows::place(&w.Filelist, 3000, 1080, 3135, 1980);
}

} // namespace szerkesztő_elrendezés
