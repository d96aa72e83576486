/*
 * Selects the vertices that match the typed text and moves the view from one to the next. Each
 * edit goes through Typed, which runs Search as a step of the host and folds it into the step of
 * the previous key. Search stores the matching indices in found and resets at, the position among
 * them, to -1 for none visited yet. Enter and Shift+Enter reach Go through the event filter; it
 * searches again before it moves, because the stored indices may be out of date.
 */
#include "ui/FindBar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <string_view>

#include "editor/Document.h"
#include "ui/ViewControls.h"
#include "ui/WindowHost.h"

namespace {

// Typed compares this with the document's undo name to recognise its own step, so Guard must be
// given the same text.
constexpr const char* kStep = "Find";

}  // namespace

// Gives indices in ascending order, each once. Case is ignored: "a" finds "Ab" and "ba", while
// "/^a" finds only "Ab". Empty text or a lone "/" finds nothing, and an invalid expression gives
// an error with no indices.
LabelSearch FindLabels(const Graph& g, const QString& text)
{
  LabelSearch r;
  const bool pattern = text.startsWith('/');
  const QString wanted = pattern ? text.mid(1) : text;
  if (wanted.isEmpty())
    return r;
  QRegularExpression re;
  if (pattern) {
    re = QRegularExpression(wanted, QRegularExpression::CaseInsensitiveOption);
    if (!re.isValid()) {
      r.error = "Invalid regular expression: " + re.errorString();
      return r;
    }
  }
  const auto matches = [&](const std::string& value) {
    const QString s = QString::fromStdString(value);
    return pattern ? re.match(s).hasMatch() : s.contains(wanted, Qt::CaseInsensitive);
  };
  // A vertex is found by its label or by the value of one of its attributes.
  const auto found = [&](const Vertex& v) {
    if (matches(v.label))
      return true;
    if (const VertexData* d = v.Data())
      for (const Attribute& a : d->attributes.items)
        if (matches(a.value))
          return true;
    return false;
  };
  const auto& vertices = g.vertices.vertices;
  for (size_t k = 0; k < vertices.size(); ++k)
    if (found(*vertices[k]))
      r.found.push_back(static_cast<int32_t>(k));
  return r;
}

FindBar::FindBar(WindowHost& h, Document& d, ViewControls& v, QWidget* parent)
    : QFrame(parent), host(h), doc(d), view(v)
{
  setObjectName("findBar");
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(6, 4, 6, 4);
  field = new QLineEdit(this);
  field->setObjectName("findField");
  field->setPlaceholderText("Find a label or value (/ for a regular expression)");
  field->setToolTip("Enter: next, Shift+Enter: previous, Escape: close");
  field->setMinimumWidth(240);
  field->installEventFilter(this);
  count = new QLabel(this);
  count->setObjectName("findCount");
  row->addWidget(field);
  row->addWidget(count);
  // textEdited fires for the user's edits only, not for a setText from code.
  connect(field, &QLineEdit::textEdited, this, [this] { Typed(); });
  hide();
}

void FindBar::Open()
{
  show();
  raise();
  field->setFocus();
  field->selectAll();
}

void FindBar::Typed()
{
  // The text typed in one go is one step, however many keys it takes: while
  // the step of the last key is still the last one done, it is taken back
  // first (the selection found depends on the text alone).
  const History& h = doc.history();
  const char* last = doc.UndoName();
  // All four conditions guard against taking back someone else's work: typing ends when the field
  // loses focus, and a different name, a different step count or a step to redo shows that the
  // history has moved on.
  if (typing && last && std::string_view(last) == kStep && h.UndoSteps() == typedSteps && !h.CanRedo())
    doc.Undo();
  host.Guard([this] { Search(); }, kStep);
  typing = true;
  typedSteps = h.UndoSteps();
}

void FindBar::Search()
{
  const LabelSearch r = FindLabels(doc.graph(), field->text());
  found = r.found;
  at = -1;
  IndexList& selection = doc.graph().selection;
  // Replaces the whole selection, so text without a match, or an invalid expression, leaves
  // nothing selected.
  selection.assign(found.begin(), found.end());
  doc.scene().Draw();
  if (r.error.isEmpty())
    ShowCount();
  else
    count->setText(r.error);
}

void FindBar::ShowCount()
{
  if (field->text().isEmpty() || field->text() == "/")
    count->clear();
  else if (found.empty())
    count->setText("No match");
  else if (at < 0)
    count->setText(QString("%1 found").arg(found.size()));
  else
    count->setText(QString("%1 of %2").arg(at + 1).arg(found.size()));
}

void FindBar::Go(int direction)
{
  // The graph may have changed since the text was typed.
  const std::vector<int32_t> now = FindLabels(doc.graph(), field->text()).found;
  if (now != found) {
    found = now;
    at = -1;
  }
  if (found.empty()) {
    ShowCount();
    return;
  }
  const int n = static_cast<int>(found.size());
  // The first move goes to the first match, or backwards to the last. After that it wraps round;
  // adding n keeps the sum from going negative: with n = 3, at = 0 and direction -1, (0 - 1 + 3) %
  // 3 = 2.
  at = at < 0 ? (direction > 0 ? 0 : n - 1) : (at + direction + n) % n;
  const Vertex& v = *doc.graph().vertices.vertices[static_cast<size_t>(found[static_cast<size_t>(at)])];
  view.CentreOn(v.x, v.y);
  ShowCount();
}

void FindBar::Close()
{
  // Text typed after the bar is opened again starts an undo step of its own.
  typing = false;
  hide();
  parentWidget()->setFocus();
}

bool FindBar::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == field && event->type() == QEvent::FocusOut)
    typing = false;
  if (watched != field || (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress))
    return QFrame::eventFilter(watched, event);
  auto* e = static_cast<QKeyEvent*>(event);
  const int key = e->key();
  if (key != Qt::Key_Escape && key != Qt::Key_Return && key != Qt::Key_Enter)
    return QFrame::eventFilter(watched, event);
  // These keys are the bar's while it has the focus, not the window's shortcuts.
  if (event->type() == QEvent::ShortcutOverride) {
    // Accepting the override makes Qt deliver the key as an ordinary KeyPress, which comes through
    // this filter again and is acted on below.
    e->accept();
    return true;
  }
  if (key == Qt::Key_Escape)
    Close();
  else
    Go(e->modifiers() & Qt::ShiftModifier ? -1 : 1);
  return true;
}
