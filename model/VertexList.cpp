// The vertex list: labelling, lookup and hit tests.
#include "model/VertexList.h"

#include "geometry/Geometry.h"

// Appends labelled vertices, fetches them by index and finds the one nearest a point by a linear
// scan, whose result VertexWithin tests against a reach.
void VertexList::Add(const std::string& label, VertexPtr v)
{
  v->label = label.empty() ? Label::Numbered('V', vertices.size()) : Label(label);
  vertices.push_back(std::move(v));
}

VertexPtr VertexList::Get(int32_t i) const
{
  // Only the empty list is caught here; otherwise i must lie in 0 .. size() - 1.
  if (vertices.empty())
    return nullptr;
  return vertices[static_cast<size_t>(i)];
}

int32_t VertexList::NearestVertex(double x, double y) const
{
  const int32_t n = size();
  if (n == 0)
    return -1;
  int32_t best = 0;
  double bestd = Distance(x, y, vertices[0]->x, vertices[0]->y);
  for (int32_t i = 1; i < n; ++i) {
    const double d = Distance(x, y, vertices[static_cast<size_t>(i)]->x, vertices[static_cast<size_t>(i)]->y);
    if (d < bestd) {
      bestd = d;
      best = i;
    }
  }
  return best;
}

int32_t VertexList::VertexWithin(double x, double y, int32_t r) const
{
  const double reach = r < 20 ? 20.0 : static_cast<double>(r);
  const int32_t k = NearestVertex(x, y);
  if (k < 0)
    return -1;
  // Strictly below: r = 5 gives a reach of 20, so a vertex at 19.9 is hit and one at 20 is not.
  return Distance(x, y, vertices[static_cast<size_t>(k)]->x, vertices[static_cast<size_t>(k)]->y) < reach ? k : -1;
}
