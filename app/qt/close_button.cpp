#include "close_button.h"

#include <QPushButton>

#include "app/form/form.h"
#include "close_glyph.h"

namespace tetraeder {

void MakeCloseButton(QPushButton* button) {
  const std::string_view caption = FormControlOf(kIdBitBtn1).text;
  button->setText(QString::fromUtf8(caption));
  // Qt draws an icon left of the caption, 4 pixels apart, and centres the
  // two together.
  button->setIcon(CloseGlyph());
  button->setIconSize(QSize(16, 16));
  QObject::connect(button, &QPushButton::clicked, button, [button] { button->window()->close(); });
}

}  // namespace tetraeder
