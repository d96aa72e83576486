// Editing labels: the inline editor opened by a double click, Edit Label and
// the area's menu, and Label Selected; the weights shown as edge labels.
#include <QMenu>

#include "paint/LabelPlace.h"
#include "ui/DrawingArea.h"
#include "ui/LabelEditor.h"
#include "ui/MainWindow.h"

ElementRef MainWindow::ElementUnder(int32_t x, int32_t y)
{
  const auto [gx, gy] = doc.scene().ToGraph(x, y);
  return ElementAt(doc.graph(), gx, gy, LabelLineReach / doc.scene().view.Zoom());
}

void MainWindow::onEditLabel()
{
  const Graph& g = doc.graph();
  if (Exists(g, menuElement))
    labelEditor->Open(menuElement);
  else if (g.selection.size() == 1)
    labelEditor->Open({ElementKind::Vertex, g.selection.front()});
  else
    ShowResult("Edit Label: select one vertex, or double-click a vertex or an edge");
}

void MainWindow::onLabelSelected()
{
  Graph& g = doc.graph();
  if (g.selection.empty()) {
    ShowResult("Label Selected: nothing is selected");
    return;
  }
  if (!dialogs.AskLabelPattern(this, labelPattern, labelStart))
    return;
  LabelSelection(g, labelPattern.toStdString(), labelStart);
  doc.scene().Draw();
  ShowResult("Label Selected: " + std::to_string(g.selection.size()) + " vertices relabelled");
}

void MainWindow::AddWeightsItem(QMenu& view)
{
  view.addSeparator();
  QAction* weights = Item(&view, "showWeightsAction", "Show Weights", {}, [this] {
    Graph& g = doc.graph();
    g.appearance.showWeights = !g.appearance.showWeights;
    doc.scene().Draw();
  });
  weights->setCheckable(true);
  // The appearance may change elsewhere (New): the item shows it when the menu opens.
  connect(&view, &QMenu::aboutToShow, weights,
          [this, weights] { weights->setChecked(doc.graph().appearance.showWeights); });
}
