#pragma once

#include "shared/gamekit/beallitogombok.h"

#include <QGroupBox>
#include <QRadioButton>
#include <array>

namespace forgolin {

// A settings dialog's "Nyelv" frame with its options "Magyar" and "Angol" at
// their places, in the larger serif face the dialogs give them.
void nyelvopciók(QGroupBox& keret, std::array<QRadioButton, 2>& opciók,
                 const std::array<játékkészlet::Gombhely, 2>& helyek);

} // namespace forgolin
