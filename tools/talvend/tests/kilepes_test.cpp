#include "tools/talvend/tests/talvend_fixture.h"

using TalvendLeaving = TalvendTest;

// Closing, Esc, another picture (a click, its name, Down in the list) and a
// browser file, with a change typed in and answered Igen, Nem or Mégse, and
// with a save on a full disk.
TEST_F(TalvendLeaving, NoWayOutDropsAChangeWithoutTheUsersAnswer)
{
    alapkészlet();
    minden_kilépés("alma", 2, "macska", [this] { nyitás(); });
}

// A new picture from the browser, with a name typed in or without one, with
// a file that is no picture, left every way: adding it is offered where it
// can be added, dropping what was typed where it cannot.
TEST_F(TalvendLeaving, ANewPictureWithTypedTextIsAddedOrDroppedOnlyByTheUsersAnswer)
{
    alapkészlet();
    új_kép_kilépései(4, "macska", [this] { nyitás(); });
}

// F2 with a change typed in: staying leaves the found picture's box alone.
TEST_F(TalvendLeaving, F2LeavesTheEditorAsItWasWhenTheUserStays)
{
    kép(1, {"macskát", "macska", "macskából", "cat", "mac-ska", "háziállat", "nyávog", "ugat"});
    kép(2, {"almát", "alma", "almából", "", "al-ma", "gyümölcs", "piros", "kék"});
    f2_kilépései("macska", "alma", [this] { nyitás(); });
}

// A delete the write-protected folder refuses leaves the editor on the picture.
TEST_F(TalvendLeaving, AFailedDeleteStaysOnThePicture)
{
    alapkészlet();
    sikertelen_törlés("alma", 2, [this] { nyitás(); });
}
