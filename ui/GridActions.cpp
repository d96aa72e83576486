/*
 * Adds three items to a menu that edit the scene's grid, and mirrors the grid to QSettings. The
 * constructor loads the stored grid first, takes the check marks from it and then connects the
 * handlers. Show and spacing changes go through Changed, which stores and redraws; a snap change
 * is only stored.
 */
#include "ui/GridActions.h"

#include <QAction>
#include <QMenu>
#include <QSettings>

#include "paint/Scene.h"
#include "ui/Dialogs.h"
#include "ui/DrawingArea.h"
#include "ui/Guard.h"
#include "ui/MenuKeys.h"

namespace {

const char* const ShownKey = "grid/shown";
const char* const SnapKey = "grid/snap";
const char* const SpacingKey = "grid/spacing";

}  // namespace

GridActions::GridActions(Scene& s, DrawingArea& a, Dialogs& d, QMenu& menu, QObject* parent)
    : QObject(parent), scene(s), area(a), dialogs(d)
{
  Load();
  show = menu.addAction("Show Grid");
  show->setObjectName("showGridAction");
  show->setCheckable(true);
  // Set before the connect: setChecked(true) emits toggled, which would store and redraw during
  // construction.
  show->setChecked(scene.grid.shown);
  connect(show, &QAction::toggled, this, [this](bool on) {
    scene.grid.shown = on;
    Changed();
  });
  snap = menu.addAction("Snap to Grid");
  snap->setObjectName("snapToGridAction");
  snap->setCheckable(true);
  snap->setChecked(scene.grid.snap);
  snap->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
  ShowAllKeys(*snap);
  // Snapping changes where things land from now on; nothing moves.
  connect(snap, &QAction::toggled, this, [this](bool on) {
    scene.grid.snap = on;
    Keep();
  });
  QAction* spacing = menu.addAction("Grid Spacing\u2026");
  spacing->setObjectName("gridSpacingAction");
  connect(spacing, &QAction::triggered, this, [this] { Spacing(); });
}

void GridActions::Load()
{
  const QSettings settings;
  Grid& grid = scene.grid;
  grid.shown = settings.value(ShownKey, false).toBool();
  grid.snap = settings.value(SnapKey, false).toBool();
  bool number = false;
  const double spacing = settings.value(SpacingKey, Grid::DefaultSpacing).toDouble(&number);
  // A setting edited by hand to something unusable gives the default.
  grid.spacing = number && Grid::Settable(spacing) ? spacing : Grid::DefaultSpacing;
}

void GridActions::Keep() const
{
  QSettings settings;
  settings.setValue(ShownKey, scene.grid.shown);
  settings.setValue(SnapKey, scene.grid.snap);
  settings.setValue(SpacingKey, scene.grid.spacing);
}

void GridActions::Spacing()
{
  // A copy for the dialog: cancelling or an unusable value leaves the grid and its setting
  // untouched.
  double value = scene.grid.spacing;
  if (!dialogs.AskNumber(&area, "Grid Spacing", "Spacing of the grid (graph units)", value))
    return;
  if (!Grid::Settable(value)) {
    dialogs.ShowError(
        &area, QString("The grid spacing must lie between %1 and %2.").arg(Grid::MinSpacing).arg(Grid::MaxSpacing));
    return;
  }
  scene.grid.spacing = value;
  Changed();
}

void GridActions::Changed()
{
  // Stored before drawing, so the setting is kept even when Draw throws; RunGuarded catches that
  // failure and ShowChanges still runs.
  Keep();
  RunGuarded(dialogs, &area, [this] { scene.Draw(); });
  area.ShowChanges();
}
