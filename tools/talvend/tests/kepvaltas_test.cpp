#include "testsupport/szerkeszto_kepvaltas.h"
#include "tools/talvend/tests/talvend_fixture.h"

using TalvendPictureChange = testsupport::SzerkesztőKépváltásTeszt<TalvendTest>;

// Another picture of the set, by a click, by its name or by Down in the
// list; a browser file, by a click or by the arrow keys, after a dropped
// new picture and after an added one: the boxes show the new picture's own
// texts.
TEST_F(TalvendPictureChange, EveryWayToAnotherPictureShowsItsOwnTexts)
{
    minden_képváltás();
}
