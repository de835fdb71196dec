#ifndef TETRAEDER_APP_QT_RESULT_ANNOUNCEMENT_H
#define TETRAEDER_APP_QT_RESULT_ANNOUNCEMENT_H

// The computed results spoken by a screen reader (Orca) once, with the
// focus left where it is and nothing on the screen changed. The text is the
// shared layer's (ResultAnnouncement); how it reaches the accessibility bus
// depends on the Qt the program is built with, chosen here and nowhere else:
//  - Qt 6.8 and later: an announcement event, polite, so that the screen
//    reader finishes what it is saying first (AT-SPI's object:announcement
//    signal);
//  - older Qt (Debian 12's 6.4) has no announcement event. The screen
//    reader there (Orca 43) speaks a notification that shows, by its role
//    and name ("notification Volumen: ..."), so the window holds a
//    notification of no size that draws nothing and takes no focus, named
//    with the text and shown for the moment of its showing event, then
//    hidden again (AT-SPI's object:state-changed:showing).

#include <QString>
#include <QWidget>

namespace tetraeder {

// Hands `text` to the accessibility layer as said above, from `window`: the
// announcement from its focused control (the window itself when none has
// the focus), the notification from its own child. Does nothing while no
// screen reader listens.
void AnnounceResults(QWidget* window, const QString& text);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_QT_RESULT_ANNOUNCEMENT_H
