#ifndef TETRAEDER_APP_QT_APPLICATION_ICON_H
#define TETRAEDER_APP_QT_APPLICATION_ICON_H

#include <QIcon>

namespace tetraeder {

// The application icon in its six sizes (256, 128, 64, 48, 32, 16) from
// :/icons/tetraeder_<N>.argb. A null icon when the program was built without
// them: the desktop then shows its default icon.
QIcon ApplicationIcon();

// The sizes that title bars and taskbars draw (48, 32, 16): what a window
// needs on its first frame.
QIcon SmallApplicationIcon();

}  // namespace tetraeder

#endif  // TETRAEDER_APP_QT_APPLICATION_ICON_H
