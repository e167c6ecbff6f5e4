#pragma once

#include "shared/gamekit/beallitasfajl.h"

#include <QDialog>
#include <QPointer>
#include <QPushButton>

namespace játékkészlet {

// The settings store application of the collection's games.
QString tárolóalkalmazás();

// Where a dialog keeps its values: a settings file (its full path) or a
// section of the settings store under the collection's application.
struct Beállításhely {
    QString fájl;
    QString szakasz;
    static Beállításhely fájlban(const QString& útvonal) { return {útvonal, {}}; }
    static Beállításhely tárban(const QString& szakasz) { return {{}, szakasz}; }
};

// What every game's settings dialog does alike. It holds the live values
// the game reads; loaded hidden by the game's first read, it reads them from
// their place; shown modally from the game (F3); OK takes the controls'
// values, writes them and applies them to the game; "Mégsem" reads them back
// again, or, while nothing is stored yet, keeps what was changed. F1 anywhere
// in it opens its help page. Which buttons Enter and Esc press is each
// dialog's own; by default neither key does anything.
class BeállítóablakAlap : public QDialog {
public:
    BeállítóablakAlap(Beállításhely hely, QString súgóoldal);

    // Shows the dialog modally with the live values in its controls.
    void megjelenítés();

    void cmd_ok_Click();
    void cmd_mégsem_Click();

    // The buttons Enter and Esc press; none by default.
    void enter_gomb(QPushButton* gomb) { enter_ = gomb; }
    void esc_gomb(QPushButton* gomb) { esc_ = gomb; }
    // A dialog with a close box: closing it is "Mégsem".
    void bezárógomb(bool van);
    // OK hides the dialog and then applies the values (by default), or
    // applies them while the dialog still stands and hides it after, as
    // the games whose OK starts the new task first.
    void rejtés_az_alkalmazás_után(bool után) { rejtés_után_ = után; }

    const Beállításhely& hely() const { return hely_; }
    const QString& súgóoldal() const { return súgóoldal_; }

protected:
    // The live values into the controls, and back.
    virtual void vezérlőkbe() = 0;
    virtual void vezérlőkből() = 0;
    // Reads and writes the live values at their place; false when nothing
    // could be read or written.
    virtual bool olvasás() = 0;
    virtual bool írás() = 0;
    // After OK has written: the game takes the new values (its `beáll`).
    virtual void alkalmazás() {}

    // Call at the end of the dialog's own load: reads the values and shows
    // them in the controls.
    void beállítások_betöltése();

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Beállításhely hely_;
    QString súgóoldal_;
    QPointer<QPushButton> enter_;
    QPointer<QPushButton> esc_;
    bool bezárógomb_ = false;
    bool rejtés_után_ = false;
};

// A dialog over a settings struct that names its members in `mezők`.
template <class T>
class Beállítóablak : public BeállítóablakAlap {
public:
    using BeállítóablakAlap::BeállítóablakAlap;

    // The live values: what the game reads whenever it needs a setting.
    T beállítások;

protected:
    bool olvasás() override
    {
        if (!hely().fájl.isEmpty())
            return játékkészlet::olvasás(beállítások, hely().fájl);
        Beállításmezők m;
        beállítások.mezők(m);
        // A section with none of the keys is "nothing stored yet", as a
        // missing file is: "Mégsem" then keeps what was changed.
        const bool volt = m.tárolóból(tárolóalkalmazás(), hely().szakasz);
        if constexpr (requires { beállítások.kapcsolatok(); })
            beállítások.kapcsolatok();
        return volt;
    }
    bool írás() override
    {
        if (!hely().fájl.isEmpty())
            return játékkészlet::írás(beállítások, hely().fájl);
        Beállításmezők m;
        beállítások.mezők(m);
        m.tárolóba(tárolóalkalmazás(), hely().szakasz);
        return true;
    }
};

} // namespace játékkészlet
