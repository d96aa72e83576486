/*
 * Builds one tab for each graph family from the table in Specs, and generates the family when its
 * button is clicked. The constructor turns field specifications into widgets and records them in
 * pages; a click then has Request gather their values into a FamilyRequest, which GenerateFamily
 * applies to the graph inside a step of the seam. The button handlers refer to elements of pages,
 * so that vector must stay as built.
 */
#include "FamilyPages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

#include "Families.h"
#include "Fonts.h"
#include "LocaleNumber.h"
#include "Scene.h"
#include "SpinEdit.h"

namespace {

// Count fields become a SpinEdit and end up in the request's counts; Real fields become a text
// field and end up in its sizes.
enum class Field { Count, Real };

struct FieldSpec {
  const char* caption;
  Field kind;
  double initial;
};

// Field order matters, since values are passed by position: Watts–Strogatz starts with counts 20,
// 4 and sizes 0.1 followed by the default size.
struct PageSpec {
  const char* caption;
  FamilyKind kind;
  std::vector<FieldSpec> fields;  // counts first, then reals, as the request takes them
};

const std::vector<PageSpec>& Specs()
{
  // Built on the first call and kept, so the reference stays valid; the order here is the order of
  // the tabs.
  static const std::vector<PageSpec> specs = {
      {"Path", FamilyKind::Path, {{"Vertices", Field::Count, 8}}},
      {"Wheel", FamilyKind::Wheel, {{"Vertices (hub too)", Field::Count, 8}}},
      {"Hypercube", FamilyKind::Hypercube, {{"Dimension (d=)", Field::Count, 3}}},
      {"k-ary Tree", FamilyKind::KaryTree, {{"Children (k=)", Field::Count, 2}, {"Depth", Field::Count, 3}}},
      {"Famous", FamilyKind::Famous, {}},
      {"G(n,p)", FamilyKind::Gnp, {{"Vertices", Field::Count, 20}, {"Probability (p=)", Field::Real, 0.2}}},
      {"Barabási–Albert", FamilyKind::BarabasiAlbert,
       {{"Vertices", Field::Count, 30}, {"Joins (m=)", Field::Count, 2}}},
      {"Watts–Strogatz", FamilyKind::WattsStrogatz,
       {{"Vertices", Field::Count, 20}, {"Nearest (k=)", Field::Count, 4}, {"Rewiring (p=)", Field::Real, 0.1}}},
      {"Regular", FamilyKind::Regular, {{"Vertices", Field::Count, 10}, {"Degree (k=)", Field::Count, 3}}},
      {"Geometric", FamilyKind::Geometric, {{"Vertices", Field::Count, 30}, {"Radius (r=)", Field::Real, 0.25}}},
  };
  return specs;
}

// Laid out as the other pages: a bold caption above each field, fields in a row.
constexpr int kLeft = 40;
constexpr int kTop = 64;
// Distance between the left edges of neighbouring fields: three fields start at 40, 216 and 392.
constexpr int kColumn = 176;

QLabel* Caption(QWidget* page, const QString& text, int x)
{
  auto* l = new QLabel(text, page);
  l->setFont(UiFont(16, true));
  l->adjustSize();
  l->move(x, kTop - 25);
  return l;
}

}  // namespace

FamilyPages::FamilyPages(const WindowSeam& seam, QTabWidget& tabs) : QObject(&tabs), seam(seam)
{
  pages.reserve(Specs().size());
  for (const PageSpec& spec : Specs()) {
    // The page has no parent until addTab hands it to the tab widget.
    Page p{new QWidget, spec.kind, {}, {}, nullptr, nullptr};
    p.page->setObjectName(QString("Family") + spec.caption);
    tabs.addTab(p.page, spec.caption);
    int x = kLeft;
    for (const FieldSpec& f : spec.fields) {
      Caption(p.page, f.caption, x);
      if (f.kind == Field::Count) {
        auto* s = new SpinEdit(p.page);
        s->SetValue(static_cast<int32_t>(f.initial));
        s->setGeometry(x, kTop, 63, 22);
        p.counts.push_back(s);
      } else {
        // Written with the user's decimal separator, so 0.2 appears as 0,2 in a German locale.
        auto* e = new QLineEdit(QLocale().toString(f.initial), p.page);
        e->setGeometry(x, kTop, 63, 21);
        p.reals.push_back(e);
      }
      x += kColumn;
    }
    if (spec.kind == FamilyKind::Famous) {
      Caption(p.page, "Graph", x);
      p.names = new QComboBox(p.page);
      for (const std::string& n : FamousNames())
        p.names->addItem(QString::fromStdString(n));
      // If the list lacks this name, the selection stays on the first entry.
      p.names->setCurrentText("Petersen");
      p.names->setGeometry(x, kTop, 200, 24);
    }
    p.generate = new QPushButton("Generate", p.page);
    p.generate->setGeometry(kLeft, kTop + 64, 63, 25);
    pages.push_back(p);
  }
  // Connected only after the vector is complete, because the handlers keep references to its
  // elements, which growth could move.
  for (const Page& p : pages)
    connect(p.generate, &QPushButton::clicked, this, [this, &p] { GenerateClick(p); });
}

FamilyRequest FamilyPages::Request(const Page& p) const
{
  FamilyRequest r{p.kind, {}, {}, {}};
  for (const SpinEdit* s : p.counts)
    r.counts.push_back(s->Value());
  for (const QLineEdit* e : p.reals)
    r.sizes.push_back(EditToFloat(e->text()));
  const Rect area = seam.visibleArea();
  // Goes after the page's own reals, so it is the last size: G(n,p) sends 0.2 and then this, Path
  // sends this alone.
  r.sizes.push_back(DefaultFamilySize(area.Width(), area.Height()));
  if (p.names)
    r.name = p.names->currentText().toStdString();
  return r;
}

void FamilyPages::GenerateClick(const Page& p)
{
  // The fields are read inside the step, so an error raised by their content arises there too,
  // before the graph is touched.
  seam.step([&] {
    const FamilyRequest r = Request(p);
    Scene& scene = seam.scene();
    GenerateFamily(seam.graph(), scene.FamilySite(), r);
    seam.selectMode();
  }, nullptr);
}
