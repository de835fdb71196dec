#include "main_window.h"

#include <QByteArray>
#include <QCloseEvent>
#include <string>
#include <string_view>

#include "app/form/form.h"
#include "app/reporting/reporter.h"
#include "close_button.h"
#include "form_controls.h"
#include "keyboard_rules.h"

namespace tetraeder {

TfMain* fMain = nullptr;

namespace {

// A field shows a new text from its beginning, however long it is.
void ShowText(QLineEdit* field, const std::string& text) {
  field->setText(QString::fromStdString(text));
  field->setCursorPosition(0);
}

}  // namespace

TfMain::TfMain(QWidget* parent) : QWidget(parent) {
  // Reachable while the form is being built.
  fMain = this;
  SetUpForm(*this, this);
  MakeCloseButton(BitBtn1);
  keyboard_ = new KeyboardRules({e_eingabe, e_vol, e_seitenf, e_oberf}, {b_berechne, BitBtn1},
                                BitBtn1, this);
  connect(b_berechne, &QPushButton::clicked, this,
          [this] { GuardedCall([this] { b_berechneClick(); }); });
}

TfMain::~TfMain() {
  if (fMain == this) fMain = nullptr;
}

void TfMain::b_berechneClick() {
  const QByteArray t = e_eingabe->text().toUtf8();
  const ResultTexts results =
      ComputeResultTexts(std::string_view(t.constData(), static_cast<size_t>(t.size())));
  ShowText(e_vol, results.vol);
  ShowText(e_seitenf, results.seitenf);
  ShowText(e_oberf, results.oberf);
}

void TfMain::closeEvent(QCloseEvent* event) {
  // Nothing to save and nothing to ask: the window always closes.
  event->accept();
  Q_EMIT Closed();
}

}  // namespace tetraeder
