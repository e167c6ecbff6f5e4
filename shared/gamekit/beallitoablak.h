#pragma once

#include "shared/gamekit/beallitasfajl.h"
#include "shared/windows/single_window.h"

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <optional>

namespace játékkészlet {

// The settings store application of the collection's games.
QString tárolóalkalmazás();

// Where a dialog keeps its values: a settings file (its full path) or a
// section of the settings store under the collection's application. A file
// may have a shipped default, read while the user's own file is missing;
// writing always goes to the user's own file.
struct Beállításhely {
    QString fájl;
    QString szakasz;
    QString gyári;
    static Beállításhely fájlban(const QString& útvonal) { return {útvonal, {}, {}}; }
    static Beállításhely tárban(const QString& szakasz) { return {{}, szakasz, {}}; }
    // `név` in the collection's settings folder, else the file of that name
    // the collection ships in its data folder.
    static Beállításhely gyári_alappal(const QString& név);
    // The file to read now: the user's own when it exists, else the shipped
    // default when there is one.
    QString olvasandó() const;
};

// What every game's settings dialog does alike. It holds the live values
// the game reads; loaded hidden by the game's first read, it reads them from
// their place; shown modally from the game (F3); OK takes the controls'
// values, writes them (a write that fails is told to the user, and the
// values hold for the run) and applies them to the game; "Mégsem" reads them back
// again, or, while nothing is stored yet, brings back the values it showed
// when it was opened: a cancelled change never stays in force, and nothing
// is written. F1 anywhere in it opens its help page. Which buttons Enter and Esc press is each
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
    // A dialog with a close box: closing it is "Mégsem". Without one, a
    // window manager's close request is "Mégsem" all the same.
    void bezárógomb(bool van);
    // A close box that unloads the dialog instead: nothing is applied, and
    // the next use loads it afresh, reading its values from their place
    // again. `kiürítés` unloads it (see `kiürítő_bezárógomb`); the unloading
    // waits until the event loop, so the close runs to its end first.
    void bezárógomb_kiürítéssel(std::function<void()> kiürítés);
    // OK hides the dialog and then applies the values (by default), or
    // applies them while the dialog still stands and hides it after, as
    // the games whose OK starts the new task first.
    void rejtés_az_alkalmazás_után(bool után) { rejtés_után_ = után; }

    const Beállításhely& hely() const { return hely_; }
    // The file the values are written to, as a message names it.
    QString mentés_helye() const;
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
    // Keeps the live values as the dialog is shown, and puts them back; false
    // when nothing was kept. A dialog over its own values keeps them itself.
    virtual void megnyitáskori_megjegyzés() {}
    virtual bool megnyitáskori_vissza() { return false; }

    // What "Mégsem" does to the values: those of their place, or while
    // nothing is stored yet those the dialog showed when it was opened; the
    // controls then show them. For a dialog with a "Mégsem" of its own.
    void mégsem_értékei();

    // Call at the end of the dialog's own load: reads the values and shows
    // them in the controls.
    void beállítások_betöltése();

    // Writes the live values at their place; when that fails, tells the
    // user so (the values stay in force for the run). A dialog with an OK
    // of its own saves through this, never through `írás` alone.
    bool beállítások_mentése();

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Beállításhely hely_;
    QString súgóoldal_;
    QPointer<QPushButton> enter_;
    QPointer<QPushButton> esc_;
    bool bezárógomb_ = false;
    std::function<void()> kiürítés_;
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
            return játékkészlet::olvasás(beállítások, hely().olvasandó());
        Beállításmezők m;
        beállítások.mezők(m);
        // A section with none of the keys is "nothing stored yet", as a
        // missing file is: "Mégsem" then brings back what the dialog showed.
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
        return m.tárolóba(tárolóalkalmazás(), hely().szakasz);
    }
    void megnyitáskori_megjegyzés() override { megnyitáskori_ = beállítások; }
    bool megnyitáskori_vissza() override
    {
        if (!megnyitáskori_)
            return false;
        beállítások = *megnyitáskori_;
        return true;
    }

private:
    std::optional<T> megnyitáskori_;
};

// Gives dialog `D` the unloading close box.
template <class D>
void kiürítő_bezárógomb(D& ablak)
{
    ablak.bezárógomb_kiürítéssel([] { windows::unload<D>(); });
}

} // namespace játékkészlet
