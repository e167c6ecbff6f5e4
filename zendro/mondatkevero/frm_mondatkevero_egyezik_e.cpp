/*
 * Asks the adult whether a word order that differs from the stored sentence is right as well. The
 * game fills the two sentence boxes and runs the window with exec(). The pressed button becomes a
 * bool in the game's igaz_hamis, and the window then unloads itself.
 */
#include "zendro/mondatkevero/frm_mondatkevero_egyezik_e.h"

#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"
#include "zendro/mondatkevero/frm_mondatkevero.h"

namespace zendro {

frm_mondatkeverő_egyezik_e::frm_mondatkeverő_egyezik_e()
    : Frame_AzEredetiFeladvány(this), Picture_eredetifeladvány(&Frame_AzEredetiFeladvány),
      Frame_AzÖnMegoldása(this), Pic_AzÖnMegoldása(&Frame_AzÖnMegoldása)
{
    setWindowTitle(QStringLiteral("Helyes vagy helytelen?"));
    // CustomizeWindowHint drops the default title bar buttons and only the title is asked back, so
    // there is no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    windows::keepOutOfTaskbar(*this);
    setModal(true);
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 7335 - keret.width(), 3780 - keret.height());

    const QString szövegek[] = {
        QStringLiteral("Ez a mondat nem azonos azzal a mondattal, ami a feladvány volt."),
        QStringLiteral("A magyar nyelv sajátosságai miatt elképzelhető, hogy az Ön "),
        QStringLiteral("megoldása is helyes. Kérem ellenőrizze!"),
    };
    // The three labels form one running text, with tops at 120, 360 and 600.
    for (int i = 0; i < 3; ++i) {
        QLabel& l = Label_szöveg[std::size_t(i)];
        l.setParent(this);
        windows::place(&l, 120, 120 + 240 * i, 7095, 255);
        l.setText(szövegek[i]);
    }
    windows::place(&Frame_AzEredetiFeladvány, 120, 960, 7095, 855);
    Frame_AzEredetiFeladvány.setTitle(QStringLiteral("Az eredeti feladvány"));
    windows::place(&Picture_eredetifeladvány, 120, 240, 6855, 495);
    windows::place(&Frame_AzÖnMegoldása, 120, 1920, 7095, 855);
    Frame_AzÖnMegoldása.setTitle(QStringLiteral("Az Ön megoldása"));
    windows::place(&Pic_AzÖnMegoldása, 120, 240, 6855, 495);
    const QString gombok[] = {QStringLiteral("Az én megoldásom is helyes."),
                              QStringLiteral("Az én megoldásom sajnos nem jó.")};
    // The position in gombok is the answer: 0 is yes, 1 is no. Swapping the texts alone would
    // reverse the verdict.
    for (int i = 0; i < 2; ++i) {
        QPushButton& g = OKButton[std::size_t(i)];
        g.setParent(this);
        windows::place(&g, 120 + 3600 * i, 2880, 3495, 855);
        g.setText(gombok[i]);
        // In a QDialog an auto-default button can be pressed by Enter, which would give a verdict
        // by accident.
        g.setAutoDefault(false);
        connect(&g, &QPushButton::clicked, this, [this, i] { OKButton_Click(i); });
    }

    // Scaling and styling settle the sizes and fonts first; only then can the texts be fitted.
    Module_hasznos::ablak_méretezés(*this, 0.6);
    Module_hasznos::ablak_formázás(*this);
    feliratok_illesztése();
}

void frm_mondatkeverő_egyezik_e::feliratok_illesztése()
{
    for (QLabel& l : Label_szöveg)
        Module_hasznos::szöveg_illesztés(l, QString());
    for (QPushButton& g : OKButton)
        Module_hasznos::szöveg_illesztés(g, QString());
}

void frm_mondatkeverő_egyezik_e::OKButton_Click(int index)
{
    // The verdict is written before unloading, because this window must not be used afterwards.
    if (windows::isLoaded<frm_mondatkeverő>())
        windows::window<frm_mondatkeverő>().igaz_hamis = index == 0;
    windows::unload<frm_mondatkeverő_egyezik_e>();
}

} // namespace zendro
