// The drawing's grid: the spacing of its lines in graph units, whether it is
// shown and whether new places snap to it. The editor's tools, the nudge and
// the exports read it; where it is kept between starts is the window's affair.
#pragma once

#include <cmath>
#include <cstdint>
#include <utility>

struct Grid {
  static constexpr double DefaultSpacing = 50.0;
  // The spacings a user may set.
  static constexpr double MinSpacing = 1.0;
  static constexpr double MaxSpacing = 10000.0;
  // Drawn lines closer than this many screen pixels are thinned out.
  static constexpr double LeastGap = 8.0;

  double spacing = DefaultSpacing;
  bool shown = false;
  bool snap = false;

  bool operator==(const Grid&) const = default;

  // A spacing that can be set: finite and within [MinSpacing, MaxSpacing].
  static bool Settable(double s) { return s >= MinSpacing && s <= MaxSpacing; }

  // The nearest grid line to v (a whole number of spacings; halves away from zero).
  double Snap(double v) const { return std::round(v / spacing) * spacing; }
  // The nearest grid point.
  std::pair<double, double> Snap(double x, double y) const { return {Snap(x), Snap(y)}; }
  // Where something put at (x, y) lands: on the nearest grid point while
  // snapping is on, else where it is put.
  std::pair<double, double> Land(double x, double y) const { return snap ? Snap(x, y) : std::pair{x, y}; }
  // Whether v lies exactly on a grid line.
  bool OnGrid(double v) const { return std::isfinite(v) && Snap(v) == v; }
  bool OnGrid(double x, double y) const { return OnGrid(x) && OnGrid(y); }

  // Every how many lines one is drawn at pixelsPerUnit screen pixels per
  // graph unit: 1, 2, 5, 10, 20, 50, ..., the least that keeps drawn lines at
  // least LeastGap pixels apart (0 when none can be drawn at all).
  int64_t Every(double pixelsPerUnit) const;
};
