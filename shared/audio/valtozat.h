#pragma once

#include <QWidget>

namespace windows {
struct Profile;
}

namespace közös {

// The sound and music settings dialogs serve both collections. The second
// collection's build has the close box, pictures on its add and remove
// buttons, its own caption of the music dialog, unfitted button captions
// and its own look. Set once at start-up, before the dialogs are first
// loaded.
struct Beállítóablak_változat {
    bool második_gyűjtemény = false;
    // The look the dialogs are styled with; nullptr: the first collection's.
    const windows::Profile* profil = nullptr;
};

const Beállítóablak_változat& beállítóablak_változat();
void beállítóablak_változat_beállítás(Beállítóablak_változat változat);

// Applies the styling of the variant to a dialog.
void beállítóablak_formázás(QWidget& ablak);
// The window flags of a settings dialog: no minimise, maximise or close box
// in the first collection; the close box in the second.
Qt::WindowFlags beállítóablak_keret();

} // namespace közös
