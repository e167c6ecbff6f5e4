#pragma once

#include <QColor>
#include <QCursor>
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace közös {

// The hidden reference window: every styled window copies its icon and back
// colour, its caption is the prefix of window captions (the playlist puts
// the playing entry's name there), its font name is the second collection's
// font of labels and buttons, and its one-second timer drives the music
// playlist. Loaded at start-up with windows::window<frm_referencia>() and
// never shown.
class frm_referencia : public QWidget {
public:
    frm_referencia();

    QColor backColor() const;
    // The name of the font of `Font`: "Times New Roman" as designed; the
    // second collection sets "Times New Roman CE" at start-up.
    QString fontName() const { return font().family(); }
    void setFontName(const QString& name);

    // A 480 × 480 twip pointing hand that a game uses as its mouse pointer.
    QLabel image_mutatókéz;
    // The hand as a mouse pointer, pointing with its finger tip.
    QCursor mutatókéz() const;
    // The playlist timer: one second, disabled until the music settings
    // enable it. The sound and music module connects its handler here.
    QTimer Timer_zene;

    static const QColor kBackColor;  // &H0080C0FF&
    static const QString kCaption;   // "Lomirka - Zendró"
};

} // namespace közös
