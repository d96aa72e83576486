// An integer field with up and down arrows and no bounds. Any text may stand in
// it; a text that is not a decimal 32-bit integer reads as 0.
#pragma once

#include <QAbstractSpinBox>
#include <cstdint>

class SpinEdit : public QAbstractSpinBox {
  Q_OBJECT
public:
  explicit SpinEdit(QWidget* parent = nullptr);

  int32_t Value() const;
  void SetValue(int32_t v);
  QString Text() const;
  void SetText(const QString& text);

  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;

signals:
  // Every change of the text, typed or set.
  void Changed();

protected:
  StepEnabled stepEnabled() const override;
};
