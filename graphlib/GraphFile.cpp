// PLACEHOLDER: replaced by the real operations; each throws until then.
#include <stdexcept>

#include "GraphLib.h"

std::string TVertex::astext() const
{
  throw std::logic_error("not built yet: TVertex::astext");
}

void TVertex::from(const std::string&)
{
  throw std::logic_error("not built yet: TVertex::from");
}

std::vector<std::string> TVertices::astext() const
{
  throw std::logic_error("not built yet: TVertices::astext");
}

void TVertices::fromtext(const std::vector<std::string>&)
{
  throw std::logic_error("not built yet: TVertices::fromtext");
}

std::vector<std::string> TEdges::astext() const
{
  throw std::logic_error("not built yet: TEdges::astext");
}

void TEdges::fromtext(const std::vector<std::string>&)
{
  throw std::logic_error("not built yet: TEdges::fromtext");
}

std::vector<std::string> TConfig::astext() const
{
  throw std::logic_error("not built yet: TConfig::astext");
}

void TConfig::fromtext(const std::vector<std::string>&)
{
  throw std::logic_error("not built yet: TConfig::fromtext");
}

void TGraph::save(const std::string&) const
{
  throw std::logic_error("not built yet: TGraph::save");
}

void TGraph::load(const std::string&)
{
  throw std::logic_error("not built yet: TGraph::load");
}
