// The graph: settings, vertex and edge lists, selection, clipboard and the
// interaction state that the picture shows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Config.h"
#include "Edges.h"
#include "Lib.h"
#include "PaintCache.h"
#include "Vertices.h"

class TImage;
class TPdfDocument;
class TRandom;

class TGraph {
public:
  TConfig config;
  std::string id;
  TImage* Image = nullptr;   // the drawing area's picture, not owned
  PVertex initvertex;        // pending start vertex, or the grabbed vertex
  PVertex finalvertex;       // vertex under the pointer, or the end vertex just clicked
  arrint vertexSelection;    // selected vertex indices in selection order
  TVertices vertices;
  std::unique_ptr<TVertices> clpVertices;  // null until the first copy
  int32_t SelectedEdge = -1;
  TEdges edges;
  std::unique_ptr<TEdges> clpEdges;        // null until the first copy
  TRandom* random = nullptr;  // draws of RandomGraph, not owned; null: the program's source
  // Draw paints every element anew instead of only what changed (the reference
  // that the cached painting must match).
  bool FullRepaint = false;
  TPaintCache paint;          // cached layers of the picture

  // Editing
  void AddVertex(double x, double y);
  void AddEdge(const TVertex& u, const TVertex& v);
  void DeleteEdge(int32_t k);
  void RemoveEdge(const TVertex& u, const TVertex& v);
  void DeleteVertex(int32_t k);

  // Selection
  void AddSelection(int32_t k);
  void SelectAll();
  void SelectInv();
  void selectionmove(double dx, double dy);
  void SelectRectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
  void SelectToEmpty();

  // Selection transforms
  void SelectToQ();
  void SelectToS();
  void SelectToC();

  // Internal clipboard
  void toClipboard();
  void fromClipboard();

  // Painting
  void ClearImage();
  void DrawVertices();
  void DrawEdges();
  void DrawSelection();
  void DrawSelector(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
  void DrawEdge(const TVertex* v, int32_t x, int32_t y);
  void Draw();

  // Hit test: index of the nearest edge, -1 when there are none.
  int32_t findEdge(double x, double y) const;

  // Graph file
  void save(const std::string& filename) const;
  void load(const std::string& filename);

  // Generators
  void Clique(int32_t k, double radius);
  void Stable(int32_t k, double radius);
  void Cycle(int32_t k, double radius);
  void Star(int32_t k, double radius);
  void Biclique(int32_t n, int32_t m, double height, double width);
  void grid(int32_t m, int32_t n, double width, double height, bool h, bool v, bool d1, bool d2);
  void Spider(int32_t m, int32_t n, double radius, bool s, bool c, bool d1, bool d2);
  void RandomGraph(int32_t n, int32_t m, double width, double height);

  // PDF drawing
  void SaveToPdf(TPdfDocument& pdf, const std::string& name) const;
};
