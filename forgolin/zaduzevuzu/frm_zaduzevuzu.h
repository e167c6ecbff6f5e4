#pragma once

#include "forgolin/zaduzevuzu/fordulo.h"
#include "forgolin/zaduzevuzu/lepessor.h"
#include "forgolin/zaduzevuzu/osztas.h"
#include "shared/windows/geometry.h"
#include "shared/gamekit/jatekablak.h"
#include "shared/windows/picture_box.h"

#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <array>
#include <functional>
#include <vector>

namespace forgolin {

namespace zaduzevuzu {
struct Beállítások;
}

// A card place of the board: a picture box that reports the mouse button
// let go over it, also over the word label inside it.
class Kártyahely : public windows::PictureBox {
public:
    using windows::PictureBox::PictureBox;
    std::function<void(Qt::MouseButton)> felengedéskor;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// "Forgolin - Zaduzevuzu": the picture memory. Pairs of a picture and its
// picture or its name lie face down on a board of 6 × 6 touching places; the
// child turns two at a time: a found pair vanishes, a wrong one turns back.
// The clock under the board counts from the end of the deal and never stops.
// A turn's flips, waits and vanishing run on a timer, and the board takes no
// click until they are over. Every setting is read live from
// `frm_móbrit_beáll`.
class frm_zaduzevuzu : public játékkészlet::Játékablak {
public:
    frm_zaduzevuzu();
    ~frm_zaduzevuzu() override;

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    std::array<Kártyahely, zaduzevuzu::kHelyek> kép;
    std::array<QLabel, zaduzevuzu::kHelyek> képszöveg;
    // The card back; its width is the full card size.
    windows::PictureBox nemkép;
    QLabel Label_feladat;
    // The hint line under the board (`labszópárok(0)`), shown while help is on.
    QLabel labszópárok;
    QLabel időkijelző;
    QTimer Timer1;

    // Per place: the picture card of its pair; lying face up waiting for its
    // partner.
    std::array<bool, zaduzevuzu::kHelyek> képkártya{};
    std::array<bool, zaduzevuzu::kHelyek> felfedve{};
    // The end of the last deal, by `most()`: the clock's origin.
    qint64 kezdési_idő = 0;
    zaduzevuzu::Fordulás fordulás;
    zaduzevuzu::Lépéssor lépéssor;

    // The clock of the game in milliseconds; tests put a fake here.
    static inline std::function<qint64()> óra;
    static qint64 most();
    // Each animation frame, with the card's place after it: for tests.
    std::function<void(int hely, const windows::Twips& kártya)> képkockánként;

    static inline const QColor kHátszín = QColor(0xC0, 0xC0, 0xC0);
    static inline const QColor kArcszín = Qt::white;

    // A new deal with the settings in force.
    void beáll();
    // One font size for every card text, each label centred in its card.
    void betűméretállítás();
    // The text a card of this place's pair shows.
    QString képnévnyelv(const QVariant& index) const;
    // The picture index of place `i`, -1 for an empty place.
    int tag(int i) const;
    // Whether the last deal found enough pairs to play.
    bool van_játék() const { return van_játék_; }

    void mnu_beállítások_Click();
    // A mouse button let go over card `i` or its label.
    void kép_MouseUp(int i, Qt::MouseButton gomb);
    // One click's handling: the card turned up and the turn resolved.
    void kártya_felfordítás(int k);
    // The right button: the card's picture and text, when help allows.
    void segítség(int k);
    // Whether a turn's steps are still running: clicks are dropped then.
    bool foglalt() const { return lépéssor.fut(); }
    // The clock: the time since the end of the last deal.
    void Timer1_Timer();

protected:
    bool bezárás() override;
    // The pictures of the first deal come once the window is on the screen.
    void showEvent(QShowEvent* event) override;

private:
    // Each pair's picture and text, before play; false when the window
    // closed meanwhile.
    bool bemutatás(const std::vector<zaduzevuzu::Pár>& párok);
    void kártyák_elrendezése();
    void lefordítás(int i);
    void felfordítva(int k);
    // Queued steps: a flip closes an open card or opens a closed one; the
    // vanishing shrinks a pair to its centres and hides it at full size.
    void fordítás_animáció(int i);
    void pár_eltüntetés(int a, int b);
    void várakozás(bool rossz_pár);
    void kártyaméret(int i, double szélesség, double magasság, QPointF közép);
    windows::Twips rács_;
    void felirat_középre(int i);
    static const zaduzevuzu::Beállítások& beállítások();

    bool van_játék_ = false;
    // The pairs of the deal made while the window loaded, whose pictures
    // wait for the window to be shown: over the main window they would come
    // before the backdrop that hides it.
    std::vector<zaduzevuzu::Pár> bemutatandó_;
};

} // namespace forgolin
