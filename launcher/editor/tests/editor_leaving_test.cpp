#include "editor_fixture.h"

using EditorLeaving = EditorTest;

// Closing, Esc, another picture (a click, its name, Down in the list), a
// browser file and Új, with a change typed in and answered Igen, Nem or
// Mégse, and with a save on a full disk.
TEST_F(EditorLeaving, NoWayOutDropsAChangeWithoutTheUsersAnswer)
{
    alapkészlet();
    minden_kilépés("alma", 2, "macska", [this] { nyitás(); });
}

// A new picture from the browser, with a name typed in or without one, with
// a file that is no picture, left every way: adding it is offered where it
// can be added, dropping what was typed where it cannot.
TEST_F(EditorLeaving, ANewPictureWithTypedTextIsAddedOrDroppedOnlyByTheUsersAnswer)
{
    alapkészlet();
    új_kép_kilépései(6, "macska", [this] { nyitás(); });
}

// F2 with a change typed in: staying leaves the found picture's box alone.
TEST_F(EditorLeaving, F2LeavesTheEditorAsItWasWhenTheUserStays)
{
    kép({1, "macska", "állat", qRgb(200, 0, 0)}, kitöltve("macs-ka", "cat"));
    kép({2, "alma", "gyümölcs", qRgb(0, 200, 0)}, kitöltve("al-ma", ""));
    f2_kilépései("macska", "alma", [this] { nyitás(); });
}

// A delete the write-protected folder refuses leaves the editor on the picture.
TEST_F(EditorLeaving, AFailedDeleteStaysOnThePicture)
{
    alapkészlet();
    sikertelen_törlés("alma", 2, [this] { nyitás(); });
}
