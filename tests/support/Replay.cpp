/*
 * Replays mouse events on a Graph and its Scene without a window, and compares the pictures
 * painted. The handlers branch on Screen::mode and pass state from one event to the next:
 * scene.startVertex is where a drag or a new edge began, and the Selector fields are the corners
 * of the selection rectangle, negative when unset. Changes go into the graph before scene.Draw is
 * called. Populate fills a graph reproducibly, and Compare measures how far two pictures differ.
 */
#include "Replay.h"

#include <algorithm>
#include <cstring>
#include <set>

Screen::Screen(int32_t w, int32_t h, bool full)
{
  img.Width = w;
  img.Height = h;
  // The scene is given the address of this object's own img, so a Screen should stay in place once
  // built.
  scene.picture = &img;
  scene.fullRepaint = full;
}

namespace {

// Keeps the selection free of duplicates; MoveSelection would move a vertex listed twice by double
// the distance.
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

// The corners may come in either order: a drag from (50, 40) to (10, 20) gives l 10, r 50, t 20
// and b 40. Vertices on the border count as inside, and those found are added to the selection
// already there.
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
  Scene& scene = s.scene;
  if (s.mode == 0) {
    const int32_t n = Reach(g, X, Y);
    // The test is for not Left, so the middle button deletes as well. A left press on a vertex, or
    // a press of whichever button on free ground, adds a vertex.
    if (b != Button::Left && n >= 0) {
      g.DeleteVertex(n);
      scene.Draw();
    } else {
      g.AddVertex(X, Y);
      scene.Draw();
      scene.startVertex = nullptr;
      scene.hoverVertex = nullptr;
    }
  } else if (s.mode == 1) {
    if (b == Button::Right) {
      if (!scene.startVertex) {
        const int32_t k = g.NearestEdge(X, Y);
        scene.highlightedEdge = k;
        g.DeleteEdge(k);
        scene.Draw();
      } else {
        // While an edge is under way, the right button abandons it and deletes nothing.
        scene.startVertex = nullptr;
      }
      return;
    }
    const int32_t n = Reach(g, X, Y);
    // An edge takes two presses: the first picks the start vertex, the second ends the edge on a
    // vertex or on free ground. A first press on free ground does nothing.
    if (!scene.startVertex) {
      if (n >= 0) {
        scene.startVertex = g.vertices.Get(n);
        scene.Draw();
        scene.DrawEdge(scene.startVertex.get(), X, Y);
      }
    } else if (n >= 0) {
      scene.hoverVertex = g.vertices.Get(n);
      g.AddEdge(*scene.startVertex, *scene.hoverVertex);
      scene.Draw();
      scene.DrawEdge(scene.startVertex.get(), X, Y);
      scene.startVertex = nullptr;
      scene.hoverVertex = nullptr;
    } else {
      // The new vertex is taken to be the last in the list, so AddEdge must follow AddVertex
      // directly.
      g.AddVertex(X, Y);
      g.AddEdge(*scene.startVertex, *g.vertices.vertices.back());
      scene.Draw();
      scene.startVertex = nullptr;
      scene.hoverVertex = nullptr;
    }
  } else {
    const int32_t n = Reach(g, X, Y);
    if (n >= 0) {
      scene.startVertex = g.vertices.Get(n);
      Select(g, n);
      s.SelectorX1 = s.SelectorY1 = s.SelectorX2 = s.SelectorY2 = -1;
    } else {
      s.SelectorX1 = X;
      s.SelectorY1 = Y;
      // The unset second corner tells MouseUp that no rectangle was dragged, so a plain click on
      // free ground selects nothing.
      s.SelectorX2 = s.SelectorY2 = -1;
      if (!ctrl)
        g.selection.clear();
      scene.startVertex = nullptr;
    }
    scene.Draw();
  }
}

void MouseMove(Screen& s, bool left, bool shift, int32_t X, int32_t Y)
{
  Graph& g = s.g;
  Scene& scene = s.scene;
  if (s.mode == 1) {
    const int32_t k = g.NearestEdge(X, Y);
    scene.highlightedEdge = k;
    if (k >= 0) {
      const int32_t n = Reach(g, X, Y);
      scene.hoverVertex = n >= 0 ? g.vertices.Get(n) : nullptr;
    }
    scene.Draw();
    scene.DrawEdge(scene.startVertex.get(), X, Y);
  } else if (s.mode == 2) {
    if (!scene.startVertex) {
      if (left && s.SelectorX1 >= 0) {
        s.SelectorX2 = X;
        s.SelectorY2 = Y;
        scene.Draw();
        scene.DrawSelector(s.SelectorX1, s.SelectorY1, s.SelectorX2, s.SelectorY2);
      }
    } else if (!g.selection.empty() && left && !shift) {
      // The step is measured from the start vertex's present position. MouseDown put that vertex
      // in the selection, so it moves along and stays under the cursor: from x 10, events at 15
      // and 18 give steps of 5 and 3.
      MoveSelection(g, X - scene.startVertex->x, Y - scene.startVertex->y);
      scene.Draw();
    }
  }
}

void MouseUp(Screen& s)
{
  if (s.mode == 2 && !s.scene.startVertex && s.SelectorX1 >= 0 && s.SelectorX2 >= 0) {
    SelectInside(s.g, s.SelectorX1, s.SelectorY1, s.SelectorX2, s.SelectorY2);
    s.scene.Draw();
  }
}

void SwitchMode(Screen& s, int mode)
{
  s.mode = mode;
  s.scene.highlightedEdge = -1;
  s.scene.Draw();
}

void Populate(Graph& g, uint32_t seed, int32_t n, int32_t m, double left, double top, double width, double height)
{
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  // Indices drawn below run from 0 to n - 1, so adding the old vertex count keeps the edges among
  // the new vertices.
  const int32_t b = g.vertices.size();
  for (int32_t j = 0; j < n; ++j) {
    const double x = left + u(rng) * width, y = top + u(rng) * height;
    g.AddVertex(x, y);
  }
  std::set<std::pair<int32_t, int32_t>> pairs;
  // The lower limit of 0 keeps the range valid when n is 0.
  std::uniform_int_distribution<int32_t> pick(0, std::max(n - 1, 0));
  // Four vertices have at most 4 * 3 / 2 = 6 distinct pairs. Without this cap, a larger m would
  // keep the loop running for ever.
  const int64_t most = int64_t{n} * (n - 1) / 2;
  while (static_cast<int64_t>(pairs.size()) < std::min<int64_t>(m, most)) {
    int32_t p = pick(rng), q = pick(rng);
    if (p == q)
      continue;
    // Ordering the ends makes (3, 1) and (1, 3) the same pair, so the set refuses the second and
    // the loop draws again.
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
    // One more than two bytes can differ by, so a size mismatch stands apart from a colour
    // difference. pixels stays 0 here, so look at max as well.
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
      // The strict comparison keeps the first pixel, in row order, among those sharing the largest
      // difference.
      if (m > d.max) {
        d.max = m;
        d.x = x;
        d.y = y;
      }
    }
  return d;
}
