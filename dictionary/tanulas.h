#pragma once

#include "shared/windows/picture_box.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace szótár {

// Flash cards: the glossary pair by pair, the English word on the left
// card, the Hungarian side on the right, with a counter; "Ok" turns to the
// next pair and closes the window after the last.
class tanulás : public QDialog {
public:
    tanulás();

    static inline const QString kNév = QStringLiteral("tanulás");

    windows::PictureBox label1;
    QLabel Label4;
    windows::PictureBox label3;
    QListWidget tanlist1;
    QListWidget tanlist2;
    QPushButton Command1;
    QPushButton Command2;
    QLabel Label_info;

    // The pair shown; -1 before the first.
    int index = -1;

    void beáll();
    void Command1_Click();
    void Command2_Click();

protected:
    // The cards start from the first pair when the window is shown, not at
    // every activation: coming back from another program is an activation
    // too, and would start a child's cards over.
    void showEvent(QShowEvent* event) override;
    void reject() override { Command2_Click(); }

private:
    void elrendezés();
};

} // namespace szótár
