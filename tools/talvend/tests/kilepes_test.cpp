#include "tools/talvend/tests/talvend_fixture.h"

using TalvendLeaving = TalvendTest;

// Closing, Esc, another picture and a browser file, with a change typed in
// and answered Igen, Nem or Mégse, and with a save on a full disk.
TEST_F(TalvendLeaving, NoWayOutDropsAChangeWithoutTheUsersAnswer)
{
    alapkészlet();
    minden_kilépés("alma", 2, "macska", [this] { nyitás(); });
}
