// PLACEHOLDER: replaced by the real operations; each throws until then.
#include <stdexcept>

#include "GraphLib.h"

// The index parameter is unnamed because the body never reads it. The throw is the first
// statement, so a caller that catches std::logic_error finds the graph's fields untouched.
void TGraph::AddSelection(int32_t)
{
  throw std::logic_error("not built yet: TGraph::AddSelection");
}

void TGraph::SelectAll()
{
  throw std::logic_error("not built yet: TGraph::SelectAll");
}

void TGraph::SelectInv()
{
  throw std::logic_error("not built yet: TGraph::SelectInv");
}

void TGraph::selectionmove(double, double)
{
  throw std::logic_error("not built yet: TGraph::selectionmove");
}

void TGraph::SelectRectangle(int32_t, int32_t, int32_t, int32_t)
{
  throw std::logic_error("not built yet: TGraph::SelectRectangle");
}

// Throws std::logic_error, which derives from std::exception, so a general handler also receives
// it. The message carries the qualified method name, which tells this method's failure apart from
// that of its neighbours.
void TGraph::SelectToEmpty()
{
  throw std::logic_error("not built yet: TGraph::SelectToEmpty");
}

void TGraph::SelectToQ()
{
  throw std::logic_error("not built yet: TGraph::SelectToQ");
}

void TGraph::SelectToS()
{
  throw std::logic_error("not built yet: TGraph::SelectToS");
}

void TGraph::SelectToC()
{
  throw std::logic_error("not built yet: TGraph::SelectToC");
}

void TGraph::toClipboard()
{
  throw std::logic_error("not built yet: TGraph::toClipboard");
}

void TGraph::fromClipboard()
{
  throw std::logic_error("not built yet: TGraph::fromClipboard");
}
