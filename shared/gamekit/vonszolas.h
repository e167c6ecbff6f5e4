#pragma once

#include <QLabel>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <functional>

namespace játékkészlet {

// Dragging controls within one game window, as the games expect it: the
// drag starts as soon as the button goes down on a draggable control; a
// release over a control that takes drops delivers the dragged control and
// the point in the target's own coordinates there, also when the target is
// the dragged control itself; a release anywhere else does nothing; nothing
// moves by itself. A press and release on the same spot is a plain click,
// which reaches the control's click handling and drops nothing. A picture
// of the control (or one the game gives) follows the pointer meanwhile.
class Vonszoló : public QObject {
public:
    enum class Áthúzás { belép, fölötte, kilép };
    using Ejtés = std::function<void(QWidget* cél, QWidget* forrás, QPoint pont)>;
    using Fölötte = std::function<void(QWidget* cél, QWidget* forrás, QPoint pont, Áthúzás állapot)>;

    explicit Vonszoló(QWidget& ablak);

    // A control that can be dragged, with the picture that follows the
    // pointer (an empty one: the control as it looks).
    void húzható(QWidget* vezérlő, const QPixmap& kép = {});
    void nem_húzható(QWidget* vezérlő);
    // A control that takes drops.
    void célpont(QWidget* vezérlő);

    Ejtés ejtéskor;
    Fölötte fölötte;

    // For games whose controls start dragging at the press: a plain click
    // on a control that takes drops is then a drop of it onto itself, and
    // the game handles both alike.
    void kattintás_ejtésként(bool be) { kattintás_ejtés_ = be; }

    // The control being dragged; null between drags.
    QWidget* forrás() const { return forrás_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* célpont_itt(const QPoint& globális) const;
    void mozgás(const QPoint& globális);
    void elengedés(const QPoint& globális);
    void vége();
    void figyelés(QWidget* vezérlő);

    QWidget& ablak_;
    // Controls whose end is watched already: games mark the same card
    // draggable again on every round.
    QSet<QWidget*> figyeltek_;
    QSet<QWidget*> húzhatók_;
    QHash<QWidget*, QPixmap> képek_;
    QSet<QWidget*> célpontok_;
    QPointer<QWidget> forrás_;
    QPointer<QWidget> fölötte_;
    QPoint kezdet_;
    bool elmozdult_ = false;
    bool kattintás_ejtés_ = false;
    QLabel kép_;
};

} // namespace játékkészlet
