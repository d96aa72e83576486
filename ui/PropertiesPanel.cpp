/*
 * Shows a graph's property lines as rows of labels, with editors for position and attributes
 * below. An update does nothing while the window is hidden, and showing the window triggers one.
 * The two editors refresh on each update, but the rows are recomputed only when the vertex count
 * or an edge end differs from the copy kept at the last fill.
 */
#include "ui/PropertiesPanel.h"

#include <QFormLayout>
#include <QLabel>
#include <QShowEvent>
#include <string>

#include "model/Graph.h"
#include "structure/Properties.h"
#include "ui/AttributeFields.h"
#include "ui/Fonts.h"
#include "ui/PositionFields.h"

PropertiesPanel::PropertiesPanel(WindowHost& host) : QWidget(&host.Owner(), Qt::Tool), host(host)
{
  setObjectName("propertiesPanel");
  setWindowTitle("Properties");
  setFont(UiFont(11));
  auto* form = new QFormLayout(this);
  // Default properties serve only to get the row names; Fill later writes values by index, so both
  // calls must give the lines in the same order.
  for (const std::string& line : PropertyLines(Properties{})) {
    const size_t colon = line.find(": ");
    auto* key = new QLabel(QString::fromStdString(line.substr(0, colon)), this);
    auto* value = new QLabel(this);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(key, value);
    keys.push_back(key);
    values.push_back(value);
  }
  position = new PositionFields(this, host);
  form->addRow(position);
  attributes = new AttributeFields(this, host);
  form->addRow(attributes);
  resize(300, 600);
}

void PropertiesPanel::showEvent(QShowEvent* event)
{
  QWidget::showEvent(event);
  Update();
}

void PropertiesPanel::Update()
{
  // Counted when shown.
  if (!isVisible())
    return;
  position->Update();
  attributes->Update();
  const Graph& g = host.graph();
  if (fresh && vertexCount == g.vertices.size() && sources == g.edges.sources && targets == g.edges.targets)
    return;
  Fill(g);
}

void PropertiesPanel::Pick(ElementRef edge) { attributes->Pick(edge); }

void PropertiesPanel::Fill(const Graph& g)
{
  // Cleared first and set again last, so that an exception while counting leaves the rows marked
  // stale and the next Update tries again.
  fresh = false;
  // Its rows are the unweighted ones: the weighted diameter, which is slow, is info's.
  const std::vector<std::string> lines = PropertyLines(PropertiesOf(g, false));
  for (size_t i = 0; i < lines.size() && i < values.size(); ++i) {
    const size_t colon = lines[i].find(": ");
    values[i]->setText(QString::fromStdString(colon == std::string::npos ? lines[i] : lines[i].substr(colon + 2)));
  }
  vertexCount = g.vertices.size();
  sources = g.edges.sources;
  targets = g.edges.targets;
  fresh = true;
}
