// Families in columns, rows or rings: complete bipartite, grid, spider web.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "generators/Family.h"
#include "generators/Generators.h"

namespace generators {

GraphChange CompleteBipartite(Graph& g, const Site& site, int32_t n, int32_t m, double height, double width,
                              Progress* progress)
{
  // One count negative would make the selection disagree with the vertices added.
  if (n < 0 || m < 0)
    throw RangeError();
  // Widened before adding and multiplying: 50000 by 50000 gives 2.5 billion edges, beyond 32 bits.
  Family f(g, site, static_cast<int64_t>(n) + m, static_cast<int64_t>(n) * m, 0, progress);
  return f.Build([&] {
    // A column of one vertex has no gap to divide by; its step is 0 and the vertex sits at the
    // column's top end.
    const double stepS = n > 1 ? height / (n - 1) : 0.0;
    const double stepT = m > 1 ? height / (m - 1) : 0.0;
    // The left column must come first, since the edges count on it: with n = 2 and m = 3 it takes
    // b and b + 1, the right one b + 2 to b + 4.
    for (int32_t i = 0; i < n; ++i)
      f.NewVertex(f.cx - width / 2, (f.cy - height / 2) + i * stepS);
    for (int32_t j = 0; j < m; ++j)
      f.NewVertex(f.cx + width / 2, (f.cy - height / 2) + j * stepT);
    for (int32_t i = 0; i < n; ++i)
      for (int32_t j = 0; j < m; ++j)
        f.Edge(f.b + i, f.b + n + j);
  });
}

GraphChange Grid(Graph& g, const Site& site, int32_t m, int32_t n, double width, double height, bool h, bool v, bool d1,
                 bool d2, Progress* progress)
{
  // A negative count with the other one not zero gives no sound lattice.
  if ((m < 0 || n < 0) && m != 0 && n != 0)
    throw RangeError();
  // A zero count lets a negative partner through the check above; both then give an empty lattice.
  const int64_t rows = std::max(m, 0), cols = std::max(n, 0);
  // Must agree with the edge loops below, as it sizes the room check and the progress. For m = 3,
  // n = 4 with every switch on: 9 horizontal, 8 vertical and 6 for each diagonal, 29 in all.
  int64_t count = 0;
  if (h && n > 1)
    count += (cols - 1) * rows;
  if (v && m > 1)
    count += cols * (rows - 1);
  if (m > 1 && n > 1)
    count += (d1 + d2) * (cols - 1) * (rows - 1);
  Family f(g, site, rows * cols, count, 0, progress);
  return f.Build([&] {
    const double stepX = n > 1 ? width / (n - 1) : 0.0;
    const double stepY = m > 1 ? height / (m - 1) : 0.0;
    const double left = f.cx - width / 2;
    const double top = f.cy - height / 2;
    for (int32_t i = 0; i < n; ++i)
      for (int32_t j = 0; j < m; ++j)
        f.NewVertex(left + i * stepX, top + j * stepY);
    // Column i, row j, relying on the column by column order above: with m = 3, Q(2, 1) is b + 7.
    auto Q = [&](int32_t i, int32_t j) { return f.b + i * m + j; };
    if (h && n > 1)
      for (int32_t i = 0; i < n - 1; ++i)
        for (int32_t j = 0; j < m; ++j)
          f.Edge(Q(i, j), Q(i + 1, j));
    if (v && m > 1)
      for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j < m - 1; ++j)
          f.Edge(Q(i, j), Q(i, j + 1));
    if (d1 && m > 1 && n > 1)
      for (int32_t i = 0; i < n - 1; ++i)
        for (int32_t j = 0; j < m - 1; ++j)
          f.Edge(Q(i, j), Q(i + 1, j + 1));
    // Starts at row 1 because each edge goes to the row before, in the next column; that index is
    // m - 1 higher, so the smaller still comes first.
    if (d2 && m > 1 && n > 1)
      for (int32_t i = 0; i < n - 1; ++i)
        for (int32_t j = 1; j < m; ++j)
          f.Edge(Q(i, j), Q(i + 1, j - 1));
  });
}

GraphChange SpiderWeb(Graph& g, const Site& site, int32_t m, int32_t n, double radius, bool s, bool c, bool d1, bool d2,
                      Progress* progress)
{
  // Tested by hand because the floating-point division below would yield infinity instead of
  // raising anything.
  if (m == 0)
    throw DivisionByZero();  // no angle step between spikes
  // Checked before the centre vertex is added, so a refusal changes nothing.
  if (m < 0 || n < 0)
    throw RangeError();
  const double step = 2 * std::numbers::pi / m;
  // Each spoke has n edges, the one from the centre included. For m = 6, n = 3 with every switch
  // on: 18 spoke edges, 18 on circles and 12 for each diagonal, 60 in all.
  const int64_t count = (s && n > 1 ? int64_t{m} * n : 0) + (c && m > 1 ? int64_t{m} * n : 0) +
                        (m > 1 && n > 1 ? (d1 + d2) * int64_t{m} * (n - 1) : 0);
  Family f(g, site, int64_t{m} * n + 1, count, 0, progress);
  return f.Build([&] {
    f.NewVertex(f.cx, f.cy);
    for (int32_t spoke = 0; spoke < m; ++spoke)
      for (int32_t r = 1; r <= n; ++r) {
        // Ring n lies on the full radius; with n = 0 the loop never runs, so nothing is divided by
        // zero.
        const double d = (radius / n) * r;
        f.NewVertex(f.cx + d * std::cos(spoke * step), f.cy + d * std::sin(spoke * step));
      }
    // Rings count from 1 because b itself is the centre: with n = 3, P(2, 1) is b + 7.
    auto P = [&](int32_t spoke, int32_t r) { return f.b + spoke * n + r; };
    // Between neighbouring spikes, smaller index first; the last spike's
    // neighbour is spike 0.
    auto Across = [&](int32_t spoke, int32_t r, int32_t r2) {
      // With m = 6 and n = 3, ring 1 of spoke 5 is b + 16 and wraps to b + 1, so the ends are
      // swapped before storing.
      const int32_t p = P(spoke, r), q = P((spoke + 1) % m, r2);
      f.Edge(std::min(p, q), std::max(p, q));
    };
    if (s && n > 1)
      for (int32_t spoke = 0; spoke < m; ++spoke) {
        f.Edge(f.b, P(spoke, 1));
        for (int32_t r = 1; r < n; ++r)
          f.Edge(P(spoke, r), P(spoke, r + 1));
      }
    if (c && m > 1)
      for (int32_t spoke = 0; spoke < m; ++spoke)
        for (int32_t r = 1; r <= n; ++r)
          Across(spoke, r, r);
    // One diagonal steps outward to the next spoke and stops short of ring n; the other steps
    // inward from ring 2, so neither touches the centre.
    if (d1 && m > 1 && n > 1)
      for (int32_t spoke = 0; spoke < m; ++spoke)
        for (int32_t r = 1; r < n; ++r)
          Across(spoke, r, r + 1);
    if (d2 && m > 1 && n > 1)
      for (int32_t spoke = 0; spoke < m; ++spoke)
        for (int32_t r = 2; r <= n; ++r)
          Across(spoke, r, r - 1);
  });
}

}  // namespace generators
