/*
 * Drives a document with synthetic pointer events, fills graphs from a seed and measures how far
 * two pictures differ. Populate and Stylize each start their own generator from the seed, so two
 * graphs with equal starting states and arguments come out alike and can be painted in two ways
 * and compared. The order of the random draws is part of that result: moving one changes the graph
 * a seed gives.
 */
#include "Screen.h"

#include <algorithm>
#include <cstring>
#include <set>

Screen::Screen(int32_t w, int32_t h, bool full)
{
  img.Width = w;
  img.Height = h;
  doc.ShowIn(img);
  scene.fullRepaint = full;
}

void Screen::Press(Button button, Modifiers shift, int32_t x, int32_t y)
{
  doc.Press(PointerEvent{.x = x, .y = y, .button = button, .modifiers = shift});
}

void Screen::Move(Modifiers shift, int32_t x, int32_t y) { doc.Move(PointerEvent{.x = x, .y = y, .modifiers = shift}); }

void Screen::Release() { doc.Release(PointerEvent{}); }

void Screen::SwitchMode(Mode m) { doc.SetMode(m); }

void Populate(Graph& g, uint32_t seed, int32_t n, int32_t m, double left, double top, double width, double height)
{
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  // The new vertices follow those already in g, so the picked numbers are shifted by b.
  const int32_t b = g.vertices.size();
  for (int32_t j = 0; j < n; ++j) {
    const double x = left + u(rng) * width, y = top + u(rng) * height;
    g.AddVertex(x, y);
  }
  std::set<std::pair<int32_t, int32_t>> pairs;
  std::uniform_int_distribution<int32_t> pick(0, std::max(n - 1, 0));
  // Caps m at the number of possible pairs, or the loop would never end: with n = 4 and m = 10 it
  // stops at 6.
  const int64_t most = int64_t{n} * (n - 1) / 2;
  while (static_cast<int64_t>(pairs.size()) < std::min<int64_t>(m, most)) {
    int32_t p = pick(rng), q = pick(rng);
    if (p == q)
      continue;
    // Ordering the ends makes (3, 1) and (1, 3) the same entry, so the set refuses the second.
    if (p > q)
      std::swap(p, q);
    if (pairs.insert({p, q}).second)
      g.edges.Add("", b + p, b + q);
  }
}

void Stylize(Graph& g, uint32_t seed, double share)
{
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  auto colour = [&] { return static_cast<int32_t>(rng() & 0x00FFFFFF); };
  auto some = [&] { return u(rng) < 0.6; };
  for (const VertexPtr& v : g.vertices.vertices) {
    if (u(rng) >= share)
      continue;
    VertexStyle& s = v->EditData().style;
    if (some())
      s.fillColor = colour();
    if (some())
      s.outlineColor = colour();
    if (some())
      s.size = std::uniform_int_distribution<int32_t>(3, 30)(rng);
    if (some())
      s.shape = static_cast<VertexShape>(rng() % 3);
  }
  for (int32_t k = 0; k < g.edges.size(); ++k) {
    if (u(rng) >= share)
      continue;
    EdgeStyle& s = g.edges.EditData(k).style;
    if (some())
      s.color = colour();
    if (some())
      s.width = std::uniform_int_distribution<int32_t>(0, 12)(rng);
    if (some())
      s.dash = static_cast<EdgeDash>(rng() % 3);
  }
}

FrameDiff Compare(Picture& a, Picture& b)
{
  FrameDiff d;
  if (a.PictureWidth() != b.PictureWidth() || a.PictureHeight() != b.PictureHeight()) {
    // One more than the largest possible channel difference, so pictures of different sizes exceed
    // any tolerance up to 255; pixels stays 0.
    d.max = 256;
    return d;
  }
  const unsigned char* pa = a.Data();
  const unsigned char* pb = b.Data();
  for (int32_t y = 0; y < a.PictureHeight(); ++y)
    for (int32_t x = 0; x < a.PictureWidth(); ++x) {
      uint32_t u = 0, v = 0;
      std::memcpy(&u, pa + static_cast<ptrdiff_t>(y) * a.Stride() + 4 * x, 4);
      std::memcpy(&v, pb + static_cast<ptrdiff_t>(y) * b.Stride() + 4 * x, 4);
      if (u == v)
        continue;
      int m = 0;
      for (int s = 0; s < 32; s += 8)
        m = std::max(m, std::abs(static_cast<int>((u >> s) & 0xFF) - static_cast<int>((v >> s) & 0xFF)));
      ++d.pixels;
      // Strictly greater, so x and y keep the first such pixel in row order.
      if (m > d.max) {
        d.max = m;
        d.x = x;
        d.y = y;
      }
    }
  return d;
}
