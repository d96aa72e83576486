// A family to build, with its arguments in the generator panel's order, so that
// the panel and the command line call the generators the same way.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Progress.h"
#include "model/GraphChange.h"
#include "model/Site.h"

class Graph;

enum class FamilyKind {
  Complete,
  Edgeless,
  Cycle,
  Star,
  CompleteBipartite,
  Grid,
  SpiderWeb,
  Random,
  // The igraph families of Families.h, each drawn in a square whose side is their last size.
  Path,
  Wheel,
  Hypercube,
  KaryTree,
  Famous,
  Gnp,
  BarabasiAlbert,
  WattsStrogatz,
  Regular,
  Geometric,
};

// How many of each kind of argument a family takes.
struct FamilyShape {
  int counts;          // integers: vertex counts, rows, columns, edges
  int sizes;           // reals: radius, height and width as the panel orders them
  int switches;        // the page's check boxes
  bool named = false;  // takes a name (Famous)
};

struct FamilyRequest {
  FamilyKind kind;
  std::vector<int32_t> counts;
  std::vector<double> sizes;
  std::vector<bool> switches;
  std::string name = {};  // Famous: the graph's name
};

FamilyShape ShapeOf(FamilyKind kind);

// Calls the family's generator on g, around the site's centre:
//   Clique, Stable, Cycle, Star  k | radius
//   CompleteBipartite                     n, m | height, width
//   Grid                         m, n | width, height | h, v, d1, d2
//   Spider                       m, n | radius | s, c, d1, d2
//   Random                       n, m | width, height
//   Path, Wheel                  n | size
//   Hypercube                    d | size
//   KaryTree                     k, depth | size
//   Famous                       | size, and the name
//   Gnp                          n | p, size
//   BarabasiAlbert               n, m | size
//   WattsStrogatz                n, k | p, size
//   Regular                      n, k | size
//   Geometric                    n | r, size
// The request must have its family's shape. Returns what was added; a cancel
// through progress raises ECancelled and changes nothing.
GraphChange GenerateFamily(Graph& g, const Site& site, const FamilyRequest& r, Progress* progress = nullptr);
