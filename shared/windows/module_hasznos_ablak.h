#pragma once

#include "shared/windows/profile.h"

#include <QColor>
#include <QString>
#include <QVariant>
#include <cstdint>

class QWidget;

namespace windows {
class PictureBox;

// A control's back colour, and setting it (which makes the control opaque).
QColor backColor(const QWidget* control);
void setBackColor(QWidget* control, const QColor& color);
// The caption of a label, button, check box, option button or frame.
QString captionOf(const QWidget* control);
void setCaption(QWidget* control, const QString& caption);
// Whether `caption` stands whole in the room a label, button, check box or
// option button leaves its text, in the control's present font.
bool captionFits(const QWidget* control, const QString& caption);
// Takes the control's font down a point at a time, not below `smallest`,
// until its own caption stands whole: a text a point smaller is still
// read, a cut one is not.
void shrinkCaptionToFit(QWidget* control, int smallest);

// The placement rule of a text in a picture box: where `text` of `size`
// sits in an inner area. A text that holds small letters is centred; one of
// capitals only (or without letters) sits with its middle at 60 % of the
// height, since capitals have no descenders.
QPointF pictureTextPosition(const QString& text, TextSize size, QSizeF inner, bool capitalsSitLower);

// The copies of the halo around a caption: their offsets from the caption's
// place, for a box of the given inner width and outer height.
std::vector<QPointF> haloOffsets(double innerWidth, double outerHeight, const Profile& profile);

// Draws a picture with a caption written across its bottom, in white on a
// white halo (or a white block) with the caption in black on top. The
// caption takes the largest size from 8 points that fits the width and a
// quarter of the height. A picture that cannot be read leaves the box with
// the caption alone.
void drawCaptionedPicture(PictureBox& box, const QString& picturePath, const QString& caption,
                          bool halo, const Profile& profile);

} // namespace windows

// The window procedures of the utility module. Each window calls them from
// its load handler: scaling first, then styling, then fitting its texts.
namespace Module_hasznos {

// Centres the window and gives it the reference window's icon, back colour
// and caption prefix, the fixed dialog border and the family's fonts.
// A window named "frm_rajz" (the drawing board) keeps its labels as they are.
void ablak_formázás(QWidget& ablak,
                    const windows::Profile& profile = windows::Profile::firstCollection());

// Scales the window and its placed controls to `arány` of the screen.
void ablak_méretezés(QWidget& ablak, double arány,
                     const windows::Profile& profile = windows::Profile::firstCollection());

// Writes `szöveg` into a picture box (centred, largest size that fits) or
// into the caption of a label, button, check box, option button or frame
// (the first size from 6 points at which it exceeds 90 % of the control).
// The caller's text is replaced when it was empty (by "Kéne írni ide
// valamit!" for a picture box, by the control's caption otherwise) and a
// variant that holds no text becomes its decimal text.
void szöveg_illesztés(QWidget& vezérlő, QString& szöveg,
                      const windows::Profile& profile = windows::Profile::firstCollection());
void szöveg_illesztés(QWidget& vezérlő, QVariant& szöveg,
                      const windows::Profile& profile = windows::Profile::firstCollection());
void szöveg_illesztés(QWidget& vezérlő, const QString& szöveg,
                      const windows::Profile& profile = windows::Profile::firstCollection());

// Fits every command button's own caption, then takes a point off.
void gombfeliratok_illesztés(QWidget& ablak,
                             const windows::Profile& profile = windows::Profile::firstCollection());

// Draws picture `index` of `képadatbázis` into the box with its name (its
// English name when `angol`, else its syllabified name when `szótagolva`)
// across the bottom, on a white halo when `glória`, else on a white block;
// the box's Tag becomes the index. -1 (no picture) clears the box, Tag and
// all else kept, where the profile says so, and otherwise leaves it as it
// was; so does an index outside the table.
void kép_felirattal(windows::PictureBox& doboz, std::int16_t index, bool glória, bool szótagolva,
                    bool angol = false,
                    const windows::Profile& profile = windows::Profile::firstCollection());

// The text a variant shows as: a number as its decimal text with a point,
// trimmed; a text as it is.
QString szövegként(const QVariant& érték);

inline const QString kéne_írni = QStringLiteral("Kéne írni ide valamit!");

} // namespace Module_hasznos
