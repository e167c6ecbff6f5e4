#pragma once

#include "shared/windows/dialogs.h"
#include "shared/windows/picture_box.h"

#include <QLabel>
#include <QPushButton>

namespace zendro {

// "Tomzi - Szó felvétele": in the word list's upkeep mode the game asks
// here about a word the list lacks. "Szó" adds it at its sorted place and
// lets the game score it at once; "Nem szó" leaves the list as it was.
class frm_Tomzi_szó_felvétele : public windows::CallerClosesDialog {
public:
    frm_Tomzi_szó_felvétele();

    static inline const QString kFelvéve = QStringLiteral("Felvéve: ");

    // The word, written in by the game; its Tag holds it.
    windows::PictureBox pic_szó;
    QLabel Label_felirat;
    QPushButton cmd_szó;
    QPushButton cmd_nemszó;

    void cmd_szó_Click();
    void cmd_nemszó_Click();
};

} // namespace zendro
