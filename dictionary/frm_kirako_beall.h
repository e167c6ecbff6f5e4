#pragma once

#include "dictionary/parjatek.h"

#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>

namespace szótár {

// The letter puzzle's settings dialog: the direction of the words. The game
// reads the direction from these option buttons; "Ok" stores it and starts
// a new run, "Mégsem" brings the stored one back.
class frm_kirakó_beáll : public QDialog {
public:
    frm_kirakó_beáll();

    static inline const QString kNév = QStringLiteral("frm_kirakó_beáll");

    QGroupBox Frame1;
    std::array<QRadioButton, 3> nyelvoptb;
    QPushButton cmd_ok;
    QPushButton cmd_mégsem;

    // The index of the first selected option.
    Nyelvirány irány() const;
    // The game's new run, which "Ok" starts.
    std::function<void()> újrakezdés;

    void cmd_ok_Click();
    void cmd_mégsem_Click();

protected:
    void reject() override { cmd_mégsem_Click(); }

private:
    void kirakó_beállítások_betöltés();
};

} // namespace szótár
