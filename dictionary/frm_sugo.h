#pragma once

#include "shared/browser/frmbrowser.h"

namespace szótár {

// The dictionary's web window: the family's browser window with its toolbar
// and address row in sight, opened on the maker's web site.
class frm_súgó : public böngésző::frmBrowser {
public:
    // The load routine: laid out, maximised and shown, with no page of its
    // own; the opening tells it where to go.
    frm_súgó();

    // The "&Info" menu's web-address item and the link label: load the
    // window unless it is loaded (an open one is reused where it stands),
    // then off to the maker's site.
    static void megnyitás();
};

} // namespace szótár
