// The system's requests to stop end the program as its window's close does, preferences saved:
// SIGTERM (a desktop session ended by its service manager, or a plain kill), SIGHUP (the
// terminal it was started from closed) and SIGINT (Ctrl+C in that terminal).
#pragma once

class QWidget;

namespace tintbook {

// The handler only writes a byte to a pipe; the window is closed on the event loop, where
// saving is safe. A second signal of any of the three ends the program at once, as the
// signal's default does, should the window's close never come (a loop held up elsewhere).
void CloseOnTerminationSignals(QWidget& window);

}  // namespace tintbook
