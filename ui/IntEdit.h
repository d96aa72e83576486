// An integer field without limits: digits, a sign and the decimal separator may
// be typed (other keys beep), and text that is no whole number reads as 0.
#pragma once

#include <QAbstractSpinBox>
#include <cstdint>
#include <functional>

class IntEdit : public QAbstractSpinBox {
public:
  explicit IntEdit(QWidget* parent = nullptr);

  // The text read as a decimal integer; 0 when it is not one.
  int32_t Value() const;
  // Shows v; this is no change by the user, so OnChange is not called.
  void SetValue(int32_t v);
  QString Text() const;

  // Called after every change the user makes, by typing or with the arrows.
  std::function<void()> OnChange;

  void stepBy(int steps) override;

protected:
  StepEnabled stepEnabled() const override;
  QValidator::State validate(QString& input, int& pos) const override;
  void keyPressEvent(QKeyEvent* event) override;
};

// The integer value of a field's text, 0 for anything but a whole number.
int32_t IntFieldValue(const QString& text);
