#pragma once

#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/vonszolas.h"
#include "shared/windows/picture_box.h"
#include "zendro/mozaik/betukep.h"
#include "zendro/mozaik/kirako.h"

#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <future>
#include <memory>
#include <vector>

namespace zendro {

// "Mozaik": a letter drawn large, cut into columns × rows tiles that lie
// shuffled in the tray under it; the child drags them into the empty grid
// beside it until the letter is whole again, and presses "Kész".
class frm_betűmozaik : public játékkészlet::Játékablak {
public:
    // Form_Load.
    frm_betűmozaik();
    ~frm_betűmozaik() override;

    // The black outline lies W / 34 from the letter in the game's picture
    // and W / 30 in any other box (the settings' sample).
    static constexpr double kKörvonalOsztó = 34;
    static constexpr double kMásikKörvonalOsztó = 30;
    static inline const QColor kÜrescella{200, 200, 200};
    // What the game says, through the kit's message, when no letter is
    // ticked.
    static inline const QString kNincsBetű =
        QStringLiteral("Nincs kijelölt betű, így nincs mit kirakni. Jelölj ki betűket a beállításokban!");

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    windows::PictureBox Pic_kép;
    QLabel Label_feladat;
    QPushButton cmd_kész;
    // The cells of the board and the tiles of the tray, in row order. A
    // cell's Tag is the number of the tile in it, "-1" while it is empty.
    std::vector<std::unique_ptr<windows::PictureBox>> Pic_konténer;
    std::vector<std::unique_ptr<windows::PictureBox>> Pic_darab;

    // A new task with the settings as they stand.
    void beáll();
    // Draws a letter into a box with the look the settings show now.
    void képbeír(windows::PictureBox& doboz, QString& szöveg);

    // The drops, as the windowing toolkit would deliver them.
    void Pic_konténer_DragDrop(int Index, QWidget* forrás);
    void Form_DragDrop(QWidget* forrás);
    void cmd_kész_Click();

    const mozaik::Kirakó& kirakó() const { return kirakó_; }
    int oszlopok() const { return oszlopok_; }
    int sorok() const { return sorok_; }
    // The letter of the task; empty while the window has no task.
    const QString& betű() const { return betű_; }
    // Tile j's place in the tray, in twips.
    QPointF tálcahely(int darab) const { return tálcahelyek_[std::size_t(darab)]; }

protected:
    bool bezárás() override;

private:
    void elrendezés();
    void darabolás();
    void keverés();
    void kész_gomb_állapot();
    // Shows the cell as the board holds it: its tile's image, or empty.
    void cella_mutatása(int cella);
    void darab_vissza(int darab);
    int cella_indexe(const QWidget* w) const;
    int darab_indexe(const QWidget* w) const;

    játékkészlet::Vonszoló vonszoló_;
    mozaik::Kirakó kirakó_;
    int oszlopok_ = 2;
    int sorok_ = 2;
    QString betű_;
    // The letter picture, drawn while the window is set up and shown, its
    // size in pixels, known at once, and the sheet it is drawn on; the parts
    // of it the tiles show.
    std::shared_future<QImage> kép_;
    QSize képméret_;
    mozaik::Rajzlap lap_;
    std::vector<QRect> darabrészek_;
    std::vector<QPointF> tálcahelyek_;
};

} // namespace zendro
