// An integer field without limits: digits, a sign and the decimal separator may
// be typed (other keys beep), and text that is no whole number reads as 0.
#pragma once

#include <QAbstractSpinBox>
#include <cstdint>

class IntEdit : public QAbstractSpinBox {
  Q_OBJECT
public:
  explicit IntEdit(QWidget* parent = nullptr);

  // The text read as a decimal integer; 0 when it is not one.
  int32_t Value() const;
  // Shows v; this is no change by the user, so edited is not sent.
  void SetValue(int32_t v);
  QString Text() const;

  void stepBy(int steps) override;

signals:
  // After every change the user makes, by typing or with the arrows.
  void edited();

protected:
  StepEnabled stepEnabled() const override;
  QValidator::State validate(QString& input, int& pos) const override;
  void keyPressEvent(QKeyEvent* event) override;
};

// The integer value of a field's text, 0 for anything but a whole number.
int32_t IntFieldValue(const QString& text);
