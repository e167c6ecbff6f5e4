#pragma once

namespace mci {

// Keeps the ALSA library, which SDL opens the sound card through, from
// writing its own errors to the terminal: without a sound card it wrote
// eight lines of them, one failed lookup at a time, before the engine's
// one-line notice, which already names the reason SDL gives.
void quietenAlsa();

} // namespace mci
