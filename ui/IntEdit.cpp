/*
 * Gives a spin box an integer value that is not stored apart from its text: Value parses the text
 * on each call. keyPressEvent filters typed characters, stepBy does its own range check, and
 * edited is sent for the user's edits and steps but not for SetValue.
 */
#include "ui/IntEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include <limits>

int32_t IntFieldValue(const QString& text)
{
  const QString t = text.trimmed();
  bool ok = false;
  // Only an optional sign and ASCII digits form a whole number here.
  for (qsizetype i = 0; i < t.size(); ++i) {
    const QChar c = t[i];
    // A sign counts only at index 0: "-12" passes, "1-2" gives 0.
    if (!((c >= u'0' && c <= u'9') || (i == 0 && (c == u'+' || c == u'-'))))
      return 0;
  }
  // Read as 64 bits so that the range can be tested: 3000000000 parses but exceeds 2147483647 and
  // gives 0, not the nearest limit. Empty text leaves ok false.
  const qlonglong v = t.toLongLong(&ok, 10);
  if (!ok || v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
    return 0;
  return static_cast<int32_t>(v);
}

IntEdit::IntEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
  setAccelerated(false);
  setKeyboardTracking(true);
  lineEdit()->setText("0");
  // textEdited, unlike textChanged, is silent on setText; stepBy therefore emits edited itself.
  connect(lineEdit(), &QLineEdit::textEdited, this, &IntEdit::edited);
}

int32_t IntEdit::Value() const { return IntFieldValue(lineEdit()->text()); }

void IntEdit::SetValue(int32_t v) { lineEdit()->setText(QString::number(v)); }

QString IntEdit::Text() const { return lineEdit()->text(); }

void IntEdit::stepBy(int steps)
{
  // Widened before adding, so 2147483647 + 1 does not overflow; such a step is dropped without
  // edited.
  const qlonglong v = static_cast<qlonglong>(Value()) + steps;
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
    return;
  SetValue(static_cast<int32_t>(v));
  emit edited();
}

QAbstractSpinBox::StepEnabled IntEdit::stepEnabled() const { return StepUpEnabled | StepDownEnabled; }

QValidator::State IntEdit::validate(QString&, int&) const
{
  // Typing is filtered key by key; pasted text is taken as it is and read as 0
  // when it is no number.
  return QValidator::Acceptable;
}

void IntEdit::keyPressEvent(QKeyEvent* event)
{
  const QString text = event->text();
  // Keys without printable text, such as arrows and Backspace, and Ctrl combinations skip the
  // filter.
  const bool control = text.isEmpty() || text[0].isNull() || text[0].category() == QChar::Other_Control ||
                       (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
  if (!control) {
    const QChar c = text[0];
    const QString sep = QLocale().decimalPoint();
    const bool allowed = (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || sep.contains(c);
    if (!allowed) {
      QApplication::beep();
      event->accept();
      return;
    }
  }
  QAbstractSpinBox::keyPressEvent(event);
}
