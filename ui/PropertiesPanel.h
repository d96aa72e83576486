// The "Properties" window: the graph's counts, degrees, connectivity and, for
// small graphs, diameter, girth and clique number, kept up to date; and the
// position of the selection, which typing there changes.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/Labels.h"
#include "ui/WindowHost.h"

class AttributeFields;
class Graph;
class PositionFields;
class QLabel;

class PropertiesPanel : public QWidget {
  Q_OBJECT
public:
  // Made hidden, staying above the host's window, for its graph.
  explicit PropertiesPanel(WindowHost& host);

  // The values, one "key: value" a row, as the labels show them.
  std::vector<QLabel*> keys;
  std::vector<QLabel*> values;

  // Shows the graph's properties and the selection's position while the
  // window is visible. Counted anew only when the vertex count or the edges
  // changed: moving vertices costs a comparison.
  void Update();
  // The edge clicked last in Select mode, whose attributes show while no vertex
  // is selected; None for a click on anything else.
  void Pick(ElementRef edge);

protected:
  void showEvent(QShowEvent* event) override;

private:
  WindowHost& host;
  PositionFields* position = nullptr;
  AttributeFields* attributes = nullptr;
  bool fresh = false;  // the rows show the edges and count below
  int32_t vertexCount = 0;
  std::vector<int32_t> sources;
  std::vector<int32_t> targets;

  void Fill(const Graph& g);
};
