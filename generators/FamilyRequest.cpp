/*
 * Turns a request that holds its arguments in plain lists into one call of the matching generator.
 * One function states how many integers, reals and switches a family takes; the other checks the
 * request against that, then unpacks the lists by position. Both switch on the same kind, so a new
 * family needs a case in each, with indexes that fit its shape.
 */
#include "FamilyRequest.h"

#include <cassert>

#include "Generators.h"
#include "Graph.h"

FamilyShape ShapeOf(FamilyKind kind)
{
  switch (kind) {
  case FamilyKind::Complete:
  case FamilyKind::Edgeless:
  case FamilyKind::Cycle:
  case FamilyKind::Star:
    return {1, 1, 0};
  case FamilyKind::CompleteBipartite:
  case FamilyKind::Random:
    return {2, 2, 0};
  case FamilyKind::Grid:
    return {2, 2, 4};
  case FamilyKind::SpiderWeb:
    return {2, 1, 4};
  }
  // Reached only by a value that names no enumerator.
  return {0, 0, 0};
}

GraphChange GenerateFamily(Graph& g, const Site& site, const FamilyRequest& r, Progress* progress)
{
  const FamilyShape shape = ShapeOf(r.kind);
  // The list indexes below are unchecked, so the caller must match the shape; with NDEBUG defined
  // this check is compiled out.
  assert(static_cast<int>(r.counts.size()) == shape.counts &&
         static_cast<int>(r.sizes.size()) == shape.sizes &&
         static_cast<int>(r.switches.size()) == shape.switches);
  (void)shape;
  const auto& k = r.counts;
  const auto& x = r.sizes;
  const auto& s = r.switches;
  switch (r.kind) {
  case FamilyKind::Complete:
    return generators::Complete(g, site, k[0], x[0], progress);
  case FamilyKind::Edgeless:
    return generators::Edgeless(g, site, k[0], x[0], progress);
  case FamilyKind::Cycle:
    return generators::Cycle(g, site, k[0], x[0], progress);
  case FamilyKind::Star:
    return generators::Star(g, site, k[0], x[0], progress);
  case FamilyKind::CompleteBipartite:
    return generators::CompleteBipartite(g, site, k[0], k[1], x[0], x[1], progress);
  case FamilyKind::Grid:
    return generators::Grid(g, site, k[0], k[1], x[0], x[1], s[0], s[1], s[2], s[3], progress);
  case FamilyKind::SpiderWeb:
    return generators::SpiderWeb(g, site, k[0], k[1], x[0], s[0], s[1], s[2], s[3], progress);
  case FamilyKind::Random:
    return generators::RandomGnm(g, site, k[0], k[1], x[0], x[1], progress);
  }
  return {};
}
