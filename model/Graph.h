// The graph: settings, vertex and edge lists, selection, clipboard and the
// interaction state that the picture shows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Config.h"
#include "Edges.h"
#include "Geometry.h"
#include "PaintCache.h"
#include "Vertices.h"

class Picture;
class PdfDocument;
class Random;

class Graph {
public:
  Appearance config;
  std::string id;
  Picture* Image = nullptr;   // the drawing area's picture, not owned
  VertexPtr startVertex;        // pending start vertex, or the grabbed vertex
  VertexPtr hoverVertex;       // vertex under the pointer, or the end vertex just clicked
  IndexList selection;    // selected vertex indices in selection order
  VertexList vertices;
  std::unique_ptr<VertexList> clipboardVertices;  // null until the first copy
  int32_t highlightedEdge = -1;
  EdgeList edges;
  std::unique_ptr<EdgeList> clipboardEdges;        // null until the first copy
  Random* random = nullptr;  // draws of RandomGnm, not owned; null: the program's source
  // Draw paints every element anew instead of only what changed (the reference
  // that the cached painting must match).
  bool FullRepaint = false;
  PaintCache paint;          // cached layers of the picture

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
  void SelectInRectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
  void DeleteSelected();

  // Selection transforms
  void MakeClique();
  void MakeStable();
  void Complement();

  // Internal clipboard
  void CopySelection();
  void Paste();

  // Painting
  void ClearImage();
  void DrawVertices();
  void DrawEdges();
  void DrawSelection();
  void DrawSelector(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
  void DrawEdge(const Vertex* v, int32_t x, int32_t y);
  void Draw();

  // Hit test: index of the nearest edge, -1 when there are none.
  int32_t NearestEdge(double x, double y) const;

  // Generators
  void Complete(int32_t k, double radius);
  void Edgeless(int32_t k, double radius);
  void Cycle(int32_t k, double radius);
  void Star(int32_t k, double radius);
  void CompleteBipartite(int32_t n, int32_t m, double height, double width);
  void Grid(int32_t m, int32_t n, double width, double height, bool h, bool v, bool d1, bool d2);
  void SpiderWeb(int32_t m, int32_t n, double radius, bool s, bool c, bool d1, bool d2);
  void RandomGnm(int32_t n, int32_t m, double width, double height);

  // PDF drawing
  void SaveToPdf(PdfDocument& pdf, const std::string& name) const;
};
