// PLACEHOLDER: replaced by the real operations; each throws until then.
#include <stdexcept>

#include "GraphLib.h"

// Throws before touching the graph, so its lists and selection stay as they were; GenerateFamily
// catches nothing and lets the exception through.
void TGraph::Clique(int32_t, double)
{
  throw std::logic_error("not built yet: TGraph::Clique");
}

void TGraph::Stable(int32_t, double)
{
  throw std::logic_error("not built yet: TGraph::Stable");
}

void TGraph::Cycle(int32_t, double)
{
  throw std::logic_error("not built yet: TGraph::Cycle");
}

void TGraph::Star(int32_t, double)
{
  throw std::logic_error("not built yet: TGraph::Star");
}

// The sizes are height, then width, the reverse of grid; both are doubles, so the compiler accepts
// them swapped.
void TGraph::Biclique(int32_t, int32_t, double, double)
{
  throw std::logic_error("not built yet: TGraph::Biclique");
}

void TGraph::grid(int32_t, int32_t, double, double, bool, bool, bool, bool)
{
  throw std::logic_error("not built yet: TGraph::grid");
}

void TGraph::Spider(int32_t, int32_t, double, bool, bool, bool, bool)
{
  throw std::logic_error("not built yet: TGraph::Spider");
}

// The throw comes before any draw from random.
void TGraph::RandomGraph(int32_t, int32_t, double, double)
{
  throw std::logic_error("not built yet: TGraph::RandomGraph");
}
