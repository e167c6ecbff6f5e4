#pragma once

#include <QString>
#include <functional>

class QPushButton;

namespace játékkészlet {

class BeállítóablakAlap;

// Where one of a settings dialog's buttons stands, in twips.
struct Gombhely {
    double bal;
    double fent;
    double szélesség = 1215;
    double magasság = 375;
};

// The OK, "Mégsem" and help buttons of one settings dialog: their places,
// the captions that differ from dialog to dialog, whether Enter and Esc press
// OK and "Mégsem", and what the help button opens.
struct Beállítógombok {
    Gombhely ok;
    Gombhely mégsem;
    Gombhely súgó;
    QString okfelirat = QStringLiteral("OK");
    QString súgófelirat = QStringLiteral("Súgó");
    bool enter_és_esc = true;
    // Off: Enter does not press whichever of the three has the focus.
    bool autoDefault = true;
    // Empty: the dialog's help page in the help browser's own window state.
    std::function<void()> súgó_megnyitás = {};
};

// Places and captions the three buttons and connects them to the dialog's
// OK, "Mégsem" and help page.
void beállítógombok(BeállítóablakAlap& ablak, QPushButton& ok, QPushButton& mégsem, QPushButton& súgó,
                    const Beállítógombok& gombok);

} // namespace játékkészlet
