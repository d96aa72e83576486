#include "SpinEdit.h"

#include <QLineEdit>
#include <limits>

#include "Convert.h"

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  setKeyboardTracking(true);
  connect(lineEdit(), &QLineEdit::textChanged, this, [this] { emit Changed(); });
}

int32_t TSpinEdit::Value() const
{
  int32_t v = 0;
  return TryStrToInt(text().toStdString(), v) ? v : 0;
}

void TSpinEdit::SetValue(int32_t v)
{
  SetText(QString::number(v));
}

QString TSpinEdit::Text() const
{
  return text();
}

void TSpinEdit::SetText(const QString& t)
{
  lineEdit()->setText(t);
}

void TSpinEdit::stepBy(int steps)
{
  const int64_t v = static_cast<int64_t>(Value()) + steps;
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
    return;
  SetValue(static_cast<int32_t>(v));
  selectAll();
}

QValidator::State TSpinEdit::validate(QString&, int&) const
{
  return QValidator::Acceptable;
}

void TSpinEdit::fixup(QString&) const
{
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
  return StepUpEnabled | StepDownEnabled;
}
