#pragma once

#include <QByteArray>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointF>
#include <QPushButton>
#include <QTimer>
#include <cstdint>
#include <functional>

namespace szótár {

class zivera;

// How the mini window reads the clipboard: its text, the empty text when it
// holds none. Tests put their own clipboard here before the window loads.
inline std::function<QString()> vágólapolvasó;

// The small always-on-top window: every text copied anywhere is looked up
// through the hidden main window, whose search box it writes and whose
// result lists it copies. It keeps no look-up and no glossary of its own.
class frm_kisablak : public QDialog {
public:
    explicit frm_kisablak(zivera& főablak);

    static inline const QString kNév = QStringLiteral("frm_kisablak");
    static constexpr int kFigyelésMs = 300;

    QLabel label_fejléc;
    QLabel cmd_x;
    QLabel cmd_lent;
    QLabel Label1;
    QLineEdit txt_keres;
    QListWidget lst_találatlista;
    QListWidget lst_translate;
    QPushButton cmd_keres;
    QPushButton cmd_szószedethez_ad;
    QPushButton cmd_kilép;
    QTimer Timer1;

    // Where the left button went down, twips in the pressed control.
    std::int32_t fogás_x = 0;
    std::int32_t fogás_y = 0;

    void Timer1_Timer();
    void txt_keres_Change();
    void cmd_keres_Click();
    void lst_találatlista_Click();
    void lst_translate_Click();
    void lst_translate_DblClick();
    void cmd_szószedethez_ad_Click();
    void cmd_kilép_Click();
    void cmd_x_Click();
    void cmd_lent_Click();

    // The glide moves the window a step at every tick of its timer; input
    // waits until it stands. Tests run the ticks themselves.
    bool siklik() const { return siklás_.vége != nullptr; }
    void siklás_Timer();
    // Puts the window where the glide ends, and does what follows it.
    void siklás_befejezése();
    static constexpr int kSiklásMs = 10;
    static constexpr int kHelyekLépésenként = 6;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Esc presses "Nagy", the window's cancel button.
    void reject() override { cmd_kilép_Click(); }

private:
    void elrendezés();
    void siklás(QPointF honnan, QPointF hová, std::function<void()> utána);
    void nagyablakra_váltás();
    QPointF főablak_közepén() const;
    void listák_másolása();
    void hely_megjegyzése();
    bool húzás(QWidget* vezérlő, QEvent* event);
    bool bemenet_siklás_alatt(QEvent* event);
    void kilépés();

    zivera& fő_;
    // What was last read from the clipboard, kept only as a fingerprint:
    // the watch must not hold on to what the user copies elsewhere.
    QByteArray utolsó_vágólap_;
    struct Siklás {
        QPointF honnan, hová;
        int hely = 0;
        std::function<void()> vége;
    } siklás_;
    QTimer siklásidőzítő_;
    bool megjelent_ = false;
    bool kilépés_folyik_ = false;
    bool vált_ = false;
};

} // namespace szótár
