/*
 * Edits one label at a time in a line edit laid over the drawing area. Open remembers the element
 * and places the field; Commit looks the element up again through Target, because indices may have
 * changed, and renames it inside the host's guard. Close forgets the element and hides the field,
 * and is the common end of Enter, Escape and loss of focus.
 */
#include "ui/LabelEditor.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>

#include "editor/Document.h"
#include "paint/LabelPlace.h"
#include "ui/Fonts.h"
#include "ui/WindowHost.h"

LabelEditor::LabelEditor(WindowHost& h, Document& d, QWidget* area) : QLineEdit(area), host(h), doc(d)
{
  setObjectName("labelEditor");
  setToolTip("Enter: rename, Escape: give up");
  // An explicit hide keeps the field from appearing together with its parent; Target takes hidden
  // to mean closed.
  hide();
}

void LabelEditor::Open(ElementRef ref)
{
  // Clears the old target first, so that only one of vertex and edge is set below; Target tests
  // vertex before edge.
  Close();
  const Graph& g = doc.graph();
  if (!Exists(g, ref))
    return;
  if (ref.kind == ElementKind::Vertex) {
    vertex = g.vertices.vertices[static_cast<size_t>(ref.index)];
  } else {
    edge = ref.index;
    edgeSource = g.edges.sources[static_cast<size_t>(edge)];
    edgeTarget = g.edges.targets[static_cast<size_t>(edge)];
  }
  setText(QString::fromStdString(LabelOf(g, ref)));
  Place(ref);
  show();
  raise();
  setFocus(Qt::OtherFocusReason);
  selectAll();
}

ElementRef LabelEditor::Target() const
{
  // A vertex is found by its pointer: opened at index 5, it is returned as 4 once vertex 2 is
  // removed. An edge must still have its index and both ends, otherwise it counts as gone.
  if (isHidden())
    return {};
  const Graph& g = doc.graph();
  if (vertex) {
    const auto& vs = g.vertices.vertices;
    const auto at = std::find(vs.begin(), vs.end(), vertex);
    return at == vs.end() ? ElementRef{} : ElementRef{ElementKind::Vertex, static_cast<int32_t>(at - vs.begin())};
  }
  if (edge >= 0 && edge < g.edges.size() && g.edges.sources[static_cast<size_t>(edge)] == edgeSource &&
      g.edges.targets[static_cast<size_t>(edge)] == edgeTarget)
    return {ElementKind::Edge, edge};
  return {};
}

void LabelEditor::Place(ElementRef ref)
{
  const Scene& scene = doc.scene();
  const Rect box = LabelBox(doc.graph(), ref);
  const double zoom = scene.view.Zoom();
  // As large as the label is drawn, within reason.
  const int pixels = std::clamp(static_cast<int>(doc.graph().appearance.fontSize * 96.0 / 72.0 * zoom), 11, 48);
  // Set before sizeHint, whose height follows the font. A fontSize of 12 gives 16 pixels at zoom
  // 1; zoom 0.5 gives 8, raised to 11.
  setFont(UiFont(pixels));
  const auto [x, y] = scene.view.ToScreen(box.left, box.top);
  const int w = std::max(static_cast<int>(box.Width() * zoom) + 24, 120);
  const int h = sizeHint().height();
  const QWidget* area = parentWidget();
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow: an
  // area 100 wide with w 120 gives left 0.
  const int left = std::clamp(static_cast<int>(x), 0, std::max(0, area->width() - w));
  const int top = std::clamp(static_cast<int>(y), 0, std::max(0, area->height() - h));
  setGeometry(left, top, w, h);
}

bool LabelEditor::event(QEvent* e)
{
  // Enter and Escape are the field's while it is open, not the window's keys.
  if (e->type() == QEvent::ShortcutOverride) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
      // Accepting the override makes Qt send the key on as a normal press, which keyPressEvent
      // handles.
      e->accept();
      return true;
    }
  }
  return QLineEdit::event(e);
}

void LabelEditor::keyPressEvent(QKeyEvent* e)
{
  switch (e->key()) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
    Commit();
    return;
  case Qt::Key_Escape:
    Close();
    return;
  default:
    QLineEdit::keyPressEvent(e);
  }
}

void LabelEditor::focusOutEvent(QFocusEvent* e)
{
  QLineEdit::focusOutEvent(e);
  // The field's own menu keeps it open; a message about a refused label too.
  if (!committing && e->reason() != Qt::PopupFocusReason)
    Close();
}

void LabelEditor::Commit()
{
  const ElementRef ref = Target();
  if (ref.kind == ElementKind::None) {
    Close();
    return;
  }
  const std::string label = text().toStdString();
  // Set last in the handler, so it stays false when Rename or Draw throws.
  bool done = false;
  committing = true;
  host.Guard(
      [&] {
        Rename(doc.graph(), ref, label);
        doc.scene().Draw();
        done = true;
      },
      "Rename");
  committing = false;
  if (done) {
    Close();
  } else {
    // Refused: the text stays for mending.
    setFocus(Qt::OtherFocusReason);
  }
}

void LabelEditor::Close()
{
  // Read before hiding, which takes the focus away. After a click elsewhere it is false, and the
  // widget clicked keeps the focus.
  const bool had = hasFocus();
  vertex.reset();
  edge = edgeSource = edgeTarget = -1;
  if (isHidden())
    return;
  hide();
  if (had && parentWidget())
    parentWidget()->setFocus(Qt::OtherFocusReason);
}
