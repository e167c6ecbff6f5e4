#pragma once

#include "shared/windows/picture_box.h"
#include "zendro/ekezetpotlo/ekezetpotlas.h"

#include <QImage>
#include <QRectF>

// How the accent restorer draws its marks and letters. The marks are cut
// out of printed letters, and a dropped mark is laid over the letter's top
// by multiplying: black ink adds to the letter, white leaves it as it was.
namespace ékezetpótló {

// The share of a box's height, from the top, that a dropped mark takes.
inline constexpr double kJelsáv = 0.35;

// The covers that take the dot off a practised "i" and the accent off a
// practised "í", as shares of the letter box's width and height; and the
// eraser of the stem of "i" in the dot's mark box. Measured on the serif
// face the family stands on.
struct Fedés {
    double bal, fent, jobb, lent;
};
inline constexpr Fedés kIPontFedés{0.2, 0.1, 0.85, 0.355};
inline constexpr Fedés kÍÉkezetFedés{0.1, 0.05, 1.0, 0.355};
inline constexpr Fedés kIszárTörlés{0.0, 0.3, 1.0, 0.9};
// How far, in twips, the eraser of a mark box's base letter is shifted
// round its place: a whole pixel, so that no grey edge of it is left.
inline constexpr double kTörlőeltolás = 15;

// A letter box: a borderless picture box that shows a letter and, over its
// top, the mark dropped on it.
class Betűdoboz : public windows::PictureBox {
public:
    explicit Betűdoboz(QWidget* parent = nullptr);

    // The mark's strip, already of the box's width and of its share of the
    // height; a null image takes the mark off.
    void jel(const QImage& csík);
    bool van_jel() const { return !jel_.isNull(); }
    // The box as the child sees it, with the mark.
    QImage kép() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage jel_;
};

// Draws mark box `fajta`: the letter printed as large as the box takes it,
// then everything but its mark erased in the box's back colour.
void ékezet_rajzolás(windows::PictureBox& doboz, int fajta);

// The inner area of a picture box as it shows, without its edge.
QImage belső_kép(const windows::PictureBox& doboz);

// Draws a letter in its start state into its box in `betű` (a font at
// whole points): the box takes the letter's width and height (no lower than
// the inside of the strip it stands in), the shown
// text is printed at its top left, and a practised "i" or "í" gets its top
// covered. The mark goes.
void betű_rajzolás(Betűdoboz& doboz, const Kezdet& kezdet, const QFont& betű);

// The strip of a mark box's image that goes over a letter box of
// `betűméret` pixels: centred across, the top share of the height, taken
// as wide as the letter in the mark box's scale and fitted to the letter's
// top share.
QImage jelcsík(const QImage& jelkép, const QSize& betűméret);

// The picture that follows the pointer while a mark is dragged.
QPixmap húzókép(const QImage& jelkép);

} // namespace ékezetpótló
