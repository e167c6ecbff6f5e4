#pragma once

#include "forgolin/ravodoz/kepellatas.h"
#include "forgolin/ravodoz/stackboard.h"
#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/kattinthato.h"
#include "shared/windows/geometry.h"
#include "shared/windows/picture_box.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QMenu>
#include <QTimer>
#include <array>
#include <deque>
#include <functional>
#include <memory>

namespace forgolin {

// A cell of the board: a letter centred in it, a frame or none, drawn as a
// label draws them. The cells hold what the board shows (letter, font,
// colours, frame, place, stacking) but are never shown as widgets: 170 of
// them shown, polished into view and asked to paint cost an opening more
// than all else in the window. The client area draws them, each as its own
// paint event would; a grab of a cell still draws it so. Nor are they
// labels: a label's frame and text machinery answers each of the cell's
// many events at the window's making.
class Cella : public játékkészlet::Kattintható<QWidget> {
public:
    QString text() const { return szöveg_; }
    void setText(const QString& szöveg);
    Qt::Alignment alignment() const { return igazítás_; }
    void setAlignment(Qt::Alignment igazítás);
    QFrame::Shape frameShape() const { return QFrame::Shape(keret_ & QFrame::Shape_Mask); }
    // A shape and a shadow of QFrame, drawn one pixel wide.
    void setFrameStyle(int keret);

    // Draws the cell at its place with the window's colour group.
    void rajzolás(QPainter& p, QPalette::ColorGroup csoport) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The frame and the letter, in the cell's own coordinates.
    void tartalom(QPainter& p, const QPalette& paletta) const;

    QString szöveg_;
    Qt::Alignment igazítás_ = Qt::AlignLeft | Qt::AlignVCenter;
    int keret_ = QFrame::NoFrame | QFrame::Plain;
};

// "Forgolin - Ravodoz": the letter stack beside up to 18 pictures. The
// child brings a picture's name into the reading row; a new picture comes
// at the level's pace, and the game is lost when one finds no free slot.
// The window only shows the board's reports: slides, the show of a solved
// name and the cursor walk run on timers, and the child's keys, clicks and
// the picture timer's ticks wait in one queue until they end.
class frmverem : public játékkészlet::Játékablak {
public:
    frmverem();
    ~frmverem() override;

    QMenu mnufile;
    QMenu mnusúgó;
    QTimer Timer1;

private:
    // The cells' parent, never shown; it outlives them. Built inside the
    // client area, it is a hidden window of its own once they are placed.
    QWidget cellatartó_;

public:
    std::array<Cella, ravodoz::kCellák> betű;
    std::array<játékkészlet::Kattintható<windows::PictureBox>, ravodoz::kHelyek> kép;
    std::array<QLabel, ravodoz::kHelyek> képnév;
    ravodoz::StackBoard tábla;

    void új_játék();
    void újjáték_Click();
    void kilép_Click() { close(); }
    void mnubeállításokdlg_Click();
    void mnusúgósúgó_Click();
    void mnusúgónévjegy_Click();
    void Timer1_Timer();
    void kép_Click(int hely);
    void betű_Click(int cella);
    // The name labels follow the settings' switch.
    void képnevek_megjelenítése();

    // Whether a slide, a show or a cursor walk is running; input waits.
    bool elfoglalt() const { return elfoglalt_; }
    bool kurzor_kiemelve() const { return kiemelt_cella_ >= 0; }
    // The cell that wears the cursor's look, -1 for none.
    int kiemelt_cella() const { return kiemelt_cella_; }
    // Ends the running show or slide at once, as its timer would.
    void bemutatás_vége();
    void animáció_vége();
    QTimer animáció;
    QTimer bemutató;
    QTimer séta;

    // The language of the game in force since the last new game.
    int nyelvkód() const { return tábla.nyelvkód(); }
    // The frame drawn round `sorok` rows of the board from `első_sor`, in
    // the client area's pixels.
    QRect cellák_kerete(int első_sor, int sorok) const;

protected:
    bool Form_KeyDown(QKeyEvent& event) override;
    bool bezárás() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ütemezés(std::function<void()> teendő);
    void futtatás();
    void billentyű_lépés(int kulcs, Qt::KeyboardModifiers módosítók);
    void szóellenőrzés();
    void győzelmi_próba();
    // `cellákra`: the cells show the new letters at once.
    void új_kép(bool cellákra = true);
    void vereség();
    void bemutatás(const ravodoz::Megfejtés& m, int másodperc);
    void eltávolítás(const ravodoz::Megfejtés& m);
    void lejátszás(const ravodoz::Jelentés& j);
    void animáció_lépés();
    void séta_lépés();
    void kurzor_kiemelés();
    void kiemelés_levétele();
    void cellák_frissítése();
    void betűkiemelés(int cél);
    void cella_helyre(int cella, QPointF eltolás = {});
    // The client area draws again where cell `c` stood before a change,
    // `előtte`, and where it stands now.
    void cella_látványa(int c, const QRect& előtte);
    void képnév_mutatása(int hely, bool látszik);
    void tábla_rajzolása(QPaintEvent& event);
    void egérgomb(QMouseEvent& event);
    ravodoz::Képellátás& ellátás();

    std::deque<std::function<void()>> teendők_;
    bool elfoglalt_ = false;
    bool fut_ = false;
    // Where the look was drawn: the cursor has often moved on by the time
    // it comes off.
    int kiemelt_cella_ = -1;
    bool nincs_kép_jelezve_ = false;
    bool bezárva_ = false;
    windows::Twips cella0_;
    double betűméret_ = 18;
    std::vector<std::vector<std::pair<int, QPointF>>> kockák_;
    std::size_t kocka_ = 0;
    std::function<void()> animáció_után_;
    std::vector<int> út_;
    std::function<void()> bemutatás_után_;
    std::array<QString, ravodoz::kHelyek> képfájl_;
    // A name not fitted to its label yet.
    std::array<bool, ravodoz::kHelyek> név_illesztendő_{};
    // The cell under the first button pressed until every button is up:
    // the release clicks it, as a shown cell would take its own release.
    int lenyomott_cella_ = -1;
};

} // namespace forgolin
