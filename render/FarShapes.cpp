// Outlines sampled only where they can meet the box: an arc's points outside
// the box's angle as seen from its centre are replaced by one chord, and what
// the chord cuts off lies in that angle, outside the box.
#include "render/FarShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

// Points per arc at most, whatever the tolerance asks: keeps the cost bounded.
constexpr int MaxSteps = 1024;

Polygon Whole(const ClipBox& b) { return {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}}; }

bool Inside(Point p, const ClipBox& b) { return p.x >= b.left && p.x <= b.right && p.y >= b.top && p.y <= b.bottom; }

double Nearest2(Point c, const ClipBox& b)
{
  const double dx = std::max({b.left - c.x, 0.0, c.x - b.right});
  const double dy = std::max({b.top - c.y, 0.0, c.y - b.bottom});
  return dx * dx + dy * dy;
}

double Farthest2(Point c, const ClipBox& b)
{
  const double dx = std::max(std::abs(c.x - b.left), std::abs(c.x - b.right));
  const double dy = std::max(std::abs(c.y - b.top), std::abs(c.y - b.bottom));
  return dx * dx + dy * dy;
}

// The angles under which the box is seen from c, outside it: [from, to], less than pi wide.
struct Wedge {
  bool all = true;
  double from = 0, to = 0;
};

Wedge SeenFrom(Point c, const ClipBox& b)
{
  if (Inside(c, b))
    return {};
  const double ref = std::atan2((b.top + b.bottom) / 2 - c.y, (b.left + b.right) / 2 - c.x);
  double lo = 0, hi = 0;
  for (Point k : Whole(b)) {
    const double off = std::remainder(std::atan2(k.y - c.y, k.x - c.x) - ref, 2 * Pi);
    lo = std::min(lo, off);
    hi = std::max(hi, off);
  }
  return {false, ref + lo, ref + hi};
}

// Appends the arc of radius r around c from angle a0 to a1 (a1 - a0 at most
// pi): both ends, and points in between only where the box is seen.
void Arc(Polygon& out, Point c, double r, double a0, double a1, const Wedge& seen, double tolerance)
{
  auto at = [&](double a) { out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)}); };
  // The step whose chord strays by the tolerance from the arc.
  const double t = tolerance / r;
  const double step = t >= 1 ? Pi / 2 : t < 1e-6 ? 2 * std::sqrt(2 * t) : 2 * std::acos(1 - t);
  auto sample = [&](double s, double e) {
    const int n = static_cast<int>(std::clamp(std::ceil((e - s) / step), 1.0, static_cast<double>(MaxSteps)));
    for (int i = 0; i <= n; ++i)
      at(s + (e - s) * i / n);
  };
  if (seen.all) {
    sample(a0, a1);
    return;
  }
  at(a0);
  for (int k = -2; k <= 2; ++k) {
    const double s = std::max(a0, seen.from + 2 * Pi * k), e = std::min(a1, seen.to + 2 * Pi * k);
    if (s < e)
      sample(s, e);
  }
  at(a1);
}

// Distance from p to the segment ab, squared.
double ToSegment2(Point p, Point a, Point b)
{
  const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
  const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
  return ex * ex + ey * ey;
}

// Keeps the side of the line where keep(p) is true; cut(a, b) is where ab crosses it.
template <class Keep, class Cut>
Polygon Half(const Polygon& in, Keep keep, Cut cut)
{
  Polygon out;
  for (size_t i = 0; i < in.size(); ++i) {
    const Point a = in[i], b = in[(i + 1) % in.size()];
    const bool ka = keep(a), kb = keep(b);
    if (ka)
      out.push_back(a);
    if (ka != kb)
      out.push_back(cut(a, b));
  }
  return out;
}

}  // namespace

Polygon ClipToBox(const Polygon& polygon, const ClipBox& b)
{
  auto atX = [](double x) {
    return [x](Point a, Point c) { return Point{x, a.y + (c.y - a.y) * (x - a.x) / (c.x - a.x)}; };
  };
  auto atY = [](double y) {
    return [y](Point a, Point c) { return Point{a.x + (c.x - a.x) * (y - a.y) / (c.y - a.y), y}; };
  };
  Polygon p = Half(
      polygon, [&](Point q) { return q.x >= b.left; }, atX(b.left));
  p = Half(
      p, [&](Point q) { return q.x <= b.right; }, atX(b.right));
  p = Half(
      p, [&](Point q) { return q.y >= b.top; }, atY(b.top));
  p = Half(
      p, [&](Point q) { return q.y <= b.bottom; }, atY(b.bottom));
  if (p.size() < 3)
    p.clear();
  return p;
}

Polygon EllipseInBox(double cx, double cy, double a, double b, const ClipBox& box, double tolerance)
{
  if (!(a > 0 && b > 0))
    return {};
  // In the space where the ellipse is the unit circle.
  const ClipBox unit{(box.left - cx) / a, (box.top - cy) / b, (box.right - cx) / a, (box.bottom - cy) / b};
  const Point o{0, 0};
  if (Nearest2(o, unit) >= 1)
    return {};
  if (Farthest2(o, unit) <= 1)
    return Whole(box);
  const Wedge seen = SeenFrom(o, unit);
  Polygon p;
  for (int q = 0; q < 4; ++q)
    Arc(p, o, 1, q * Pi / 2, (q + 1) * Pi / 2, seen, tolerance / std::max(a, b));
  for (Point& k : p)
    k = {cx + a * k.x, cy + b * k.y};
  return ClipToBox(p, box);
}

Polygon CapsuleInBox(Point p, Point q, double h, const ClipBox& box, double tolerance)
{
  if (!(h > 0))
    return {};
  const double h2 = h * h;
  const Polygon corners = Whole(box);
  if (std::all_of(corners.begin(), corners.end(), [&](Point k) { return ToSegment2(k, p, q) <= h2; }))
    return corners;  // a convex shape that holds the corners holds the box
  const double phi = p.x == q.x && p.y == q.y ? 0.0 : std::atan2(q.y - p.y, q.x - p.x);
  Polygon out;
  Arc(out, q, h, phi - Pi / 2, phi + Pi / 2, SeenFrom(q, box), tolerance);
  Arc(out, p, h, phi + Pi / 2, phi + 3 * Pi / 2, SeenFrom(p, box), tolerance);
  return ClipToBox(out, box);
}
