#pragma once

#include "forgolin/lapkatabla/egerkezelo.h"
#include "forgolin/lapkatabla/lapkatabla.h"

#include <QFont>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QKeyEvent;

namespace forgolin {

using Lapka = Egérkezelő<QLabel>;

// The inner area of a board with its tiles: one label per letter or
// syllable, moved by the mouse and, once selected, by the arrow keys, read
// by their left edges. The board's outer size (its edge included) bounds the
// deal and the drag; this widget, the inner area, the arrow keys.
class Lapkatábla : public Egérkezelő<QWidget> {
public:
    explicit Lapkatábla(QWidget* szülő);
    ~Lapkatábla() override;

    // The outer size of the board this area lies in, and the margin the
    // deal and the drag keep on the right; set once the window is scaled.
    void tábla(QSize külső, int jobb_margó);
    lapkatábla::Méretek méretek() const;
    int lépésköz() const { return lépésköz_; }
    void lépésköz(int l) { lépésköz_ = l; }

    // New tiles for the captions, scattered: each as wide as its caption in
    // `betű`, and as high as the caption too, or `magasság` when given.
    void kirakás(const QStringList& feliratok, const QFont& betű, int magasság = 0);
    // No tiles, no selection.
    void törlés();

    int darab() const { return int(lapkák_.size()); }
    Lapka& lapka(int i) { return *lapkák_[std::size_t(i)]; }
    const Lapka& lapka(int i) const { return *lapkák_[std::size_t(i)]; }
    std::vector<int> balszélek() const;
    // The captions as they read from left to right.
    QString olvasás(const QString& elválasztó = {}) const;
    QStringList sorban() const;

    // Every tile at a new random place, each clear of those placed before
    // it, keeping `margó` on the right.
    void szórás(int margó);
    // Side by side in their present order, at the leftmost tile's height;
    // `szószélesség` is the whole word's width.
    void sorba_rendezés(int szószélesség);

    int kijelölt() const { return kijelölt_; }
    void kijelölés_törlése();
    // Space: the next tile from left to right gets the border.
    void következő_kijelölése();
    // The game's keys: with nothing selected any key is Space; the arrows
    // move the selected tile. Enter belongs to the default button and the
    // shift keys to the menus and shortcuts, so neither is taken.
    bool billentyű(const QKeyEvent& e);

    // Every press on a tile, whatever the button, before the drag starts.
    std::function<void(int lapka, QMouseEvent& e)> lapka_lenyomáskor;
    // The left button going down on a tile and coming up again.
    std::function<void()> lapkahang;

private:
    void lenyomás(int i, QMouseEvent& e);
    void mozgás(int i, QMouseEvent& e);
    void keret(int i, bool van);

    std::vector<std::unique_ptr<Lapka>> lapkák_;
    QSize külső_;
    int jobb_margó_ = 0;
    int lépésköz_ = 1;
    int kijelölt_ = -1;
    QPoint fogás_;
};

} // namespace forgolin
