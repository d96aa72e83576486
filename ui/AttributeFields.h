// The "Attributes" group of the Properties window: the keys and values of the
// one selected vertex, else of the edge clicked last in Select mode while no
// vertex is selected, else of the graph. A value changed in the table, a key
// set below it, or the chosen key removed is one undo step each.
#pragma once

#include <QGroupBox>
#include <string>

#include "model/Attributes.h"
#include "model/Labels.h"
#include "ui/WindowHost.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

class AttributeFields : public QGroupBox {
  Q_OBJECT
public:
  AttributeFields(QWidget* parent, WindowHost& host);

  // The edge clicked last in Select mode; None for a click on anything else.
  void Pick(ElementRef edge);
  // Whose attributes are shown: the one selected vertex, else the picked edge
  // while nothing is selected and it is still there, else the graph (None).
  ElementRef Subject() const;
  // Shows the subject's attributes, refilled only when they changed.
  void Update();

private:
  WindowHost& host;
  QLabel* title = nullptr;
  QTableWidget* table = nullptr;
  QLineEdit* key = nullptr;
  QLineEdit* value = nullptr;
  QPushButton* setButton = nullptr;
  QPushButton* removeButton = nullptr;
  // The picked edge, known by its ends too: edge indices move when edges go.
  int32_t edge = -1;
  int32_t edgeSource = -1;
  int32_t edgeTarget = -1;
  // What the table shows.
  ElementRef shown{ElementKind::Vertex, -2};
  std::string shownTitle;
  Attributes shownAttributes;
  bool filling = false;
  bool changing = false;  // a value edited in the table is being set

  // Shows the attributes anew, also when the cache says nothing changed.
  void Refill();
  void Fill(ElementRef subject, const std::string& heading, const Attributes& attributes);
  void Changed(QTableWidgetItem* item);
  void SetTyped();
  void RemoveChosen();
  // Sets key to text on the subject as one step (added or changed).
  void Set(const std::string& k, const std::string& text);
};
