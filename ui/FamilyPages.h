// The generator panel's pages of the igraph families (path, wheel, hypercube,
// k-ary tree, the named graphs, and the random models), built from one table.
// Each builds as the command line's generate does: around the centre of the
// visible area, in a square of 4/5 of its shorter side.
#pragma once

#include <QObject>
#include <vector>

#include "FamilyRequest.h"
#include "WindowSeam.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class SpinEdit;

class FamilyPages : public QObject {
  Q_OBJECT
public:
  // Appends the pages to tabs.
  FamilyPages(const WindowSeam& seam, QTabWidget& tabs);

  struct Page {
    QWidget* page;
    FamilyKind kind;
    std::vector<SpinEdit*> counts;  // in the request's order
    std::vector<QLineEdit*> reals;  // the family's own numbers, without the size
    QComboBox* names = nullptr;     // Famous only
    QPushButton* generate;
  };
  std::vector<Page> pages;  // in tab order

  // The page's request, its fields read in order (the first that is no number is reported).
  FamilyRequest Request(const Page& p) const;
  void GenerateClick(const Page& p);

private:
  WindowSeam seam;
};
