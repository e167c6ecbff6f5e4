#pragma once

#include "dictionary/szoszedet.h"
#include "dictionary/szotarkereses.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace szótár {

// The dictionary's main window: the look-up in its upper half, the glossary
// in its lower half, shown only while the glossary holds pairs. It is
// loaded first and the program ends when it closes.
class zivera : public QDialog {
public:
    zivera();

    static inline const QString kNév = QStringLiteral("zivera");
    static inline const QString kNévtelenCím =
        QStringLiteral("Lomirka Angol-Magyar szótár - Névtelen szószedet");

    // The command line as the program receives it: its arguments joined by
    // single blanks (a quoted path arrives as one argument, without quotes).
    static QString szószedet_parancssor(const QStringList& argumentumok);
    // A readable file named on the command line becomes the open glossary;
    // anything else says "Sikertelen fájlmegnyitás!". Empty: nothing.
    void parancssor_feldolgozás(const QString& parancssor);

    QMenuBar menüsor;
    QMenu mnu_fájl;
    QAction* mnufájlúj = nullptr;
    QAction* mnufájlmegnyit = nullptr;
    QAction* mnufájlhozzáfűz = nullptr;
    QAction* mnufájlment = nullptr;
    QAction* mnufájlmentmásként = nullptr;
    QAction* mnufájlnyomtatás = nullptr;
    std::array<QAction*, 4> mnufájlfájl{};
    QMenu mnu_feladatok;
    QAction* mnu_tanulás = nullptr;
    QAction* mnu_kikérdezés = nullptr;
    QAction* mnu_választás = nullptr;
    QAction* mnu_kirakó = nullptr;
    QAction* mnu_memória = nullptr;
    QMenu mnu_info;
    QAction* mnu_névjegy = nullptr;
    QAction* mnu_honlap = nullptr;
    // The controls sit below the menu bar, on this area.
    QWidget ügyfélterület;

    std::array<QRadioButton, 2> nyelv;
    QPushButton cmd_kisablak;
    QLabel Label4;
    QLabel Label1;
    QLabel Label3;
    QLabel Label2;
    QLineEdit angolszó;
    QListWidget szólist;
    QListWidget magyarlist;
    QPushButton Ok;
    QPushButton hozzáad;
    QPushButton sztöröl;
    QPushButton kilép;
    QListWidget szószedet;
    QPlainTextEdit szóangtext;
    QPlainTextEdit szómagytext;
    QPushButton módosít;
    // Never shown: the translation list of each headword found, and the
    // Hungarian side of each glossary pair.
    QListWidget megoldlist;
    QListWidget szómagylist;

    bool keresés_fut = false;
    // Run when a look-up that went on between events has filled the lists
    // whole and selected its headword. The mini window copies the lists as
    // the look-up's first part leaves them, and again here.
    std::function<void()> keresés_vége;
    bool kilépés_megszakítva = false;
    bool mentés_megszakítva = false;

    // Ends the program once the exit went through; tests put their own here.
    std::function<void()> programvége;

    // The open glossary, which the two lists mirror.
    const Szószedet& szószedet_párok() const { return szószedet_; }

    void Ok_Click();
    void angolszó_Change();
    void szólist_Click();
    void magyarlist_Click();
    void nyelv_Click(int index);
    void szószedet_Click();
    void hozzáad_Click();
    void magyarlist_DblClick();
    void szerkesztés_Change();
    void módosít_Click();
    void sztöröl_Click();
    void kilép_Click();
    void mentbeállít();
    void magasságbeállít();
    // Hides this window and shows the mini window in its place.
    void cmd_kisablak_Click();
    // Shows the window the dictionary was last used through: this one, or
    // the mini window when the state file says so.
    void megjelenítés();

    // The task menu: each game is shown over the hidden main window.
    void mnu_tanulás_Click();
    void mnu_kikérdezés_Click();
    void mnu_választás_Click();
    void mnu_kirakó_Click();
    void mnu_memória_Click();

    // The file menu. New is false when it was stopped (Cancel, or a save
    // that did not go through).
    bool mnufájlúj_Click();
    void mnufájlmegnyit_Click();
    void mnufájlhozzáfűz_Click();
    void mnufájlment_Click();
    void mnufájlmentmásként_Click();
    void mnufájlfájl_Click(int k);
    void mnufájlnyomtatás_Click();
    // Reads the recent list into the menu, and the mini window's state.
    void fájlistolvas();
    // Writes the recent list and reads it back into the menu.
    void fájllistír();
    // Loads the file named by `szószedetfájlnév` after the pairs there are;
    // false (with a message, nothing changed) when it cannot be read.
    bool fájlmegnyit();
    // The path chosen in the name prompt; none when it was cancelled.
    std::optional<QString> névmegadás();
    // Saves the glossary under its name, asking for one when it has none;
    // false when it was not written (cancelled, or said why).
    bool szószedetmentés();

    // The word file the chosen direction searches.
    QString szótárfájl() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Esc presses "Kisablak", the window's cancel button.
    void reject() override;

private:
    void vezérlők_elhelyezése();
    void menük_felépítése();
    void kliensmagasság(double twips);
    void menü_igazítás();
    void hibaüzenet(const QString& szöveg);
    void listák_frissítése(std::optional<int> kijelölés);
    void cím_fájllal();
    // Asks about unsaved changes; false when the command is to stop.
    bool mentési_kérdés();
    std::optional<QString> fájlválasztás(bool mentés, const QString& javaslat);
    void legutóbbiak_olvasása();
    template <class Játék>
    void játék_megjelenítése(const std::function<void(Játék&)>& előkészítés = {});
    // Reads a glossary file after the pairs there are (instead of them when
    // `helyette`); it becomes the open file. False, with a message and
    // nothing changed, when it cannot be read.
    bool megnyitás(const QString& út, bool helyette);

    Szószedet szószedet_;

    QSet<QString> jelzett_fájlok_;
    // A long list fills between events, the first screenful at once; the
    // next keystroke drops what is left of it.
    // False once the look-up is over (or there is none).
    bool keresés_folytatása();
    void keresés_leállítása();
    std::unique_ptr<Keresés> keresés_;
    QString keresés_fájlja_;
    QTimer keresés_időzítő_;
    bool kilépés_folyik_ = false;
};

} // namespace szótár
