#include "Replay.h"

#include <algorithm>
#include <cstring>
#include <set>

Screen::Screen(int32_t w, int32_t h, bool full)
{
  img.Width = w;
  img.Height = h;
  g.Image = &img;
  g.FullRepaint = full;
}

namespace {

void Select(Graph& g, int32_t k)
{
  if (std::find(g.selection.begin(), g.selection.end(), k) == g.selection.end())
    g.selection.push_back(k);
}

void MoveSelection(Graph& g, double dx, double dy)
{
  for (int32_t k : g.selection)
    g.vertices.vertices[static_cast<size_t>(k)]->move(dx, dy);
}

void SelectInside(Graph& g, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2)
{
  const double l = std::min(X1, X2), r = std::max(X1, X2), t = std::min(Y1, Y2), b = std::max(Y1, Y2);
  for (int32_t i = 0; i < g.vertices.size(); ++i) {
    const Vertex& v = *g.vertices.vertices[static_cast<size_t>(i)];
    if (l <= v.x && v.x <= r && t <= v.y && v.y <= b)
      Select(g, i);
  }
}

int32_t Reach(Graph& g, int32_t X, int32_t Y) { return g.vertices.VertexWithin(X, Y, g.config.vertexSize); }

}  // namespace

void MouseDown(Screen& s, Button b, bool ctrl, int32_t X, int32_t Y)
{
  Graph& g = s.g;
  if (s.mode == 0) {
    const int32_t n = Reach(g, X, Y);
    if (b != Button::Left && n >= 0) {
      g.DeleteVertex(n);
      g.Draw();
    } else {
      g.AddVertex(X, Y);
      g.Draw();
      g.startVertex = nullptr;
      g.hoverVertex = nullptr;
    }
  } else if (s.mode == 1) {
    if (b == Button::Right) {
      if (!g.startVertex) {
        const int32_t k = g.NearestEdge(X, Y);
        g.highlightedEdge = k;
        g.DeleteEdge(k);
        g.Draw();
      } else {
        g.startVertex = nullptr;
      }
      return;
    }
    const int32_t n = Reach(g, X, Y);
    if (!g.startVertex) {
      if (n >= 0) {
        g.startVertex = g.vertices.Get(n);
        g.Draw();
        g.DrawEdge(g.startVertex.get(), X, Y);
      }
    } else if (n >= 0) {
      g.hoverVertex = g.vertices.Get(n);
      g.AddEdge(*g.startVertex, *g.hoverVertex);
      g.Draw();
      g.DrawEdge(g.startVertex.get(), X, Y);
      g.startVertex = nullptr;
      g.hoverVertex = nullptr;
    } else {
      g.AddVertex(X, Y);
      g.AddEdge(*g.startVertex, *g.vertices.vertices.back());
      g.Draw();
      g.startVertex = nullptr;
      g.hoverVertex = nullptr;
    }
  } else {
    const int32_t n = Reach(g, X, Y);
    if (n >= 0) {
      g.startVertex = g.vertices.Get(n);
      Select(g, n);
      s.SelectorX1 = s.SelectorY1 = s.SelectorX2 = s.SelectorY2 = -1;
    } else {
      s.SelectorX1 = X;
      s.SelectorY1 = Y;
      s.SelectorX2 = s.SelectorY2 = -1;
      if (!ctrl)
        g.selection.clear();
      g.startVertex = nullptr;
    }
    g.Draw();
  }
}

void MouseMove(Screen& s, bool left, bool shift, int32_t X, int32_t Y)
{
  Graph& g = s.g;
  if (s.mode == 1) {
    const int32_t k = g.NearestEdge(X, Y);
    g.highlightedEdge = k;
    if (k >= 0) {
      const int32_t n = Reach(g, X, Y);
      g.hoverVertex = n >= 0 ? g.vertices.Get(n) : nullptr;
    }
    g.Draw();
    g.DrawEdge(g.startVertex.get(), X, Y);
  } else if (s.mode == 2) {
    if (!g.startVertex) {
      if (left && s.SelectorX1 >= 0) {
        s.SelectorX2 = X;
        s.SelectorY2 = Y;
        g.Draw();
        g.DrawSelector(s.SelectorX1, s.SelectorY1, s.SelectorX2, s.SelectorY2);
      }
    } else if (!g.selection.empty() && left && !shift) {
      MoveSelection(g, X - g.startVertex->x, Y - g.startVertex->y);
      g.Draw();
    }
  }
}

void MouseUp(Screen& s)
{
  if (s.mode == 2 && !s.g.startVertex && s.SelectorX1 >= 0 && s.SelectorX2 >= 0) {
    SelectInside(s.g, s.SelectorX1, s.SelectorY1, s.SelectorX2, s.SelectorY2);
    s.g.Draw();
  }
}

void SwitchMode(Screen& s, int mode)
{
  s.mode = mode;
  s.g.highlightedEdge = -1;
  s.g.Draw();
}

void Populate(Graph& g, uint32_t seed, int32_t n, int32_t m, double left, double top, double width, double height)
{
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  const int32_t b = g.vertices.size();
  for (int32_t j = 0; j < n; ++j) {
    const double x = left + u(rng) * width, y = top + u(rng) * height;
    g.AddVertex(x, y);
  }
  std::set<std::pair<int32_t, int32_t>> pairs;
  std::uniform_int_distribution<int32_t> pick(0, std::max(n - 1, 0));
  const int64_t most = int64_t{n} * (n - 1) / 2;
  while (static_cast<int64_t>(pairs.size()) < std::min<int64_t>(m, most)) {
    int32_t p = pick(rng), q = pick(rng);
    if (p == q)
      continue;
    if (p > q)
      std::swap(p, q);
    if (pairs.insert({p, q}).second)
      g.edges.Add("", b + p, b + q);
  }
}

FrameDiff Compare(Picture& a, Picture& b)
{
  FrameDiff d;
  if (a.PictureWidth() != b.PictureWidth() || a.PictureHeight() != b.PictureHeight()) {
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
      if (m > d.max) {
        d.max = m;
        d.x = x;
        d.y = y;
      }
    }
  return d;
}
