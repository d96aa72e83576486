/*
 * Reads the look shared by the selected vertices and the edges between them into a set of
 * controls, and writes a changed control back to the selection. Edits run through the host's
 * Guard, report an outcome or keep a named style, and are followed by Update, which reads the
 * graph again. Because Update itself sets the controls, a flag keeps the number fields from
 * treating that as user input.
 */
#include "ui/StylePanel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include "editor/SelectionStyle.h"
#include "paint/Scene.h"
#include "ui/Colors.h"
#include "ui/Dialogs.h"
#include "ui/FieldMark.h"
#include "ui/Fonts.h"

namespace {

// The largest size and width the window gives (the appearance dialog's too).
constexpr int Largest = 1000;

QPushButton* ColorButton(const char* name, const char* tip, QWidget* parent)
{
  auto* b = new QPushButton(parent);
  b->setObjectName(name);
  b->setToolTip(tip);
  return b;
}

// Three cases: nothing to show disables the button and empties it, differing values show the mixed
// text, and a shared value shows its colour.
void ShowColor(QPushButton& b, const Shared<int32_t>& v)
{
  b.setEnabled(v.any);
  if (!v.any || v.mixed) {
    b.setText(v.any ? StylePanel::Mixed : "");
    // Clears the background left from an earlier colour, which would otherwise stay behind the
    // mixed text.
    b.setStyleSheet({});
    return;
  }
  const QColor c = FromBGR(v.value);
  b.setText(c.name());
  // The text contrasts with its background: #202020 has lightness 32, below 128, and gets white
  // text, while #ffffff has 255 and gets black.
  b.setStyleSheet(QString("background-color: %1; color: %2").arg(c.name(), c.lightness() < 128 ? "white" : "black"));
}

QSpinBox* Number(const char* name, const char* tip, QWidget* parent)
{
  auto* s = new QSpinBox(parent);
  s->setObjectName(name);
  s->setToolTip(tip);
  // One below the least: the mixed values' place, shown as such.
  s->setRange(-1, Largest);
  s->setSpecialValueText(StylePanel::Mixed);
  // Without keyboard tracking, typing 120 reports one value when the entry is finished, not 1, 12
  // and 120 as three separate changes.
  s->setKeyboardTracking(false);
  return s;
}

void ShowNumber(QSpinBox& s, const Shared<int32_t>& v)
{
  s.setEnabled(v.any);
  // The clamp affects only what is displayed: a stored 1500 shows as 1000, and the graph keeps
  // 1500 because Update sets the field while showing is true.
  s.setValue(!v.any || v.mixed ? -1 : std::clamp(v.value, 0, Largest));
}

QComboBox* Choice(const char* name, const char* tip, const QStringList& items, QWidget* parent)
{
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->setToolTip(tip);
  c->addItems(items);
  c->setPlaceholderText(StylePanel::Mixed);
  return c;
}

template <class T>
void ShowChoice(QComboBox& c, const Shared<T>& v)
{
  c.setEnabled(v.any);
  // The enum's number is used as the item index, so the items given to Choice must stand in the
  // enum's order. Index -1 selects nothing, which brings up the placeholder text.
  c.setCurrentIndex(!v.any || v.mixed ? -1 : static_cast<int>(v.value));
}

}  // namespace

StylePanel::StylePanel(WindowHost& h) : QWidget(&h.Owner(), Qt::Tool), host(h)
{
  setObjectName("stylePanel");
  setWindowTitle("Style");
  setFont(UiFont(11));
  auto* column = new QVBoxLayout(this);
  summary = new QLabel(this);
  summary->setObjectName("styleSummary");
  summary->setWordWrap(true);
  column->addWidget(summary);

  auto* vertices = new QGroupBox("Selected vertices", this);
  auto* vform = new QFormLayout(vertices);
  fill = ColorButton("styleFill", "The fill of the selected vertices; click to choose one for all", vertices);
  outline = ColorButton("styleOutline", "The outline of the selected vertices; click to choose one for all", vertices);
  size = Number("styleSize", "The size of the selected vertices", vertices);
  // The item order matters in both directions: the index is also what Change receives as the new
  // value when the user picks an item.
  shape = Choice("styleShape", "The shape of the selected vertices", {"Circle", "Square", "Diamond"}, vertices);
  vform->addRow("Fill", fill);
  vform->addRow("Outline", outline);
  vform->addRow("Size", size);
  vform->addRow("Shape", shape);
  column->addWidget(vertices);

  auto* edges = new QGroupBox("Edges between selected vertices", this);
  auto* eform = new QFormLayout(edges);
  color =
      ColorButton("styleEdgeColor", "The colour of the edges between selected vertices; click to choose one", edges);
  width = Number("styleEdgeWidth", "The width of the edges between selected vertices", edges);
  dash = Choice("styleEdgeDash", "How the edges between selected vertices are drawn", {"Solid", "Dashed", "Dotted"},
                edges);
  eform->addRow("Colour", color);
  eform->addRow("Width", width);
  eform->addRow("Dash", dash);
  column->addWidget(edges);

  reset = new QPushButton("Reset to appearance", this);
  reset->setObjectName("styleReset");
  reset->setToolTip("Drop the selected vertices' and their edges' own values: they draw as the appearance says");
  column->addWidget(reset);

  auto* named = new QGroupBox("Named styles", this);
  auto* nform = new QVBoxLayout(named);
  auto* applyRow = new QHBoxLayout;
  names = new QComboBox(named);
  names->setObjectName("styleNames");
  names->setToolTip("The document's named styles");
  apply = new QPushButton("Apply", named);
  apply->setObjectName("styleApply");
  apply->setToolTip("Give the selection the values of the named style");
  applyRow->addWidget(names, 1);
  applyRow->addWidget(apply);
  auto* saveRow = new QHBoxLayout;
  name = new QLineEdit(named);
  name->setObjectName("styleName");
  name->setToolTip("A name for the selection's style");
  save = new QPushButton("Save", named);
  save->setObjectName("styleSave");
  save->setToolTip("Keep the values the selection shares under the name");
  saveRow->addWidget(name, 1);
  saveRow->addWidget(save);
  nform->addLayout(applyRow);
  nform->addLayout(saveRow);
  column->addWidget(named);
  column->addStretch(1);

  // The look is read at the moment of the click, so the dialog starts from the current selection's
  // colour and not from one captured when the panel was built.
  connect(fill, &QPushButton::clicked, this,
          [this] { ChooseColor(StyleField::Fill, LookOfSelection(host.graph()).fill.value); });
  connect(outline, &QPushButton::clicked, this,
          [this] { ChooseColor(StyleField::Outline, LookOfSelection(host.graph()).outline.value); });
  connect(color, &QPushButton::clicked, this,
          [this] { ChooseColor(StyleField::EdgeColor, LookOfSelection(host.graph()).color.value); });
  // valueChanged also fires when Update sets the field, hence the check of showing. A value of -1
  // is the mixed place, not a size, so stepping down to it changes nothing.
  connect(size, &QSpinBox::valueChanged, this, [this](int v) {
    if (!showing && v >= 0)
      Change(StyleField::Size, v);
  });
  connect(width, &QSpinBox::valueChanged, this, [this](int v) {
    if (!showing && v >= 0)
      Change(StyleField::EdgeWidth, v);
  });
  // activated fires only when the user picks an item, not when Update sets the index, so no check
  // of showing is needed here.
  connect(shape, &QComboBox::activated, this, [this](int i) { Change(StyleField::Shape, i); });
  connect(dash, &QComboBox::activated, this, [this](int i) { Change(StyleField::EdgeDash, i); });
  connect(reset, &QPushButton::clicked, this, [this] { Reset(); });
  connect(save, &QPushButton::clicked, this, [this] { Save(); });
  connect(name, &QLineEdit::returnPressed, this, [this] { Save(); });
  // textEdited ignores changes made by code; the user's first keystroke takes away the mark that
  // Save puts on an empty name.
  connect(name, &QLineEdit::textEdited, this, [this] { MarkField(*name, {}); });
  connect(apply, &QPushButton::clicked, this, [this] { Apply(); });
  resize(280, 460);
}

void StylePanel::showEvent(QShowEvent* event)
{
  QWidget::showEvent(event);
  Update();
}

void StylePanel::Update()
{
  if (!isVisible())
    return;
  const Graph& g = host.graph();
  const SelectionLook l = LookOfSelection(g);
  // Must stay true until the last control is set: otherwise showing a new selection's size would
  // be written back to it as an edit.
  showing = true;
  summary->setText(l.vertices == 0 ? QString("Nothing selected")
                                   : QString("%1 vertices, %2 edges between them").arg(l.vertices).arg(l.edges));
  ShowColor(*fill, l.fill);
  ShowColor(*outline, l.outline);
  ShowNumber(*size, l.size);
  ShowChoice(*shape, l.shape);
  ShowColor(*color, l.color);
  ShowNumber(*width, l.width);
  ShowChoice(*dash, l.dash);
  reset->setEnabled(l.own);
  // The names as the document has them, the one chosen kept where it still is.
  QStringList now;
  for (const NamedStyle& s : g.namedStyles)
    now << QString::fromStdString(s.name);
  QStringList had;
  for (int i = 0; i < names->count(); ++i)
    had << names->itemText(i);
  // The list is rebuilt only when the names differ, so an ordinary update leaves the user's choice
  // alone. If the chosen name is gone, indexOf gives -1 and the first name is taken.
  if (now != had) {
    const QString chosen = names->currentText();
    names->clear();
    names->addItems(now);
    names->setCurrentIndex(std::max(0, static_cast<int>(now.indexOf(chosen))));
  }
  names->setEnabled(!now.isEmpty());
  apply->setEnabled(!now.isEmpty() && l.vertices > 0);
  save->setEnabled(l.vertices > 0);
  showing = false;
}

// Gives one field's new value to the selection. Colours, numbers and choices all arrive here as an
// int32_t, and field says how to read it.
void StylePanel::Change(StyleField field, int32_t value)
{
  host.Guard(
      [this, field, value] {
        host.ShowResult(StyleOutcome("Style", SetSelectionStyle(host.graph(), field, value)));
        host.scene().Draw();
      },
      "Style");
  // Runs after the guarded part, so the controls show what the graph now holds, even where that
  // differs from what was entered.
  Update();
}

// The dialog starts from shown and puts its answer in chosen; cancelling returns before any change
// is made.
void StylePanel::ChooseColor(StyleField field, int32_t shown)
{
  int32_t chosen = shown;
  if (!host.Asking().ChooseColor(this, chosen))
    return;
  Change(field, chosen);
}

void StylePanel::Reset()
{
  host.Guard(
      [this] {
        host.ShowResult(StyleOutcome("Reset to appearance", ResetSelectionStyle(host.graph())));
        host.scene().Draw();
      },
      "Reset to appearance");
  Update();
}

void StylePanel::Save()
{
  // Trimmed before the test, so a name of spaces alone counts as empty and is refused with a mark
  // on the field.
  const std::string text = name->text().trimmed().toStdString();
  if (text.empty()) {
    MarkField(*name, "A named style needs a name");
    return;
  }
  MarkField(*name, {});
  host.Guard([this, text] { KeepNamedStyle(host.graph(), StyleOfSelection(host.graph(), text)); }, "Save Style");
  Update();
  // Update must come first: it adds a new name to the box, and findText can only select what is
  // already listed.
  names->setCurrentIndex(names->findText(QString::fromStdString(text)));
}

void StylePanel::Apply()
{
  // Copied before the guarded part runs, so the search works with a fixed name and not with the
  // combo box.
  const std::string chosen = names->currentText().toStdString();
  host.Guard(
      [this, chosen] {
        Graph& g = host.graph();
        // The first style with the chosen name is applied and the search ends; if none matches,
        // the graph is left as it is.
        for (const NamedStyle& s : g.namedStyles)
          if (s.name == chosen) {
            const NamedStyle style = s;  // the list may change under it
            host.ShowResult(StyleOutcome("Apply Style", ApplyNamedStyle(g, style)));
            host.scene().Draw();
            return;
          }
      },
      "Apply Style");
  Update();
}
