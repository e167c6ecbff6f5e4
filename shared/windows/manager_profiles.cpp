#include "shared/windows/manager_profiles.h"

#include "shared/windows/caption_buttons.h"

#include <iterator>

namespace windows {

namespace {

// A dialog is what every manager keeps on the screen with its program in
// the background, and lists where a game should be found.
const QByteArrayList kDialog{QByteArrayLiteral("_NET_WM_WINDOW_TYPE_DIALOG")};

// Columns: name, gameWindowTypes, dropsModalFromLists, buttonlessAsToolbar,
// listsByOwnOptions, gameBelongsToBackdrop, backdropBelongsToMainWindow,
// showsDesktopOverWindows.
const ManagerProfile kProfiles[] = {
    // A game with a caption bar is announced as a toolbar, for its buttons
    // (see extraWindowTypes); the backdrop stays a tool window.
    {"Openbox", {}, false, true, false, false, true, false},
    {"Xfwm4", {}, true, false, false, false, true, false},
    {"IceWM", {}, true, false, true, false, true, false},
    {"JWM", {}, false, false, false, false, true, false},
    {"Fluxbox", {}, false, false, false, true, false, false},
    // Hides a program's tool windows while another program is in front,
    // those on every desktop included.
    {"KWin", kDialog, false, false, false, true, true, true},
    // A manager not known here may hide tool windows as KWin does.
    {"", kDialog, false, false, false, false, true, false},
};

} // namespace

const ManagerProfile& managerProfile(const QString& windowManager)
{
    for (const ManagerProfile& p : kProfiles)
        if (*p.name && windowManager.startsWith(QLatin1String(p.name), Qt::CaseInsensitive))
            return p;
    return *std::prev(std::end(kProfiles));
}

const ManagerProfile& runningManagerProfile() { return managerProfile(windowManagerName()); }

} // namespace windows
