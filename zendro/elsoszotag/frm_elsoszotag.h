#pragma once

#include "shared/gamekit/jatekablak.h"
#include "shared/windows/picture_box.h"
#include "zendro/elsoszotag/elsoszotag_feladat.h"
#include "zendro/elsoszotag/vonalreteg.h"

#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <optional>
#include <vector>

namespace elsőszótag {

// The colours of the lines, by the index of the box a line starts from.
extern const std::array<QColor, kDarab> képszín;

// "Első szótag": eight pictures on the left, the first syllables of their
// names shuffled into eight boxes on the right; the child draws a line from
// each picture to its syllable (or back), and the eight links are judged
// together once every picture has one.
class frm_elsoszotag : public játékkészlet::Játékablak {
public:
    frm_elsoszotag();

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QLabel label_feladat;
    QPushButton cmd_újrakezd;
    windows::PictureBox Pic_konténer;
    std::array<windows::PictureBox, kDarab> kép;
    std::array<windows::PictureBox, kDarab> szótag;
    QLabel Label_alsófelirat;
    // Over the container and its boxes, raised above them.
    Vonalréteg vonalak;

    // Distance of a box's coloured frame from its edges, in twips.
    int keretköz = 0;

    // Clears the window and builds a new task.
    void beáll();
    // The task back at its start: no line, no link.
    void újrakezdés();

    // The box events, with the box's index, the button (the buttons held,
    // for a move) and the point in the box's own twips.
    void kép_MouseDown(int index, Qt::MouseButton gomb, double x, double y);
    void kép_MouseMove(int index, Qt::MouseButtons gombok, double x, double y);
    void kép_MouseUp(int index, Qt::MouseButton gomb, double x, double y);
    void kép_Click(int index);
    void szótag_MouseDown(int index, Qt::MouseButton gomb, double x, double y);
    void szótag_MouseMove(int index, Qt::MouseButtons gombok, double x, double y);
    void szótag_MouseUp(int index, Qt::MouseButton gomb, double x, double y);
    void cmd_újrakezd_Click() { újrakezdés(); }
    void label_feladat_Click() { beáll(); }

    // The task on the board; none while the picture table has too few
    // pictures for one.
    const std::optional<Feladat>& feladat() const { return feladat_; }

protected:
    bool bezárás() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void ablak_előkészítés();
    void feladat_törlése();
    void szótagok_kiírása();
    void ellenőrzés();
    // The line being drawn ends: a link with the free box of the other kind
    // under its last point, or, with none, the line wiped.
    void vonal_vége();
    void vonal_törlése();

    // A point of a box in the container's twips, rounded.
    QPoint konténerpont(const windows::PictureBox& doboz, double x, double y) const;
    // The place of a box's frame: `keretköz` outside its edges.
    QRectF keret_helye(const windows::PictureBox& doboz) const;
    // A box's place in the container's twips.
    static QRectF doboz_helye(const QWidget& doboz);
    static std::array<QRectF, kDarab> helyek(const std::array<windows::PictureBox, kDarab>& dobozok);
    bool dobozesemény(QObject* watched, QEvent* event);

    enum class Kezdet { nincs, kép, szótag };
    struct Húzás {
        Kezdet honnan = Kezdet::nincs;
        int index = -1;
    };
    // Where the line being drawn started, and its points in the
    // container's twips.
    Húzás húzás_;
    std::vector<QPoint> pontok_;
    // The syllable box pressed last already had a link: its drag is ignored.
    bool foglalt_szótag = false;

    std::optional<Feladat> feladat_;
    // The pressed box's pointer while a line is drawn.
    QCursor húzómutató_;
};

} // namespace elsőszótag
