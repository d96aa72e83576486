#include "ConfigUnit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include <algorithm>

#include "GraphLib.h"
#include "IntEdit.h"

QColor ToQColor(int32_t c)
{
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

int32_t FromQColor(const QColor& c)
{
  return c.red() | (c.green() << 8) | (c.blue() << 16);
}

namespace {

// A sum of canvas coordinates kept within 32 bits: the size fields take any integer.
int32_t Clamped(int64_t v)
{
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(caption, parent), buttons(new QButtonGroup(this))
{
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(6, 2, 6, 2);
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], this);
    buttons->addButton(b, i);
    grid->addWidget(b, i / columns, i % columns);
  }
  connect(buttons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked && OnClick)
      OnClick();
  });
}

int TRadioGroup::ItemIndex() const
{
  return buttons->checkedId();
}

void TRadioGroup::SetItemIndex(int i)
{
  if (QAbstractButton* b = buttons->button(i))
    b->setChecked(true);
}

QRadioButton* TRadioGroup::Item(int i) const
{
  return static_cast<QRadioButton*>(buttons->button(i));
}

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

TConfigForm::TConfigForm(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
  setObjectName("ConfigForm");
  setWindowTitle("Configuration");
  resize(508, 553);

  Panel1 = new QWidget(this);
  Panel1->setGeometry(0, 0, 217, 553);
  RadioGroup1 = new TRadioGroup("Vertices", {"Standard", "Start", "End"}, 3, Panel1);
  RadioGroup1->setGeometry(8, 4, 201, 48);
  Image1 = new TPreview(200, 100, Panel1);
  Image1->move(8, 58);
  Button1 = new QPushButton("Inner", Panel1);
  Button1->setGeometry(8, 164, 97, 25);
  Button2 = new QPushButton("Outer", Panel1);
  Button2->setGeometry(111, 164, 97, 25);
  Label1 = new QLabel("Contour Width", Panel1);
  Label1->setGeometry(8, 195, 200, 16);
  SpinEdit1 = new TIntEdit(Panel1);
  SpinEdit1->setGeometry(8, 213, 200, 24);
  RadioGroup2 = new TRadioGroup("Edges", {"Standard", "Selector"}, 2, Panel1);
  RadioGroup2->setGeometry(8, 245, 201, 48);
  Image2 = new TPreview(200, 100, Panel1);
  Image2->move(8, 299);
  Button3 = new QPushButton("Esge Color", Panel1);
  Button3->setGeometry(8, 405, 200, 25);
  Label2 = new QLabel("Edge Width", Panel1);
  Label2->setGeometry(8, 436, 200, 16);
  SpinEdit2 = new TIntEdit(Panel1);
  SpinEdit2->setGeometry(8, 454, 200, 24);
  Button4 = new QPushButton("Apply", Panel1);
  Button4->setGeometry(8, 490, 200, 30);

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
  RadioGroup1->OnClick = [this] { RadioGroup1Click(); };
  RadioGroup2->OnClick = [this] { RadioGroup1Click(); };
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  SpinEdit1->OnChange = [this] { SpinEdit1Change(); };
  SpinEdit2->OnChange = [this] { SpinEdit2Change(); };
  SpinEdit3->OnChange = [this] { SpinEdit3Change(); };
  connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
  connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });

  ColorDialog1 = [this](int32_t initial) -> std::optional<int32_t> {
    const QColor c = QColorDialog::getColor(ToQColor(initial), this);
    if (!c.isValid())
      return std::nullopt;
    return FromQColor(c);
  };
}

void TConfigForm::showEvent(QShowEvent* event)
{
  QWidget::showEvent(event);
  // Only the program's own showing counts, not a restore from the task bar.
  if (!event->spontaneous())
    FormShow();
}

void TConfigForm::FormShow()
{
  TGraph* g = Graph ? Graph() : nullptr;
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
  if (!target || !ColorDialog1)
    return;
  const std::optional<int32_t> c = ColorDialog1(ColorDialog1Color);
  if (!c)
    return;
  ColorDialog1Color = *c;
  *target = *c;
  Draw();
}

void TConfigForm::Button1Click()
{
  TGraph* g = Graph ? Graph() : nullptr;
  if (!g)
    return;
  TConfig& c = g->config;
  const int k = RadioGroup1->ItemIndex();
  PickInto(k == 0 ? &c.vertexbrushcolor : k == 1 ? &c.initvertexbrushcolor : &c.finalvertexbrushcolor);
}

void TConfigForm::Button2Click()
{
  TGraph* g = Graph ? Graph() : nullptr;
  if (!g)
    return;
  TConfig& c = g->config;
  const int k = RadioGroup1->ItemIndex();
  PickInto(k == 0 ? &c.vertexpencolor : k == 1 ? &c.initvertexpencolor : &c.finalvertexpencolor);
}

void TConfigForm::Button3Click()
{
  TGraph* g = Graph ? Graph() : nullptr;
  if (!g)
    return;
  TConfig& c = g->config;
  PickInto(RadioGroup2->ItemIndex() == 0 ? &c.edgecolor : &c.selectorcolor);
}

void TConfigForm::Button4Click()
{
  TGraph* g = Graph ? Graph() : nullptr;
  if (!g)
    return;
  g->Draw();
  if (RepaintMain)
    RepaintMain();
}

void TConfigForm::SpinEdit1Change()
{
  TGraph* g = Graph ? Graph() : nullptr;
  if (!g)
    return;
  g->config.vertexbrushsize = SpinEdit1->Value();
  Draw();
}

void TConfigForm::SpinEdit2Change()
{
  TGraph* g = Graph ? Graph() : nullptr;
  if (!g)
    return;
  (RadioGroup2->ItemIndex() == 0 ? g->config.edgesize : g->config.selectorsize) = SpinEdit2->Value();
  Draw();
}

void TConfigForm::SpinEdit3Change()
{
  if (TGraph* g = Graph ? Graph() : nullptr)
    g->config.fontsize = SpinEdit3->Value();
}

void TConfigForm::CheckBox1Click()
{
  if (TGraph* g = Graph ? Graph() : nullptr)
    g->config.showvertexlabels = CheckBox1->isChecked();
}

void TConfigForm::CheckBox2Click()
{
  if (TGraph* g = Graph ? Graph() : nullptr)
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
  TGraph* g = Graph ? Graph() : nullptr;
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
