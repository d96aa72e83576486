#include "ui/StructureMenu.h"

#include <QAction>
#include <QMenu>
#include <memory>

#include "base/Progress.h"
#include "editor/Outcome.h"
#include "paint/Scene.h"
#include "ui/Dialogs.h"

namespace {

struct StructureItem {
  const char* name;  // the action's object name
  const char* caption;
  const char* step;  // the undo step's name
  SelectionChange (*find)(const Graph& g, Progress* progress);
  bool searches;  // may run long: watched by a progress dialog
};

const StructureItem kItems[] = {
    {"selectComponentsAction", "Components", "Select Components",
     [](const Graph& g, Progress*) { return ComponentsOfSelection(g); }, false},
    {"selectNeighboursAction", "Neighbours", "Select Neighbours",
     [](const Graph& g, Progress*) { return NeighboursOfSelection(g); }, false},
    {"selectShortestPathAction", "Shortest Path", "Select Shortest Path",
     [](const Graph& g, Progress*) { return ShortestPathOfSelection(g); }, false},
    {"selectMaximumCliqueAction", "Maximum Clique", "Select Maximum Clique", MaximumClique, true},
    {"selectMaximumIndependentSetAction", "Maximum Independent Set", "Select Maximum Independent Set",
     MaximumIndependentSet, true},
    {"selectBipartiteSidesAction", "Bipartite Sides", "Select Bipartite Sides",
     [](const Graph& g, Progress*) { return SidesOfSelection(g).change; }, false},
};

}  // namespace

StructureMenu::StructureMenu(WindowHost& host, QMenu& menu) : QObject(&host.Owner()), host(host)
{
  for (const StructureItem& item : kItems) {
    AddStepItem(menu, host, item.name, item.caption, item.step,
                [this, &item] { SelectClick(item.find, item.searches, item.caption); });
  }
}

void StructureMenu::SelectClick(SelectionChange (*find)(const Graph& g, Progress* progress), bool searches,
                                const char* caption)
{
  Graph& g = host.graph();
  // Found first: a refusal or a cancel throws before the selection changes. A
  // search has no cheap estimate, so its dialog waits to see if it lasts.
  SelectionChange change;
  if (searches) {
    const std::unique_ptr<Progress> progress = host.Asking().ShowProgress(&host.Owner(), "Searching\u2026");
    change = find(g, progress.get());
  } else {
    change = find(g, nullptr);
  }
  Apply(g, std::move(change));
  host.ShowResult(SelectOutcome(caption, static_cast<int64_t>(g.selection.size())));
  host.scene().Draw();
  host.SwitchToSelect();
}
