// A sparse grid over the vertex positions for exact nearest-vertex lookups.
#include "model/PositionIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/Geometry.h"

int32_t LocateByPosition(const VertexList& vs, const Vertex& v)
{
  return vs.NearestVertex(TruncToPixel(v.x), TruncToPixel(v.y));
}

namespace {

// Positions beyond this stay out of the grid: cell numbers stay exact integers
// and the rounding of cell assignment stays far below a pixel.
constexpr double GridLimit = 1125899906842624.0;  // 2^50

// Keeps the better of two candidates by the rule of the linear scan: smaller
// distance, then lower index. NaN distances never win.
struct Best {
  int32_t index = -1;
  double d = 0.0;
  void consider(double dist, int32_t i)
  {
    if (std::isnan(dist))
      return;
    if (index < 0 || dist < d || (dist == d && i < index)) {
      index = i;
      d = dist;
    }
  }
};

}  // namespace

PositionIndex::PositionIndex(const VertexList& vs) : list(vs)
{
  const int32_t n = vs.size();
  std::vector<Entry> in;
  in.reserve(static_cast<size_t>(n));
  double maxabs = 0.0;
  for (int32_t i = 0; i < n; ++i) {
    const Vertex& v = *vs.vertices[static_cast<size_t>(i)];
    if (std::isfinite(v.x) && std::isfinite(v.y) && std::fabs(v.x) <= GridLimit && std::fabs(v.y) <= GridLimit) {
      in.push_back({v.x, v.y, i});
      maxabs = std::max({maxabs, std::fabs(v.x), std::fabs(v.y)});
    } else {
      outliers.push_back(i);
    }
  }
  if (in.empty())
    return;

  // Of vertices sharing a position only the lowest index can ever be the answer.
  std::sort(in.begin(), in.end(), [](const Entry& a, const Entry& b) {
    if (a.x != b.x)
      return a.x < b.x;
    if (a.y != b.y)
      return a.y < b.y;
    return a.index < b.index;
  });
  in.erase(std::unique(in.begin(), in.end(), [](const Entry& a, const Entry& b) { return a.x == b.x && a.y == b.y; }),
           in.end());

  // Cell size from the spread of the middle 90% of the positions, so that a
  // few far-away vertices do not crowd all others into one cell.
  const size_t m = in.size();
  if (m >= 2) {
    std::vector<double> xs(m), ys(m);
    for (size_t i = 0; i < m; ++i) {
      xs[i] = in[i].x;
      ys[i] = in[i].y;
    }
    const size_t lo = (m - 1) / 20, hi = (m - 1) - (m - 1) / 20;
    auto spread = [&](std::vector<double>& a) {
      std::nth_element(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(lo), a.end());
      const double low = a[lo];
      std::nth_element(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(hi), a.end());
      return a[hi] - low;
    };
    const double wx = spread(xs), wy = spread(ys);
    const double count = static_cast<double>(hi - lo + 1);
    double s = (wx > 0 && wy > 0) ? std::sqrt(wx / count * wy) : std::max(wx, wy) / count;
    // At least two pixels: the usual query, a vertex's own truncated position,
    // then ends after the 3 x 3 cells around it.
    cellsize = std::clamp(s, 2.0, GridLimit);
  }
  slack = (maxabs + cellsize) * 1e-13 + 1e-9;

  struct Keyed {
    int64_t cx, cy;
    Entry e;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(m);
  for (const Entry& e : in)
    keyed.push_back({CellOf(e.x), CellOf(e.y), e});
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.cx != b.cx)
      return a.cx < b.cx;
    if (a.cy != b.cy)
      return a.cy < b.cy;
    return a.e.index < b.e.index;
  });
  entries.reserve(m);
  mincx = mincy = std::numeric_limits<int64_t>::max();
  maxcx = maxcy = std::numeric_limits<int64_t>::min();
  for (const Keyed& k : keyed) {
    if (cells.empty() || cells.back().cx != k.cx || cells.back().cy != k.cy)
      cells.push_back({k.cx, k.cy, static_cast<uint32_t>(entries.size()), static_cast<uint32_t>(entries.size())});
    entries.push_back(k.e);
    cells.back().end = static_cast<uint32_t>(entries.size());
    mincx = std::min(mincx, k.cx);
    maxcx = std::max(maxcx, k.cx);
    mincy = std::min(mincy, k.cy);
    maxcy = std::max(maxcy, k.cy);
  }
}

int64_t PositionIndex::CellOf(double v) const { return static_cast<int64_t>(std::floor(v / cellsize)); }

const PositionIndex::Cell* PositionIndex::Find(int64_t cx, int64_t cy) const
{
  auto it = std::lower_bound(cells.begin(), cells.end(), std::pair(cx, cy),
                             [](const Cell& c, const std::pair<int64_t, int64_t>& k) {
                               return c.cx < k.first || (c.cx == k.first && c.cy < k.second);
                             });
  if (it == cells.end() || it->cx != cx || it->cy != cy)
    return nullptr;
  return &*it;
}

int32_t PositionIndex::NearestVertex(int32_t x, int32_t y) const
{
  const int32_t n = list.size();
  if (n == 0)
    return -1;
  // The linear scan starts from vertex 0 and nothing is smaller than NaN.
  if (std::isnan(Distance(x, y, list.vertices[0]->x, list.vertices[0]->y)))
    return 0;

  Best best;
  for (int32_t i : outliers)
    best.consider(Distance(x, y, list.vertices[static_cast<size_t>(i)]->x, list.vertices[static_cast<size_t>(i)]->y),
                  i);
  if (cells.empty())
    return best.index;

  const int64_t qcx = CellOf(static_cast<double>(x)), qcy = CellOf(static_cast<double>(y));
  // Rings nearer than the occupied cells are empty.
  const int64_t rmin = std::max({int64_t{0}, mincx - qcx, qcx - maxcx, mincy - qcy, qcy - maxcy});
  // Past this many cell lookups one plain pass is cheaper than more rings.
  const size_t budget = 4 * cells.size() + 16;
  size_t lookups = 0;
  auto visit = [&](int64_t cx, int64_t cy) {
    if (const Cell* c = Find(cx, cy))
      for (uint32_t e = c->begin; e < c->end; ++e)
        best.consider(Distance(x, y, entries[e].x, entries[e].y), entries[e].index);
    return ++lookups <= budget;
  };
  auto ring = [&](int64_t r) {
    const int64_t x0 = qcx - r, x1 = qcx + r, y0 = qcy - r, y1 = qcy + r;
    if (r == 0)
      return visit(qcx, qcy);
    for (int64_t cy : {y0, y1})
      if (cy >= mincy && cy <= maxcy)
        for (int64_t cx = std::max(x0, mincx); cx <= std::min(x1, maxcx); ++cx)
          if (!visit(cx, cy))
            return false;
    for (int64_t cx : {x0, x1})
      if (cx >= mincx && cx <= maxcx)
        for (int64_t cy = std::max(y0 + 1, mincy); cy <= std::min(y1 - 1, maxcy); ++cy)
          if (!visit(cx, cy))
            return false;
    return true;
  };

  for (int64_t r = rmin;; ++r) {
    if (!ring(r)) {
      for (const Entry& e : entries)
        best.consider(Distance(x, y, e.x, e.y), e.index);
      break;
    }
    // Every position outside the cells visited so far is at least about r
    // cells away; with margins for rounding its distance is then strictly
    // larger than the best one, so it can neither win nor tie.
    const double reach = (static_cast<double>(r) * cellsize - 2 * slack) * (1 - 1e-12);
    if (best.index >= 0 && best.d < reach)
      break;
    if (qcx - r <= mincx && qcx + r >= maxcx && qcy - r <= mincy && qcy + r >= maxcy)
      break;
  }
  return best.index;
}

PositionResolver::PositionResolver(const VertexList& vs) : list(vs), cache(static_cast<size_t>(vs.size()), -2) {}

int32_t PositionResolver::Resolve(int32_t k)
{
  int32_t& r = cache[static_cast<size_t>(k)];
  if (r != -2)
    return r;
  const Vertex& v = *list.vertices[static_cast<size_t>(k)];
  const int32_t x = TruncToPixel(v.x), y = TruncToPixel(v.y);
  // A few lookups are cheaper as plain scans than building the grid.
  if (!grid && list.size() > 16 && ++linearlookups > 8)
    grid = std::make_unique<PositionIndex>(list);
  r = grid ? grid->NearestVertex(x, y) : list.NearestVertex(x, y);
  return r;
}
