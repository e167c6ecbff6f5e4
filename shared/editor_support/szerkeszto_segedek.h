#pragma once

#include "platform/picture/picture.h"

#include <QPointer>
#include <QString>
#include <functional>

class QPushButton;
class frm_sajátszótár;
namespace windows {
class PictureBox;
}

// Small pieces both picture-set editor windows are made of.
namespace szerkesztő_segéd {

// "Adding" or "changing": the one button enabled and default, the other
// disabled.
void gombcsere(QPushButton& engedett, QPushButton& tiltott);

// Shows a picture in the box; a null picture empties it.
void kép_megjelenítés(windows::PictureBox& doboz, const picture::Picture& kép);

// The picture on the clipboard; a null picture when it holds none.
picture::Picture vágólapról();
// Empties the clipboard and puts the picture on it (nothing for a null one).
void vágólapra(const picture::Picture& kép);

// The editor's look-up window: loaded hidden on first use, closed with the
// check box that shows it. `beszúrás` takes a chosen English word,
// `bezárás` runs when the window closes itself (the editor unticks its box).
class Sajátszótár {
public:
    Sajátszótár(QWidget* szerkesztő, std::function<void(const QString&)> beszúrás,
                std::function<void()> bezárás);
    ~Sajátszótár();
    Sajátszótár(const Sajátszótár&) = delete;
    Sajátszótár& operator=(const Sajátszótár&) = delete;

    frm_sajátszótár& ablak();
    bool betöltve() const { return !ablak_.isNull(); }
    void bezár();
    // The check box's click: ticked shows the window looking up `név`.
    void jelölés(bool bejelölve, const QString& név);

private:
    QWidget* szerkesztő_;
    std::function<void(const QString&)> beszúrás_;
    std::function<void()> bezárás_;
    QPointer<frm_sajátszótár> ablak_;
};

} // namespace szerkesztő_segéd
