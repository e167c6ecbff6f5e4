#pragma once

namespace form {

// Makes Qt's accessibility bridge now, once the application exists. Made
// at the first control's first text otherwise, it connects to the session
// bus there and waits for it, some 5 to 10 ms of the window thread's way to
// the first window; made just before the start-up waits for the font
// database being read on another thread, the two waits fall together.
// Nothing changes for assistive tools: the bridge is the same one, only
// sooner.
void startAccessibilityBridge();

} // namespace form
