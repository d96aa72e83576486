#include "editor/Snapping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

struct Box {
  double left = Inf, top = Inf, right = -Inf, bottom = -Inf;
  bool Empty() const { return left > right; }
};

Box SelectionBox(const Graph& g)
{
  Box b;
  const int32_t n = g.vertices.size();
  for (const int32_t k : g.selection) {
    if (k < 0 || k >= n)
      continue;
    const Vertex& v = *g.vertices.vertices[static_cast<size_t>(k)];
    if (!std::isfinite(v.x) || !std::isfinite(v.y))
      continue;
    b.left = std::min(b.left, v.x);
    b.right = std::max(b.right, v.x);
    b.top = std::min(b.top, v.y);
    b.bottom = std::max(b.bottom, v.y);
  }
  return b;
}

// One axis of the drag: the features' offsets from the grabbed vertex (the
// vertex itself first, then the box's two edges and its centre).
struct Axis {
  std::array<double, 4> offsets{};
  int count = 1;
  double want = 0;    // where the pointer puts the grabbed vertex
  double best = Inf;  // the nearest distance found within reach
  double to = 0;      // where the grabbed vertex goes for it
};

void Near(Axis& a, double other, double reach)
{
  for (int f = 0; f < a.count; ++f) {
    const double at = other - a.offsets[static_cast<size_t>(f)];  // the grabbed vertex's place for it
    const double d = std::abs(at - a.want);
    if (d <= reach && d < a.best) {
      a.best = d;
      a.to = at;
    }
  }
}

double Settle(const Axis& a, const Grid& grid)
{
  if (!grid.snap)
    return a.best < Inf ? a.to : a.want;
  const double line = grid.Snap(a.want);
  return a.best < std::abs(line - a.want) ? a.to : line;
}

bool Same(double a, double b) { return a == b || std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(a)); }

}  // namespace

DragPlace PlaceDrag(const Graph& g, const Vertex& grabbed, double x, double y, const Grid& grid, double reach)
{
  const int32_t n = g.vertices.size();
  std::vector<char> moving(static_cast<size_t>(n), 0);
  for (const int32_t k : g.selection)
    if (k >= 0 && k < n)
      moving[static_cast<size_t>(k)] = 1;
  Axis ax, ay;
  ax.want = x;
  ay.want = y;
  const Box box = SelectionBox(g);
  if (!box.Empty() && std::isfinite(grabbed.x) && std::isfinite(grabbed.y)) {
    ax.offsets = {0, box.left - grabbed.x, box.right - grabbed.x, (box.left + box.right) / 2 - grabbed.x};
    ay.offsets = {0, box.top - grabbed.y, box.bottom - grabbed.y, (box.top + box.bottom) / 2 - grabbed.y};
    ax.count = ay.count = 4;
  }
  const auto& vs = g.vertices.vertices;
  if (reach > 0)
    for (int32_t i = 0; i < n; ++i) {
      if (moving[static_cast<size_t>(i)])
        continue;
      Near(ax, vs[static_cast<size_t>(i)]->x, reach);
      Near(ay, vs[static_cast<size_t>(i)]->y, reach);
    }
  DragPlace out{Settle(ax, grid), Settle(ay, grid), {}};
  // The guides: for each feature that lies on an unselected vertex's x (y),
  // a line from the nearest such vertex to the feature.
  struct Found {
    double gap = Inf;
    const Vertex* v = nullptr;
  };
  std::array<Found, 4> fx{}, fy{};
  auto feature = [&](const Axis& a, double at, int f) { return at + a.offsets[static_cast<size_t>(f)]; };
  // The features' places across: the grabbed vertex itself, else the box's middle.
  const double midX = ax.count > 1 ? feature(ax, out.x, 3) : out.x;
  const double midY = ay.count > 1 ? feature(ay, out.y, 3) : out.y;
  for (int32_t i = 0; i < n; ++i) {
    if (moving[static_cast<size_t>(i)])
      continue;
    const Vertex& v = *vs[static_cast<size_t>(i)];
    for (int f = 0; f < ax.count; ++f) {
      const double across = f == 0 ? out.y : midY;
      if (Same(v.x, feature(ax, out.x, f)) && std::abs(v.y - across) < fx[static_cast<size_t>(f)].gap)
        fx[static_cast<size_t>(f)] = {std::abs(v.y - across), &v};
    }
    for (int f = 0; f < ay.count; ++f) {
      const double across = f == 0 ? out.x : midX;
      if (Same(v.y, feature(ay, out.y, f)) && std::abs(v.x - across) < fy[static_cast<size_t>(f)].gap)
        fy[static_cast<size_t>(f)] = {std::abs(v.x - across), &v};
    }
  }
  // One guide a line: features that share one (a vertex alone is its own box) show once.
  std::vector<double> uprights, levels;
  auto add = [&out](std::vector<double>& lines, double at, const Guide& guide) {
    if (std::find(lines.begin(), lines.end(), at) != lines.end())
      return;
    lines.push_back(at);
    out.guides.push_back(guide);
  };
  for (int f = 0; f < ax.count; ++f)
    if (const Vertex* v = fx[static_cast<size_t>(f)].v)
      add(uprights, v->x, {v->x, v->y, v->x, f == 0 ? out.y : midY});
  for (int f = 0; f < ay.count; ++f)
    if (const Vertex* v = fy[static_cast<size_t>(f)].v)
      add(levels, v->y, {v->x, v->y, f == 0 ? out.x : midX, v->y});
  return out;
}

void LandSelection(Graph& g, const Grid& grid)
{
  if (!grid.snap)
    return;
  const Box b = SelectionBox(g);
  if (b.Empty())
    return;
  g.MoveSelection(grid.Snap(b.left) - b.left, grid.Snap(b.top) - b.top);
}
