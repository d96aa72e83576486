/*
 * Lets the line edit hold whatever is typed and turns it into a number only when asked. Validation
 * accepts everything and fixup does nothing, so Qt never rewrites the text.
 */
#include "ui/SpinEdit.h"

#include <QLineEdit>
#include <limits>

#include "base/Convert.h"

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  setKeyboardTracking(true);
  connect(lineEdit(), &QLineEdit::textChanged, this, [this] { emit Changed(); });
}

int32_t SpinEdit::Value() const
{
  int32_t v = 0;
  return TryStrToInt(text().toStdString(), v) ? v : 0;
}

void SpinEdit::SetValue(int32_t v) { SetText(QString::number(v)); }

QString SpinEdit::Text() const { return text(); }

void SpinEdit::SetText(const QString& t) { lineEdit()->setText(t); }

void SpinEdit::stepBy(int steps)
{
  // Added in 64 bits so that a step past the 32-bit range is seen and ignored: 2147483647 plus 1
  // leaves the text alone.
  const int64_t v = static_cast<int64_t>(Value()) + steps;
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
    return;
  SetValue(static_cast<int32_t>(v));
  selectAll();
}

QValidator::State SpinEdit::validate(QString&, int&) const { return QValidator::Acceptable; }

void SpinEdit::fixup(QString&) const {}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const { return StepUpEnabled | StepDownEnabled; }
