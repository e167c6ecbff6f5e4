#pragma once

#include "shared/windows/dialogs.h"

#include <QLabel>
#include <QPushButton>

namespace forgolin {

// The collection's text message "Forgolin Üzenet": a wrapped text in the
// largest size that keeps it above the button. Loaded by the first use,
// shown modally, unloaded by "Ok" (Enter, Esc, the close box).
class szövegüzenet : public windows::ClosesAsOkDialog {
public:
    szövegüzenet();

    QLabel szöveg;
    QPushButton Command1;

    void Form_Load();
    // The text changed, or the child clicked it: it is fitted again.
    void szöveg_Change();
    void szöveg_Click();
    void Command1_Click();

    // Sets the text (which fits it) and shows the window modally.
    static void megjelenítés(const QString& szöveg);

protected:
    void closeAsOk() override { Command1_Click(); }
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace forgolin
