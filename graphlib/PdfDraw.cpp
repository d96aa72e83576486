// PLACEHOLDER: replaced by the real operations; each throws until then.
#include <stdexcept>

#include "GraphLib.h"

void TGraph::SaveToPdf(TPdfDocument&, const std::string&) const
{
  throw std::logic_error("not built yet: TGraph::SaveToPdf");
}
