#pragma once

// What the two main windows' menus and help buttons do alike.
namespace forgolin {

// The rewards of the congratulation panel, here at any time: open until the
// child closes them, and the reward countdown is left as it stands.
void dobolás_időkorlát_nélkül();
void rajzolás_időkorlát_nélkül();

// The collection's main help page in the help browser, minimised with the
// focus, so that the main window stays in front of the child. The page's
// full path goes as one argument; a browser that cannot start is passed
// over.
void főablak_súgó();

} // namespace forgolin
