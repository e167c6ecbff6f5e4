#pragma once

#include "shared/gamekit/vonszolas.h"
#include "shared/szokartya/szokartya.h"
#include "shared/windows/picture_box.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <vector>

// The word cards of a window and the boxes they lie in: making a card for a
// word, scattering a box's cards, and moving a card where the child drops
// it. The games differ in what a drop does beyond the move (`Szabályok`).
namespace szókártya {

class Kártyaasztal : public QObject {
public:
    struct Szabályok {
        // A dropped card stays inside its box's edges.
        bool tárolóba_igazítás = false;
        // A card dropped on a card pushes the cards near it apart.
        bool széttolás = false;
        Szórás szórás;
    };

    // `minta` is card 0, laid out inside its box as designed; the further
    // cards are made like it.
    Kártyaasztal(QWidget& ablak, windows::PictureBox& minta, Szabályok szabályok);
    ~Kártyaasztal() override;

    // A box that holds cards and takes drops; boxes are numbered in the
    // order they are added.
    void doboz(windows::PictureBox& d);
    windows::PictureBox& doboz_száma(int i) const { return *dobozok_[std::size_t(i)]; }

    // Card 0, then the cards made at run time.
    int kártyaszám() const { return int(kártyák_.size()); }
    windows::PictureBox& kártya(int i) const;
    // The box a card lies in, -1 for none.
    int doboza(const QWidget* kártya) const;
    int kártyaindex(const QWidget* w) const;
    // The cards lying in box `d`, in card order.
    std::vector<int> kártyák_dobozban(int d) const;

    // Every card above 0 goes; card 0 goes back empty and hidden into box
    // `d` at the given place, with its Tag "".
    void törlés(int d, double bal, double tető);
    // The next card for a word: card 0 while it is empty, else a new one
    // like it in card 0's box. The word is fitted into it and is its Tag.
    windows::PictureBox& új_kártya(const QString& szó);
    // New places for the cards of box `d`; they are shown and draggable.
    void szétszórás(int d);

    // A card into box `d` at `bal`, `tető` (twips inside the box).
    void áthelyezés(QWidget* kártya, int d, double bal, double tető);

    // After every drop that moved a card.
    std::function<void()> ejtés_után;
    // While a dragged card passes over a card.
    std::function<void()> kártya_fölött;

    // The drop of a card at a point of the target in its own pixels, as the
    // drag brings it; tests call it to drop at an exact place.
    void ejtés(QWidget* cél, QWidget* forrás, QPoint pont);
    // The grab point of the drag under way, in twips inside the card; -1, -1
    // when none is held.
    QPointF fogás() const { return fogás_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fölötte(QWidget* cél, QWidget* forrás);
    void ejtés_dobozba(int d, QWidget* forrás, QPointF hely);
    Kártyahely hely(const QWidget* kártya) const;
    std::vector<Kártyahely> helyek() const;
    std::vector<QSizeF> belső_méretek() const;
    void beállít(const Kártyahely& h, QWidget* kártya);

    QWidget& ablak_;
    Szabályok szabályok_;
    játékkészlet::Vonszoló vonszoló_;
    std::vector<windows::PictureBox*> dobozok_;
    windows::PictureBox& minta_;
    // The cards made at run time; a box that goes takes its cards along.
    std::vector<QPointer<windows::PictureBox>> továbbiak_;
    std::vector<windows::PictureBox*> kártyák_;
    QPointF fogás_{-1, -1};
    bool emelve_ = false;
};

// Pixels of a control to twips, to the nearest whole twip.
QPointF twipben(QPoint pixel);

} // namespace szókártya
