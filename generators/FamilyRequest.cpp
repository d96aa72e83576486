/*
 * Turns a family request, a kind with plain lists of integers, reals and switches, into a call of
 * the generator for that kind. A table gives the list lengths that each kind needs; the dispatcher
 * looks the kind up there, asserts that the request agrees, then hands the elements over by
 * position. The generator does the building, and its result or exception passes straight through
 * to the caller.
 */
#include "generators/FamilyRequest.h"

#include <cassert>

#include "generators/Families.h"
#include "generators/Generators.h"
#include "model/Graph.h"

FamilyShape ShapeOf(FamilyKind kind)
{
  // There is no default case, so a compiler that checks enum switches can name a kind left out
  // here.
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
  case FamilyKind::Path:
  case FamilyKind::Wheel:
  case FamilyKind::Hypercube:
    return {1, 1, 0};
  case FamilyKind::KaryTree:
  case FamilyKind::BarabasiAlbert:
  case FamilyKind::Regular:
    return {2, 1, 0};
  case FamilyKind::Famous:
    return {0, 1, 0, true};
  // The probability or joining distance travels as a real too, ahead of the square's side, hence
  // two sizes.
  case FamilyKind::Gnp:
  case FamilyKind::Geometric:
    return {1, 2, 0};
  case FamilyKind::WattsStrogatz:
    return {2, 2, 0};
  }
  return {0, 0, 0};
}

GraphChange GenerateFamily(Graph& g, const Site& site, const FamilyRequest& r, Progress* progress)
{
  const FamilyShape shape = ShapeOf(r.kind);
  // With NDEBUG the assert compiles to nothing, and the cast to void is then the only use of
  // shape.
  assert(static_cast<int>(r.counts.size()) == shape.counts && static_cast<int>(r.sizes.size()) == shape.sizes &&
         static_cast<int>(r.switches.size()) == shape.switches);
  (void)shape;
  // Elements of one list share a type, so a swapped pair still compiles: CompleteBipartite takes
  // height before width, Grid and Random width before height.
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
  case FamilyKind::Path:
    return PathFamily(g, site, k[0], x[0], progress);
  case FamilyKind::Wheel:
    return WheelFamily(g, site, k[0], x[0], progress);
  case FamilyKind::Hypercube:
    return HypercubeFamily(g, site, k[0], x[0], progress);
  case FamilyKind::KaryTree:
    return TreeFamily(g, site, k[0], k[1], x[0], progress);
  case FamilyKind::Famous:
    return FamousFamily(g, site, r.name, x[0], progress);
  case FamilyKind::Gnp:
    return GnpFamily(g, site, k[0], x[0], x[1], progress);
  case FamilyKind::BarabasiAlbert:
    return BarabasiAlbertFamily(g, site, k[0], k[1], x[0], progress);
  case FamilyKind::WattsStrogatz:
    return WattsStrogatzFamily(g, site, k[0], k[1], x[0], x[1], progress);
  case FamilyKind::Regular:
    return RegularFamily(g, site, k[0], k[1], x[0], progress);
  case FamilyKind::Geometric:
    return GeometricFamily(g, site, k[0], x[0], x[1], progress);
  }
  // Reached only by a value outside the enumerators; g is untouched and the change is empty.
  return {};
}
