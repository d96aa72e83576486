#include "layouts/Placement.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Equal steps along one coordinate between the lowest and the highest, which
// stay; ties keep their order.
void Distribute(std::vector<Point>& points, double Point::*along)
{
  const size_t n = points.size();
  if (n < 3)
    return;
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return points[a].*along < points[b].*along; });
  const double first = points[order.front()].*along;
  const double span = points[order.back()].*along - first;
  for (size_t k = 1; k + 1 < n; ++k)
    points[order[k]].*along = first + span * static_cast<double>(k) / static_cast<double>(n - 1);
}

// The centre of the points' bounding box, about which they turn.
Point CentreOf(const std::vector<Point>& points)
{
  const Rect b = BoundsOf(points);
  return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
}

// Whether turning about c takes the grid's points to grid points: c is a
// grid point or the middle of a grid square. A floor-based modulo, as the
// half steps may be negative.
double FloorMod(double v, double m) { return v - m * std::floor(v / m); }

// The centre of quarter turns: the box's, unless the grid is on, every point
// is on it and that centre lies half a step off in one coordinate only (the
// box an odd number of steps wide and an even number high, or the other way
// round): turned about it, grid points would leave the grid. Then it is one
// of the four points half a step around it that do keep them; which one, so
// that the box centres each quarter turn leads to all choose the same: in
// half steps, with a = i + j and b = i - j both odd, the one whose a and b
// are multiples of four. Turns come back exactly and the box never wanders
// more than half a step from where it started.
Point TurnCentre(const std::vector<Point>& points, const Grid* grid)
{
  const Point c = CentreOf(points);
  if (!grid || !std::all_of(points.begin(), points.end(), [grid](const Point& p) { return grid->OnGrid(p.x, p.y); }))
    return c;
  const double h = grid->spacing / 2;
  const double i = std::round(c.x / h), j = std::round(c.y / h);
  if (FloorMod(i + j, 2) == 0)
    return c;
  const auto quarter = [](double odd) { return FloorMod(odd - 1, 4) == 0 ? odd - 1 : odd + 1; };
  const double a = quarter(i + j), b = quarter(i - j);
  return {(a + b) / 2 * h, (a - b) / 2 * h};
}

// Quarter turns anticlockwise on screen: with y downwards, (1, 0) goes to (0, -1).
void QuarterTurns(std::vector<Point>& points, int turns, const Grid* grid)
{
  turns = ((turns % 4) + 4) % 4;
  if (points.empty() || turns == 0)
    return;
  const auto [cx, cy] = TurnCentre(points, grid);
  for (Point& p : points) {
    const double dx = p.x - cx;
    const double dy = p.y - cy;
    switch (turns) {
    case 1:
      p = {cx + dy, cy - dx};
      break;
    case 2:
      p = {cx - dx, cy - dy};
      break;
    default:
      p = {cx - dy, cy + dx};
      break;
    }
  }
}

}  // namespace

std::vector<Point> Placed(std::vector<Point> points, PlaceCommand how, const Grid* grid)
{
  if (points.empty())
    return points;
  const Rect b = BoundsOf(points);
  const auto setX = [&](double x) {
    for (Point& p : points)
      p.x = x;
  };
  const auto setY = [&](double y) {
    for (Point& p : points)
      p.y = y;
  };
  switch (how) {
  case PlaceCommand::AlignLeft:
    setX(b.left);
    break;
  case PlaceCommand::AlignCentre:
    setX((b.left + b.right) / 2);
    break;
  case PlaceCommand::AlignRight:
    setX(b.right);
    break;
  case PlaceCommand::AlignTop:
    setY(b.top);
    break;
  case PlaceCommand::AlignMiddle:
    setY((b.top + b.bottom) / 2);
    break;
  case PlaceCommand::AlignBottom:
    setY(b.bottom);
    break;
  case PlaceCommand::DistributeHorizontally:
    Distribute(points, &Point::x);
    break;
  case PlaceCommand::DistributeVertically:
    Distribute(points, &Point::y);
    break;
  case PlaceCommand::RotateLeft:
    QuarterTurns(points, 1, grid);
    break;
  case PlaceCommand::RotateRight:
    QuarterTurns(points, 3, grid);
    break;
  // left + right - x rather than 2 * centre - x: one rounding fewer.
  case PlaceCommand::ReflectHorizontally:
    for (Point& p : points)
      p.x = (b.left + b.right) - p.x;
    break;
  case PlaceCommand::ReflectVertically:
    for (Point& p : points)
      p.y = (b.top + b.bottom) - p.y;
    break;
  }
  return points;
}

std::vector<Point> Stacked(std::vector<Point> points, Stacking how, double spacing)
{
  for (size_t i = 1; i < points.size(); ++i) {
    const double step = spacing * static_cast<double>(i);
    points[i] = how == Stacking::Row ? Point{points[0].x + step, points[0].y} : Point{points[0].x, points[0].y + step};
  }
  return points;
}

std::vector<Point> Rotated(std::vector<Point> points, double degrees, const Grid* grid)
{
  if (points.empty() || !std::isfinite(degrees))
    return points;
  const double turns = degrees / 90;
  if (turns == std::trunc(turns) && std::abs(turns) < 1e15) {
    QuarterTurns(points, static_cast<int>(std::fmod(turns, 4.0)), grid);
    return points;
  }
  const double a = std::fmod(degrees, 360.0) * std::acos(-1.0) / 180;
  const double c = std::cos(a);
  const double s = std::sin(a);
  const auto [cx, cy] = CentreOf(points);
  for (Point& p : points) {
    const double dx = p.x - cx;
    const double dy = p.y - cy;
    p = {cx + dx * c + dy * s, cy - dx * s + dy * c};
  }
  return points;
}

std::vector<Point> SelectedPoints(const Graph& g)
{
  std::vector<Point> points;
  points.reserve(g.selection.size());
  for (int32_t i : g.selection) {
    const Vertex& v = *g.vertices.Get(i);
    points.push_back({v.x, v.y});
  }
  return points;
}

void PlaceSelection(Graph& g, const std::vector<Point>& points)
{
  for (size_t k = 0; k < g.selection.size() && k < points.size(); ++k) {
    Vertex& v = *g.vertices.Get(g.selection[k]);
    v.x = points[k].x;
    v.y = points[k].y;
  }
}
