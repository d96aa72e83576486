/*
 * Turns a family request into one generator call on the graph: the kind fixes how many counts,
 * sizes and switches are expected, and the lists are then passed on by position.
 */
#include "FamilyRequest.h"

#include <cassert>

#include "Graph.h"

TFamilyShape ShapeOf(TFamilyKind kind)
{
  switch (kind) {
  case TFamilyKind::Clique:
  case TFamilyKind::Stable:
  case TFamilyKind::Cycle:
  case TFamilyKind::Star:
    return {1, 1, 0};
  case TFamilyKind::Biclique:
  case TFamilyKind::Random:
    return {2, 2, 0};
  case TFamilyKind::Grid:
    return {2, 2, 4};
  case TFamilyKind::Spider:
    return {2, 1, 4};
  }
  // Reached only by a value outside the enumeration, since the cases above cover all its kinds.
  return {0, 0, 0};
}

void GenerateFamily(TGraph& g, const TFamilyRequest& r)
{
  const TFamilyShape shape = ShapeOf(r.kind);
  // With NDEBUG this check vanishes, so the caller must supply lists of the right lengths: the
  // indexing below checks nothing.
  assert(static_cast<int>(r.counts.size()) == shape.counts &&
         static_cast<int>(r.sizes.size()) == shape.sizes &&
         static_cast<int>(r.switches.size()) == shape.switches);
  (void)shape;
  const auto& k = r.counts;
  const auto& x = r.sizes;
  const auto& s = r.switches;
  switch (r.kind) {
  case TFamilyKind::Clique:
    return g.Clique(k[0], x[0]);
  case TFamilyKind::Stable:
    return g.Stable(k[0], x[0]);
  case TFamilyKind::Cycle:
    return g.Cycle(k[0], x[0]);
  case TFamilyKind::Star:
    return g.Star(k[0], x[0]);
  case TFamilyKind::Biclique:
    return g.Biclique(k[0], k[1], x[0], x[1]);
  case TFamilyKind::Grid:
    return g.grid(k[0], k[1], x[0], x[1], s[0], s[1], s[2], s[3]);
  case TFamilyKind::Spider:
    return g.Spider(k[0], k[1], x[0], s[0], s[1], s[2], s[3]);
  case TFamilyKind::Random:
    return g.RandomGraph(k[0], k[1], x[0], x[1]);
  }
}
