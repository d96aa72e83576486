/*
 * Builds a tool window with one tab per graph family and turns a click on a tab's "Generate"
 * button into a request to generate that family in the main window's graph. The constructor lays
 * out the pages through small factory helpers. Each click handler hands Generate a callback that
 * reads its own page's controls, packs them into a family request and passes it on with the
 * current site. Generate runs that callback under the main window's Guard, so reading the inputs
 * and changing the graph share one error path. On the random page the density also feeds the edge
 * count while the user types.
 */
#include "AlgoUnit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>
#include <limits>

#include "FamilyRequest.h"
#include "Fonts.h"
#include "GraphS.h"
#include "LocaleNumber.h"
#include "Panels.h"
#include "SpinEdit.h"

namespace {

// Every use here runs inside Main.Guard, so an exception from the conversion leaves the handler
// before GenerateFamily or SetValue is reached.
double Number(const QLineEdit* e)
{
  return EditToFloat(e->text());
}

}  // namespace

GeneratorPanel::GeneratorPanel(MainWindow& main) : QWidget(&main, Qt::Tool), Main(main)
{
  setObjectName("AlgoForm");
  setWindowTitle("Algos");
  setFont(UiFont(11));
  resize(816, 646);

  // Must exist before the first call of Page, which adds its tab to it.
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  PageControl1->setGeometry(0, 0, 816, 646);

  TabSheet1 = Page("TabSheet1", "Clique");
  // A caption takes the top of the control it belongs to, not its own, so both calls get the same
  // coordinates: 62 here puts the label at 37 and the spin box at 62.
  Label1 = Caption(TabSheet1, "Label1", "Kn (n=)", 40, 62);
  SpinEdit1 = Spin(TabSheet1, "SpinEdit1", 40, 62, 5);
  Label2 = Caption(TabSheet1, "Label2", "Radius", 40, 150);
  Edit1 = Edit(TabSheet1, "Edit1", 40, 150, "500");
  Button1 = button(TabSheet1, "Button1", 40, 214, &GeneratorPanel::Button1Click);

  TabSheet2 = Page("TabSheet2", "Stable");
  Label3 = Caption(TabSheet2, "Label3", "Sn (n=)", 32, 54);
  SpinEdit2 = Spin(TabSheet2, "SpinEdit2", 32, 54, 5);
  Label4 = Caption(TabSheet2, "Label4", "Radius", 32, 142);
  Edit2 = Edit(TabSheet2, "Edit2", 32, 142, "500");
  Button2 = button(TabSheet2, "Button2", 32, 206, &GeneratorPanel::Button2Click);

  Cycle = Page("Cycle", "Cycle");
  Label5 = Caption(Cycle, "Label5", "Cn (n=)", 40, 64);
  SpinEdit3 = Spin(Cycle, "SpinEdit3", 40, 64, 5);
  Label6 = Caption(Cycle, "Label6", "Radius", 40, 152);
  Edit3 = Edit(Cycle, "Edit3", 40, 152, "500");
  Button3 = button(Cycle, "Button3", 40, 216, &GeneratorPanel::Button3Click);

  TabSheet3 = Page("TabSheet3", "Star");
  Label7 = Caption(TabSheet3, "Label7", "Star n (n=)", 48, 72);
  SpinEdit4 = Spin(TabSheet3, "SpinEdit4", 48, 72, 5);
  Label8 = Caption(TabSheet3, "Label8", "Radius", 48, 160);
  Edit4 = Edit(TabSheet3, "Edit4", 48, 160, "500");
  Button4 = button(TabSheet3, "Button4", 48, 224, &GeneratorPanel::Button4Click);

  TabSheet4 = Page("TabSheet4", "Biclique");
  Label9 = Caption(TabSheet4, "Label9", "Source (n=)", 56, 80);
  SpinEdit5 = Spin(TabSheet4, "SpinEdit5", 56, 80, 5);
  Label11 = Caption(TabSheet4, "Label11", "Target (m=)", 208, 80);
  SpinEdit6 = Spin(TabSheet4, "SpinEdit6", 208, 80, 5);
  Label12 = Caption(TabSheet4, "Label12", "Width", 56, 161);
  // The numbers do not follow the layout on this page: Edit6 on the left is the width, Edit5 on
  // the right the height. Button5Click depends on this pairing.
  Edit6 = Edit(TabSheet4, "Edit6", 56, 161, "800");
  Label10 = Caption(TabSheet4, "Label10", "Height", 208, 161);
  Edit5 = Edit(TabSheet4, "Edit5", 208, 161, "500");
  Button5 = button(TabSheet4, "Button5", 56, 232, &GeneratorPanel::Button5Click);

  TabSheet5 = Page("TabSheet5", "Grid");
  Label13 = Caption(TabSheet5, "Label13", "Rows (m=)", 64, 88);
  SpinEdit7 = Spin(TabSheet5, "SpinEdit7", 64, 88, 5);
  Label15 = Caption(TabSheet5, "Label15", "Columns (n=)", 216, 88);
  SpinEdit8 = Spin(TabSheet5, "SpinEdit8", 216, 88, 5);
  Label16 = Caption(TabSheet5, "Label16", "Width", 64, 176);
  Edit7 = Edit(TabSheet5, "Edit7", 64, 176, "800");
  Label14 = Caption(TabSheet5, "Label14", "Height", 216, 176);
  Edit8 = Edit(TabSheet5, "Edit8", 216, 176, "600");
  CheckBox1 = Check(TabSheet5, "CheckBox1", "Horizontal", 216, 240, true);
  CheckBox2 = Check(TabSheet5, "CheckBox2", "Vertical", 216, 263, true);
  CheckBox3 = Check(TabSheet5, "CheckBox3", "First Diagonal", 216, 286, false);
  CheckBox4 = Check(TabSheet5, "CheckBox4", "Second Diagonal", 216, 309, false);
  Button6 = button(TabSheet5, "Button6", 64, 236, &GeneratorPanel::Button6Click);

  TabSheet6 = Page("TabSheet6", "Spider");
  Label17 = Caption(TabSheet6, "Label17", "Spikes (m=)", 72, 96);
  SpinEdit9 = Spin(TabSheet6, "SpinEdit9", 72, 96, 5);
  Label19 = Caption(TabSheet6, "Label19", "Rings (n=)", 224, 96);
  SpinEdit10 = Spin(TabSheet6, "SpinEdit10", 224, 96, 5);
  Label18 = Caption(TabSheet6, "Label18", "Radius", 72, 184);
  Edit9 = Edit(TabSheet6, "Edit9", 72, 184, "500");
  CheckBox5 = Check(TabSheet6, "CheckBox5", "Spikes", 224, 248, true);
  CheckBox6 = Check(TabSheet6, "CheckBox6", "Rings", 224, 271, true);
  CheckBox7 = Check(TabSheet6, "CheckBox7", "First Diagonal", 224, 294, false);
  CheckBox8 = Check(TabSheet6, "CheckBox8", "Second Diagonal", 224, 317, false);
  Button7 = button(TabSheet6, "Button7", 72, 244, &GeneratorPanel::Button7Click);

  TabSheet7 = Page("TabSheet7", "Random");
  Label20 = Caption(TabSheet7, "Label20", "Vertices", 80, 104);
  SpinEdit11 = Spin(TabSheet7, "SpinEdit11", 80, 104, 5);
  Label21 = Caption(TabSheet7, "Label21", "Edges", 232, 104);
  SpinEdit12 = Spin(TabSheet7, "SpinEdit12", 232, 104, 5);
  Label22 = Caption(TabSheet7, "Label22", "Density (%)", 344, 104);
  // The starting "10" is not applied to "Edges": 10 % of the 10 possible edges on 5 vertices would
  // replace the 5 shown there with 1.
  Edit10 = Edit(TabSheet7, "Edit10", 344, 104, "10", 65);
  Label24 = Caption(TabSheet7, "Label24", "Width", 80, 192);
  Edit11 = Edit(TabSheet7, "Edit11", 80, 192, "800");
  Label23 = Caption(TabSheet7, "Label23", "Height", 232, 192);
  Edit12 = Edit(TabSheet7, "Edit12", 232, 192, "600");
  Button8 = button(TabSheet7, "Button8", 80, 252, &GeneratorPanel::Button8Click);
  // Connected only now: the initial text must not compute "Edges".
  connect(Edit10, &QLineEdit::textChanged, this, [this] { Main.Guard([this] { Edit10Change(); }); });

  // Without this the first tab added, "Clique", would be in front.
  PageControl1->setCurrentWidget(TabSheet7);
  // Set last, so that whoever reaches the panel through this pointer finds all its controls built.
  Main.AlgoForm = this;
}

// The page is made without a parent; addTab gives it one, and it is then deleted along with the
// tab widget.
QWidget* GeneratorPanel::Page(const QString& name, const QString& caption)
{
  auto* page = new QWidget;
  page->setObjectName(name);
  PageControl1->addTab(page, caption);
  return page;
}

// The font has to be set before adjustSize, which measures the text in the font of that moment.
QLabel* GeneratorPanel::Caption(QWidget* page, const QString& name, const QString& text, int x,
                           int controlTop)
{
  auto* l = new QLabel(text, page);
  l->setObjectName(name);
  l->setFont(UiFont(16, true));
  l->adjustSize();
  l->move(x, controlTop - 25);
  return l;
}

SpinEdit* GeneratorPanel::Spin(QWidget* page, const QString& name, int x, int y, int value)
{
  auto* s = new SpinEdit(page);
  s->setObjectName(name);
  s->SetValue(value);
  s->setGeometry(x, y, 63, 22);
  return s;
}

// No validator is installed, so any text can be typed; it is checked only when Number reads it.
QLineEdit* GeneratorPanel::Edit(QWidget* page, const QString& name, int x, int y, const QString& text,
                           int width)
{
  auto* e = new QLineEdit(text, page);
  e->setObjectName(name);
  e->setGeometry(x, y, width, 21);
  return e;
}

QCheckBox* GeneratorPanel::Check(QWidget* page, const QString& name, const QString& text, int x, int y,
                            bool checked)
{
  auto* c = new QCheckBox(text, page);
  c->setObjectName(name);
  c->setChecked(checked);
  c->adjustSize();
  c->move(x, y);
  return c;
}

// The connection adds no Guard of its own. The handlers passed here get theirs from Generate; one
// that did its work directly would need its own, as the density's connection has.
QPushButton* GeneratorPanel::button(QWidget* page, const QString& name, int x, int y,
                               void (GeneratorPanel::*handler)())
{
  auto* b = new QPushButton("Generate", page);
  b->setObjectName(name);
  b->setGeometry(x, y, 63, 25);
  connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
  return b;
}

// The site is asked for at each click, not kept from when the panel was built. If the callback
// throws, the radio group keeps its item, as the switch comes after it.
void GeneratorPanel::Generate(const std::function<void(Graph&, const Site&)>& generate)
{
  Main.Guard([&] {
    generate(Main.doc.graph(), Main.doc.FamilySite());
    Main.RadioGroup1->SetItemIndex(2);
  });
}

// Each page's controls are read in the order of its family's arguments: the
// first edit that is not a number is the one reported.
void GeneratorPanel::Button1Click()
{
  Generate([this](Graph& g, const Site& site) {
    // Values in a braced list are evaluated from left to right, which is what fixes the reading
    // order. As plain function arguments they could be read in any order.
    GenerateFamily(g, site, {FamilyKind::Complete, {SpinEdit1->Value()}, {Number(Edit1)}, {}});
  });
}

void GeneratorPanel::Button2Click()
{
  Generate([this](Graph& g, const Site& site) {
    GenerateFamily(g, site, {FamilyKind::Edgeless, {SpinEdit2->Value()}, {Number(Edit2)}, {}});
  });
}

void GeneratorPanel::Button3Click()
{
  Generate([this](Graph& g, const Site& site) {
    GenerateFamily(g, site, {FamilyKind::Cycle, {SpinEdit3->Value()}, {Number(Edit3)}, {}});
  });
}

void GeneratorPanel::Button4Click()
{
  Generate([this](Graph& g, const Site& site) {
    GenerateFamily(g, site, {FamilyKind::Star, {SpinEdit4->Value()}, {Number(Edit4)}, {}});
  });
}

void GeneratorPanel::Button5Click()
{
  // Both measures are doubles, so swapping them would still compile. The starting values go out as
  // 500, 800.
  Generate([this](Graph& g, const Site& site) {
    // Height before width, as the generator takes them.
    GenerateFamily(g, site, {FamilyKind::CompleteBipartite, {SpinEdit5->Value(), SpinEdit6->Value()},
                       {Number(Edit5), Number(Edit6)}, {}});
  });
}

void GeneratorPanel::Button6Click()
{
  Generate([this](Graph& g, const Site& site) {
    // Width comes before height here, the reverse of the biclique. The four flags are told apart
    // by position alone: horizontal, vertical, first and second diagonal.
    GenerateFamily(g, site, {FamilyKind::Grid, {SpinEdit7->Value(), SpinEdit8->Value()},
                       {Number(Edit7), Number(Edit8)},
                       {CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked(),
                        CheckBox4->isChecked()}});
  });
}

void GeneratorPanel::Button7Click()
{
  Generate([this](Graph& g, const Site& site) {
    // Spikes go before rings in the counts and again in the flags.
    GenerateFamily(g, site, {FamilyKind::SpiderWeb, {SpinEdit9->Value(), SpinEdit10->Value()},
                       {Number(Edit9)},
                       {CheckBox5->isChecked(), CheckBox6->isChecked(), CheckBox7->isChecked(),
                        CheckBox8->isChecked()}});
  });
}

void GeneratorPanel::Button8Click()
{
  Generate([this](Graph& g, const Site& site) {
    // The density is not read here. It counts only through the number it last wrote into "Edges",
    // which the user may have changed since.
    GenerateFamily(g, site, {FamilyKind::Random, {SpinEdit11->Value(), SpinEdit12->Value()},
                       {Number(Edit11), Number(Edit12)}, {}});
  });
}

// Takes the density as a share of the n(n-1)/2 possible edges. It runs when the density text
// changes, not when the vertex count does.
void GeneratorPanel::Edit10Change()
{
  // 64 bits because the product outgrows 32: 100000 vertices give 9999900000.
  const int64_t n = SpinEdit11->Value();
  double d = Number(Edit10) / 100;
  if (d > 1) {
    // Capped before setText, because this call goes on after the nested one returns and must
    // arrive at the same count. The nested call reads exactly 1, so it does not recurse further.
    d = 1;
    Edit10->setText("100");  // runs this handler once more, with "100"
  }
  // Rounds down to whole edges: 5 vertices at 25 % give 10 * 0.25 = 2.5, so 2.
  const double edges = std::trunc(static_cast<double>(n * (n - 1)) / 2 * d);
  // Beyond 32 bits (or not a number) nothing sensible can be shown; keep the bounds.
  double clamped = std::isnan(edges) ? 0.0 : edges;
  // Converting a double outside the int32_t range is undefined behaviour, so the bounds come
  // before the cast: 100000 vertices at 100 % give 4999950000, which becomes 2147483647.
  clamped = std::min<double>(std::max<double>(clamped, std::numeric_limits<int32_t>::min()),
                             std::numeric_limits<int32_t>::max());
  SpinEdit12->SetValue(static_cast<int32_t>(clamped));
}
