/*
 * Turns menu clicks into new places for the selected vertices. Commands that need no input come
 * from two tables, while stacking and rotating first ask for a number and check it. Both kinds end
 * in PlaceClick, which hands the selected points to a function, applies the points it returns,
 * reports the step and redraws. Placing functions are thus plain mappings from points to points
 * and know nothing of the graph.
 */
#include "ui/PlacementMenu.h"

#include <QAction>
#include <QMenu>
#include <cmath>

#include "base/Errors.h"
#include "editor/Outcome.h"
#include "paint/Scene.h"
#include "ui/Dialogs.h"

namespace {

// A command that runs without asking for anything.
struct PlacementItem {
  const char* name;     // the action's object name
  const char* caption;  // also the undo step's name
  PlaceCommand how;
};

const PlacementItem kAlign[] = {
    {"alignLeftAction", "Align Left", PlaceCommand::AlignLeft},
    {"alignCentreAction", "Align Centre", PlaceCommand::AlignCentre},
    {"alignRightAction", "Align Right", PlaceCommand::AlignRight},
    {"alignTopAction", "Align Top", PlaceCommand::AlignTop},
    {"alignMiddleAction", "Align Middle", PlaceCommand::AlignMiddle},
    {"alignBottomAction", "Align Bottom", PlaceCommand::AlignBottom},
    {"distributeHorizontallyAction", "Distribute Horizontally", PlaceCommand::DistributeHorizontally},
    {"distributeVerticallyAction", "Distribute Vertically", PlaceCommand::DistributeVertically},
};

// The constructor picks these rows by index to put "Rotate…" between the quarter turns and the
// reflections, so reordering them reorders the menu.
const PlacementItem kTurn[] = {
    {"rotateLeftAction", "Rotate Left", PlaceCommand::RotateLeft},
    {"rotateRightAction", "Rotate Right", PlaceCommand::RotateRight},
    {"reflectHorizontallyAction", "Reflect Horizontally", PlaceCommand::ReflectHorizontally},
    {"reflectVerticallyAction", "Reflect Vertically", PlaceCommand::ReflectVertically},
};

}  // namespace

// The pointer leads into the scene itself, so callers ask for it anew at each use instead of
// keeping it; the grid may be switched on or off between two clicks.
const Grid* GridInUse(const Scene& scene) { return scene.grid.shown || scene.grid.snap ? &scene.grid : nullptr; }

PlacementMenu::PlacementMenu(WindowHost& host, QMenu& menu) : QObject(&host.Owner()), host(host)
{
  // The click handler keeps a reference to its table row long after this constructor has returned,
  // which works because the tables have static lifetime. A row built locally here would leave it
  // dangling.
  const auto add = [&](const PlacementItem& item) {
    const PlaceCommand how = item.how;
    items.push_back(AddStepItem(menu, host, item.name, item.caption, item.caption, [this, how, &item] {
      PlaceClick([this, how](const std::vector<Point>& p) { return Placed(p, how, GridInUse(this->host.scene())); },
                 item.caption);
    }));
  };
  for (const PlacementItem& item : kAlign)
    add(item);
  // The caption's ellipsis announces a question; the step's name goes without it.
  items.push_back(AddStepItem(menu, host, "stackRowAction", "Stack in a Row\u2026", "Stack in a Row",
                              [this] { StackClick(Stacking::Row, "Stack in a Row"); }));
  items.push_back(AddStepItem(menu, host, "stackColumnAction", "Stack in a Column\u2026", "Stack in a Column",
                              [this] { StackClick(Stacking::Column, "Stack in a Column"); }));
  menu.addSeparator();
  add(kTurn[0]);
  add(kTurn[1]);
  items.push_back(AddStepItem(menu, host, "rotateAction", "Rotate\u2026", "Rotate", [this] { RotateClick(); }));
  add(kTurn[2]);
  add(kTurn[3]);
  // Sets the enabled state at once, without waiting for the first handler of the window to finish.
  Changed();
}

void PlacementMenu::Changed()
{
  const bool any = !host.graph().selection.empty();
  for (QAction* a : items)
    a->setEnabled(any);
}

// place receives the selected points in one list, so it can work from the group as a whole, such
// as its common edge, and not just vertex by vertex.
void PlacementMenu::PlaceClick(const std::function<std::vector<Point>(const std::vector<Point>&)>& place,
                               const char* step)
{
  Graph& g = host.graph();
  if (g.selection.empty())
    return;
  PlaceSelection(g, place(SelectedPoints(g)));
  host.ShowResult(ArrangeOutcome(step, static_cast<int64_t>(g.selection.size())));
  host.scene().Draw();
}

void PlacementMenu::StackClick(Stacking how, const char* step)
{
  if (host.graph().selection.empty())
    return;
  // With a vertex size of 12 the dialog proposes 24.
  double spacing = 2.0 * host.graph().appearance.vertexSize;
  if (!host.Asking().AskNumber(&host.Owner(), step, "Spacing (pixels)", spacing))
    return;
  // Written as !(spacing > 0) so that NaN, which fails every comparison, is refused along with
  // zero and negatives; isfinite then stops infinity. The throw comes before any vertex has moved.
  if (!(spacing > 0) || !std::isfinite(spacing))
    throw Exception("The spacing must be a positive number");
  PlaceClick([how, spacing](const std::vector<Point>& p) { return Stacked(p, how, spacing); }, step);
}

void PlacementMenu::RotateClick()
{
  if (host.graph().selection.empty())
    return;
  double degrees = 45;
  if (!host.Asking().AskNumber(&host.Owner(), "Rotate", "Angle (degrees, anticlockwise)", degrees))
    return;
  // Zero and negative angles are accepted here; only NaN and infinity are refused.
  if (!std::isfinite(degrees))
    throw Exception("The angle must be a number");
  // The grid is looked up when the function runs, after the dialog has been answered.
  PlaceClick([this, degrees](const std::vector<Point>& p) { return Rotated(p, degrees, GridInUse(host.scene())); },
             "Rotate");
}
