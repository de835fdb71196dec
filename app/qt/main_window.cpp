#include "main_window.h"

#include <QByteArray>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSize>
#include <string>
#include <string_view>

#include "app/form/form.h"
#include "app/form/key_rules.h"
#include "app/reporting/reporter.h"
#include "icons.h"
#include "key_events.h"
#include "result_announcement.h"

namespace tetraeder {

TfMain* fMain = nullptr;

namespace {

// A field shows a new text from its beginning, however long it is.
void ShowText(QLineEdit* field, const std::string& text) {
  field->setText(QString::fromStdString(text));
  field->setCursorPosition(0);
}

}  // namespace

TfMain::TfMain(QWidget* parent) : QWidget(parent), rules_(std::make_unique<KeyRules>()) {
  // Reachable while the form is being built.
  fMain = this;
  SetUpForm(this);
  // Qt draws the glyph left of the caption, 4 pixels apart, and centres the
  // two together.
  BitBtn1->setIcon(CloseGlyph());
  BitBtn1->setIconSize(QSize(16, 16));
  keyEvents_ = std::make_unique<KeyEvents>(*rules_, controls);
  connect(b_berechne, &QPushButton::clicked, this,
          [this] { GuardedCall([this] { b_berechneClick(); }); });
}

TfMain::~TfMain() {
  if (fMain == this) fMain = nullptr;
}

bool TfMain::AutoSelected(int fieldId) const { return rules_->AutoSelected(fieldId); }

void TfMain::b_berechneClick() {
  const QByteArray t = e_eingabe->text().toUtf8();
  const ResultTexts results =
      ComputeResultTexts(std::string_view(t.constData(), static_cast<size_t>(t.size())));
  ShowText(e_vol, results.vol);
  ShowText(e_seitenf, results.seitenf);
  ShowText(e_oberf, results.oberf);
  AnnounceResults(this, QString::fromStdString(ResultAnnouncement(results)));
}

void TfMain::closeEvent(QCloseEvent* event) {
  // Nothing to save and nothing to ask: the window always closes.
  event->accept();
  Q_EMIT Closed();
}

}  // namespace tetraeder
