#include "WindowFeatures.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ArrangeMenu.h"
#include "FamilyPages.h"
#include "FormatActions.h"
#include "GraphS.h"
#include "ImageArea.h"
#include "Panels.h"
#include "PropertiesPanel.h"
#include "StructureMenu.h"

WindowFeatures::WindowFeatures(const WindowSeam& seam, QMenuBar& bar, QMenu& project, QAction* open,
                               QAction* exportGraphML, QAction* before)
    : QObject(seam.parent), seam(seam)
{
  formats = new FormatActions(seam, project, open, exportGraphML);

  Arrange1 = new QMenu("Arrange", seam.parent);
  bar.insertMenu(before, Arrange1);
  arrange = new ArrangeMenu(seam, *Arrange1);
  Select1 = new QMenu("Select", seam.parent);
  bar.insertMenu(before, Select1);
  structure = new StructureMenu(seam, *Select1);

  properties = new PropertiesPanel(seam.parent, [this]() -> const Graph* { return &this->seam.graph(); });
  // Toggled from wherever the focus is, as the other secondary windows.
  Properties1 = bar.addAction("Properties");
  Properties1->setShortcut(Qt::Key_F6);
  Properties1->setShortcutContext(Qt::ApplicationShortcut);
  connect(Properties1, &QAction::triggered, this,
          [this] { this->seam.step([this] { properties->setVisible(!properties->isVisible()); }, nullptr); });
}

void WindowFeatures::Changed()
{
  properties->Update();
}

void WindowFeatures::AddFamilyPages(QTabWidget& tabs)
{
  families = new FamilyPages(seam, tabs);
}

WindowSeam SeamOf(MainWindow& main)
{
  WindowSeam s;
  s.parent = &main;
  s.dialogs = &main.dialogs;
  s.graph = [&main]() -> Graph& {
    main.CreateGraph();
    return *main.G;
  };
  s.scene = [&main]() -> Scene& {
    main.CreateGraph();
    return *main.scene;
  };
  s.visibleArea = [&main] {
    const Picture& p = main.Image1->picture;
    return Rect{0, 0, static_cast<double>(p.Width), static_cast<double>(p.Height)};
  };
  s.step = [&main](const std::function<void()>& handler, const char* name) {
    main.Guard(handler, StepKind::Action, name);
  };
  s.selectMode = [&main] { main.RadioGroup1->SetItemIndex(static_cast<int>(Mode::Select)); };
  return s;
}
