#pragma once

#include "shared/windows/dialogs.h"
#include "shared/windows/picture_box.h"

#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <vector>

class QWidget;

namespace szótár {

// The dictionary's message window: one strip for each line, every line as
// large as its strip allows, "Ok" below them, and a timer that closes it.
// Loaded afresh for every message; scaled to 0.7 of the screen.
class üzenet : public windows::ClosesAsOkDialog {
public:
    üzenet();

    static inline const QString kNév = QStringLiteral("üzenet");
    // A message holds at most this many lines; the rest are not shown.
    static constexpr int kLegtöbbSor = 255;

    // Element 0 is designed; the others are made for each message.
    std::vector<std::unique_ptr<windows::PictureBox>> Pic_szöveg;
    QPushButton cmd_ok;
    QTimer Timer1;

    void cmd_ok_Click();
    void Timer1_Timer();

    // Lays the window out for the lines and sets the timer (0 or less:
    // none); showing is the caller's.
    void elrendezés(std::int16_t kikapcsolási_idő, const QStringList& sor);

protected:
    void closeAsOk() override { cmd_ok_Click(); }
};

// Shows the lines and returns when the window is closed: by "Ok", Enter,
// the close box, or by itself after `kikapcsolási_idő` milliseconds (0:
// never). False when `hívó` went away meanwhile, so that the caller does
// not go on in a window that is gone.
bool üzenetbeállítás(std::int16_t kikapcsolási_idő, const QStringList& sor, const QWidget* hívó = nullptr);

} // namespace szótár
