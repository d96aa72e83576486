// The "Position" group of the Properties window: x and y of the one selected
// vertex, or the box of the selected vertices' centres for several. A left or
// top typed (Enter, or leaving the field) moves the selection there as one
// undo step; width and height are only shown.
#pragma once

#include <QGroupBox>

#include "ui/WindowHost.h"

class QLabel;
class QLineEdit;

class PositionFields : public QGroupBox {
  Q_OBJECT
public:
  PositionFields(QWidget* parent, WindowHost& host);

  // Shows the selection of now; disabled and empty with nothing selected.
  void Update();

private:
  WindowHost& host;
  QLabel* leftKey = nullptr;
  QLabel* topKey = nullptr;
  QLabel* widthKey = nullptr;
  QLabel* heightKey = nullptr;
  QLineEdit* left = nullptr;
  QLineEdit* top = nullptr;
  QLineEdit* width = nullptr;
  QLineEdit* height = nullptr;

  void Apply(QLineEdit& field, bool horizontal);
};
