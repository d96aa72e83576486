// Vertex and edge lists: labelling, lookup and hit tests.
#include "Edges.h"
#include "Geometry.h"
#include "Vertices.h"

void VertexList::Add(const std::string& id, VertexPtr v)
{
  // The number is the count before the insertion, so the first unnamed vertex becomes V0.
  v->id = id.empty() ? "V" + std::to_string(vertices.size()) : id;
  vertices.push_back(std::move(v));
}

VertexPtr VertexList::Get(int32_t i) const
{
  // Only an empty list is answered with null here; otherwise the caller must pass i in 0 .. size()
  // - 1.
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
  // Small radii are widened to 20, and the comparison below is strict: with r = 5 a vertex 19.9
  // away is hit, one exactly 20 away is not.
  const double reach = r < 20 ? 20.0 : static_cast<double>(r);
  const int32_t k = NearestVertex(x, y);
  if (k < 0)
    return -1;
  return Distance(x, y, vertices[static_cast<size_t>(k)]->x, vertices[static_cast<size_t>(k)]->y) < reach ? k : -1;
}

void EdgeList::Add(const std::string& s, int32_t i, int32_t j)
{
  ids.push_back(s.empty() ? "E" + std::to_string(ids.size()) : s);
  sources.push_back(i);
  targets.push_back(j);
}

int32_t EdgeList::find(int32_t i1, int32_t i2) const
{
  const int32_t n = size();
  // Direction counts: an edge from i2 to i1 is no match. Of parallel edges the lowest index is
  // returned.
  for (int32_t k = 0; k < n; ++k)
    if (sources[static_cast<size_t>(k)] == i1 && targets[static_cast<size_t>(k)] == i2)
      return k;
  return -1;
}

EdgeData& EdgeList::EditData(int32_t k)
{
  const size_t i = static_cast<size_t>(k);
  // The data list may be shorter than the edge list, a missing row meaning no data, so it grows
  // only as far as k.
  if (data.size() <= i)
    data.resize(i + 1);
  return data[i].edit();
}

void EdgeList::ClearData(int32_t k)
{
  const size_t i = static_cast<size_t>(k);
  if (i >= data.size())
    return;
  data[i].clear();
  // Trailing rows without data go, so a non-empty list ends in a row that holds some.
  while (!data.empty() && !data.back().held())
    data.pop_back();
}

void EdgeList::MoveRow(size_t from, size_t to)
{
  sources[to] = sources[from];
  targets[to] = targets[from];
  ids[to] = std::move(ids[from]);
  MoveData(from, to);
}

void EdgeList::MoveData(size_t from, size_t to)
{
  if (from < data.size()) {
    if (to >= data.size())
      data.resize(to + 1);  // only when moving an edge up: removals move them down
    data[to] = std::move(data[from]);
  } else if (to < data.size()) {
    // The moved edge has no row, so the data of the edge formerly in this slot must go, or the
    // moved edge would inherit it.
    data[to].clear();
  }
}

void EdgeList::Truncate(size_t n)
{
  sources.resize(n);
  targets.resize(n);
  ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(n), ids.end());
  if (data.size() > n)
    data.erase(data.begin() + static_cast<std::ptrdiff_t>(n), data.end());
  while (!data.empty() && !data.back().held())
    data.pop_back();
}
