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
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

TPreview::TPreview(int w, int h, QWidget* parent) : QWidget(parent)
{
  setFixedSize(w, h);
  Picture.Width = w;
  Picture.Height = h;
}

void TPreview::paintEvent(QPaintEvent*)
{
  if (!Picture.HasPicture())
    return;
  const QImage shown(Picture.Data(), Picture.PictureWidth(), Picture.PictureHeight(), Picture.Stride(),
                     QImage::Format_ARGB32_Premultiplied);
  QPainter p(this);
  p.drawImage(0, 0, shown);
}

TConfigForm::TConfigForm(TNodwrightMain& main) : QWidget(&main, Qt::Tool), Main(main)
{
  setObjectName("ConfigForm");
  setWindowTitle("Configuration");
  resize(508, 553);
  Main.ConfigForm = this;

  Panel1 = new QWidget(this);
  Panel1->setGeometry(0, 0, 217, 553);
  // Two columns, as in "Edges" below: three in one row clip "Standard".
  RadioGroup1 = new TRadioGroup("RadioGroup1", "Vertices", {"Standard", "Start", "End"}, 2, -1, Panel1);
  RadioGroup1->setGeometry(8, 4, 201, 66);
  Image1 = new TPreview(200, 100, Panel1);
  Image1->move(8, 76);
  Button1 = new QPushButton("Inner", Panel1);
  Button1->setGeometry(8, 182, 97, 25);
  Button2 = new QPushButton("Outer", Panel1);
  Button2->setGeometry(111, 182, 97, 25);
  Label1 = new QLabel("Contour Width", Panel1);
  Label1->setGeometry(8, 213, 200, 16);
  SpinEdit1 = new TIntEdit(Panel1);
  SpinEdit1->setGeometry(8, 231, 200, 24);
  RadioGroup2 = new TRadioGroup("RadioGroup2", "Edges", {"Standard", "Selector"}, 2, -1, Panel1);
  RadioGroup2->setGeometry(8, 263, 201, 48);
  Image2 = new TPreview(200, 100, Panel1);
  Image2->move(8, 317);
  Button3 = new QPushButton("Edge Color", Panel1);
  Button3->setGeometry(8, 423, 200, 25);
  Label2 = new QLabel("Edge Width", Panel1);
  Label2->setGeometry(8, 454, 200, 16);
  SpinEdit2 = new TIntEdit(Panel1);
  SpinEdit2->setGeometry(8, 472, 200, 24);
  Button4 = new QPushButton("Apply", Panel1);
  Button4->setGeometry(8, 508, 200, 30);

  Panel2 = new QWidget(this);
  Panel2->setGeometry(217, 0, 508 - 217, 553);
  CheckBox1 = new QCheckBox("Show Vertex Labels", Panel2);
  CheckBox1->setGeometry(16, 16, 250, 20);
  Label3 = new QLabel("Font Size", Panel2);
  Label3->setGeometry(16, 48, 250, 16);
  SpinEdit3 = new TIntEdit(Panel2);
  SpinEdit3->setGeometry(16, 66, 121, 24);
  SpinEdit3->SetValue(20);
  CheckBox2 = new QCheckBox("Show Edge Labels", Panel2);
  CheckBox2->setGeometry(16, 102, 250, 20);

  RadioGroup1->SetItemIndex(0);
  RadioGroup2->SetItemIndex(0);
  // Every handler runs inside the main window's error guard.
  auto guarded = [this](void (TConfigForm::*handler)()) {
    return [this, handler] { Main.Guard([&] { (this->*handler)(); }); };
  };
  RadioGroup1->OnClick = guarded(&TConfigForm::RadioGroup1Click);
  RadioGroup2->OnClick = guarded(&TConfigForm::RadioGroup1Click);
  connect(Button1, &QPushButton::clicked, this, guarded(&TConfigForm::Button1Click));
  connect(Button2, &QPushButton::clicked, this, guarded(&TConfigForm::Button2Click));
  connect(Button3, &QPushButton::clicked, this, guarded(&TConfigForm::Button3Click));
  connect(Button4, &QPushButton::clicked, this, guarded(&TConfigForm::Button4Click));
  SpinEdit1->OnChange = guarded(&TConfigForm::SpinEdit1Change);
  SpinEdit2->OnChange = guarded(&TConfigForm::SpinEdit2Change);
  SpinEdit3->OnChange = guarded(&TConfigForm::SpinEdit3Change);
  connect(CheckBox1, &QCheckBox::toggled, this, guarded(&TConfigForm::CheckBox1Click));
  connect(CheckBox2, &QCheckBox::toggled, this, guarded(&TConfigForm::CheckBox2Click));
}

TGraph* TConfigForm::Graph() const
{
  return Main.G.get();
}

void TConfigForm::showEvent(QShowEvent* event)
{
  QWidget::showEvent(event);
  // Only the program's own showing counts, not a restore from the task bar.
  if (!event->spontaneous())
    Main.Guard([this] { FormShow(); });
}

void TConfigForm::FormShow()
{
  TGraph* g = Graph();
  if (!g)
    return;
  SpinEdit1->SetValue(g->config.vertexbrushsize);
  SpinEdit2->SetValue(g->config.edgesize);
  Draw();
}

void TConfigForm::RadioGroup1Click()
{
  Draw();
}

void TConfigForm::PickInto(int32_t* target)
{
  // The dialog opens with its own last colour, not with the setting's.
  int32_t c = ColorDialog1Color;
  if (!Main.Dialogs.ChooseColor(this, c))
    return;
  ColorDialog1Color = c;
  *target = c;
  Draw();
}

void TConfigForm::Button1Click()
{
  TGraph* g = Graph();
  if (!g)
    return;
  TConfig& c = g->config;
  const int k = RadioGroup1->ItemIndex();
  PickInto(k == 0 ? &c.vertexbrushcolor : k == 1 ? &c.initvertexbrushcolor : &c.finalvertexbrushcolor);
}

void TConfigForm::Button2Click()
{
  TGraph* g = Graph();
  if (!g)
    return;
  TConfig& c = g->config;
  const int k = RadioGroup1->ItemIndex();
  PickInto(k == 0 ? &c.vertexpencolor : k == 1 ? &c.initvertexpencolor : &c.finalvertexpencolor);
}

void TConfigForm::Button3Click()
{
  TGraph* g = Graph();
  if (!g)
    return;
  TConfig& c = g->config;
  PickInto(RadioGroup2->ItemIndex() == 0 ? &c.edgecolor : &c.selectorcolor);
}

void TConfigForm::Button4Click()
{
  TGraph* g = Graph();
  if (!g)
    return;
  g->Draw();  // the guard around this handler shows the new picture
}

void TConfigForm::SpinEdit1Change()
{
  TGraph* g = Graph();
  if (!g)
    return;
  g->config.vertexbrushsize = SpinEdit1->Value();
  Draw();
}

void TConfigForm::SpinEdit2Change()
{
  TGraph* g = Graph();
  if (!g)
    return;
  (RadioGroup2->ItemIndex() == 0 ? g->config.edgesize : g->config.selectorsize) = SpinEdit2->Value();
  Draw();
}

void TConfigForm::SpinEdit3Change()
{
  if (TGraph* g = Graph())
    g->config.fontsize = SpinEdit3->Value();
}

void TConfigForm::CheckBox1Click()
{
  if (TGraph* g = Graph())
    g->config.showvertexlabels = CheckBox1->isChecked();
}

void TConfigForm::CheckBox2Click()
{
  if (TGraph* g = Graph())
    g->config.showedgelabels = CheckBox2->isChecked();
}

void TConfigForm::Clear()
{
  for (TPreview* p : {Image1, Image2}) {
    TCanvas& c = p->Picture.Canvas();
    c.BrushColor(0x00FFFFFF);
    c.PenColor(0x00FFFFFF);
    c.Rectangle(0, 0, p->Picture.Width, p->Picture.Height);
  }
}

void TConfigForm::Draw()
{
  TGraph* g = Graph();
  if (!g)
    return;
  Clear();
  const TConfig& cfg = g->config;

  TCanvas& v = Image1->Picture.Canvas();
  const int w = Image1->Picture.Width, h = Image1->Picture.Height;
  const int k = RadioGroup1->ItemIndex();
  v.PenColor(k == 0 ? cfg.vertexpencolor : k == 1 ? cfg.initvertexpencolor : cfg.finalvertexpencolor);
  v.BrushColor(k == 0 ? cfg.vertexbrushcolor : k == 1 ? cfg.initvertexbrushcolor : cfg.finalvertexbrushcolor);
  v.PenWidth(cfg.vertexbrushsize);
  const int64_t r = cfg.vertexbrushsize;
  v.Ellipse(Clamped(w / 2 - r), Clamped(h / 2 - r), Clamped(w / 2 + r), Clamped(h / 2 + r));

  TCanvas& e = Image2->Picture.Canvas();
  const int ew = Image2->Picture.Width, eh = Image2->Picture.Height;
  if (RadioGroup2->ItemIndex() == 0) {
    e.PenWidth(cfg.edgesize);
    e.PenColor(cfg.edgecolor);
  } else {
    e.PenWidth(cfg.selectorsize);
    e.PenColor(cfg.selectorcolor);
  }
  e.MoveTo(20, eh / 2);
  e.LineTo(ew - 20, eh / 2);

  Image1->update();
  Image2->update();
}
