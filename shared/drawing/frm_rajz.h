#pragma once

#include "shared/drawing/rajztabla.h"
#include "shared/drawing/rajzterulet.h"
#include "shared/windows/profile.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>

class QPrinter;

// The drawing board: the reward a child earns. A pen, an eraser, two fills,
// rectangles and lines, 32 colours and any other, five widths; opening,
// saving, pasting and printing pictures, and colouring pages. Shown modally;
// with its time limit running it ends itself after a couple of minutes and
// keeps the drawing for its next opening.
class frm_rajz : public QDialog {
public:
    explicit frm_rajz(const windows::Profile& profile = windows::Profile::firstCollection());

    // The collection's main window, whose icon and size the board takes.
    static QPointer<QWidget>& főablak();
    // The autosave that carries a timed-out drawing into the next opening.
    static inline const QString kMentés = QStringLiteral("c:\\ozvel\\forgol\\temp.bmp");

    // Shows a fresh board modally, with or without its time limit, in a
    // collection's look and with its timed message (nullptr: the first
    // collection's).
    using Időzített = void (*)(const QString& szöveg, std::int16_t tized);
    static void megnyitás(bool időkorláttal = true,
                          const windows::Profile& profile = windows::Profile::firstCollection(),
                          Időzített üzenet = nullptr);

    enum Eszköz { toll = 0, radír = 1, kitöltés = 2, téglalap = 3, egyenes = 4 };

    // Controls.
    QLabel aktívvastagság;
    QLabel aktívszín;
    std::array<QLabel, 32> szín;
    std::array<QLabel, 5> vonalvastagság;
    QPushButton Command2;  // "Beilleszt"
    QPushButton cmd_törlés;
    QPushButton cmd_ment;
    QPushButton cmd_megnyit;
    QPushButton cmd_nyomtat;
    QLabel aktívgomb;
    std::array<QPushButton, 5> cmd_művelet;
    QCheckBox chk_foltfestés;
    QPushButton Command1;  // "Mentés színezőként"
    QPushButton cmd_színező;
    QCheckBox chk_vonalnem;
    Rajzterület kép;
    QTimer Timer2;

    // Handlers.
    void Form_Load();
    void Form_Resize();
    void Form_Activate();
    void cmd_művelet_Click(int i);
    void szín_Click(int i);
    void aktívszín_Click();
    void vonalvastagság_Click(int i);
    void cmd_megnyit_Click();
    void cmd_ment_Click();
    void cmd_nyomtat_Click();
    void Command1_Click();
    void Command2_Click();
    void cmd_törlés_Click();
    void cmd_színező_Click();
    void Timer2_Timer();
    void kép_MouseDown(Qt::MouseButton gomb, QPoint p);
    void kép_MouseMove(Qt::MouseButtons gombok, QPoint p);
    void kép_MouseUp(Qt::MouseButton gomb, QPoint p);

    // What the dialogs choose, split out so each step can be driven alone.
    void megnyitás_innen(const QString& fájl);
    bool mentés_ide(const QString& fájl) const;
    bool nyomtatás(QPrinter& nyomtató);

    QColor aktív_szín() const { return aktívSzín_; }
    int aktív_vastagság() const { return aktívVastagság_; }
    int aktív_eszköz() const { return aktívgomb.property("tag").toInt(); }
    const rajztábla::Időkorlát& időkorlát() const { return időkorlát_; }

    // Whether the board is the program's active window, asked at every tick;
    // and the timed message. Tests put fakes here.
    std::function<bool()> aktív_e;
    std::function<void(const QString&, int tized)> üzenet;

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void vastagságminták();
    void aktívvastagság_rajzolás();
    void radírozás();
    void keret_rajzolás();
    void kitöltés_indítás(QPoint p);
    QPen rajzoló_toll() const;

    const windows::Profile& profile_;
    QColor aktívSzín_ = Qt::black;
    int aktívVastagság_ = 4;
    int tollVastagság_ = 4; // the area's pen width, 1 while erasing or filling
    rajztábla::Időkorlát időkorlát_;
    QPoint utolsó_;
    QPoint kezdet_;
    bool átméretezés_fut_ = false;
};
