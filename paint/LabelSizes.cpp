// The label sizes: every shown label measured at this Draw's font size, by
// text, once per text and size.
#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "model/GraphLib.h"
#include "model/Labels.h"
#include "paint/BandPool.h"
#include "paint/PaintParts.h"
#include "paint/Painter.h"
#include "paint/Painting.h"
#include "render/Layer.h"

using namespace painting;

void Painter::MeasureLabels(const Graph& g)
{
  const Appearance& c = look;
  vlabel.clear();
  elabel.clear();
  edgeBoxesMade = false;
  edgeLabelsShow = false;
  labelsSeen = false;
  if (!c.showVertexLabels && !ShowsEdgeLabels(c))
    return;
  // Measured as band 0 (painted in this thread) lays its labels out.
  const int32_t px = FontPixels(c.fontSize, view.Dpi());
  edgesAll->bands[0]->canvas.FontSize(c.fontSize);
  labelsSeen = sizes.Switch(px);
  auto& known = sizes.Now();
  const auto& vs = g.vertices.vertices;
  const size_t nv = c.showVertexLabels ? vs.size() : 0, ne = ShowsEdgeLabels(c) ? g.edges.labels.size() : 0;
  auto text = [&](size_t i) { return i < nv ? vs[i]->label.str() : ShownEdgeLabel(g, static_cast<int32_t>(i - nv)); };
  // Tens of thousands of texts, looked up by the threads at once (the table
  // is only read meanwhile); the texts not measured yet are measured by the
  // threads too (laying out thousands of labels after a zoom takes long), each
  // on its work band's canvas, which lays text out as every band does.
  constexpr size_t Chunk = 2048;
  const auto chunks = static_cast<int>((nv + ne + Chunk - 1) / Chunk);
  std::vector<std::vector<size_t>> unknown(static_cast<size_t>(pool->Threads()));
  pool->Run(chunks, [&](int u, int thread) {
    for (size_t i = static_cast<size_t>(u) * Chunk; i < std::min(nv + ne, (static_cast<size_t>(u) + 1) * Chunk); ++i)
      if (!known.contains(text(i)))
        unknown[static_cast<size_t>(thread)].push_back(i);
  });
  // Each text once (many edges may share a label, the empty one above all).
  std::vector<std::string> fresh;
  std::unordered_set<std::string> once;
  for (auto& some : unknown)
    for (const size_t i : some)
      if (std::string t = text(i); once.insert(t).second)
        fresh.push_back(std::move(t));
  // Kept once all are measured: a failure leaves no text without its size.
  std::vector<std::pair<int32_t, int32_t>> got(fresh.size());
  if (fresh.size() > 256 && pool->Threads() > 1) {
    for (auto& work : works)
      work->canvas.FontSize(c.fontSize);
    constexpr size_t Few = 128;
    pool->Run(static_cast<int>((fresh.size() + Few - 1) / Few), [&](int u, int thread) {
      for (size_t i = static_cast<size_t>(u) * Few; i < std::min(fresh.size(), (static_cast<size_t>(u) + 1) * Few); ++i)
        got[i] = works[static_cast<size_t>(thread)]->canvas.TextSize(fresh[i]);
    });
  } else {
    for (size_t i = 0; i < fresh.size(); ++i)
      got[i] = edgesAll->bands[0]->canvas.TextSize(fresh[i]);
  }
  for (size_t i = 0; i < fresh.size(); ++i)
    known.emplace(std::move(fresh[i]), got[i]);
  vlabel.resize(nv);
  elabel.resize(ne);
  pool->Run(chunks, [&](int u, int) {
    for (size_t i = static_cast<size_t>(u) * Chunk; i < std::min(nv + ne, (static_cast<size_t>(u) + 1) * Chunk); ++i)
      (i < nv ? vlabel[i] : elabel[i - nv]) = known.find(text(i))->second;
  });
  edgeLabelsShow = std::any_of(elabel.begin(), elabel.end(), [](const auto& size) { return size.first > 0; });
}
