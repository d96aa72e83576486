/*
 * Builds the window's extra menus, panels and toggle actions, and hands each of them the same seam
 * as its way to the window. SeamOf fills that seam with callbacks that forward to a document and a
 * host, so the features call neither directly. User actions go out through the seam's step, while
 * news of a change comes in through Changed, which passes it on to the parts that show state.
 */
#include "WindowFeatures.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "AlgorithmRunner.h"
#include "ArrangeMenu.h"
#include "Document.h"
#include "FormatActions.h"
#include "Image.h"
#include "Nudge.h"
#include "PinItems.h"
#include "PlacementMenu.h"
#include "PropertiesPanel.h"
#include "StructureMenu.h"
#include "StylePanel.h"
#include "WindowHost.h"

WindowFeatures::WindowFeatures(const WindowSeam& seam, QMenuBar& bar, QMenu& project, QAction* open,
                               QAction* exportGraphML, QAction* before)
    : QObject(seam.parent), seam(seam)
{
  formatActions = new FormatActions(seam, project, open, exportGraphML);

  // Both menus are inserted before the same action, so the order of the calls is their order in
  // the bar: Arrange, then Select.
  auto* arrangeMenu = new QMenu("Arrange", seam.parent);
  arrangeMenu->setObjectName("arrangeMenu");
  bar.insertMenu(before, arrangeMenu);
  arrange = new ArrangeMenu(seam, *arrangeMenu);
  auto* selectMenu = new QMenu("Select", seam.parent);
  selectMenu->setObjectName("selectMenu");
  bar.insertMenu(before, selectMenu);
  structure = new StructureMenu(seam, *selectMenu);
  selectMenu->addSeparator();
  align = selectMenu->addMenu("Align");
  align->setObjectName("alignMenu");
  placement = new PlacementMenu(seam, *align);
  pins = new PinItems(seam, *selectMenu);
  runner = new AlgorithmRunner(seam, bar, before);
  nudge = new Nudge(seam);

  properties = new PropertiesPanel(seam);
  // Toggled from the window and the tool windows, as the other secondary windows.
  propertiesAction = bar.addAction("Properties");
  propertiesAction->setObjectName("propertiesAction");
  propertiesAction->setShortcut(Qt::Key_F6);
  // this->seam is the member copy; the constructor's parameter of the same name is a reference
  // that may be gone when the action fires. Visibility is read inside the handler, so each trigger
  // flips the current state.
  connect(propertiesAction, &QAction::triggered, this,
          [this] { this->seam.step([this] { properties->setVisible(!properties->isVisible()); }, nullptr); });

  style = new StylePanel(seam);
  styleAction = bar.addAction("Style");
  styleAction->setObjectName("styleAction");
  styleAction->setShortcut(Qt::Key_F7);
  // Lets F7 work while another of the program's windows is active, the style panel included, so
  // the key that opens it also closes it.
  styleAction->setShortcutContext(Qt::ApplicationShortcut);
  connect(styleAction, &QAction::triggered, this,
          [this] { this->seam.step([this] { style->setVisible(!style->isVisible()); }, nullptr); });
}

QWidget& WindowFeatures::styleWindow()
{
  return *style;
}

QWidget& WindowFeatures::propertiesWindow()
{
  return *properties;
}

void WindowFeatures::Pick(ElementRef edge)
{
  properties->Pick(edge);
}

void WindowFeatures::Changed()
{
  properties->Update();
  style->Update();
  placement->Changed();
  pins->Changed();
  runner->Changed();
}

WindowSeam SeamOf(Document& doc, WindowHost& host)
{
  // The lambdas hold doc and host by reference, so both must outlive the seam and every copy of
  // it.
  WindowSeam s;
  s.parent = &host.Owner();
  s.dialogs = &host.Asking();
  // Without the written return type the lambda would deduce Graph by value instead of a reference
  // to the document's own.
  s.graph = [&doc]() -> Graph& { return doc.graph(); };
  s.scene = [&doc]() -> Scene& { return doc.scene(); };
  s.visibleArea = [&doc] {
    const GraphRect r = doc.scene().VisibleArea();
    return Rect{r.left, r.top, r.right, r.bottom};
  };
  s.step = [&host](const std::function<void()>& handler, const char* name) { host.Guard(handler, name); };
  s.held = [&host](const std::function<void()>& handler, Gesture part, const char* name) {
    host.GuardHeld(handler, part, name);
  };
  s.selectMode = [&host] { host.SwitchToSelect(); };
  s.random = [&doc] { return doc.FamilySite().random; };
  s.showResult = [&host](const std::string& line) { host.ShowResult(line); };
  s.fitView = [&host] { host.FitView(); };
  return s;
}
