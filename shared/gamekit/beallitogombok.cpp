/*
 * Sets up a settings dialog's three buttons and routes their clicks to the dialog's own OK, cancel
 * and help handling, so the buttons hold no logic themselves.
 */
#include "shared/gamekit/beallitogombok.h"

#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/inditas.h"
#include "shared/windows/geometry.h"

#include <QPushButton>

namespace játékkészlet {

namespace {

void gomb(QPushButton& g, const Gombhely& hely, const QString& felirat)
{
    windows::place(&g, hely.bal, hely.fent, hely.szélesség, hely.magasság);
    g.setText(felirat);
}

} // namespace

void beállítógombok(BeállítóablakAlap& ablak, QPushButton& ok, QPushButton& mégsem, QPushButton& súgó,
                    const Beállítógombok& gombok)
{
    gomb(ok, gombok.ok, gombok.okfelirat);
    gomb(mégsem, gombok.mégsem, QStringLiteral("Mégsem"));
    gomb(súgó, gombok.súgó, gombok.súgófelirat);
    // The dialog is the context object, so the connection ends with it and the captured reference
    // is not used afterwards.
    QObject::connect(&ok, &QPushButton::clicked, &ablak, [&ablak] { ablak.cmd_ok_Click(); });
    QObject::connect(&mégsem, &QPushButton::clicked, &ablak, [&ablak] { ablak.cmd_mégsem_Click(); });
    if (gombok.súgó_megnyitás)
        QObject::connect(&súgó, &QPushButton::clicked, &ablak, gombok.súgó_megnyitás);
    else
        QObject::connect(&súgó, &QPushButton::clicked, &ablak, [&ablak] { súgó_megnyitás(ablak.súgóoldal()); });
    // The flag is only ever cleared here: a button that beállítások_betöltése has already cleared
    // stays cleared even when autoDefault is true.
    if (!gombok.autoDefault) {
        for (QPushButton* g : {&ok, &mégsem, &súgó})
            g->setAutoDefault(false);
    }
    if (gombok.enter_és_esc) {
        ablak.enter_gomb(&ok);
        ablak.esc_gomb(&mégsem);
    }
}

} // namespace játékkészlet
