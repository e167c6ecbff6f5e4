#pragma once

#include "shared/windows/picture_box.h"
#include "shared/windows/profile.h"

#include "shared/windows/dialogs.h"

#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <cstdint>

namespace közös {

// The text message: a short text in the largest font that fits, closed by
// "Ok" (Enter, Esc, the close box) or by its timer after a given time.
// Loaded afresh for every message, unloaded on closing. Scaled, styled and
// fitted in the look of the collection that shows it.
class frm_szövegüzenet : public windows::ClosesAsOkDialog {
public:
    explicit frm_szövegüzenet(const windows::Profile& profile = windows::Profile::firstCollection());

    const windows::Profile& profile;

    windows::PictureBox pic_üzenet;
    QPushButton cmd_ok;
    // No ticks while its interval is 0.
    QTimer timer_bezár;

    void Form_Load();
    void cmd_ok_Click();
    void timer_bezár_Timer();

    // Sets the closing time in milliseconds and starts it; 0 never closes.
    void setCloseInterval(int ms);

protected:
    void closeAsOk() override { cmd_ok_Click(); }
};

} // namespace közös

namespace Module_hasznos {

// The longest time a message may be given: the milliseconds are a 16-bit
// number.
inline constexpr std::int16_t kLeghosszabbTized = 327;

// Shows `szöveg` and returns when the window is closed: by the user, or by
// itself after `tized` tenths of a second (never when 0). Times outside
// 0 to 327 tenths are taken to the nearest end of that range. The window
// and its text take the given look.
void időzített_üzenet(const QString& szöveg, std::int16_t tized,
                      const windows::Profile& profile = windows::Profile::firstCollection());

// The milliseconds of a closing time given in tenths, after that rule.
int záróidő_ms(int tized);

} // namespace Module_hasznos
