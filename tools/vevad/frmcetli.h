#pragma once

#include "tools/vevad/cetlifajl.h"

#include <QLabel>
#include <QLineF>
#include <QPlainTextEdit>
#include <QPoint>
#include <QWidget>
#include <array>

namespace vevad {

// The frame drawn around the whole note and the five lines across the
// resize grip, above every control and deaf to the mouse.
class Keret : public QWidget {
public:
    explicit Keret(QWidget* szülő);
    std::array<QLineF, 5> vonalak;  // in pixels of the note

protected:
    void paintEvent(QPaintEvent* e) override;
};

// The note's text box: what it copies or drags out is the note's text,
// without the marks that show a long line in pieces.
// The cursor never rests between a piece's mark and its break, and Delete
// or Backspace across that break takes the letter beyond it, as across a
// wrapped line, so what the child sees as one line stays one line.
class Jegyzetdoboz : public QPlainTextEdit {
public:
    Jegyzetdoboz();

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void kurzor_a_jel_elé();
    int előző_hely_ = 0;
};

// The note: one per process, borderless, on top of other windows and out of
// the taskbar; its title strip moves it, the grip in its corner resizes it.
class frmcetli : public QWidget {
public:
    // Form_Load; `parancssor` is the note file named on the command line.
    explicit frmcetli(const QString& parancssor = {});
    ~frmcetli() override;

    QLabel Image_ikon;
    QLabel Label_fejléc;
    QLabel Label_kicsi;
    QLabel Label_súgó;
    QLabel Label_bezár;
    Jegyzetdoboz Txt_feljegyzés;
    QLabel Label_idő;
    QLabel label_átméretez;
    QLabel Label_próba;
    Keret keret;
    // Line1: the five lines across the grip, in twips of the note.
    std::array<QLineF, 5> Line1;

    void ablakbeállítás();
    void ablakközépre();
    void vevad_bezárás();

    // The look, and the whole note as its file holds it (place in twips,
    // text with CR LF). Setting them keeps the size within its limits.
    Megjelenés megjelenés() const;
    void megjelenés_beállítás(const Megjelenés& m);
    Cetliadat cetliadat() const;
    void cetliadat_beállítás(const Cetliadat& adat);
    QString szöveg() const;
    void szöveg_beállítás(const QString& crlf);

    // The note can be no smaller: the icon, "Vevad" in the title's font and
    // the three buttons side by side, and three and a half title strips.
    QSizeF legkisebb_méret() const;

    // Minimises the note, to its taskbar entry.
    void kicsinyítés();

    void Label_fejléc_MouseDown(Qt::MouseButton gomb, QPoint hol);
    void Label_fejléc_MouseMove(Qt::MouseButtons gombok, QPoint hol);
    void label_átméretez_MouseDown(Qt::MouseButton gomb, QPoint hol);
    void label_átméretez_MouseMove(Qt::MouseButtons gombok, QPoint hol);
    void Image_ikon_MouseDown(QPoint hol);
    void Label_kicsi_Click();
    void Label_súgó_Click();
    void Label_bezár_Click();
    void Txt_feljegyzés_Change();
    void Txt_feljegyzés_GotFocus();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void szövegszín_beállítás(qint32 kód);
    void fókusz_a_szövegre();

    qint32 háttérszín_ = 0;
    qint32 szövegszín_ = 0;
    QPoint húzás_;       // twips within the title
    QPoint méretezés_;   // twips within the grip
};

} // namespace vevad
