#ifndef TETRAEDER_APP_QT_CLIPBOARD_HANDOVER_H
#define TETRAEDER_APP_QT_CLIPBOARD_HANDOVER_H

namespace tetraeder {

// On X11, when the program owns the clipboard (an error text copied with
// Ctrl+C) and the desktop runs a clipboard manager, asks the manager to
// save the clipboard's contents (ConvertSelection of CLIPBOARD_MANAGER to
// SAVE_TARGETS) and waits until it has, serving its requests meanwhile, so
// that the text outlives the program. Qt does the same when the application
// object is destroyed; this is for the end that skips that (Cancel in the
// error dialog). Waits at most as long as Qt does there, 5 seconds, and
// takes no user input meanwhile. Does nothing elsewhere, and only once.
void HandClipboardToManager();

}  // namespace tetraeder

#endif  // TETRAEDER_APP_QT_CLIPBOARD_HANDOVER_H
