#pragma once

#include <QCheckBox>
#include <QComboBox>
#include "shared/editor_support/szerkeszto_segedek.h"

#include <QLineEdit>
#include <QListWidget>
#include <QObject>
#include <QPushButton>
#include <QWidget>

// The wiring both picture-set editor windows share: the controls they name
// alike go to the handlers they name alike. A window wires its own further
// controls before this, which comes last because it also starts the key
// preview on every control the window holds by then.
namespace szerkesztő_segéd {

template <class Ablak>
void közös_kapcsolás(Ablak& w)
{
    w.Cmb_képkészlet.kattintás = [&w] { w.Cmb_képkészlet_Click(); };
    w.Cmb_képkészlet.változás = [&w] { w.Cmb_képkészlet_Change(); };

    const auto gomb = [&w](QPushButton& b, void (Ablak::*kezelő)()) {
        QObject::connect(&b, &QPushButton::clicked, &w, [&w, kezelő] { (w.*kezelő)(); });
    };
    gomb(w.cmd_képmódosítás, &Ablak::cmd_képmódosítás_Click);
    gomb(w.cmd_képetfelvesz, &Ablak::cmd_képetfelvesz_Click);
    gomb(w.cmd_képet_töröl, &Ablak::cmd_képet_töröl_Click);
    gomb(w.cmd_képbeillesztésevágólapról, &Ablak::cmd_képbeillesztésevágólapról_Click);
    gomb(w.cmd_HiányzóAdatKeresése, &Ablak::cmd_HiányzóAdatKeresése_Click);
    gomb(w.cmd_biztonsági_mentés, &Ablak::cmd_biztonsági_mentés_Click);
    gomb(w.Command1, &Ablak::Command1_Click);
    gomb(w.Command2, &Ablak::Command2_Click);
    QObject::connect(&w.chk_zivera, &QCheckBox::clicked, &w, [&w] { w.chk_zivera_Click(); });

    QObject::connect(&w.Drives, &QComboBox::currentIndexChanged, &w, [&w] { w.Drives_Change(); });
    QObject::connect(&w.Dirlist, &QListWidget::itemActivated, &w, [&w](QListWidgetItem* elem) {
        w.mappa_beállítás(elem->data(Qt::UserRole).toString());
    });
    QObject::connect(&w.Filelist, &QListWidget::currentRowChanged, &w, [&w](int sor) {
        if (sor >= 0)
            w.Filelist_Click();
    });
    QObject::connect(&w.Filelist, &QListWidget::itemDoubleClicked, &w, [&w] { w.txt_képnév.setFocus(); });

    QObject::connect(&w.txt_képnév, &QLineEdit::textChanged, &w, [&w] { w.txt_képnév_Change(); });
    QObject::connect(&w.Txt_szótagolva, &QLineEdit::textChanged, &w, [&w] { w.Txt_szótagolva_Change(); });
    // A typed English name is plain; the missing-data search marks a proposal.
    QObject::connect(&w.txt_angolul, &QLineEdit::textChanged, &w,
                     [&w] { javaslat_jelölés(w.txt_angolul, false); });

    // Key preview: the window sees every key before the control that has
    // the focus.
    for (QWidget* vezérlő : w.template findChildren<QWidget*>())
        vezérlő->installEventFilter(&w);
}

} // namespace szerkesztő_segéd
