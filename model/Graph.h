// The graph: settings, vertex and edge lists, selection and clipboard. It
// paints nothing: the scene (paint/) shows it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <vector>

#include "base/Progress.h"
#include "geometry/Geometry.h"
#include "model/Appearance.h"
#include "model/Attributes.h"
#include "model/EdgeList.h"
#include "model/ElementStyle.h"
#include "model/GraphChange.h"
#include "model/VertexList.h"

class Graph {
public:
  Appearance appearance;
  IndexList selection;  // selected vertex indices in selection order
  VertexList vertices;
  std::unique_ptr<VertexList> clipboardVertices;  // null until the first copy
  EdgeList edges;
  std::unique_ptr<EdgeList> clipboardEdges;  // null until the first copy
  Attributes attributes;                     // the graph's own, as files give them
  std::vector<NamedStyle> namedStyles;       // travel with the document and its file
  KeyDefaults keyDefaults;                   // as the file opened declared them

  // Editing
  void AddVertex(double x, double y);
  void AddEdge(const Vertex& u, const Vertex& v);
  void DeleteEdge(int32_t k);
  void RemoveEdge(const Vertex& u, const Vertex& v);
  void DeleteVertex(int32_t k);

  // Selection
  void Select(int32_t k);
  void SelectAll();
  void InvertSelection();
  void MoveSelection(double dx, double dy);
  void SelectInRectangle(double X1, double Y1, double X2, double Y2);
  GraphChange DeleteSelected(Progress* progress = nullptr);

  // Selection transforms. Each returns what it did; a cancel through progress
  // raises ECancelled and changes nothing.
  GraphChange MakeClique(Progress* progress = nullptr);
  GraphChange MakeStable(Progress* progress = nullptr);
  GraphChange Complement(Progress* progress = nullptr);

  // Internal clipboard
  void CopySelection();
  GraphChange Paste();

  // Hit test: index of the nearest edge, -1 when there are none.
  int32_t NearestEdge(double x, double y) const;
};
