#include "editor_fixture.h"
#include "testsupport/szerkeszto_kepvaltas.h"

using EditorPictureChange = testsupport::SzerkesztőKépváltásTeszt<EditorTest>;

// Another picture of the set, by a click, by its name or by Down in the
// list; a browser file, by a click or by the arrow keys, after a dropped
// new picture and after an added one; and Új: the boxes show the new
// picture's own texts.
TEST_F(EditorPictureChange, EveryWayToAnotherPictureShowsItsOwnTexts)
{
    minden_képváltás();
}
