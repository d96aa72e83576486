/*
 * Builds the window's menus, key handling and tool panels once, then hands out references to them
 * and forwards news. Each part gets the same WindowHost and reaches the graph through it, so the
 * parts need not know each other. The order of construction decides where each entry lands in the
 * menu bar and in the Select menu. Changed and Pick use pointers set in the constructor and never
 * replaced.
 */
#include "ui/MenusAndPanels.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "editor/Document.h"
#include "render/Picture.h"
#include "ui/AlgorithmRunner.h"
#include "ui/ArrangeMenu.h"
#include "ui/FormatActions.h"
#include "ui/Nudge.h"
#include "ui/PinItems.h"
#include "ui/PlacementMenu.h"
#include "ui/PropertiesPanel.h"
#include "ui/StructureMenu.h"
#include "ui/StylePanel.h"
#include "ui/WindowHost.h"

MenusAndPanels::MenusAndPanels(WindowHost& host, QMenuBar& bar, QMenu& project, QAction* open, QAction* exportGraphML,
                               QAction* before)
    : QObject(&host.Owner()), host(host)
{
  formatActions = new FormatActions(host, project, open, exportGraphML);

  // Each menu is inserted before the same action, so they end up in the order of creation:
  // Arrange, Select, then `before`.
  auto* arrangeMenu = new QMenu("Arrange", &host.Owner());
  arrangeMenu->setObjectName("arrangeMenu");
  bar.insertMenu(before, arrangeMenu);
  arrange = new ArrangeMenu(host, *arrangeMenu);
  auto* selectMenu = new QMenu("Select", &host.Owner());
  selectMenu->setObjectName("selectMenu");
  bar.insertMenu(before, selectMenu);
  structure = new StructureMenu(host, *selectMenu);
  selectMenu->addSeparator();
  align = selectMenu->addMenu("Align");
  align->setObjectName("alignMenu");
  placement = new PlacementMenu(host, *align);
  // Appends to the Select menu itself, so Pin and Unpin come below the Align submenu added above.
  pins = new PinItems(host, *selectMenu);
  runner = new AlgorithmRunner(host, bar, before);
  nudge = new Nudge(host);

  properties = new PropertiesPanel(host);
  // Toggled from the window and the tool windows, as the other secondary windows.
  propertiesAction = bar.addAction("Properties");
  // addAction appends, so Properties and then Style stand to the right of everything already in
  // the bar, `before` included.
  propertiesAction->setObjectName("propertiesAction");
  propertiesAction->setShortcut(Qt::Key_F6);
  // this->host is the member; the bare name would mean the constructor's parameter, which the
  // lambda does not capture.
  connect(propertiesAction, &QAction::triggered, this,
          [this] { this->host.Guard([this] { properties->setVisible(!properties->isVisible()); }, nullptr); });

  style = new StylePanel(host);
  styleAction = bar.addAction("Style");
  styleAction->setObjectName("styleAction");
  styleAction->setShortcut(Qt::Key_F7);
  // A shortcut's default context ties it to the action's own window; this one lets F7 work from
  // any window of the program.
  styleAction->setShortcutContext(Qt::ApplicationShortcut);
  connect(styleAction, &QAction::triggered, this,
          [this] { this->host.Guard([this] { style->setVisible(!style->isVisible()); }, nullptr); });
}

QWidget& MenusAndPanels::styleWindow() { return *style; }

QWidget& MenusAndPanels::propertiesWindow() { return *properties; }

void MenusAndPanels::Pick(ElementRef edge) { properties->Pick(edge); }

void MenusAndPanels::Changed()
{
  properties->Update();
  style->Update();
  placement->Changed();
  pins->Changed();
  runner->Changed();
}
