#pragma once

#include <QByteArrayList>
#include <QString>
#include <span>

// What differs between the window managers the family is used under, one
// row per manager, read by the code that keeps the windows within the
// child's reach: a further manager is a row of this table. A manager that
// names itself otherwise is taken as the row without a name.
namespace windows {

struct ManagerProfile {
    // The start of the name the manager gives itself (any letter case);
    // empty for the row of every other manager.
    const char* name = "";
    // The manager's program, as the window-manager test starts it, and the
    // Debian package it comes in, which scripts/setup installs for the
    // tests. The build and scripts/setup read both from the table's rows.
    const char* program = "";
    const char* package = "";
    // Window types announced ahead of the toolkit's own for the windows of
    // a game (the game, the backdrop, a window over the game), which the
    // toolkit announces as tool windows: a manager that hides a program's
    // tool windows while another program is in front (KWin) minimised the
    // game and the backdrop and took the game out of its lists. Empty: the
    // toolkit's type, which the manager keeps on the screen and in place.
    QByteArrayList gameWindowTypes;
    // Whether a window kept out of the window lists (the backdrop) is no
    // longer called modal to the manager, though it blocks the program's
    // other windows: xfwm4's Alt+Tab lists every modal window, and IceWM,
    // activating the main window its Alt+Tab ended on, hands the focus to
    // the modal window that belongs to it, the backdrop.
    bool dropsModalFromLists = false;
    // Whether a window with a caption bar and neither a minimise nor a
    // maximise button is announced as a toolbar: Openbox reads none of the
    // Motif hints that take those buttons away, keeps every button whatever
    // a window asks, and draws neither for a toolbar alone, which it treats
    // as it treats dialogs and tool windows, focus and keys included.
    bool buttonlessAsToolbar = false;
    // Whether the manager's Alt+Tab and window lists leave out only the
    // windows its own options name (IceWM, which reads neither the task
    // bar's nor the pager's mark): a window kept out of the lists gets
    // a name of its own and the options for that name.
    bool listsByOwnOptions = false;
    // Whether the game and every window over it belong to the backdrop
    // itself, not each to the window under it. KWin lifts a full-screen
    // window over all others while a window that belongs to it has the
    // keys, and lets it down again only when the window losing them
    // belongs to it directly: with the game's dialog belonging to the
    // game, the backdrop stayed over another program's window the user
    // chose, which had the keys under the black screen. Fluxbox moves a
    // window and those that belong to it directly between its layers, not
    // theirs in turn: a game's window belonging to the backdrop through
    // another stayed above that program's window, the backdrop under it.
    bool gameBelongsToBackdrop = false;
    // Whether the backdrop belongs to no window, rather than to the window
    // the game was opened from, which a manager otherwise keeps under it
    // whatever it does with that window. Fluxbox moves that window with the
    // backdrop onto the layer above every other program's window: the main
    // window, with all its tiles, came over the other program and the game.
    bool backdropBelongsToNoWindow = false;
    // Whether the manager shows the desktop by raising the desktop shell's
    // own window over the others, which it leaves mapped, and nothing more
    // where there is none (KWin). While a game holds the screen it is asked
    // to stop at once, as the game's windows come straight back under the
    // others: left in that mode, KWin kept the full-screen backdrop over
    // another program's window the user then chose, and, leaving the mode
    // for it, gave the keys back to the game.
    bool showsDesktopOverWindows = false;
    // Whether the server's order of the frames may fall behind the
    // manager's own stacking list, the frames being the manager's windows
    // that anyone may restack: Fluxbox, moving the full-screen backdrop and
    // the game down to the layer of another program's window that took the
    // keys, lists them over the main window but leaves their frames at the
    // bottom, and the main window stood over the black backdrop with all
    // its tiles. The program puts its frames back in the order listed.
    bool framesLagTheList = false;
    // Whether the manager names a window active as it maps it (IceWM, JWM):
    // the toolkit's held-back activation of the backdrop, read once the
    // backdrop is mapped, then reached it after the game was mapped and
    // named, and made the backdrop active for a moment at every opening, an
    // Alt+Tab begun then stepping onto it. The game waits for that request
    // to go out first (letHeldActivationGoFirst). Elsewhere the wait only
    // delays the game: under openbox on a busy machine a program the user
    // chose as the game opened lost the front to it.
    bool namesActiveAsMapped = false;
    // Whether the manager's Alt+Tab gives the keys to each window it passes
    // over (Fluxbox, letting go of them between its Tabs; IceWM and xfwm4):
    // given to a window a modal one blocks, the toolkit handed them back to
    // the modal window at once, and under Fluxbox the round never got past
    // it; under IceWM and xfwm4, on a busy machine where the program read
    // the round's focus changes late, the game took the keys back from the
    // program the round had ended on. Such a focus is then
    // kept from the toolkit, however late the program reads it; once Alt is
    // let go, the modal window is activated should the keys still be there.
    bool altTabFocusesEachWindow = false;
    // Whether the manager, going from the shown desktop to a window kept
    // above the others (xfwm4, by Alt+Tab to vevad's note), gives it the
    // keys and takes them back at once, naming no window active: the window
    // asks for them again (keepTheKeysLeavingTheDesktop).
    bool dropsTheKeysLeavingTheDesktop = false;
    // Whether the manager lists no window that belongs to another (JWM),
    // neither in its task bar nor in its Alt+Tab: a game, belonging to the
    // backdrop, cannot stand for the program there (standInWindowLists),
    // and the main window it blocks stays listed, the way back to it.
    bool listsNoWindowThatBelongsToAnother = false;
};

// Every row, that of every other manager last.
std::span<const ManagerProfile> managerProfiles();

// The row of the manager of that name.
const ManagerProfile& managerProfile(const QString& windowManager);

// The row of the manager running now (see windowManagerName); that of every
// other manager off X11 or without one.
const ManagerProfile& runningManagerProfile();

} // namespace windows
