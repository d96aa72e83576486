// The find bar over the drawing area: what is typed selects the vertices whose
// label holds it (ignoring case; a regular expression after a leading "/"),
// Enter and Shift+Enter centre the view on the next and previous of them, and
// Escape closes the bar, keeping the selection.
#pragma once

#include <QFrame>
#include <QString>
#include <cstdint>
#include <vector>

class Graph;
class Document;
class QLabel;
class QLineEdit;
class ViewControls;
class WindowHost;

// The vertices of g whose label the text finds, in index order; error names
// what is wrong with a regular expression that cannot be used. Empty text
// finds nothing.
struct LabelSearch {
  std::vector<int32_t> found;
  QString error;
};
LabelSearch FindLabels(const Graph& g, const QString& text);

class FindBar : public QFrame {
  Q_OBJECT
public:
  FindBar(WindowHost& host, Document& doc, ViewControls& view, QWidget* parent);

  // Shows the bar with its text selected, ready for typing.
  void Open();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  WindowHost& host;
  Document& doc;
  ViewControls& view;
  QLineEdit* field = nullptr;
  QLabel* count = nullptr;
  std::vector<int32_t> found;
  int at = -1;  // the match the view was last centred on; -1 for none

  // A key typed in the field: the search, as one step with the keys before.
  void Typed();
  void Search();
  bool typing = false;    // keys typed since the field took the focus
  size_t typedSteps = 0;  // the history's steps after the last key's
  // The next (+1) or previous (-1) match, centred.
  void Go(int direction);
  void Close();
  void ShowCount();
};
