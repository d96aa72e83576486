// The "Style" window: the fill, outline, size and shape of the selected
// vertices and the colour, width and dash of the edges among them (both ends
// selected), "mixed" where they differ; a change is given to all of them as
// one undo step. "Reset to appearance" drops their own values; a named style
// is saved from the selection and applied to it, and travels with the document.
#pragma once

#include <QWidget>

#include "ui/WindowHost.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
enum class StyleField;

class StylePanel : public QWidget {
  Q_OBJECT
public:
  // Made hidden, staying above the host's window, for its graph.
  explicit StylePanel(WindowHost& host);

  // Shows the selection's values while the window is visible.
  void Update();

  // The text a control shows for values that differ.
  static constexpr const char* Mixed = "(mixed)";

protected:
  void showEvent(QShowEvent* event) override;

private:
  WindowHost& host;
  bool showing = false;  // the controls are being set, not changed by the user
  QLabel* summary = nullptr;
  QPushButton* fill = nullptr;
  QPushButton* outline = nullptr;
  QSpinBox* size = nullptr;
  QComboBox* shape = nullptr;
  QPushButton* color = nullptr;
  QSpinBox* width = nullptr;
  QComboBox* dash = nullptr;
  QPushButton* reset = nullptr;
  QComboBox* names = nullptr;
  QPushButton* apply = nullptr;
  QLineEdit* name = nullptr;
  QPushButton* save = nullptr;

  void Change(StyleField field, int32_t value);
  void ChooseColor(StyleField field, int32_t shown);
  void Reset();
  void Save();
  void Apply();
};
