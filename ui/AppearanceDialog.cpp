/*
 * Builds a tool window whose controls write straight into the Appearance of the document's graph;
 * there is no copy to confirm or cancel. Showing the window loads the size fields, and later each
 * handler stores its one setting. Handlers for settings the previews show then call Draw, which
 * wipes and repaints both sample pictures from the current settings. The main drawing is asked to
 * redraw only by Apply. The two radio groups decide which setting the colour buttons and the edge
 * width field reach, so the handlers and Draw must read their indices alike.
 */
#include "ui/AppearanceDialog.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

#include "editor/Document.h"
#include "model/GraphLib.h"
#include "ui/Dialogs.h"
#include "ui/IntEdit.h"
#include "ui/Panels.h"
#include "ui/WindowHost.h"

namespace {

// A sum of canvas coordinates kept within 32 bits: the size fields take any integer.
int32_t Clamped(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

// The picture gets the same size as the widget, so one picture pixel lands on one widget pixel and
// paintEvent needs no scaling.
Preview::Preview(int w, int h, QWidget* parent) : QWidget(parent)
{
  setFixedSize(w, h);
  picture.Width = w;
  picture.Height = h;
}

void Preview::paintEvent(QPaintEvent*)
{
  if (!picture.HasPicture())
    return;
  // The QImage wraps the picture's own memory without copying it, so it must not outlive this call
  // or a change of the picture. The stride is passed because rows may be longer than their visible
  // pixels.
  const QImage shown(picture.Data(), picture.PictureWidth(), picture.PictureHeight(), picture.Stride(),
                     QImage::Format_ARGB32_Premultiplied);
  QPainter p(this);
  p.drawImage(0, 0, shown);
}

AppearanceDialog::AppearanceDialog(Document& document, WindowHost& windowHost)
    : QWidget(&windowHost.Owner(), Qt::Tool), doc(document), host(windowHost)
{
  // Positions are fixed numbers, not a layout: a control that grows or moves means shifting those
  // below it in its column by hand.
  setObjectName("appearanceDialog");
  setWindowTitle("Configuration");
  resize(508, 553);

  // Every control is found by its name.
  auto named = [](auto* w, const char* name) {
    w->setObjectName(name);
    return w;
  };
  vertexColumn = named(new QWidget(this), "vertexColumn");
  vertexColumn->setGeometry(0, 0, 217, 553);
  // Two columns, as in "Edges" below: three in one row clip "Standard".
  vertexKinds = new RadioGroup("vertexKinds", "Vertices", {"Standard", "Start", "End"}, 2, -1, vertexColumn);
  vertexKinds->setGeometry(8, 4, 201, 66);
  vertexKinds->SetHints({"Inner and Outer set the colours of ordinary vertices",
                         "Inner and Outer set the colours of the start vertex of an edge or a drag",
                         "Inner and Outer set the colours of the vertex under the pointer"});
  vertexPreview = named(new Preview(200, 100, vertexColumn), "vertexPreview");
  vertexPreview->move(8, 76);
  innerButton = named(new QPushButton("Inner", vertexColumn), "innerButton");
  innerButton->setGeometry(8, 182, 97, 25);
  outerButton = named(new QPushButton("Outer", vertexColumn), "outerButton");
  outerButton->setGeometry(111, 182, 97, 25);
  innerButton->setToolTip("Choose the fill colour of the vertices chosen above");
  outerButton->setToolTip("Choose the outline colour of the vertices chosen above");
  contourLabel = named(new QLabel("Contour Width", vertexColumn), "contourLabel");
  contourLabel->setGeometry(8, 213, 200, 16);
  contourWidth = named(new IntEdit(vertexColumn), "contourWidth");
  contourWidth->setGeometry(8, 231, 200, 24);
  contourWidth->setToolTip("The vertices' radius in pixels");
  edgeKinds = new RadioGroup("edgeKinds", "Edges", {"Standard", "Selector"}, 2, -1, vertexColumn);
  edgeKinds->setGeometry(8, 263, 201, 48);
  edgeKinds->SetHints({"Edge Color and Edge Width set the edges' look",
                       "Edge Color and Edge Width set the selection rectangle's look"});
  edgePreview = named(new Preview(200, 100, vertexColumn), "edgePreview");
  edgePreview->move(8, 317);
  edgeColorButton = named(new QPushButton("Edge Color", vertexColumn), "edgeColorButton");
  edgeColorButton->setGeometry(8, 423, 200, 25);
  edgeColorButton->setToolTip("Choose the colour of the lines chosen above");
  edgeWidthLabel = named(new QLabel("Edge Width", vertexColumn), "edgeWidthLabel");
  edgeWidthLabel->setGeometry(8, 454, 200, 16);
  edgeWidth = named(new IntEdit(vertexColumn), "edgeWidth");
  edgeWidth->setGeometry(8, 472, 200, 24);
  edgeWidth->setToolTip("The width in pixels of the lines chosen above");
  applyButton = named(new QPushButton("Apply", vertexColumn), "applyButton");
  applyButton->setGeometry(8, 508, 200, 30);
  applyButton->setToolTip("Draw the graph again with these settings");

  labelColumn = named(new QWidget(this), "labelColumn");
  // Takes the width the first column leaves: 508 - 217 = 291, so both columns together fill the
  // window exactly.
  labelColumn->setGeometry(217, 0, 508 - 217, 553);
  vertexLabels = named(new QCheckBox("Show Vertex Labels", labelColumn), "vertexLabels");
  vertexLabels->setGeometry(16, 16, 250, 20);
  vertexLabels->setToolTip("Write each vertex's label beside it");
  fontSizeLabel = named(new QLabel("Font Size", labelColumn), "fontSizeLabel");
  fontSizeLabel->setGeometry(16, 48, 250, 16);
  fontSize = named(new IntEdit(labelColumn), "fontSize");
  fontSize->setGeometry(16, 66, 121, 24);
  fontSize->SetValue(20);
  fontSize->setToolTip("The size of the labels' text in points");
  edgeLabels = named(new QCheckBox("Show Edge Labels", labelColumn), "edgeLabels");
  edgeLabels->setGeometry(16, 102, 250, 20);
  edgeLabels->setToolTip("Write each edge's label beside it");

  // Both choices are made before the signals are connected, so they cannot run onKindChanged while
  // the dialog is still being built.
  vertexKinds->setCheckedIndex(0);
  edgeKinds->setCheckedIndex(0);
  // Every handler runs inside the main window's error guard.
  auto guarded = [this](void (AppearanceDialog::*handler)()) {
    // The member pointer is captured by value, because guarded has long returned when the signal
    // fires.
    return [this, handler] { host.Guard([&] { (this->*handler)(); }); };
  };
  connect(vertexKinds, &RadioGroup::checkedChanged, this, guarded(&AppearanceDialog::onKindChanged));
  connect(edgeKinds, &RadioGroup::checkedChanged, this, guarded(&AppearanceDialog::onKindChanged));
  connect(innerButton, &QPushButton::clicked, this, guarded(&AppearanceDialog::onInner));
  connect(outerButton, &QPushButton::clicked, this, guarded(&AppearanceDialog::onOuter));
  connect(edgeColorButton, &QPushButton::clicked, this, guarded(&AppearanceDialog::onEdgeColor));
  connect(applyButton, &QPushButton::clicked, this, guarded(&AppearanceDialog::onApply));
  connect(contourWidth, &IntEdit::edited, this, guarded(&AppearanceDialog::onContourWidth));
  connect(edgeWidth, &IntEdit::edited, this, guarded(&AppearanceDialog::onEdgeWidth));
  connect(fontSize, &IntEdit::edited, this, guarded(&AppearanceDialog::onFontSize));
  connect(vertexLabels, &QCheckBox::toggled, this, guarded(&AppearanceDialog::onVertexLabels));
  connect(edgeLabels, &QCheckBox::toggled, this, guarded(&AppearanceDialog::onEdgeLabels));
}

// Asks the document each time instead of keeping a reference, so the handlers work on whatever
// graph the document holds at that moment.
Graph& AppearanceDialog::graph() const { return doc.graph(); }

void AppearanceDialog::showEvent(QShowEvent* event)
{
  QWidget::showEvent(event);
  // Only the program's own showing counts, not a restore from the task bar.
  if (!event->spontaneous())
    host.Guard([this] { onShow(); });
}

// The settings live in the graph and can change while the window is hidden, so the fields are read
// again and the previews repainted at each showing.
void AppearanceDialog::onShow()
{
  Appearance& c = graph().appearance;
  contourWidth->SetValue(c.vertexSize);
  edgeWidth->SetValue(c.edgeWidth);
  Draw();
}

void AppearanceDialog::onKindChanged() { Draw(); }

// Shared by the three colour buttons, and so is lastColor: after red is confirmed for Inner, Edge
// Color also opens on red. target points into the graph's settings and is written after the colour
// dialog closes, so the graph must live through it.
void AppearanceDialog::PickInto(int32_t* target)
{
  // The dialog opens with its own last colour, not with the setting's.
  int32_t c = lastColor;
  // A false answer leaves the setting, lastColor and the previews as they were.
  if (!host.Asking().ChooseColor(this, c))
    return;
  lastColor = c;
  *target = c;
  Draw();
}

void AppearanceDialog::onInner()
{
  Appearance& c = graph().appearance;
  const int k = vertexKinds->checkedIndex();
  // Index 0 is Standard and 1 is Start; any other value falls to End. onOuter and Draw use the
  // same order, which is that of the captions given to vertexKinds.
  PickInto(k == 0 ? &c.vertexFillColor : k == 1 ? &c.startFillColor : &c.endFillColor);
}

void AppearanceDialog::onOuter()
{
  Appearance& c = graph().appearance;
  const int k = vertexKinds->checkedIndex();
  PickInto(k == 0 ? &c.vertexOutlineColor : k == 1 ? &c.startOutlineColor : &c.endOutlineColor);
}

void AppearanceDialog::onEdgeColor()
{
  Appearance& c = graph().appearance;
  // Index 0 means the graph's edges, anything else the selection rectangle, as in onEdgeWidth and
  // Draw.
  PickInto(edgeKinds->checkedIndex() == 0 ? &c.edgeColor : &c.selectorColor);
}

void AppearanceDialog::onApply()
{
  doc.scene().Draw();  // the guard around this handler shows the new picture
}

void AppearanceDialog::onContourWidth()
{
  Appearance& c = graph().appearance;
  // The field named for the contour sets vertexSize, which Draw uses both as the sample's radius
  // and as its pen width.
  c.vertexSize = contourWidth->Value();
  Draw();
}

void AppearanceDialog::onEdgeWidth()
{
  Appearance& c = graph().appearance;
  (edgeKinds->checkedIndex() == 0 ? c.edgeWidth : c.selectorWidth) = edgeWidth->Value();
  Draw();
}

// Neither preview shows text, so this and the two label switches store their value without calling
// Draw.
void AppearanceDialog::onFontSize() { graph().appearance.fontSize = fontSize->Value(); }

void AppearanceDialog::onVertexLabels() { graph().appearance.showVertexLabels = vertexLabels->isChecked(); }

void AppearanceDialog::onEdgeLabels() { graph().appearance.showEdgeLabels = edgeLabels->isChecked(); }

// Paints both pictures white. Without it a smaller vertex or a thinner line would be drawn over
// the larger one before it, whose rim would still show.
void AppearanceDialog::Clear()
{
  for (Preview* p : {vertexPreview, edgePreview}) {
    Canvas& c = p->picture.canvas();
    c.BrushColor(0x00FFFFFF);
    // Pen and brush share one colour, so the rectangle leaves no visible frame. Both stay white
    // afterwards, and Draw has to set its own colours before drawing.
    c.PenColor(0x00FFFFFF);
    c.Rectangle(0, 0, p->picture.Width, p->picture.Height);
  }
}

void AppearanceDialog::Draw()
{
  Clear();
  const Appearance& cfg = graph().appearance;

  Canvas& v = vertexPreview->picture.canvas();
  const int w = vertexPreview->picture.Width, h = vertexPreview->picture.Height;
  const int k = vertexKinds->checkedIndex();
  v.PenColor(k == 0 ? cfg.vertexOutlineColor : k == 1 ? cfg.startOutlineColor : cfg.endOutlineColor);
  v.BrushColor(k == 0 ? cfg.vertexFillColor : k == 1 ? cfg.startFillColor : cfg.endFillColor);
  v.PenWidth(cfg.vertexSize);
  // The radius is widened to 64 bits before the sums, since the field may hold extreme numbers:
  // 100 + 2147483647 would overflow an int, but here becomes 2147483747 and is clamped to
  // 2147483647. An ordinary radius of 20 in the 200 by 100 picture gives the box 80, 30 to 120,
  // 70.
  const int64_t r = cfg.vertexSize;
  v.Ellipse(Clamped(w / 2 - r), Clamped(h / 2 - r), Clamped(w / 2 + r), Clamped(h / 2 + r));

  Canvas& e = edgePreview->picture.canvas();
  const int ew = edgePreview->picture.Width, eh = edgePreview->picture.Height;
  if (edgeKinds->checkedIndex() == 0) {
    e.PenWidth(cfg.edgeWidth);
    e.PenColor(cfg.edgeColor);
  } else {
    e.PenWidth(cfg.selectorWidth);
    e.PenColor(cfg.selectorColor);
  }
  // A level line at half height with 20 pixels free at both ends: from 20, 50 to 180, 50 in a 200
  // by 100 picture.
  e.MoveTo(20, eh / 2);
  e.LineTo(ew - 20, eh / 2);

  // The drawing above only changed the pictures in memory; update asks Qt for a paint event, and
  // paintEvent then copies them to the screen.
  vertexPreview->update();
  edgePreview->update();
}
