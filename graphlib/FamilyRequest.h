// A family to build, with its arguments in the generator panel's order, so that
// the panel and the command line call the generators the same way.
#pragma once

#include <cstdint>
#include <vector>

class TGraph;

enum class TFamilyKind { Clique, Stable, Cycle, Star, Biclique, Grid, Spider, Random };

// How many of each kind of argument a family takes.
struct TFamilyShape {
  int counts;    // integers: vertex counts, rows, columns, edges
  int sizes;     // reals: radius, height and width as the panel orders them
  int switches;  // the page's check boxes
};

struct TFamilyRequest {
  TFamilyKind kind;
  std::vector<int32_t> counts;
  std::vector<double> sizes;
  std::vector<bool> switches;
};

TFamilyShape ShapeOf(TFamilyKind kind);

// Calls the family's generator on g, centred on g's drawing area:
//   Clique, Stable, Cycle, Star  k | radius
//   Biclique                     n, m | height, width
//   Grid                         m, n | width, height | h, v, d1, d2
//   Spider                       m, n | radius | s, c, d1, d2
//   Random                       n, m | width, height
// The request must have its family's shape.
void GenerateFamily(TGraph& g, const TFamilyRequest& r);
