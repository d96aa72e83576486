#include "paint/MaskCache.h"

#include <algorithm>

#include "paint/PaintParts.h"
#include "render/Layer.h"

namespace {
// Larger circles are drawn: few of them show at once.
constexpr int32_t LargestRadius = 256;
// Labels and lines kept at most, in bytes; past it the kept labels are dropped
// and no more lines are made.
constexpr size_t LabelBytes = size_t{64} << 20;
// Built without the cache (NODWRIGHT_MASK_CACHE off, to weigh it in bench/):
// every shape, label and line is drawn by the canvas.
#if defined(NODWRIGHT_NO_MASK_CACHE)
constexpr bool Cached = false;
#else
constexpr bool Cached = true;
#endif
}  // namespace

MaskCache::MaskCache(int threads)
{
  for (int t = 0; t < threads; ++t)
    makers.push_back(std::make_unique<MaskMaker>());
  made.resize(static_cast<size_t>(threads));
}

void MaskCache::Clear()
{
  labels.Clear();
  for (auto& m : made)
    m.clear();
  circles.Clear();
  shapes.clear();
  lines.clear();
  lineWidth = -1;
}

void MaskCache::Prepare(int32_t r, double d, int32_t size, bool withLabels)
{
  labelsOn = withLabels;
  labels.Switch({d, painting::FontPixels(size, d)});
  for (auto& m : makers) {
    m->canvas().Dpi(d);
    m->canvas().FontSize(size);
  }
  if (!circles.Switch(r) && r > 0 && r <= LargestRadius)
    makers[0]->Circle(r, circles.Now().fill, circles.Now().outline);
}

bool MaskCache::Seen(double d, int32_t size) const { return labels.Holds({d, painting::FontPixels(size, d)}); }

bool MaskCache::Blended(Band& band, const painting::Area& area, int64_t x, int64_t y, const Disc& disc, int32_t brush,
                        int32_t pen) const
{
  const auto& [fill, outline] = disc;
  // (The outline's columns hold the fill's.)
  if (outline.Empty() || !Uncut(band, x + outline.Left(), x + outline.Right()))
    return false;
  Blend(band, fill, x, y, brush, area.boxes);
  Blend(band, outline, x, y, pen, area.boxes);
  return true;
}

bool MaskCache::Circle(Band& band, const painting::Area& area, int64_t x, int64_t y, int32_t brush, int32_t pen) const
{
  return Cached && Blended(band, area, x, y, circles.Now(), brush, pen);
}

void MaskCache::Shapes(const std::vector<std::pair<int32_t, MaskShape>>& wanted)
{
  // Sizes beyond the budget of kinds are drawn (a random look each time would only fill the store).
  constexpr size_t MostKinds = 400;
  const auto missing = static_cast<size_t>(
      std::count_if(wanted.begin(), wanted.end(), [&](const auto& key) { return !shapes.contains(key); }));
  if (shapes.size() + missing > MostKinds)
    shapes.clear();
  for (const auto& key : wanted) {
    if (key.first <= 0 || key.first > LargestRadius || shapes.contains(key) || shapes.size() >= MostKinds)
      continue;
    Disc disc;
    makers[0]->Shape(key.first, key.second, disc.fill, disc.outline);
    shapes.emplace(key, std::move(disc));
  }
}

bool MaskCache::Shape(Band& band, const painting::Area& area, int64_t x, int64_t y, int32_t r, MaskShape kind,
                      int32_t brush, int32_t pen) const
{
  const auto at = shapes.find({r, kind});
  return Cached && at != shapes.end() && Blended(band, area, x, y, at->second, brush, pen);
}

bool MaskCache::Label(Band& band, const painting::Area& area, int64_t x, int64_t y, std::pair<int32_t, int32_t> size,
                      const std::string& s, int32_t brush)
{
  if (!labelsOn || !Cached)
    return false;
  if (size.first <= 0)
    return true;  // an empty label paints nothing
  const CoverageMask* mask = nullptr;
  if (auto it = labels.Now().labels.find(s); it != labels.Now().labels.end()) {
    mask = &it->second;
  } else {
    auto& mine = made[static_cast<size_t>(area.thread)];
    auto at = mine.find(s);
    if (at == mine.end()) {
      CoverageMask fresh;
      makers[static_cast<size_t>(area.thread)]->Label(s, fresh);
      at = mine.emplace(s, std::move(fresh)).first;
    }
    mask = &at->second;
  }
  if (!Uncut(band, x, x + size.first) || (!mask->Empty() && !Uncut(band, x + mask->Left(), x + mask->Right())))
    return false;
  Fill(band, x, y, x + size.first, y + size.second, brush, area.boxes);
  Blend(band, *mask, x, y, 0, area.boxes);
  return true;
}

void MaskCache::Keep()
{
  Store& now = labels.Now();
  size_t before = 0;
  labels.ForEarlier([&](const Store& kept) { before += kept.bytes; });
  for (auto& m : made) {
    for (auto& [s, mask] : m) {
      const size_t size = mask.Bytes() + s.size();
      // The size before goes first.
      if (now.bytes + before + size > LabelBytes) {
        labels.DropEarlier();
        before = 0;
      }
      if (now.bytes + size > LabelBytes)
        now = Store{};
      if (now.labels.emplace(s, std::move(mask)).second)
        now.bytes += size;
    }
    m.clear();
  }
}

const CoverageMask* MaskCache::Line(int32_t k, std::pair<int32_t, int32_t> a, std::pair<int32_t, int32_t> z,
                                    int32_t width, LineDash dash) const
{
  if (!Cached || k < 0 || static_cast<size_t>(k) >= lines.size())
    return nullptr;
  const Kept& kept = lines[static_cast<size_t>(k)];
  return kept.Same(a, z, width, dash) && !kept.mask.rows.empty() ? &kept.mask : nullptr;
}

void MaskCache::Lines(int32_t edges, int32_t width, int32_t pictureWidth, int32_t pictureHeight, int32_t guard)
{
  size_t held = 0;
  for (const Kept& kept : lines)
    if (!kept.mask.Empty())
      held += kept.mask.Bytes();
  if (width != lineWidth || pictureWidth != linesW || pictureHeight != linesH || guard != linesGuard) {
    lines.clear();
    held = 0;
  }
  // Past the budget the kept ones stay and no more are made: dropping them all
  // would make every line again two frames later, and again, while a large
  // picture's lines stay where they are.
  linesFull = held > lineBudget;
  lineWidth = width;
  linesW = pictureWidth;
  linesH = pictureHeight;
  linesGuard = guard;
  lines.resize(static_cast<size_t>(std::max(edges, 0)));
}

void MaskCache::Picture(int32_t pictureWidth, int32_t pictureHeight, int32_t guard)
{
  if (pictureWidth != linesW || pictureHeight != linesH || guard != linesGuard)
    lines.clear();
  linesW = pictureWidth;
  linesH = pictureHeight;
  linesGuard = guard;
}

void MaskCache::LineNow(int thread, std::pair<int32_t, int32_t> a, std::pair<int32_t, int32_t> z, int32_t width,
                        LineDash dash, CoverageMask& mask)
{
  if (!Cached)
    return;  // left empty: stroked
  makers[static_cast<size_t>(thread)]->Line(a, z, width, dash, linesW, linesH, linesGuard, mask);
}

uint64_t MaskCache::Strokes() const
{
  uint64_t n = 0;
  for (const auto& m : makers)
    n += m->Lines();
  return n;
}

void MaskCache::MakeLine(int thread, int32_t k, std::pair<int32_t, int32_t> a, std::pair<int32_t, int32_t> z,
                         int32_t width, LineDash dash)
{
  if (!Cached)
    return;
  Kept& kept = lines[static_cast<size_t>(k)];
  if (!kept.Same(a, z, width, dash)) {
    kept = Kept{a, z, CoverageMask{}, width, dash};  // noted; made when it is still there next time
    return;
  }
  if (linesFull)
    return;       // stroked, as it is
  kept = Kept{};  // a failure leaves none
  CoverageMask fresh;
  makers[static_cast<size_t>(thread)]->Line(a, z, width, dash, linesW, linesH, linesGuard, fresh);
  kept = Kept{a, z, std::move(fresh), width, dash};
}
