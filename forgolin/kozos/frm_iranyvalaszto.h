#pragma once

#include <QDialog>
#include <QLabel>
#include <QString>
#include <array>

// The direction chooser: "Jobbra" and "Balra" on two of four places of a
// small cross, at random, for practising left and right. It keeps its place
// and size in "irány.ini" of the collection's settings folder, written when
// it unloads (its close box, or its caller), never when the program ends
// with it loaded.
namespace forgolin {

class frm_irányválasztó : public QDialog {
public:
    frm_irányválasztó();

    // Label 1 top middle, 0 middle left, 2 middle right, 3 bottom middle.
    std::array<QLabel, 4> cmd_iránygomb;
    // "Vége" while no choice has been made, then the chosen word.
    QString Tag;

    void cmd_iránygomb_Click(int index);
    // Lays the cross out over the window's width and sets its height.
    void elrendezés();

    // The place file, and the place it gives: none when it is missing,
    // unreadable or off the screen.
    static QString helyfájl();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void reject() override {}

private:
    void alaphely();
    void címkeszínek();
    bool elrendezés_közben_ = false;
};

// Shows the chooser modally and returns the word clicked, or "" when the
// chooser was closed by its close box.
QString irány_bekérés();

// Saves the chooser's place and unloads it; nothing when it is not loaded.
void irányválasztó_kiürítés();

} // namespace forgolin
