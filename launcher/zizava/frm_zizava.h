#pragma once

#include "launcher/zizava/indito.h"

#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <array>

namespace zizava {

// "Lomirka Programcsalád": the family's entry point, a tile for each program
// and service, and two links to the maker's web site.
class frm_zizava : public QWidget {
public:
    static constexpr int kCsempeszám = 12;

    // Form_Load. When the second collection is missing it tells the user,
    // ends the program and leaves `betöltve()` false.
    frm_zizava();

    QString adatgyökér;
    std::array<QLabel, kCsempeszám> háttér;          // highlights, below the pictures
    std::array<QLabel, kCsempeszám> kép;
    std::array<QLabel, kCsempeszám> lbl_programnév;
    std::array<QLabel, 2> label_honlap;

    bool betöltve() const { return betöltve_; }

    // Runs `induló_ötlet`: the tip of the day at the first activation.
    void Form_Activate();
    void induló_ötlet();

    // The tile action of tile `index` (a click on its picture or caption).
    void kép_Click(int index);
    void label_honlap_Click();

    // Hover: a tile (-1: none, over the bare window) or the links.
    void kép_MouseMove(int index);
    void label_honlap_MouseMove();
    void Form_MouseMove();

    // Starts a program of the table from the data root; false (and the user
    // told why) when it is not installed or cannot start.
    bool program_indítás(const QString& program, const QString& felirat);
    void telepítő_indítás();

    // The window's back colour, which captions and links take.
    static const QColor kHáttérszín;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void aktiválás_kirajzolás_után();
    void setOpaque(QLabel& label, bool opaque);
    bool linksHighlighted() const;
    int tileOf(QObject* watched) const;

    bool betöltve_ = false;
    bool első_aktiválás_ = false;
    bool kirajzolva_ = false;
    bool aktiválás_vár_ = false;
    QPixmap háttérkép_;
};

} // namespace zizava
