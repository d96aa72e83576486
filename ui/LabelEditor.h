// The field over a label in which it is edited where it is drawn: Enter gives
// the element the text as one undo step ("Rename"), Escape or a click
// elsewhere gives it up. The field shows the label also while the drawing
// hides labels.
#pragma once

#include <QLineEdit>

#include "model/Labels.h"
#include "model/Vertex.h"

class Document;
class WindowHost;

class LabelEditor : public QLineEdit {
  Q_OBJECT
public:
  // Over area, which shows doc.
  LabelEditor(WindowHost& host, Document& doc, QWidget* area);

  // Opens over the element's label, its text selected; one open before is given up.
  void Open(ElementRef ref);
  // The element being edited, where it is now; None when the field is closed
  // or the element has gone.
  ElementRef Target() const;

protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  WindowHost& host;
  Document& doc;
  // The element, followed through the changes of indices while editing.
  VertexPtr vertex;
  int32_t edge = -1;
  int32_t edgeSource = -1;
  int32_t edgeTarget = -1;
  bool committing = false;  // a refusal's message takes the focus

  void Commit();
  void Close();
  void Place(ElementRef ref);
};
