#include "shared/audio/valtozat.h"

#include "shared/windows/module_hasznos_ablak.h"

namespace közös {

namespace {
Beállítóablak_változat& tár()
{
    static Beállítóablak_változat v;
    return v;
}
} // namespace

const Beállítóablak_változat& beállítóablak_változat() { return tár(); }

void beállítóablak_változat_beállítás(Beállítóablak_változat változat)
{
    tár() = változat;
}

void beállítóablak_formázás(QWidget& ablak)
{
    Module_hasznos::ablak_formázás(
        ablak, tár().profil ? *tár().profil : windows::Profile::firstCollection());
    // The styling keeps the close box a window was made with, and a dialog
    // is made with one; the first collection's settings dialogs have none,
    // and closing them goes through their buttons.
    if (ablak.windowFlags() != beállítóablak_keret()) {
        const bool látszik = ablak.isVisible();
        ablak.setWindowFlags(beállítóablak_keret());
        if (látszik)
            ablak.show();
    }
}

Qt::WindowFlags beállítóablak_keret()
{
    Qt::WindowFlags f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                        | Qt::MSWindowsFixedSizeDialogHint;
    if (tár().második_gyűjtemény)
        f |= Qt::WindowCloseButtonHint;
    return f;
}

} // namespace közös
