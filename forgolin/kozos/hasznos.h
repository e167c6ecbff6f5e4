#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace windows {
class PictureBox;
}

// The small services of the module `global` that every window and game of
// the collection uses. Each is the family's shared procedure called in this
// collection's look (`profil()`) or with its folders; nothing here is a
// procedure of its own.
namespace forgolin {

void ablak_méretezés(QWidget& ablak, double arány);
void ablak_formázás(QWidget& ablak);
// An empty text is replaced in the caller's variable too: by "Kéne írni ide
// valamit!" in a picture box, by the control's caption elsewhere.
void szöveg_illesztés(QWidget& vezérlő, QString& szöveg);
void szöveg_illesztés(QWidget& vezérlő, const QString& szöveg);
// Fits every command button's own caption and takes three points off.
void gombfeliratok_illesztése(QWidget& ablak);
// Picture `i` with its name (its English name when `angol`, else its
// syllabified name when `szótagolva`); -1 clears the box and keeps its Tag.
void kép_felirattal(windows::PictureBox& doboz, std::int16_t i, bool glória, bool szótagolva,
                    bool angol);

// Opens a page of the collection's help folder in the help browser,
// maximised with the focus. A missing page is the browser's to show.
void súgó_megnyitása(const QString& oldal);
// The alarm "forgol/alarm.wav" when the sound settings ask for a signal on
// a request for help; nothing otherwise.
void segítséghang_lejátszás();
// The timed text message in the collection's look; `tized` tenths of a
// second, taken into 0 to 327.
void időzített_üzenet(const QString& szöveg, std::int16_t tized);

} // namespace forgolin
