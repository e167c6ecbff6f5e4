#pragma once

#include "shared/gamekit/jatekablak.h"
#include "shared/windows/picture_box.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <functional>
#include <memory>
#include <vector>

namespace zendro {

// The rubber band: a dotted rectangle over the tiles that lets the mouse
// through to the board under it.
class Kijelölő : public QWidget {
public:
    explicit Kijelölő(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// "Tomzi kedvence": letter tiles scattered over a board; the child draws a
// band around some of them, they line up left to right into a word, and a
// word of the sorted word list that was not found before scores its
// characters squared minus 3. "Kész" ends the game into the records.
class frm_Tomzi : public játékkészlet::Játékablak {
public:
    // Form_Load: `ablak_előkészítése`, then `beáll`.
    frm_Tomzi();
    ~frm_Tomzi() override;

    // What the word check returns for an empty selection; never shown.
    static inline const QString kNemRakott = QStringLiteral("Nem rakott ide semmit!");
    static inline const QString kMárVolt = QStringLiteral("Ez a szó már volt!");
    static inline const QString kNemIsmerem = QStringLiteral("Ezt a szót nem ismerem!");
    static inline const QString kEzEgySzó = QStringLiteral("Ez egy szó");
    // What the game says instead of dealing letters it cannot deal.
    static inline const QString kHibásBetűsor =
        QStringLiteral("A betűsor hibás, így nincs mit kirakni. Javítsd ki a beállításokban!");
    static inline const QString kNincsBetű =
        QStringLiteral("Nincs kijelölt betű, így nincs mit kirakni. Jelölj ki betűket a beállításokban!");
    static inline const QColor kPiros{0xC0, 0, 0};

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QAction* mnu_fájl_újjáték = nullptr;
    QAction* mnu_fájl_beáll = nullptr;
    QAction* mnu_fájl_ment = nullptr;
    QAction* mnu_fájll_játékmegnyitás = nullptr;
    QAction* mnu_fájl_rekordok = nullptr;
    QAction* mnu_fájl_utolsó = nullptr;
    QAction* mnu_fájl_elválaszt1 = nullptr;
    QAction* mnu_fájl_kilép = nullptr;
    QAction* mnu_súgó_súgó = nullptr;

    QLabel Label_feladat;
    windows::PictureBox Pic_keret;
    // The tiles; tile 0 always exists.
    std::vector<std::unique_ptr<QLabel>> betű;
    Kijelölő kijelölő;
    QPushButton cmd_ez_egy_szó;
    QLabel Label_listafelirat;
    QLabel label_szószám;
    QListWidget List_kirakott_szavak;
    QPushButton cmd_kész;
    QLabel színminta_piros;
    QFrame Pic_pontkeret;
    QLabel Label_pontfelirat;
    QLabel Label_pontszám;

    // Where the pointer caught the last pressed tile, and where the band
    // began, in twips.
    int megfogás_x = 0;
    int megfogás_y = 0;
    int keret_kezdő_x = 0;
    int keret_kezdő_y = 0;
    // Nothing unsaved: after a new game, a save or an opened game.
    bool mentve = true;

    // A new game with the settings as they stand.
    void beáll();
    // The word of the selected tiles, looked up and scored.
    void cmd_ez_egy_szó_Click();
    void cmd_kész_Click();
    void mnu_fájl_rekordok_Click();
    void mnu_fájl_ment_Click();
    void mnu_fájll_játékmegnyitás_Click();
    void mnu_fájl_utolsó_Click();

    // Saves the game through the save dialog; false when the dialog was
    // cancelled or the file could not be written (the game stays unsaved).
    bool mentés();
    // Puts a saved game on the board; false, after saying why, when the
    // file cannot be read or is no saved game: the board stays as it was.
    bool játék_betöltése(const QString& útvonal);
    void utolsó_játék_írása(const QString& útvonal);
    void utolsó_játék_menü();
    // "A játék nincs elmentve. Menti most?": true when the caller may go on
    // (saved, or not to be saved).
    bool mentési_kérdés();

    static inline const QString kKérdés = QStringLiteral("A játék nincs elmentve. Menti most?");
    static inline const QString kKérdéscím = QStringLiteral("Zendró - Tomzi");
    static inline const QString kMentéscím = QStringLiteral("Zendró - Tomzi - Játék mentése");
    static inline const QString kMegnyitáscím = QStringLiteral("Zendró - Tomzi - Játék megnyitása");
    static inline const QString kMentésszűrő = QStringLiteral("Játékmentés *.ddb |*.ddb");
    static inline const QString kMegnyitásszűrő = QStringLiteral("Játékmentés *.ddb|*.ddb");
    // The last-game file, in the collection's settings folder.
    static QString utolsó_játék_fájl();

    // The file dialogs: save or open, title, filter, start folder, name
    // field; the chosen path, empty when cancelled. Tests put their own
    // answer here.
    using Fájlpárbeszéd = std::function<QString(bool mentés, const QString& cím, const QString& szűrő,
                                                const QString& mappa, const QString& név)>;
    static Fájlpárbeszéd& fájlpárbeszéd();
    // The same with Qt's own dialog, modal over `szülő`.
    static QString qt_fájlpárbeszéd(QWidget* szülő, bool mentés, const QString& cím, const QString& szűrő,
                                    const QString& mappa, const QString& név);

    void tábla_törlése();
    QString betűsor_összeállítása();
    void betűk_létrehozása(const QString& betűsor);
    void dupla_betűk_törlése();
    void betűk_szórása();
    void kijelölés_törlése();
    void betűvel_kezdődő_szó(const QString& betű);
    QString szó_összerakása();
    bool volt_már_a_szó(const QString& szó);
    void pontozás(const QString& szó);

    // The mouse over a tile and over the board, positions in pixels of the
    // control, as the toolkit delivers them.
    void betű_MouseDown(int index, Qt::MouseButton gomb, Qt::KeyboardModifiers shift, QPoint hol);
    void betű_MouseMove(int index, Qt::MouseButtons gombok, QPoint hol);
    void Pic_keret_MouseDown(Qt::MouseButton gomb, QPoint hol);
    void Pic_keret_MouseMove(Qt::MouseButtons gombok, QPoint hol);
    void Pic_keret_MouseUp(Qt::MouseButton gomb, QPoint hol);

    int pontok() const;
    bool kijelölt(int index) const;
    QStringList talált_szavak() const;
    // The tile's place on the board, in twips.
    QRect lapkahely(int index) const;
    int belső_szélesség() const;
    int belső_magasság() const;
    // Where the tiles may lie, in twips: the board inside its border, whose
    // inner corner is the border's width from the box's outer one.
    QRect játéktér() const;

protected:
    bool bezárás() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel& új_lapka(const QString& betű);
    void színez(int index, bool kijelölve);
    void lista_görgetés(int sor);
    int lapka_indexe(const QObject* o) const;
    void lapka_méretezés(QLabel& lapka, double szorzó);
    void szó_a_listába(const QString& szó);
    QString fájlválasztás(bool mentés);
    // The folder the file dialogs start in: the last game's, or home.
    QString kezdőmappa() const;
    QString utolsó_név_;
};

} // namespace zendro
