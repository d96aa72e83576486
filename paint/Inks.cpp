/*
 * Paints circles and labels into bands by blending inks made beforehand or on first need, and
 * returns false where the caller must draw instead. Prepare comes before the painting, since it
 * sets the size the inks are made for. While painting, a thread looks in the shared labels first
 * and puts what it lacks into its own table in made, so no lock is taken. Keep then moves those
 * tables into labels, once no thread paints any more.
 */
#include "Inks.h"

#include "Layer.h"
#include "PaintParts.h"

namespace {
// Larger circles are drawn: few of them show at once.
constexpr int32_t LargestRadius = 256;
// Labels kept at most, in bytes; past it the kept ones are dropped.
constexpr size_t LabelBytes = size_t{64} << 20;
}  // namespace

Inks::Inks(int threads)
{
  for (int t = 0; t < threads; ++t)
    makers.push_back(std::make_unique<InkMaker>());
  made.resize(static_cast<size_t>(threads));
}

void Inks::Clear()
{
  labels.clear();
  for (auto& m : made)
    m.clear();
  bytes = 0;
  radius = 0;
  fill = outline = Ink{};
}

void Inks::Prepare(int32_t r, double d, int32_t size, bool withLabels)
{
  labelsOn = withLabels;
  // Compared in pixels, so two font sizes that round to the same height keep their labels.
  if (d != dpi || painting::FontPixels(size, d) != painting::FontPixels(fontSize, dpi)) {
    labels.clear();
    bytes = 0;
  }
  dpi = d;
  fontSize = size;
  for (auto& m : makers) {
    m->canvas().Dpi(d);
    m->canvas().FontSize(size);
  }
  if (r != radius) {
    radius = r;
    // Emptied first: a radius of 0 or above LargestRadius leaves outline empty, which makes Circle
    // return false.
    fill = outline = Ink{};
    if (r > 0 && r <= LargestRadius)
      makers[0]->Circle(r, fill, outline);
  }
}

bool Inks::Circle(Band& band, const painting::Area& area, int64_t x, int64_t y, int32_t brush, int32_t pen) const
{
  if (outline.a.empty() || !Uncut(band, x + outline.x, x + outline.x + outline.w) ||
      !Uncut(band, x + fill.x, x + fill.x + fill.w))
    return false;
  Blend(band, fill, x, y, brush, area.boxes);
  Blend(band, outline, x, y, pen, area.boxes);
  return true;
}

bool Inks::Label(Band& band, const painting::Area& area, int64_t x, int64_t y, std::pair<int32_t, int32_t> size,
                 const std::string& s, int32_t brush)
{
  if (!labelsOn)
    return false;
  if (size.first <= 0)
    return true;  // an empty label paints nothing
  const Ink* ink = nullptr;
  if (auto it = labels.find(s); it != labels.end()) {
    ink = &it->second;
  } else {
    auto& mine = made[static_cast<size_t>(area.thread)];
    auto at = mine.find(s);
    if (at == mine.end()) {
      Ink fresh;
      makers[static_cast<size_t>(area.thread)]->Label(s, fresh);
      at = mine.emplace(s, std::move(fresh)).first;
    }
    ink = &at->second;
  }
  // Tested before the first Fill, so a refused label leaves the band as it was.
  if (!Uncut(band, x, x + size.first) || !Uncut(band, x + ink->x, x + ink->x + ink->w))
    return false;
  Fill(band, x, y, x + size.first, y + size.second, brush, area.boxes);
  Blend(band, *ink, x, y, 0, area.boxes);
  return true;
}

void Inks::Keep()
{
  for (auto& m : made) {
    for (auto& [s, ink] : m) {
      // With 63 MiB kept, a 2 MiB label empties the table and counting restarts at 2 MiB.
      if (bytes + ink.Bytes() + s.size() > LabelBytes) {
        labels.clear();
        bytes = 0;
      }
      const size_t size = ink.Bytes() + s.size();
      // Two threads may have made the same text: the second is not inserted, nor its bytes
      // counted.
      if (labels.emplace(s, std::move(ink)).second)
        bytes += size;
    }
    m.clear();
  }
}
