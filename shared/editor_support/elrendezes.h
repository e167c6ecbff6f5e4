#pragma once

#include "shared/windows/geometry.h"

#include <QColor>
#include <QLabel>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

// How both picture-set editors place their controls: places in twips as
// designed, the designed fonts, and the window colour on frames and check
// boxes. The two windows are designed apart, so what differs between them
// (the colour, a label's usual width, how a check box takes the colour) is
// given when the layout starts.
namespace szerkesztő_elrendezés {

// Fills the widget's background with a colour.
void háttér(QWidget& w, const QColor& szín);

// The designed font of boxes and small buttons.
void betű(QWidget& w, double pont);

// A push button that never becomes the default by taking the focus.
void gomb(QPushButton& b, QWidget& szülő, const QString& felirat, double l, double t, double w, double h);

// A caption the window changes as the editor works, and every text it takes.
struct Változó_felirat {
    QWidget* vezérlő;
    QStringList szövegek;
};

// On a screen smaller than the design the controls shrink with the window
// and their fonts do not: a caption of a label, button or check box that no
// longer stands whole takes a point smaller at a time, not below
// `legkisebb`; the others keep their size. A caption the window changes
// later is fitted to the widest of its texts, so that none is cut when it
// comes.
void feliratok_illesztése(QWidget& ablak, int legkisebb, std::initializer_list<Változó_felirat> változók = {});
// Sets a caption the window changes as it works and fits it by the same
// rule, from `pont` points, its designed size, down: a short text keeps
// the size of its neighbours.
void felirat_illesztése(QLabel& c, const QString& szöveg, int pont, int legkisebb);

class Elrendező {
public:
    // Whether a check box shows the window colour through its palette or
    // through a style sheet (which also paints its text's background).
    enum class Jelölőháttér { paletta, stíluslap };

    Elrendező(QColor háttérszín, double címkeszélesség, Jelölőháttér jelölőháttér);

    // Fills the widget's background with the window colour.
    void háttér(QWidget& w) const;

    // A label; a width of 0 takes the window's usual label width.
    void címke(QLabel& c, QWidget& szülő, const QString& felirat, double l, double t, double w = 0,
               double h = 255) const;
    void mező(QLineEdit& m, QWidget& szülő, double l, double t, double w, double h = 375) const;
    void keret(QGroupBox& k, QWidget& szülő, const QString& felirat, double l, double t, double w,
               double h) const;
    void jelölő(QCheckBox& j, QWidget& szülő, const QString& felirat, double l, double t, double w,
                double h = 260) const;

private:
    QColor háttérszín_;
    double címkeszélesség_;
    Jelölőháttér jelölőháttér_;
};

// The new-picture browser's frame, alike in both windows but for its two
// labels: the folder list's label width and the position label's place, in
// twips inside the frame.
template <class Ablak>
void böngészőkeret(Ablak& w, const Elrendező& terv, double filelista_címke, const QRectF& helymutató)
{
    terv.keret(w.frame_újfile, w, QStringLiteral("&Új kép keresése"), 5160, 0, 6255, 3375);
    w.Drives.setParent(&w.frame_újfile);
    betű(w.Drives, 8.25);
    windows::place(&w.Drives, 120, 240, 6015, 330);
    w.Dirlist.setParent(&w.frame_újfile);
    betű(w.Dirlist, 8.25);
    windows::place(&w.Dirlist, 120, 720, 2775, 2490);
    terv.címke(w.Label_filelista, w.frame_újfile, QStringLiteral("&WMF fájlok a mappában:"), 3000, 720,
               filelista_címke);
    terv.címke(w.Label_helymutató, w.frame_újfile, QStringLiteral("0/0"), helymutató.x(), helymutató.y(),
               helymutató.width(), helymutató.height());
    w.Label_helymutató.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    w.Filelist.setParent(&w.frame_újfile);
    betű(w.Filelist, 8.25);
    windows::place(&w.Filelist, 3000, 1080, 3135, 1980);
}

// The frame of the set's pictures: the list in the designed large font and
// the hidden preview inside it. Only the places differ between the windows;
// the labels and buttons below the list are each window's own.
template <class Ablak>
void képlistakeret(Ablak& w, const Elrendező& terv, const QRectF& keret, double lista_magassága,
                   double betekintő_teteje)
{
    terv.keret(w.Frame_sajátképek, w, QStringLiteral("Saját &képek"), keret.x(), keret.y(), keret.width(),
               keret.height());
    w.Cmb_képkészlet.setParent(&w.Frame_sajátképek);
    betű(w.Cmb_képkészlet.szövegmező, 12);
    betű(w.Cmb_képkészlet.lista, 12);
    windows::place(&w.Cmb_képkészlet, 120, 240, 6015, lista_magassága);
    w.pic_betekintő.setParent(&w.Frame_sajátképek);
    windows::place(&w.pic_betekintő, 3840, betekintő_teteje, 2295, 2295);
    // No entry's picture is in the preview yet.
    w.pic_betekintő.Tag = QStringLiteral("1000000");
    w.pic_betekintő.hide();
}

// A label's access key moves the focus to the box beside it; and the tab
// order of the design, the name box first. Both windows share the start of
// each; a window adds its own labels and, after the shared ones, its own
// stops.
template <class Ablak>
void hozzáférés_és_sorrend(Ablak& w, std::initializer_list<std::pair<QLabel*, QWidget*>> további_párok,
                           std::initializer_list<QWidget*> további_sorrend)
{
    const std::pair<QLabel*, QWidget*> párok[] = {
        {&w.Label1[0], &w.txt_képnév},   {&w.Label1[1], &w.txt_tárgyeset},
        {&w.Label1[2], &w.txt_bólből},   {&w.Label1[3], &w.txt_angolul},
        {&w.Label_szótagolva, &w.Txt_szótagolva}, {&w.Label2, &w.Txt_meghatározás},
        {&w.Label3, &w.txt_igaz},        {&w.Label4, &w.txt_hamis},
        {&w.Label_filelista, &w.Filelist},
    };
    for (const auto& [c, m] : párok)
        c->setBuddy(m);
    for (const auto& [c, m] : további_párok)
        c->setBuddy(m);

    std::vector<QWidget*> sorrend = {&w.txt_képnév, &w.txt_tárgyeset, &w.txt_bólből, &w.txt_angolul,
                                     &w.Txt_szótagolva, &w.Txt_meghatározás, &w.txt_igaz, &w.txt_hamis,
                                     &w.cmd_képetfelvesz, &w.cmd_képmódosítás, &w.cmd_képbeillesztésevágólapról,
                                     &w.Cmb_képkészlet, &w.Drives, &w.Dirlist, &w.Filelist, &w.cmd_képet_töröl,
                                     &w.chk_képnévátvétel, &w.chk_zivera, &w.chk_angolátvétel,
                                     &w.cmd_HiányzóAdatKeresése, &w.Command1, &w.cmd_biztonsági_mentés,
                                     &w.Command2};
    sorrend.insert(sorrend.end(), további_sorrend);
    for (std::size_t i = 1; i < sorrend.size(); ++i)
        QWidget::setTabOrder(sorrend[i - 1], sorrend[i]);
}

} // namespace szerkesztő_elrendezés
