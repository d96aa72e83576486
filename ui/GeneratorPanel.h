// The generator panel "Algos": one page per graph family, each with its
// parameters and a Generate button, built from the table of pages in
// GeneratorPanel.cpp. Generate builds the family on the document's graph
// through the same FamilyRequest the command line uses.
#pragma once

#include <QWidget>
#include <vector>

#include "generators/FamilyRequest.h"

class Document;
class QLineEdit;
class QTabWidget;
class SpinEdit;
class WindowHost;
struct GeneratorPage;

class GeneratorPanel : public QWidget {
  Q_OBJECT
public:
  // Made hidden, staying above the host's window.
  GeneratorPanel(Document& doc, WindowHost& host);

private:
  Document& doc;
  WindowHost& host;
  QTabWidget* pages = nullptr;
  // Each page's controls, in the order of the table's fields.
  std::vector<std::vector<QWidget*>> controls;
  SpinEdit* randomVertices = nullptr;
  SpinEdit* randomEdges = nullptr;
  QLineEdit* randomDensity = nullptr;

  void Build(const GeneratorPage& page);
  // The page's family and arguments, read in the order of the family's
  // arguments: the first edit that is not a number is the one reported.
  FamilyRequest Request(size_t page) const;
  // Builds the page's family around the drawing area's centre, then switches to Select mode.
  void onGenerate(size_t page);
  // The edges of the density typed, for the vertex count shown.
  void onDensityEdited();
  // The density of the edge count for the vertex count, as either changes.
  void onEdgesEdited();
};
