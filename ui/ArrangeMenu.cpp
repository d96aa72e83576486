#include "ui/ArrangeMenu.h"

#include <QAction>
#include <QMenu>

#include "editor/Outcome.h"
#include "paint/Scene.h"
#include "ui/Dialogs.h"
#include "ui/LongRun.h"

namespace {

struct ArrangeItem {
  const char* name;  // the action's object name
  const char* caption;
  const char* step;  // the undo step's name
  Arrangement kind;
};

// The constructor adds the items in this order, so a new layout needs just a row here, provided
// Arrange handles its kind.
const ArrangeItem kItems[] = {
    {"arrangeForceAction", "Force-directed", "Force-directed Layout", Arrangement::ForceDirected},
    {"arrangeKamadaKawaiAction", "Kamada–Kawai", "Kamada–Kawai Layout", Arrangement::KamadaKawai},
    {"arrangeCircleAction", "Circle", "Circle Layout", Arrangement::Circle},
    {"arrangeGridAction", "Grid", "Grid Layout", Arrangement::Grid},
    {"arrangeTreeAction", "Tree", "Tree Layout", Arrangement::Tree},
    {"arrangeBipartiteAction", "Bipartite", "Bipartite Layout", Arrangement::Bipartite},
};

// The vertices a layout places: the selected ones, else all.
int64_t PartCount(const Graph& g)
{
  return g.selection.empty() ? g.vertices.size() : static_cast<int64_t>(g.selection.size());
}

// The longer side of the bounding box of the part Spread scales; 0 for fewer
// than two vertices or all on one spot.
double PartSize(const Graph& g)
{
  std::vector<Point> points;
  if (g.selection.empty()) {
    for (const VertexPtr& v : g.vertices.vertices)
      points.push_back({v->x, v->y});
  } else {
    for (int32_t i : g.selection)
      points.push_back({g.vertices.Get(i)->x, g.vertices.Get(i)->y});
  }
  if (points.size() < 2)
    return 0;
  const Rect r = BoundsOf(points);
  return std::max(r.Width(), r.Height());
}

}  // namespace

ArrangeMenu::ArrangeMenu(WindowHost& host, QMenu& menu) : QObject(&host.Owner()), host(host)
{
  for (const ArrangeItem& item : kItems) {
    const Arrangement kind = item.kind;
    const char* caption = item.caption;
    AddStepItem(menu, host, item.name, item.caption, item.step, [this, kind, caption] { ArrangeClick(kind, caption); });
  }
  menu.addSeparator();
  AddStepItem(menu, host, "spreadAction", "Spread…", "Spread", [this] { SpreadClick(); });
}

void ArrangeMenu::ArrangeClick(Arrangement kind, const char* caption)
{
  Graph& g = host.graph();
  WithProgress(host.Asking(), &host.Owner(), ArrangeWork(g, kind), "Arranging\u2026",
               [&](Progress* p) { Arrange(g, kind, host.VisibleArea(), p, host.LayoutRandom()); });
  host.ShowResult(ArrangeOutcome(caption, PartCount(g)));
  host.scene().Draw();
}

void ArrangeMenu::SpreadClick()
{
  Graph& g = host.graph();
  double size = PartSize(g);
  // Fewer than two places: nothing to scale, so nothing to ask.
  if (size <= 0)
    return;
  if (!host.Asking().AskNumber(&host.Owner(), "Spread", "Size (pixels)", size))
    return;
  Spread(g, size, host.VisibleArea());
  host.ShowResult(ArrangeOutcome("Spread", PartCount(g)));
  host.scene().Draw();
}
