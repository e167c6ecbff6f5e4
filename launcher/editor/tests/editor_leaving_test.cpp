#include "editor_fixture.h"

using EditorLeaving = EditorTest;

// Closing, Esc, another picture, a browser file and Új, with a change typed
// in and answered Igen, Nem or Mégse, and with a save on a full disk.
TEST_F(EditorLeaving, NoWayOutDropsAChangeWithoutTheUsersAnswer)
{
    alapkészlet();
    minden_kilépés("alma", 2, "macska", [this] { nyitás(); });
}
