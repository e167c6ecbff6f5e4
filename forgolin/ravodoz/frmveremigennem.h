#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace forgolin {

// "Forgolin": the stack game's play-again question. It knows nothing of
// the game: it records which button was pressed ("True" for "&Igen",
// "False" for "&Nem", empty when closed otherwise) and hides.
class frmveremigennem : public QDialog {
public:
    frmveremigennem();

    QLabel Label1;
    QPushButton Command1;
    QPushButton Command2;
    QString Tag;

    void Command1_Click();
    void Command2_Click();

protected:
    void reject() override { Command2_Click(); }
    // The close box presses neither button: the game asks again.
    void closeEvent(QCloseEvent* event) override;
};

} // namespace forgolin
