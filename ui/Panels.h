// Coloured panels and the radio group of the main window.
#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

// A plain panel filled with one colour (0x00BBGGRR).
class Panel : public QFrame {
  Q_OBJECT
public:
  Panel(const QString& name, int32_t color, QWidget* parent = nullptr);

signals:
  // After every resize, for children anchored to more than the top-left.
  void resized();

protected:
  void resizeEvent(QResizeEvent* event) override;
};

// A captioned group of radio buttons laid out in columns; checkedIndex is the
// checked item, -1 for none. checkedChanged is sent whenever the checked item
// changes, whether the user or the program changed it.
class RadioGroup : public QGroupBox {
  Q_OBJECT
public:
  RadioGroup(const QString& name, const QString& caption, const QStringList& items, int columns, int32_t color,
             QWidget* parent = nullptr);

  int checkedIndex() const;
  void setCheckedIndex(int index);
  int Count() const;
  // The tooltips of the items, in their order.
  void SetHints(const QStringList& hints);

signals:
  void checkedChanged();

private:
  QButtonGroup* buttons;
};
