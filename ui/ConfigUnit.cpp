/*
 * Shows a tool window for the look of the main window's graph, with sample pictures of a vertex
 * and an edge. A control's handler stores its value directly in the graph's config, and where the
 * samples depend on that value it calls Draw to paint them again. The main drawing is repainted
 * from here only by Button4. The radio groups decide which set of colours or which width the
 * shared buttons and the edge field act on.
 */
#include "ConfigUnit.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

#include "GraphLib.h"
#include "GraphS.h"
#include "Panels.h"
#include "IntEdit.h"

namespace {

// A sum of canvas coordinates kept within 32 bits: the size fields take any integer.
int32_t Clamped(int64_t v)
{
  // A size of -2147483648 makes 100 - r equal to 2147483748, which is cut to 2147483647. A plain
  // cast would wrap round to a negative coordinate instead.
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

// Picture and widget must agree in size, because paintEvent draws from the top left corner without
// scaling.
Preview::Preview(int w, int h, QWidget* parent) : QWidget(parent)
{
  setFixedSize(w, h);
  picture.Width = w;
  picture.Height = h;
}

void Preview::paintEvent(QPaintEvent*)
{
  // A picture that has not been drawn on has no pixel buffer to show.
  if (!picture.HasPicture())
    return;
  // This is a view onto the picture's buffer, not a copy, so it is made anew for each paint and
  // dropped at the end. The stride tells Qt where each row starts.
  const QImage shown(picture.Data(), picture.PictureWidth(), picture.PictureHeight(), picture.Stride(),
                     QImage::Format_ARGB32_Premultiplied);
  QPainter p(this);
  p.drawImage(0, 0, shown);
}

// The main window is the Qt parent and so owns the dialog; the reference in Main stays valid for
// as long as the dialog lives.
AppearanceDialog::AppearanceDialog(MainWindow& main) : QWidget(&main, Qt::Tool), Main(main)
{
  setObjectName("ConfigForm");
  setWindowTitle("Configuration");
  resize(508, 553);
  // Registers the dialog with the main window, which can reach it through this pointer from now
  // on.
  Main.ConfigForm = this;

  Panel1 = new QWidget(this);
  Panel1->setGeometry(0, 0, 217, 553);
  // Two columns, as in "Edges" below: three in one row clip "Standard".
  RadioGroup1 = new RadioGroup("RadioGroup1", "Vertices", {"Standard", "Start", "End"}, 2, -1, Panel1);
  RadioGroup1->setGeometry(8, 4, 201, 66);
  Image1 = new Preview(200, 100, Panel1);
  Image1->move(8, 76);
  Button1 = new QPushButton("Inner", Panel1);
  Button1->setGeometry(8, 182, 97, 25);
  Button2 = new QPushButton("Outer", Panel1);
  Button2->setGeometry(111, 182, 97, 25);
  Label1 = new QLabel("Contour Width", Panel1);
  Label1->setGeometry(8, 213, 200, 16);
  SpinEdit1 = new IntEdit(Panel1);
  SpinEdit1->setGeometry(8, 231, 200, 24);
  RadioGroup2 = new RadioGroup("RadioGroup2", "Edges", {"Standard", "Selector"}, 2, -1, Panel1);
  RadioGroup2->setGeometry(8, 263, 201, 48);
  Image2 = new Preview(200, 100, Panel1);
  Image2->move(8, 317);
  Button3 = new QPushButton("Edge Color", Panel1);
  Button3->setGeometry(8, 423, 200, 25);
  Label2 = new QLabel("Edge Width", Panel1);
  Label2->setGeometry(8, 454, 200, 16);
  SpinEdit2 = new IntEdit(Panel1);
  SpinEdit2->setGeometry(8, 472, 200, 24);
  Button4 = new QPushButton("Apply", Panel1);
  Button4->setGeometry(8, 508, 200, 30);

  Panel2 = new QWidget(this);
  Panel2->setGeometry(217, 0, 508 - 217, 553);
  CheckBox1 = new QCheckBox("Show Vertex Labels", Panel2);
  CheckBox1->setGeometry(16, 16, 250, 20);
  Label3 = new QLabel("Font Size", Panel2);
  Label3->setGeometry(16, 48, 250, 16);
  SpinEdit3 = new IntEdit(Panel2);
  SpinEdit3->setGeometry(16, 66, 121, 24);
  // Set while OnChange is still empty, so the 20 stays in the field and does not overwrite the
  // graph's font size.
  SpinEdit3->SetValue(20);
  CheckBox2 = new QCheckBox("Show Edge Labels", Panel2);
  CheckBox2->setGeometry(16, 102, 250, 20);

  // The first choices are made before OnClick is set, so no drawing happens during construction.
  RadioGroup1->SetItemIndex(0);
  RadioGroup2->SetItemIndex(0);
  // Every handler runs inside the main window's error guard.
  auto guarded = [this](void (AppearanceDialog::*handler)()) {
    return [this, handler] { Main.Guard([&] { (this->*handler)(); }); };
  };
  // Both groups share one handler, because Draw reads both choices and repaints both samples
  // anyway.
  RadioGroup1->OnClick = guarded(&AppearanceDialog::RadioGroup1Click);
  RadioGroup2->OnClick = guarded(&AppearanceDialog::RadioGroup1Click);
  connect(Button1, &QPushButton::clicked, this, guarded(&AppearanceDialog::Button1Click));
  connect(Button2, &QPushButton::clicked, this, guarded(&AppearanceDialog::Button2Click));
  connect(Button3, &QPushButton::clicked, this, guarded(&AppearanceDialog::Button3Click));
  connect(Button4, &QPushButton::clicked, this, guarded(&AppearanceDialog::Button4Click));
  SpinEdit1->OnChange = guarded(&AppearanceDialog::SpinEdit1Change);
  SpinEdit2->OnChange = guarded(&AppearanceDialog::SpinEdit2Change);
  SpinEdit3->OnChange = guarded(&AppearanceDialog::SpinEdit3Change);
  connect(CheckBox1, &QCheckBox::toggled, this, guarded(&AppearanceDialog::CheckBox1Click));
  connect(CheckBox2, &QCheckBox::toggled, this, guarded(&AppearanceDialog::CheckBox2Click));
}

// Looked up through the main window on each call and not stored, so that no handler holds on to a
// graph from an earlier call.
Graph* AppearanceDialog::graph() const
{
  return &Main.doc.graph();
}

void AppearanceDialog::showEvent(QShowEvent* event)
{
  QWidget::showEvent(event);
  // Only the program's own showing counts, not a restore from the task bar.
  if (!event->spontaneous())
    Main.Guard([this] { FormShow(); });
}

// Runs at each showing the program starts, so the width fields and samples follow config changes
// made while the dialog was closed.
void AppearanceDialog::FormShow()
{
  Graph* g = graph();
  if (!g)
    return;
  SpinEdit1->SetValue(g->config.vertexSize);
  SpinEdit2->SetValue(g->config.edgeWidth);
  Draw();
}

void AppearanceDialog::RadioGroup1Click()
{
  Draw();
}

// Shared by the three colour buttons, which differ only in the address they pass. That address is
// written after the colour dialog closes, so it must still be valid then.
void AppearanceDialog::PickInto(int32_t* target)
{
  // The dialog opens with its own last colour, not with the setting's.
  int32_t c = ColorDialog1Color;
  // On cancel only the local c may have changed, so neither the remembered colour nor the setting
  // is affected.
  if (!Main.dialogs.ChooseColor(this, c))
    return;
  ColorDialog1Color = c;
  *target = c;
  Draw();
}

void AppearanceDialog::Button1Click()
{
  Graph* g = graph();
  if (!g)
    return;
  Appearance& c = g->config;
  const int k = RadioGroup1->ItemIndex();
  // The buttons follow the vertex group: with Start chosen (index 1), Inner changes startFillColor
  // and leaves the other two fills alone.
  PickInto(k == 0 ? &c.vertexFillColor : k == 1 ? &c.startFillColor : &c.endFillColor);
}

void AppearanceDialog::Button2Click()
{
  Graph* g = graph();
  if (!g)
    return;
  Appearance& c = g->config;
  const int k = RadioGroup1->ItemIndex();
  PickInto(k == 0 ? &c.vertexOutlineColor : k == 1 ? &c.startOutlineColor : &c.endOutlineColor);
}

void AppearanceDialog::Button3Click()
{
  Graph* g = graph();
  if (!g)
    return;
  Appearance& c = g->config;
  PickInto(RadioGroup2->ItemIndex() == 0 ? &c.edgeColor : &c.selectorColor);
}

// The settings are already in the config by now; this only makes the scene draw itself with them.
void AppearanceDialog::Button4Click()
{
  Graph* g = graph();
  if (!g)
    return;
  Main.doc.scene().Draw();  // the guard around this handler shows the new picture
}

void AppearanceDialog::SpinEdit1Change()
{
  Graph* g = graph();
  if (!g)
    return;
  // One number drives two things in the sample: Draw takes vertexSize as both pen width and
  // radius.
  g->config.vertexSize = SpinEdit1->Value();
  Draw();
}

void AppearanceDialog::SpinEdit2Change()
{
  Graph* g = graph();
  // Both arms name config fields, so the conditional can stand on the left of the assignment:
  // index 0 writes edgeWidth, any other index selectorWidth.
  if (!g)
    return;
  (RadioGroup2->ItemIndex() == 0 ? g->config.edgeWidth : g->config.selectorWidth) = SpinEdit2->Value();
  Draw();
}

// Stored without calling Draw, since the samples contain no text. The label switches that follow
// work the same way.
void AppearanceDialog::SpinEdit3Change()
{
  if (Graph* g = graph())
    g->config.fontSize = SpinEdit3->Value();
}

void AppearanceDialog::CheckBox1Click()
{
  if (Graph* g = graph())
    g->config.showVertexLabels = CheckBox1->isChecked();
}

void AppearanceDialog::CheckBox2Click()
{
  if (Graph* g = graph())
    g->config.showEdgeLabels = CheckBox2->isChecked();
}

// Paints over the whole of both pictures, so a smaller ellipse or thinner line does not leave the
// edges of the last one visible.
void AppearanceDialog::Clear()
{
  for (Preview* p : {Image1, Image2}) {
    Canvas& c = p->picture.canvas();
    c.BrushColor(0x00FFFFFF);
    c.PenColor(0x00FFFFFF);
    c.Rectangle(0, 0, p->picture.Width, p->picture.Height);
  }
}

void AppearanceDialog::Draw()
{
  Graph* g = graph();
  if (!g)
    return;
  // Comes first because it changes the pen and brush colours of the same canvases that are set up
  // below.
  Clear();
  const Appearance& cfg = g->config;

  Canvas& v = Image1->picture.canvas();
  const int w = Image1->picture.Width, h = Image1->picture.Height;
  const int k = RadioGroup1->ItemIndex();
  v.PenColor(k == 0 ? cfg.vertexOutlineColor : k == 1 ? cfg.startOutlineColor : cfg.endOutlineColor);
  v.BrushColor(k == 0 ? cfg.vertexFillColor : k == 1 ? cfg.startFillColor : cfg.endFillColor);
  v.PenWidth(cfg.vertexSize);
  // Held in 64 bits so that adding it to half the width or height cannot overflow before Clamped
  // sees the sum. A size of 10 gives the corners (90, 40) and (110, 60).
  const int64_t r = cfg.vertexSize;
  v.Ellipse(Clamped(w / 2 - r), Clamped(h / 2 - r), Clamped(w / 2 + r), Clamped(h / 2 + r));

  Canvas& e = Image2->picture.canvas();
  const int ew = Image2->picture.Width, eh = Image2->picture.Height;
  if (RadioGroup2->ItemIndex() == 0) {
    e.PenWidth(cfg.edgeWidth);
    e.PenColor(cfg.edgeColor);
  } else {
    e.PenWidth(cfg.selectorWidth);
    e.PenColor(cfg.selectorColor);
  }
  // The line sits at half the height and stops 20 pixels short of each side, so on a picture 200
  // wide it is 160 long.
  e.MoveTo(20, eh / 2);
  e.LineTo(ew - 20, eh / 2);

  // Asks Qt to repaint the widgets later from the finished pictures; without it the old samples
  // would stay on screen.
  Image1->update();
  Image2->update();
}
