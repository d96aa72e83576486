/*
 * Builds a tool window of tabs from a table of graph families and turns the controls of a tab into
 * a request for the family generator. The position of an entry in Pages() is also its tab, its
 * place in controls and the number its Generate button passes on, so the table's order ties the
 * parts together. A click runs from onGenerate through Request to GenerateFamily, after which the
 * outcome is shown and the host switches to Select mode. On the Random page the density and the
 * edge count are worked out from each other, and each handler blocks the signals of the field it
 * writes so that the two do not chase each other.
 */
#include "ui/GeneratorPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <cmath>
#include <limits>

#include "base/Errors.h"
#include "editor/Document.h"
#include "editor/Outcome.h"
#include "generators/Families.h"
#include "render/Picture.h"
#include "ui/FieldMark.h"
#include "ui/Fonts.h"
#include "ui/LocaleNumber.h"
#include "ui/LongRun.h"
#include "ui/SpinEdit.h"
#include "ui/WindowHost.h"

// The kind decides which widget Control makes, and so which type Request may cast that widget back
// to; a new kind needs a branch in both.
enum class FieldKind { Spin, Edit, Check, Choice };

// A control of a page and the caption above it (a check box has its own).
struct GeneratorField {
  FieldKind kind;
  const char* name;
  const char* caption;
  const char* tip;  // what the control sets, shown when hovered
  // The control's top left corner on its page, in pixels. A caption label goes 25 pixels above it,
  // so a y below 25 would push the label off the top.
  int x, y;
  int spin = 0;                // a spin's value
  const char* text = nullptr;  // an edit's text
  int size = -1;               // an edit's place among the family's sizes; -1: none
  int width = 63;              // an edit's width
  bool checked = false;        // a check box's state
};

struct GeneratorPage {
  const char* name;
  const char* caption;
  const char* tip;  // the Generate button's
  FamilyKind kind;
  // Request collects the spins and the check boxes in this order too, so swapping two spins here
  // also swaps the counts the generator receives. Edits are free of this, as they carry their own
  // place in size.
  std::vector<GeneratorField> fields;  // in the order made, which is the tab order
  int buttonX, buttonY;                // the Generate button, made last
  // The last size is the side of the square the family is drawn in: 4/5 of
  // the drawing area's shorter side, as the command line's generate draws it.
  bool square = false;
};

namespace {

// The members after the value keep their defaults, so a spin has no text and no place among the
// sizes.
GeneratorField Spin(const char* name, const char* caption, const char* tip, int x, int y, int value)
{
  return {FieldKind::Spin, name, caption, tip, x, y, value};
}

// size is the index in the request's sizes that this edit fills. With -1 Request passes over the
// edit, as it does for the density, which acts only through the edge count.
GeneratorField Edit(const char* name, const char* caption, const char* tip, int x, int y, const char* text, int size,
                    int width = 63)
{
  return {FieldKind::Edit, name, caption, tip, x, y, 0, text, size, width};
}

// The values are given by position, so those between y and checked repeat the defaults of the
// struct just to reach the last member.
GeneratorField Check(const char* name, const char* caption, const char* tip, int x, int y, bool checked)
{
  return {FieldKind::Check, name, caption, tip, x, y, 0, nullptr, -1, 63, checked};
}

// A drop-down of the named graphs, text the one chosen first.
GeneratorField Choice(const char* name, const char* caption, const char* tip, int x, int y, const char* text)
{
  // The -1 keeps the choice out of the sizes, since its text travels in the request's name; 200 is
  // the width of the drop-down.
  return {FieldKind::Choice, name, caption, tip, x, y, 0, text, -1, 200};
}

const std::vector<GeneratorPage>& Pages()
{
  // Built at the first call and constant from then on, so an index into it stays valid for the
  // buttons that hold one. Object names must be unique across all pages, because the constructor
  // looks up its fields by name from the panel down.
  static const std::vector<GeneratorPage> pages = {
      {"cliquePage",
       "Clique",
       "Add a complete graph on a circle, selected, and switch to Select mode",
       FamilyKind::Complete,
       {Spin("cliqueCount", "Kn (n=)", "The number of vertices, every two joined", 40, 62, 5),
        Edit("cliqueRadius", "Radius", "How far the vertices are from the centre, in pixels", 40, 150, "500", 0)},
       40,
       214},
      {"stablePage",
       "Stable",
       "Add vertices without edges on a circle, selected, and switch to Select mode",
       FamilyKind::Edgeless,
       {Spin("stableCount", "Sn (n=)", "The number of vertices, none joined", 32, 54, 5),
        Edit("stableRadius", "Radius", "How far the vertices are from the centre, in pixels", 32, 142, "500", 0)},
       32,
       206},
      {"cyclePage",
       "Cycle",
       "Add a cycle on a circle, selected, and switch to Select mode",
       FamilyKind::Cycle,
       {Spin("cycleCount", "Cn (n=)", "The number of vertices around the cycle", 40, 64, 5),
        Edit("cycleRadius", "Radius", "How far the vertices are from the centre, in pixels", 40, 152, "500", 0)},
       40,
       216},
      {"starPage",
       "Star",
       "Add a star: a centre joined to vertices on a circle, selected, and switch to Select mode",
       FamilyKind::Star,
       {Spin("starCount", "Star n (n=)", "The number of vertices around the centre", 48, 72, 5),
        Edit("starRadius", "Radius", "How far the vertices are from the centre, in pixels", 48, 160, "500", 0)},
       48,
       224},
      // Height before width, as the generator takes them.
      {"bicliquePage",
       "Biclique",
       "Add a complete bipartite graph in two columns, selected, and switch to Select mode",
       FamilyKind::CompleteBipartite,
       {Spin("bicliqueSource", "Source (n=)", "The number of vertices in the left column", 56, 80, 5),
        Spin("bicliqueTarget", "Target (m=)", "The number of vertices in the right column", 208, 80, 5),
        Edit("bicliqueWidth", "Width", "The distance between the two columns, in pixels", 56, 161, "800", 1),
        Edit("bicliqueHeight", "Height", "The height of the columns, in pixels", 208, 161, "500", 0)},
       56,
       232},
      {"gridPage",
       "Grid",
       "Add a lattice of rows and columns, selected, and switch to Select mode",
       FamilyKind::Grid,
       {Spin("gridRows", "Rows (m=)", "The number of rows of the lattice", 64, 88, 5),
        Spin("gridColumns", "Columns (n=)", "The number of columns of the lattice", 216, 88, 5),
        Edit("gridWidth", "Width", "The width of the lattice, in pixels", 64, 176, "800", 0),
        Edit("gridHeight", "Height", "The height of the lattice, in pixels", 216, 176, "600", 1),
        Check("gridHorizontal", "Horizontal", "Join each vertex to its right neighbour", 216, 240, true),
        Check("gridVertical", "Vertical", "Join each vertex to the one below it", 216, 263, true),
        Check("gridFirstDiagonal", "First Diagonal", "Join each vertex to the one right and down", 216, 286, false),
        Check("gridSecondDiagonal", "Second Diagonal", "Join each vertex to the one right and up", 216, 309, false)},
       64,
       236},
      {"spiderPage",
       "Spider",
       "Add a spider web of spikes and rings, selected, and switch to Select mode",
       FamilyKind::SpiderWeb,
       {Spin("spiderSpikes", "Spikes (m=)", "The number of spikes from the centre", 72, 96, 5),
        Spin("spiderRings", "Rings (n=)", "The number of vertices on each spike", 224, 96, 5),
        Edit("spiderRadius", "Radius", "The length of the spikes, in pixels", 72, 184, "500", 0),
        Check("spiderSpikeEdges", "Spikes", "Join the vertices along each spike, from the centre", 224, 248, true),
        Check("spiderRingEdges", "Rings", "Join the vertices of each ring around it", 224, 271, true),
        Check("spiderFirstDiagonal", "First Diagonal", "Join each vertex to the next spike's vertex one ring out", 224,
              294, false),
        Check("spiderSecondDiagonal", "Second Diagonal", "Join each vertex to the next spike's vertex one ring in", 224,
              317, false)},
       72,
       244},
      // The density only proposes the edge count.
      {"randomPage",
       "Random",
       "Add a random graph, selected, and switch to Select mode",
       FamilyKind::Random,
       {Spin("randomVertices", "Vertices", "The number of vertices, placed at random", 80, 104, 5),
        Spin("randomEdges", "Edges", "The number of edges, between random pairs", 232, 104, 5),
        Edit("randomDensity", "Density (%)", "The edges as a share of all pairs, in percent; sets Edges", 344, 104,
             "10", -1, 65),
        Edit("randomWidth", "Width", "The width of the area the vertices fall in, in pixels", 80, 192, "800", 0),
        Edit("randomHeight", "Height", "The height of the area the vertices fall in, in pixels", 232, 192, "600", 1)},
       80,
       252},
      // The igraph families, drawn in a square of the drawing area.
      {"pathPage",
       "Path",
       "Add a path, selected, and switch to Select mode",
       FamilyKind::Path,
       {Spin("pathCount", "Vertices", "The number of vertices along the path", 40, 64, 8)},
       40,
       128,
       true},
      {"wheelPage",
       "Wheel",
       "Add a wheel: a hub joined to a cycle, selected, and switch to Select mode",
       FamilyKind::Wheel,
       {Spin("wheelCount", "Vertices (hub too)", "The number of vertices, the hub included", 40, 64, 8)},
       40,
       128,
       true},
      {"hypercubePage",
       "Hypercube",
       "Add a hypercube, selected, and switch to Select mode",
       FamilyKind::Hypercube,
       {Spin("hypercubeDimension", "Dimension (d=)", "The dimension: the cube has 2 to this power vertices", 40, 64,
             3)},
       40,
       128,
       true},
      {"treePage",
       "k-ary Tree",
       "Add a complete k-ary tree, selected, and switch to Select mode",
       FamilyKind::KaryTree,
       {Spin("treeChildren", "Children (k=)", "The number of children of each inner vertex", 40, 64, 2),
        Spin("treeDepth", "Depth", "The number of levels below the root", 216, 64, 3)},
       40,
       128,
       true},
      {"famousPage",
       "Famous",
       "Add a named graph, selected, and switch to Select mode",
       FamilyKind::Famous,
       {Choice("famousName", "Graph", "The named graph to add", 40, 64, "Petersen")},
       40,
       128,
       true},
      {"gnpPage",
       "G(n,p)",
       "Add an Erd\u0151s\u2013R\u00e9nyi random graph, selected, and switch to Select mode",
       FamilyKind::Gnp,
       {Spin("gnpCount", "Vertices", "The number of vertices", 40, 64, 20),
        Edit("gnpProbability", "Probability (p=)", "The chance that each pair is joined, between 0 and 1", 216, 64,
             "0.2", 0)},
       40,
       128,
       true},
      {"barabasiPage",
       "Barabási–Albert",
       "Add a Barab\u00e1si\u2013Albert scale-free graph, selected, and switch to Select mode",
       FamilyKind::BarabasiAlbert,
       {Spin("barabasiCount", "Vertices", "The number of vertices", 40, 64, 30),
        Spin("barabasiJoins", "Joins (m=)", "The number of edges each new vertex brings", 216, 64, 2)},
       40,
       128,
       true},
      {"wattsPage",
       "Watts–Strogatz",
       "Add a Watts\u2013Strogatz small-world graph, selected, and switch to Select mode",
       FamilyKind::WattsStrogatz,
       {Spin("wattsCount", "Vertices", "The number of vertices on the ring", 40, 64, 20),
        Spin("wattsNearest", "Nearest (k=)", "The number of nearest neighbours each vertex is joined to", 216, 64, 4),
        Edit("wattsRewiring", "Rewiring (p=)", "The chance that each edge is moved to a random end, between 0 and 1",
             392, 64, "0.1", 0)},
       40,
       128,
       true},
      {"regularPage",
       "Regular",
       "Add a random regular graph, selected, and switch to Select mode",
       FamilyKind::Regular,
       {Spin("regularCount", "Vertices", "The number of vertices", 40, 64, 10),
        Spin("regularDegree", "Degree (k=)", "The number of edges at every vertex", 216, 64, 3)},
       40,
       128,
       true},
      {"geometricPage",
       "Geometric",
       "Add a random geometric graph, selected, and switch to Select mode",
       FamilyKind::Geometric,
       {Spin("geometricCount", "Vertices", "The number of vertices, placed at random", 40, 64, 30),
        Edit("geometricRadius", "Radius (r=)", "Pairs closer than this share of the square are joined", 216, 64, "0.25",
             0)},
       40,
       128,
       true},
  };
  return pages;
}

// The label's name is the control's with "Label" added, so "cliqueCount" gets "cliqueCountLabel"
// and a search for the control never finds its caption. The font is set before adjustSize, which
// measures the text in it.
QLabel* Caption(QWidget* page, const GeneratorField& f)
{
  auto* l = new QLabel(f.caption, page);
  l->setObjectName(QString(f.name) + "Label");
  l->setFont(UiFont(16, true));
  l->adjustSize();
  l->move(f.x, f.y - 25);
  return l;
}

// Makes the widget of a field with its starting value and returns it as a plain QWidget; the page
// owns it as its parent. Nothing is connected here, so setting the starting values runs no handler
// of the panel.
QWidget* Control(QWidget* page, const GeneratorField& f)
{
  QWidget* made = nullptr;
  switch (f.kind) {
  case FieldKind::Spin: {
    Caption(page, f);
    auto* s = new SpinEdit(page);
    s->SetValue(f.spin);
    s->setGeometry(f.x, f.y, 63, 22);
    made = s;
    break;
  }
  case FieldKind::Edit: {
    Caption(page, f);
    // A fraction is shown with the user's decimal separator, as it is read.
    QString text = f.text;
    if (text.contains('.'))
      text = QLocale().toString(text.toDouble());
    auto* e = new QLineEdit(text, page);
    e->setGeometry(f.x, f.y, f.width, 21);
    made = e;
    break;
  }
  case FieldKind::Check: {
    auto* c = new QCheckBox(f.caption, page);
    c->setChecked(f.checked);
    c->adjustSize();
    c->move(f.x, f.y);
    made = c;
    break;
  }
  case FieldKind::Choice: {
    Caption(page, f);
    auto* c = new QComboBox(page);
    for (const std::string& n : FamousNames())
      c->addItem(QString::fromStdString(n));
    // In a drop-down that cannot be edited this selects the item with that text; if none has it,
    // the first item stays chosen.
    c->setCurrentText(f.text);
    c->setGeometry(f.x, f.y, f.width, 24);
    made = c;
    break;
  }
  }
  // Set for every kind after the switch. The constructor finds the Random page's fields by these
  // names.
  made->setObjectName(f.name);
  made->setToolTip(f.tip);
  return made;
}

}  // namespace

GeneratorPanel::GeneratorPanel(Document& document, WindowHost& windowHost)
    : QWidget(&windowHost.Owner(), Qt::Tool), doc(document), host(windowHost)
{
  setObjectName("generatorPanel");
  setWindowTitle("Algos");
  setFont(UiFont(11));
  resize(816, 646);

  // The tab widget has to exist before the loop below, since Build adds its sheets to it.
  pages = new QTabWidget(this);
  pages->setObjectName("pages");
  pages->setGeometry(0, 0, 816, 646);
  for (const GeneratorPage& page : Pages())
    Build(page);

  // These lookups work only after Build has made the pages, and the names must match the table. A
  // renamed field would leave a null pointer here, which the connections below would then use.
  randomVertices = findChild<SpinEdit*>("randomVertices");
  randomEdges = findChild<SpinEdit*>("randomEdges");
  randomDensity = findChild<QLineEdit*>("randomDensity");
  // Connected only now: the initial texts must not compute each other.
  connect(randomDensity, &QLineEdit::textChanged, this, [this] { host.Guard([this] { onDensityEdited(); }); });
  // Both counts lead to the same handler, so a change of the vertex count keeps the edges and
  // updates the density, not the other way round.
  for (SpinEdit* count : {randomVertices, randomEdges})
    connect(count, &SpinEdit::Changed, this, [this] { host.Guard([this] { onEdgesEdited(); }); });

  // Random is shown first.
  pages->setCurrentIndex(pages->indexOf(findChild<QWidget*>("randomPage")));
}

// Adds one tab for the page. Called once for each entry in table order, which is what keeps the
// tab, the entry and the vector in controls at the same index.
void GeneratorPanel::Build(const GeneratorPage& page)
{
  auto* sheet = new QWidget;
  sheet->setObjectName(page.name);
  pages->addTab(sheet, page.caption);
  // The new vector gets one widget for each field, in the same order, so made[i] belongs to
  // page.fields[i]; Request relies on that for its casts. The Generate button is left out of it.
  std::vector<QWidget*>& made = controls.emplace_back();
  for (const GeneratorField& f : page.fields)
    made.push_back(Control(sheet, f));
  auto* b = new QPushButton("Generate", sheet);
  // Turns "cliquePage" into "cliqueGenerate".
  b->setObjectName(QString(page.name).replace("Page", "Generate"));
  b->setGeometry(page.buttonX, page.buttonY, 63, 25);
  b->setToolTip(page.tip);
  // The button remembers the index and not the reference made, which would dangle once controls
  // grows for the next page.
  const size_t index = controls.size() - 1;
  connect(b, &QPushButton::clicked, this, [this, index] { onGenerate(index); });
}

// Reads the page's controls as they stand now. A number that cannot be read makes EditToFloat
// throw, so the caller gets either a whole request or none.
FamilyRequest GeneratorPanel::Request(size_t page) const
{
  const GeneratorPage& p = Pages()[page];
  const std::vector<QWidget*>& made = controls[page];
  FamilyRequest r{p.kind, {}, {}, {}};
  const FamilyShape shape = ShapeOf(p.kind);
  // Sized in advance because the edits are stored by their place and not appended. Every edit's
  // size must be below this count.
  r.sizes.resize(static_cast<size_t>(shape.sizes));
  for (size_t i = 0; i < p.fields.size(); ++i) {
    // The static casts are unchecked: they hold because Control chose each widget's type from the
    // same kind.
    if (p.fields[i].kind == FieldKind::Spin)
      r.counts.push_back(static_cast<SpinEdit*>(made[i])->Value());
    else if (p.fields[i].kind == FieldKind::Check)
      r.switches.push_back(static_cast<QCheckBox*>(made[i])->isChecked());
    else if (p.fields[i].kind == FieldKind::Choice)
      r.name = static_cast<QComboBox*>(made[i])->currentText().toStdString();
  }
  // Sizes are filled by place, not by position on the page. Biclique shows Width (place 1) before
  // Height (place 0), so its starting texts give the sizes 500, 800.
  for (int k = 0; k < shape.sizes; ++k)
    for (size_t i = 0; i < p.fields.size(); ++i)
      if (p.fields[i].kind == FieldKind::Edit && p.fields[i].size == k)
        r.sizes[static_cast<size_t>(k)] = EditToFloat(static_cast<QLineEdit*>(made[i])->text());
  // The side overwrites the last size, so the family's shape must count one size more than the
  // page has edits. For G(n,p) the sizes are the probability, then the side. Without a picture the
  // default for a 0 by 0 area is used.
  if (p.square) {
    const Picture* area = doc.scene().picture;
    r.sizes.back() = area ? DefaultFamilySize(area->Width, area->Height) : DefaultFamilySize(0, 0);
  }
  return r;
}

// The request is complete before GenerateFamily starts, so text that is not a number ends the run
// with the graph unchanged. The outcome is shown and the mode switched only when generating has
// returned without an exception.
void GeneratorPanel::onGenerate(size_t page)
{
  host.Guard([this, page] {
    const Site site = doc.FamilySite();
    const FamilyRequest request = Request(page);
    const GraphChange change = WithProgress(host.Asking(), this, FamilyWork(request), "Generating\u2026",
                                            [&](Progress* p) { return GenerateFamily(doc.graph(), site, request, p); });
    host.ShowResult(GenerateOutcome(Pages()[page].caption, change));
    host.SwitchToSelect();
  });
}

// Sets the edge count to the density's share of all n(n-1)/2 pairs, rounded towards zero: 5
// vertices have 10 pairs, and 25 percent of them is 2.5, which gives 2 edges.
void GeneratorPanel::onDensityEdited()
{
  // 64 bits, because n * (n - 1) is multiplied as integers below: 100000 vertices give 9999900000,
  // more than 32 bits hold.
  const int64_t n = randomVertices->Value();
  // While the user types ("-", an emptied field) the field shows what is wrong
  // and the edge count stays; no message box interrupts the typing.
  double d = 0;
  // Only a number format error is handled here; anything else goes on to the Guard around the
  // handler.
  try {
    d = EditToFloat(randomDensity->text()) / 100;
  } catch (const NumberFormatError& e) {
    MarkField(*randomDensity, QString::fromUtf8(e.what()));
    return;
  }
  // An empty message removes the mark that an earlier unreadable text left on the field.
  MarkField(*randomDensity, {});
  if (d > 1) {
    d = 1;
    randomDensity->setText("100");  // runs this handler once more, with "100"
  }
  const double edges = std::trunc(static_cast<double>(n * (n - 1)) / 2 * d);
  // Beyond 32 bits (or not a number) nothing sensible can be shown; keep the bounds.
  double clamped = std::isnan(edges) ? 0.0 : edges;
  // The limits come before the cast below, since converting a double outside the range of int32_t
  // is undefined behaviour.
  clamped = std::min<double>(std::max<double>(clamped, std::numeric_limits<int32_t>::min()),
                             std::numeric_limits<int32_t>::max());
  // The density stays as typed, not as the truncated count would give it.
  const QSignalBlocker typed(randomEdges);
  // Were the signals of randomEdges not blocked, onEdgesEdited would write over what the user is
  // typing: 25 percent of 10 pairs gives 2 edges, and the density would jump to 20.
  randomEdges->SetValue(static_cast<int32_t>(clamped));
}

// Shows the edge count as a percentage of all pairs: 5 edges on 5 vertices are 5 of 10 pairs, so
// 50. The result may pass 100, as the edge count is not limited here.
void GeneratorPanel::onEdgesEdited()
{
  // Worked out in double from the start, so a large vertex count cannot overflow the product.
  const double pairs = static_cast<double>(randomVertices->Value()) * (randomVertices->Value() - 1.0) / 2;
  // Fewer than two vertices have no pairs to take a share of.
  if (pairs <= 0)
    return;
  QLocale locale;
  // Without this a share of 1000 percent could be written with a thousands separator, as in
  // "1,000".
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  // The text keeps only six digits, so reading it back could lose an edge: 1 edge of 3 pairs is
  // shown as 33.3333, and onDensityEdited would truncate 0.999999 to 0 edges.
  const QSignalBlocker derived(randomDensity);
  randomDensity->setText(locale.toString(100.0 * randomEdges->Value() / pairs, 'g', 6));
  // With its signals blocked the field does not run onDensityEdited, so a mark left by an earlier
  // bad text has to be removed here.
  MarkField(*randomDensity, {});
}
