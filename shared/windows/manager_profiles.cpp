#include "shared/windows/manager_profiles.h"

#include "shared/windows/caption_buttons.h"

#include <initializer_list>
#include <iterator>

namespace windows {

namespace {

// A dialog is what every manager keeps on the screen with its program in
// the background, and lists where a game should be found.
const QByteArrayList kDialog{QByteArrayLiteral("_NET_WM_WINDOW_TYPE_DIALOG")};

// A row: the manager's name, its program and package, the types of a
// game's windows, and the traits it has of those the profile names. The
// build and scripts/setup read the program and the package of each row
// from the row's first line, as written here: `row("Name", "program",
// "package",`.
ManagerProfile row(const char* name, const char* program, const char* package,
                   const QByteArrayList& gameWindowTypes, std::initializer_list<bool ManagerProfile::*> traits)
{
    ManagerProfile p;
    p.name = name;
    p.program = program;
    p.package = package;
    p.gameWindowTypes = gameWindowTypes;
    for (bool ManagerProfile::*trait : traits)
        p.*trait = true;
    return p;
}

using P = ManagerProfile;

const ManagerProfile kProfiles[] = {
    // A game with a caption bar is announced as a toolbar, for its buttons
    // (see extraWindowTypes); the backdrop stays a tool window.
    row("Openbox", "openbox", "openbox", {}, {&P::buttonlessAsToolbar}),
    row("Xfwm4", "xfwm4", "xfwm4", {},
        {&P::dropsModalFromLists, &P::altTabFocusesEachWindow, &P::dropsTheKeysLeavingTheDesktop}),
    row("IceWM", "icewm", "icewm", {},
        {&P::dropsModalFromLists, &P::listsByOwnOptions, &P::altTabFocusesEachWindow, &P::namesActiveAsMapped}),
    row("JWM", "jwm", "jwm", {}, {&P::namesActiveAsMapped, &P::listsNoWindowThatBelongsToAnother}),
    row("Fluxbox", "fluxbox", "fluxbox", {},
        {&P::gameBelongsToBackdrop, &P::backdropBelongsToNoWindow, &P::framesLagTheList,
         &P::altTabFocusesEachWindow}),
    // Hides a program's tool windows while another program is in front,
    // those on every desktop included.
    row("KWin", "kwin_x11", "kwin-x11", kDialog, {&P::gameBelongsToBackdrop, &P::showsDesktopOverWindows}),
    // A manager not known here may hide tool windows as KWin does.
    row("", "", "", kDialog, {}),
};

} // namespace

std::span<const ManagerProfile> managerProfiles() { return kProfiles; }

const ManagerProfile& managerProfile(const QString& windowManager)
{
    for (const ManagerProfile& p : kProfiles)
        if (*p.name && windowManager.startsWith(QLatin1String(p.name), Qt::CaseInsensitive))
            return p;
    return *std::prev(std::end(kProfiles));
}

const ManagerProfile& runningManagerProfile() { return managerProfile(windowManagerName()); }

} // namespace windows
