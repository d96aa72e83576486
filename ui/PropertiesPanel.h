// The "Properties" window: the graph's counts, degrees, connectivity and, for
// small graphs, diameter, girth and clique number, kept up to date.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

class Graph;
class QLabel;

class PropertiesPanel : public QWidget {
  Q_OBJECT
public:
  // Made hidden, staying above parent; graph gives the window's graph.
  PropertiesPanel(QWidget* parent, std::function<const Graph&()> graph);

  // The values, one "key: value" a row, as the labels show them.
  std::vector<QLabel*> keys;
  std::vector<QLabel*> values;

  // Shows the graph's properties while the window is visible. Counted anew
  // only when the vertex count or the edges changed: moving vertices costs a
  // comparison.
  void Update();

protected:
  void showEvent(QShowEvent* event) override;

private:
  std::function<const Graph&()> graph;
  bool fresh = false;  // the rows show the edges and count below
  int32_t vertexCount = 0;
  std::vector<int32_t> sources;
  std::vector<int32_t> targets;

  void Fill(const Graph& g);
};
