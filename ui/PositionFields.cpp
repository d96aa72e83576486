/*
 * Shows where the selection is and moves it when a coordinate is typed. Update fills the fields
 * from the graph and clears their modified flags; Apply acts only on a field whose flag the user's
 * typing has set since, which keeps the program's own text from being taken for input. Typed text
 * is parsed before the guarded step begins, so a bad number marks the field and leaves the graph
 * alone.
 */
#include "ui/PositionFields.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "base/Errors.h"
#include "editor/Outcome.h"
#include "layouts/Placement.h"
#include "paint/Scene.h"
#include "ui/FieldMark.h"
#include "ui/LocaleNumber.h"

namespace {

constexpr const char* kStep = "Move";

// The field becomes a child of the widget the form lies in, which deletes it. Read-only fields
// still let their text be selected and copied.
QLineEdit* AddField(QFormLayout& form, QLabel* key, const char* name, const char* tip, bool editable)
{
  auto* field = new QLineEdit(form.parentWidget());
  field->setObjectName(name);
  field->setToolTip(tip);
  field->setReadOnly(!editable);
  form.addRow(key, field);
  return field;
}

// Setting the same text again would move the cursor of a field being read.
void Show(QLineEdit& field, const QString& text)
{
  if (field.text() != text)
    field.setText(text);
  // setText resets the flag itself, but it is skipped when the text is equal, for instance after
  // typing a character and deleting it again; the flag must then be cleared here.
  field.setModified(false);
  MarkField(field, {});
}

}  // namespace

PositionFields::PositionFields(QWidget* parent, WindowHost& host) : QGroupBox("Position", parent), host(host)
{
  setObjectName("positionGroup");
  auto* form = new QFormLayout(this);
  leftKey = new QLabel(this);
  topKey = new QLabel(this);
  widthKey = new QLabel("width", this);
  heightKey = new QLabel("height", this);
  left = AddField(*form, leftKey, "positionLeft", "The selection's x (its left edge when several); type one to move it",
                  true);
  top = AddField(*form, topKey, "positionTop", "The selection's y (its top edge when several); type one to move it",
                 true);
  width = AddField(*form, widthKey, "positionWidth", "The width of the box around the selected vertices", false);
  height = AddField(*form, heightKey, "positionHeight", "The height of the box around the selected vertices", false);
  // editingFinished comes on Enter and again when the field loses focus, so Apply has to cope with
  // calls that bring nothing new.
  connect(left, &QLineEdit::editingFinished, this, [this] { Apply(*left, true); });
  connect(top, &QLineEdit::editingFinished, this, [this] { Apply(*top, false); });
  Update();
}

void PositionFields::Update()
{
  const Graph& g = host.graph();
  const bool several = g.selection.size() > 1;
  setEnabled(!g.selection.empty());
  leftKey->setText(several ? "left" : "x");
  topKey->setText(several ? "top" : "y");
  // The casts give the list one element type, as labels and line edits are different classes. A
  // single vertex has no extent worth showing, so both pairs are hidden for it.
  for (QWidget* w : {static_cast<QWidget*>(widthKey), static_cast<QWidget*>(width), static_cast<QWidget*>(heightKey),
                     static_cast<QWidget*>(height)})
    w->setVisible(several);
  if (g.selection.empty()) {
    for (QLineEdit* f : {left, top, width, height})
      Show(*f, {});
    return;
  }
  // For one vertex the box shrinks to its point, so left and top are its x and y.
  const Rect box = BoundsOf(SelectedPoints(g));
  Show(*left, FloatToEdit(box.left));
  Show(*top, FloatToEdit(box.top));
  Show(*width, FloatToEdit(box.Width()));
  Show(*height, FloatToEdit(box.Height()));
}

void PositionFields::Apply(QLineEdit& field, bool horizontal)
{
  // Enter on a field as shown, or leaving it untouched, moves nothing.
  if (!field.isModified() || host.graph().selection.empty())
    return;
  double value = 0;
  try {
    value = EditToFloat(field.text());
    // Throwing the parser's own error type sends an infinite or NaN value down the same path as
    // unreadable text.
    if (!std::isfinite(value))
      throw NumberFormatError("'" + field.text().toStdString() + "' is not a finite number");
  } catch (const NumberFormatError& e) {
    MarkField(field, QString::fromUtf8(e.what()));
    // The typed text stays in the field for correcting.
    return;
  }
  MarkField(field, {});
  host.Guard(
      [this, value, horizontal] {
        Graph& g = host.graph();
        if (g.selection.empty())
          return;
        // The distance is measured from the vertices' present places, not from the text the field
        // showed before.
        const Rect box = BoundsOf(SelectedPoints(g));
        const double from = horizontal ? box.left : box.top;
        // Typing the coordinate the selection already has moves and reports nothing.
        if (value == from)
          return;
        // Rounding can lose the typed value: from 1e16 to 1 the difference rounds to -1e16, and
        // adding it back gives 0.
        if (g.selection.size() == 1) {
          // Exactly the typed value, which from + (value - from) need not be.
          Vertex& v = *g.vertices.vertices[static_cast<size_t>(g.selection.front())];
          (horizontal ? v.x : v.y) = value;
        } else {
          // Several vertices shift together and keep their distances: with x at 10 and 40, typing
          // 25 as left moves both by 15, to 25 and 55. The other axis gets 0.
          g.MoveSelection(horizontal ? value - from : 0.0, horizontal ? 0.0 : value - from);
        }
        host.ShowResult(ArrangeOutcome(kStep, static_cast<int64_t>(g.selection.size())));
        host.scene().Draw();
      },
      kStep);
}
