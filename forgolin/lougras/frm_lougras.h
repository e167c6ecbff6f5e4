#pragma once

#include "forgolin/kozos/gomb.h"
#include "forgolin/lougras/lougras.h"
#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/kattinthato.h"
#include "shared/windows/fitting.h"
#include "shared/windows/picture_box.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <optional>

class QPainter;

namespace forgolin {

// The hint's lines, drawn over the cells.
class Segítőréteg : public QWidget {
public:
    using QWidget::QWidget;
    std::vector<std::pair<QPointF, QPointF>> vonalak;
    // How many lines from the first are blue; the rest are yellow.
    int kékek = 0;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A cell of the board, framed in a line of its text colour. The frame is
// drawn as four strips: a label's own frame is a stroked rectangle, which
// cost the board's 64 cells a tenth of the window's opening. A cell's
// picture is kept for the run and copied wherever it recurs.
class Cellacímke : public játékkészlet::Kattintható<QLabel> {
protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void keret(QPainter& p) const;
};

// "Forgolin - Lóugrás": the names of the pictures lie letter by letter on a
// board along a chain of knight's moves or neighbour steps from "*". The
// child walks the chain; the letters stepped on fill the name labels, and
// when every label shows its name the task is solved.
class frm_lóugrás : public játékkészlet::Játékablak {
public:
    frm_lóugrás();
    ~frm_lóugrás() override;

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QLabel lbl_feladat;
    std::array<játékkészlet::Kattintható<windows::PictureBox>, 4> Kép;
    std::array<QLabel, 4> képnév;
    std::array<Cellacímke, kMezőszám> betű;
    Gomb Command1;
    Gomb cmd_súgó;
    Segítőréteg Line1;
    QTimer Timer1;
    QTimer Timer_segítő;

    static inline const QColor kSötét{128, 128, 128};
    static inline const QColor kSötétZöld{0, 120, 0};
    static inline const QColor kVilágosZöld{0, 200, 0};
    static QColor világos();
    static QColor mezőszín(int oszlop, int sor) { return sötét_mező(oszlop, sor) ? kSötét : világos(); }
    static QColor zöld(int oszlop, int sor) { return sötét_mező(oszlop, sor) ? kSötétZöld : kVilágosZöld; }

    // Loads the rule of the settings and its task caption.
    void iránybeolvasás();
    // A new task.
    void beáll();
    void betű_Click(int index);
    void Command1_Click();
    void cmd_súgó_Click();
    void Timer1_Timer();
    void Timer_segítő_Timer();
    void Kép_Click(int index);
    void segítség_elrejtése();

    const std::optional<Lóugrásfeladat>& feladat() const { return feladat_; }
    const Lóugrásséta& séta() const { return séta_; }
    Pont kurzor() const { return kurzor_; }
    int képszám() const { return képszám_; }
    QLabel& mező(Pont p) { return betű[std::size_t(p.sor * kTáblaOszlop + p.oszlop)]; }
    // Writes a cell's letter, at the size it fits its cell.
    void mező_felirata(Pont p, const QString& felirat);

    static inline const QString kNézdÁt =
        QStringLiteral("Kérlek, nézd át még egyszer! Ha a képre kattintasz, segítséget kapsz!");
    static QString bemutatószöveg(bool utána, int képszám);

protected:
    bool Form_KeyDown(QKeyEvent& event) override;
    bool bezárás() override;

private:
    void ablak_elrendezés();
    void mező_betűméret(QLabel& cella);
    void kijelölés_nagyítás();
    void kijelölés_visszaállítás();
    void képnév_betűméret();
    void képek_bemutatása(bool utána);
    void névcímkék();

    struct Mezőillesztés {
        windows::FontMeasurer* mérő = nullptr;
        QFont betű;
        double szél = -1;
        double mag = -1;
        int pont = 0;
    };
    Mezőillesztés mezőillesztés_;
    std::optional<Lóugrásfeladat> feladat_;
    Lóugrásséta séta_;
    Pont kurzor_;
    // The keyboard cell's place before it was enlarged; empty while no
    // cell is.
    std::optional<QRect> kurzor_hely_;
    // Whether the name labels carry the size fitted to this task's names.
    bool névbetű_illesztve_ = false;
    int képszám_ = 0;
    bool lólépés_ = true;
    QString feladatszöveg_;
};

} // namespace forgolin
