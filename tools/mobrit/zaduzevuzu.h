#pragma once

#include "platform/picture/picture.h"
#include "shared/gamekit/updown.h"
#include "shared/windows/picture_box.h"
#include "tools/mobrit/jatekallas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <deque>
#include <functional>
#include <memory>

namespace mobrit {

class Bemenettartó;

// A card of the board: a picture box that reports every mouse button let go
// over it.
class Kártyalap : public windows::PictureBox {
public:
    using windows::PictureBox::PictureBox;
    std::function<void(Qt::MouseButton)> MouseUp;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The game window "Forgolin Zaduzevuzu": the board of 6 × 6 cards and, to its
// right, the settings panel that folds away when play begins.
class Zaduzevuzu : public QWidget {
public:
    // Builds the window and starts it with the program's arguments: reads
    // the command line, sets the panel and deals the first board.
    explicit Zaduzevuzu(const QStringList& argumentumok = {});
    ~Zaduzevuzu() override;

    std::array<Kártyalap*, kártyaszám> kép{};
    std::array<QLabel*, kártyaszám> képszöveg{};
    windows::PictureBox nemkép;
    QLabel teszt;

    QCheckBox beállítások;
    std::array<QLabel*, 7> labszópárok{};
    QLabel időkijelző;

    QLineEdit szópárszámkijelző;
    játékkészlet::UpDown szópárszám;
    QGroupBox frmnyelv;
    std::array<QRadioButton*, 5> optNyelv{};   // 2 "Magyar", 4 "Angol"
    QLineEdit txtbetűméret;
    játékkészlet::UpDown udbetűméret;
    QLineEdit txtvárid;
    játékkészlet::UpDown udvárid;
    QLineEdit txtbetszám;
    játékkészlet::UpDown udbetszám;
    QCheckBox segítség_engedélyezése;
    QCheckBox segít;
    QGroupBox frmfeladat;
    std::array<QRadioButton*, 2> párbeállítás{};   // 0 "Kép - Kép", 1 "Kép - Szó"
    QPushButton újjáték;
    QCheckBox animáció;
    QLineEdit txt_animáció_finomsága;
    játékkészlet::UpDown ud_animáció_finomsága;

    QTimer Timer1;     // the clock, every second
    QTimer szünet;     // the end of a pause in a turn
    QTimer képkocka;   // the frames of a card movement

    // The frame time of the card movements, in milliseconds.
    static constexpr int képkockaidő = 15;

    void Form_Load(const QStringList& argumentumok);
    void beállítások_Click();
    void szópárszám_Change();
    void udbetűméret_Change();
    void udvárid_Change();
    void udbetszám_Change();
    void ud_animáció_finomsága_Change();
    void segítség_engedélyezése_Click();
    void újjáték_Click();
    void Timer1_Timer();
    void szünet_Timer();
    void képkocka_Timer();
    void kép_MouseUp(int index, Qt::MouseButton gomb);

    // Deals a new board with the panel's values of this moment.
    void leosztás();
    // Turns card i (the left button's work).
    void képfordítás(int index);

    const Játékállás& állás() const { return állás_; }
    const QString& képmappa() const { return képmappa_; }
    int képfájlszám() const { return képfájlszám_; }
    qint64 kezdési_idő() const { return kezdési_idő_; }
    // True while a turn runs its pauses and movements.
    bool kör_fut() const { return kör_fut_; }
    // True while a card movement runs.
    bool mozgás_fut() const { return bool(mozgás_); }

    // The game's clock, local time in milliseconds; tests put their own.
    static std::function<qint64()>& óra();

    // The word of a card in the language selected now, as the cards and the
    // help show it.
    QString szó(int index) const;

    // The message for a set that cannot fill a board.
    static const QString kevés_kép;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Mozgás;

    void panel_felépítése();
    void tábla_felépítése();
    void arc_mutatása(int index, Arc arc);
    void kártya_alaphelyre(int index);
    void szó_a_lapon(QLabel& szó);
    int nyelvkód() const;
    double szószélesség(const QString& szó) const;

    // A turn as a row of steps; each step calls `tovább` when it is done,
    // at once or from a timer.
    void kör_indítása(std::deque<std::function<void()>> lépések);
    void tovább();
    void kör_vége();
    void kör_megszakítása();
    void szünet_indítása(bool pár);

    QString jpeg(int index) const;
    std::unique_ptr<Mozgás> mozgás(const std::vector<int>& kártyák) const;
    void fordulás(const std::vector<int>& kártyák, bool szélesedik);
    void eltűnés(int i, int j);
    void mozgás_indítása(std::unique_ptr<Mozgás> mozgás);

    Játékállás állás_;
    QString képmappa_;
    int képfájlszám_ = 0;
    qint64 kezdési_idő_ = 0;
    qint64 szünet_vége_ = 0;
    bool kör_fut_ = false;
    std::deque<std::function<void()>> lépések_;
    std::unique_ptr<Mozgás> mozgás_;
    std::unique_ptr<Bemenettartó> bemenettartó_;
};

} // namespace mobrit
