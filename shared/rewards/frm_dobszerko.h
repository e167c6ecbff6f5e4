#pragma once

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

// The drum kit: 27 coloured keys laid out like a keyboard. A click on a key,
// or the same key on the keyboard, plays its drum, shows the key's character
// large and paints the window in the key's colour. As a reward it ends
// itself after a minute with a word to go back to the letters.
class frm_dobszerkó : public QDialog {
public:
    frm_dobszerkó();

    // The collection's main window, whose icon and back colour the kit
    // takes; while none is set, the reference window's.
    static QPointer<QWidget>& főablak();

    // Shows a fresh kit modally, with or without its time limit.
    static void megnyitás(bool időkorláttal = true);

    QLabel Label1;
    // The keys, by the character code of their caption (44, 65 to 90).
    std::map<int, std::unique_ptr<QLabel>> billentyű;
    QTimer Timer_ablakbezárás;
    // The drum of each key; a key the folder has no file for stays silent.
    std::map<int, QString> dobhangok;

    void Form_Load();
    void billentyű_Click(int index);
    // `KeyCode` as the keyboard reports it (188 for the comma key);
    // the shift state changes nothing.
    void Form_KeyDown(int KeyCode, int Shift);
    void Timer_ablakbezárás_Timer();

    // The timed message of the time limit; tests put a fake here.
    std::function<void(const QString&, std::int16_t)> üzenet;

    static inline const QString kIdőlejárt =
        QStringLiteral("Gyere, játszunk egy kicsit újra a betűkkel!");

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void betűméret_beállítás();
    void bezárás();
};
