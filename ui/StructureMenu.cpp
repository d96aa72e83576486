#include "StructureMenu.h"

#include <QAction>
#include <QMenu>

#include "Scene.h"

namespace {

struct StructureItem {
  const char* name;  // the action's object name
  const char* caption;
  const char* step;  // the undo step's name
  SelectionChange (*find)(const Graph& g);
};

const StructureItem kItems[] = {
    {"selectComponentsAction", "Components", "Select Components", ComponentsOfSelection},
    {"selectNeighboursAction", "Neighbours", "Select Neighbours", NeighboursOfSelection},
    {"selectShortestPathAction", "Shortest Path", "Select Shortest Path", ShortestPathOfSelection},
    {"selectMaximumCliqueAction", "Maximum Clique", "Select Maximum Clique", [](const Graph& g) { return MaximumClique(g); }},
    {"selectMaximumIndependentSetAction", "Maximum Independent Set", "Select Maximum Independent Set",
     [](const Graph& g) { return MaximumIndependentSet(g); }},
    {"selectBipartiteSidesAction", "Bipartite Sides", "Select Bipartite Sides", [](const Graph& g) { return SidesOfSelection(g).change; }},
};

}  // namespace

StructureMenu::StructureMenu(const WindowSeam& seam, QMenu& menu) : QObject(seam.parent), seam(seam)
{
  for (const StructureItem& item : kItems) {
    const auto find = item.find;
    AddStepItem(menu, seam, item.name, item.caption, item.step, [this, find] { SelectClick(find); });
  }
}

void StructureMenu::SelectClick(SelectionChange (*find)(const Graph& g))
{
  Graph& g = seam.graph();
  // Found first: a refusal throws before the selection changes.
  SelectionChange change = find(g);
  Apply(g, std::move(change));
  seam.scene().Draw();
  seam.selectMode();
}
