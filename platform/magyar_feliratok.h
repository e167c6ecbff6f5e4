#pragma once

// Qt's own windows (question boxes, file and colour dialogs) speak English
// unless told otherwise: "Yes" and "No" under a Hungarian question would
// puzzle a child. Loads Qt's Hungarian texts for the whole program; call
// once, after the application object exists. False when the system has no
// Hungarian texts for Qt (the package that ships them is missing), in
// which case the buttons stay English and nothing else changes.
namespace form {

bool installHungarianQtTexts();

} // namespace form
