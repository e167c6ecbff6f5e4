#pragma once

class QWidget;

namespace zizava {

// The "Kép- és szókészlet" tile: opens the picture-set editor without
// waiting and, once the editor has the focus, hides the launcher window,
// which the editor shows again when it closes.
void szerkesztő_megnyitás(QWidget& indítóablak);

} // namespace zizava
