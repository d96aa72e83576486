// The cached painting of the graph; see Painter.h.
#include "Painter.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <new>
#include <thread>
#include <utility>

#include "CairoPtr.h"
#include "Errors.h"
#include "GraphLib.h"
#include "Image.h"
#include "PaintCache.h"
#include "Painting.h"
#include "Scene.h"

using namespace painting;

namespace {

// Width as the canvas strokes it: 0 draws one pixel.
int32_t StrokeWidth(int32_t w) { return w == 0 ? 1 : w; }

// Reach of a stroke beyond its centre line: half the width, the half-pixel
// offset of odd widths and the antialiased fringe.
int64_t Reach(int32_t w) { return int64_t{StrokeWidth(w)} / 2 + 3; }

using Pos = std::pair<int32_t, int32_t>;

Pos At(const Vertex& v) { return {TruncToPixel(v.x), TruncToPixel(v.y)}; }

bool SameLook(const Appearance& a, const Appearance& b)
{
  auto key = [](const Appearance& c) {
    return std::tie(c.vertexOutlineColor, c.vertexFillColor, c.vertexSize, c.startOutlineColor,
                    c.startFillColor, c.endOutlineColor, c.endFillColor, c.selectedOutlineColor,
                    c.selectedFillColor, c.edgeColor, c.edgeWidth, c.showVertexLabels, c.showEdgeLabels,
                    c.fontSize);
  };
  return key(a) == key(b);
}

// Font height in pixels as the canvas takes it (96 dots per inch).
int32_t FontPixels(int32_t size)
{
  const double px = std::round(std::abs(static_cast<double>(size)) * 96.0 / 72.0);
  return static_cast<int32_t>(std::clamp(px, 1.0, 10000.0));
}

}  // namespace

// A few threads that paint bands; band b always goes to the same thread, because
// each band's text layout belongs to the font map of the thread that made it.
class BandPool {
public:
  explicit BandPool(int threads)
  {
    for (int t = 1; t < threads; ++t)
      workers.emplace_back([this, t, threads] { Work(t, threads); });
  }

  ~BandPool()
  {
    {
      std::lock_guard<std::mutex> l(m);
      stop = true;
    }
    wake.notify_all();
    for (std::thread& w : workers)
      w.join();
  }

  int Threads() const { return static_cast<int>(workers.size()) + 1; }

  void Run(int count, const std::function<void(int)>& f)
  {
    const int threads = Threads();
    if (threads == 1) {
      for (int b = 0; b < count; ++b)
        f(b);
      return;
    }
    {
      std::lock_guard<std::mutex> l(m);
      job = &f;
      total = count;
      active = threads - 1;
      ++generation;
    }
    wake.notify_all();
    // The workers hold f until they are done, so a failure here waits for them too.
    std::exception_ptr mine;
    try {
      for (int b = 0; b < count; b += threads)
        f(b);
    } catch (...) {
      mine = std::current_exception();
    }
    std::exception_ptr theirs;
    {
      std::unique_lock<std::mutex> l(m);
      done.wait(l, [&] { return active == 0; });
      job = nullptr;
      theirs = std::exchange(failure, nullptr);
    }
    if (mine)
      std::rethrow_exception(mine);
    if (theirs)
      std::rethrow_exception(theirs);
  }

private:
  std::vector<std::thread> workers;
  std::mutex m;
  std::condition_variable wake, done;
  const std::function<void(int)>* job = nullptr;
  int total = 0;
  int active = 0;
  uint64_t generation = 0;
  bool stop = false;
  std::exception_ptr failure;  // the first a worker met in this run, for the caller

  void Work(int t, int threads)
  {
    uint64_t seen = 0;
    std::unique_lock<std::mutex> l(m);
    for (;;) {
      wake.wait(l, [&] { return stop || generation != seen; });
      if (stop)
        return;
      seen = generation;
      const auto* f = job;
      const int count = total;
      l.unlock();
      // Nothing may leave a thread: a failure goes to the caller of Run.
      std::exception_ptr caught;
      try {
        for (int b = t; b < count; b += threads)
          (*f)(b);
      } catch (...) {
        caught = std::current_exception();
      }
      l.lock();
      if (caught && !failure)
        failure = caught;
      if (--active == 0)
        done.notify_all();
    }
  }
};

// One band of a layer: its own surface object over the layer's pixels (cairo
// objects are not shared between threads), a context and a canvas to draw with,
// and a second surface object to read the layer as a source.
struct Band {
  SurfacePtr target, source;
  CairoPtr cr;
  Canvas canvas{nullptr};
  int32_t top = 0, bottom = 0;
};

struct Layer {
  SurfacePtr own;  // the layer's pixels; null for the picture, which the image owns
  cairo_surface_t* surface = nullptr;
  std::vector<std::unique_ptr<Band>> bands;

  void Make(cairo_surface_t* s, int count)
  {
    surface = s;
    bands.clear();
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int b = 0; b < count; ++b) {
      auto band = std::make_unique<Band>();
      band->target.reset(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, w, h, stride));
      band->source.reset(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, w, h, stride));
      band->cr.reset(cairo_create(band->target.get()));
      if (cairo_status(band->cr.get()) != CAIRO_STATUS_SUCCESS)
        throw EOutOfMemory();
      band->canvas.Retarget(band->cr.get());
      band->top = static_cast<int32_t>(int64_t{h} * b / count);
      band->bottom = static_cast<int32_t>(int64_t{h} * (b + 1) / count);
      bands.push_back(std::move(band));
    }
  }

  void MakeOwn(int32_t w, int32_t h, int count)
  {
    bands.clear();
    own.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    if (cairo_surface_status(own.get()) != CAIRO_STATUS_SUCCESS)
      throw EOutOfMemory();
    Make(own.get(), count);
  }
};

// ---- Tiles

void Tiles::Reset(int32_t w, int32_t h)
{
  width = std::max(w, 0);
  height = std::max(h, 0);
  cols = (width + Size - 1) / Size;
  rows = (height + Size - 1) / Size;
  mark.assign(static_cast<size_t>(cols) * static_cast<size_t>(rows), -1);
  cover.assign(mark.size(), 0);
  count = 0;
}

void Tiles::All()
{
  std::fill(mark.begin(), mark.end(), Top);
  std::fill(cover.begin(), cover.end(), 0);
  count = static_cast<int64_t>(mark.size());
}

void Tiles::Box(int64_t l, int64_t t, int64_t r, int64_t b, int32_t level)
{
  l = std::max<int64_t>(l, 0);
  t = std::max<int64_t>(t, 0);
  r = std::min<int64_t>(r, width);
  b = std::min<int64_t>(b, height);
  if (l >= r || t >= b)
    return;
  for (int64_t ty = t / Size; ty <= (b - 1) / Size; ++ty)
    for (int64_t tx = l / Size; tx <= (r - 1) / Size; ++tx) {
      int32_t& m = mark[static_cast<size_t>(ty * cols + tx)];
      count += m < 0;
      m = std::max(m, level);
    }
}

void Tiles::Cover(int64_t cx, int64_t cy, int64_t radius, int32_t level)
{
  if (radius <= 0 || count == 0)
    return;
  const int64_t l = std::max<int64_t>((cx - radius) / Size, 0), r = std::min<int64_t>((cx + radius) / Size, cols - 1);
  const int64_t t = std::max<int64_t>((cy - radius) / Size, 0), b = std::min<int64_t>((cy + radius) / Size, rows - 1);
  const int64_t r2 = radius * radius;
  for (int64_t ty = t; ty <= b; ++ty)
    for (int64_t tx = l; tx <= r; ++tx) {
      const size_t i = static_cast<size_t>(ty * cols + tx);
      if (mark[i] < 0 || cover[i] >= level)
        continue;
      // The farthest corner of the tile's pixels, measured from pixel centres.
      const int64_t dx = std::max(std::abs(tx * Size - cx), std::abs(tx * Size + Size - cx));
      const int64_t dy = std::max(std::abs(ty * Size - cy), std::abs(ty * Size + Size - cy));
      if (dx * dx + dy * dy <= r2)
        cover[i] = level;
    }
}

void Tiles::Settle()
{
  for (size_t i = 0; i < mark.size(); ++i)
    if (mark[i] >= 0 && mark[i] < cover[i]) {
      mark[i] = -1;
      --count;
    }
}

void Tiles::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t w, int32_t level)
{
  const double m = static_cast<double>(Reach(w));
  // Only the part over the picture counts (ends may lie very far away).
  double sx = x1, sy = y1, ex = x2, ey = y2;
  if (!ClipSegment(sx, sy, ex, ey, -m, -m, width + m, height + m))
    return;
  const double len = std::max(std::abs(ex - sx), std::abs(ey - sy));
  const int steps = std::max(1, static_cast<int>(std::ceil(len / Size)));
  for (int i = 0; i < steps; ++i) {
    const double fa = static_cast<double>(i) / steps, fb = static_cast<double>(i + 1) / steps;
    const double px = sx + fa * (ex - sx), py = sy + fa * (ey - sy);
    const double qx = sx + fb * (ex - sx), qy = sy + fb * (ey - sy);
    Box(static_cast<int64_t>(std::floor(std::min(px, qx) - m)), static_cast<int64_t>(std::floor(std::min(py, qy) - m)),
        static_cast<int64_t>(std::ceil(std::max(px, qx) + m)) + 1,
        static_cast<int64_t>(std::ceil(std::max(py, qy) + m)) + 1, level);
  }
}

void Tiles::Add(const Tiles& o, int32_t level)
{
  if (o.count == 0)
    return;
  for (size_t i = 0; i < mark.size(); ++i)
    if (o.mark[i] >= 0) {
      count += mark[i] < 0;
      mark[i] = std::max(mark[i], level == Top ? o.mark[i] : level);
    }
}

bool Tiles::Visible(int64_t l, int64_t t, int64_t r, int64_t b, int32_t level) const
{
  l = std::max<int64_t>(l, 0);
  t = std::max<int64_t>(t, 0);
  r = std::min<int64_t>(r, width);
  b = std::min<int64_t>(b, height);
  if (l >= r || t >= b || count == 0)
    return false;
  for (int64_t ty = t / Size; ty <= (b - 1) / Size; ++ty)
    for (int64_t tx = l / Size; tx <= (r - 1) / Size; ++tx) {
      const size_t i = static_cast<size_t>(ty * cols + tx);
      if (mark[i] >= 0 && cover[i] <= level)
        return true;
    }
  return false;
}

void Tiles::Boxes(int32_t top, int32_t bottom, std::vector<int32_t>& out) const
{
  out.clear();
  top = std::max(top, 0);
  bottom = std::min(bottom, height);
  if (top >= bottom || count == 0)
    return;
  size_t open = 0;  // boxes from here on end at the previous tile row
  for (int32_t ty = top / Size; ty <= (bottom - 1) / Size; ++ty) {
    const int32_t y0 = std::max(ty * Size, top), y1 = std::min((ty + 1) * Size, bottom);
    const size_t rowStart = out.size();
    for (int32_t tx = 0; tx < cols;) {
      if (mark[static_cast<size_t>(ty * cols + tx)] < 0) {
        ++tx;
        continue;
      }
      int32_t end = tx;
      while (end < cols && mark[static_cast<size_t>(ty * cols + end)] >= 0)
        ++end;
      const int32_t x0 = tx * Size, x1 = std::min(end * Size, width);
      tx = end;
      // The same run as in the row above grows that box instead.
      bool grown = false;
      for (size_t i = open; i < rowStart; i += 4)
        if (out[i] == x0 && out[i + 2] == x1 - x0 && out[i + 1] + out[i + 3] == y0) {
          out[i + 3] += y1 - y0;
          grown = true;
          break;
        }
      if (!grown)
        out.insert(out.end(), {x0, y0, x1 - x0, y1 - y0});
    }
    // Boxes that did not grow into this row are closed.
    for (size_t i = open; i < rowStart; i += 4)
      if (out[i + 1] + out[i + 3] != y1) {
        std::swap_ranges(out.begin() + static_cast<ptrdiff_t>(i), out.begin() + static_cast<ptrdiff_t>(i + 4),
                         out.begin() + static_cast<ptrdiff_t>(open));
        open += 4;
      }
  }
}

void Tiles::TakeUncovered(const Tiles& dirty, Tiles& into)
{
  if (count == 0 || dirty.count == 0)
    return;
  for (size_t i = 0; i < mark.size(); ++i)
    if (mark[i] >= 0 && dirty.mark[i] >= 0 && dirty.cover[i] == 0) {
      mark[i] = -1;
      --count;
      into.count += into.mark[i] < 0;
      into.mark[i] = Top;
    }
}

// ---- The holder on the graph

PaintCache::PaintCache() = default;
PaintCache::~PaintCache() = default;
PaintCache::PaintCache(const PaintCache&) {}
PaintCache& PaintCache::operator=(const PaintCache&)
{
  if (painter)
    painter->Forget();
  return *this;
}
PaintCache::PaintCache(PaintCache&&) noexcept = default;
PaintCache& PaintCache::operator=(PaintCache&&) noexcept = default;

Painter& PaintCache::Get()
{
  if (!painter)
    painter = std::make_unique<Painter>();
  return *painter;
}

void PaintCache::Use(int threads) { painter = std::make_unique<Painter>(threads); }

void PaintCache::Forget()
{
  if (painter)
    painter->Forget();
}

void PaintCache::Overlay(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, uint64_t painted)
{
  if (painter)
    painter->Overlay(x1, y1, x2, y2, width, painted);
}

// ---- The painter

Painter::Painter(int threads)
{
  if (threads <= 0)
    threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  pool = std::make_unique<BandPool>(threads);
  // Several thin bands per thread share uneven work out.
  bands = threads == 1 ? 1 : threads * 2;
}

Painter::~Painter()
{
  edgesAll.reset();
  edgesStatic.reset();
  scratch.reset();
  picture.reset();
  if (measure)
    g_object_unref(measure);
}

int Painter::Threads() const { return pool->Threads(); }

void Painter::Forget()
{
  last.valid = false;
  overlays.clear();
  overlaysLost = false;
  hasStatic = false;
}

void Painter::Overlay(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, uint64_t count)
{
  if (!last.valid)
    return;
  painted = count;
  if (overlays.size() >= 1024)
    overlaysLost = true;
  else
    overlays.push_back({x1, y1, x2, y2, width});
}

void Painter::Layers(int32_t w, int32_t h, cairo_surface_t* pic)
{
  if (w != lw || h != lh || !edgesAll) {
    for (auto* l : {&edgesAll, &edgesStatic, &scratch}) {
      l->reset();
      *l = std::make_unique<Layer>();
      (*l)->MakeOwn(w, h, bands);
    }
    lw = w;
    lh = h;
  }
  if (!picture || picture->surface != pic) {
    picture = std::make_unique<Layer>();
    picture->Make(pic, bands);
  }
}

std::pair<int32_t, int32_t> Painter::LabelSize(const std::string& s)
{
  auto it = sizes.find(s);
  if (it != sizes.end())
    return it->second;
  SetLayoutText(measure, s);
  int w = 0, h = 0;
  pango_layout_get_pixel_size(measure, &w, &h);
  return sizes[s] = {w, h};
}

void Painter::MeasureLabels(const Graph& g)
{
  const Appearance& c = g.config;
  vlabel.clear();
  elabel.clear();
  edgeLabelsShow = false;
  if (!c.showVertexLabels && !c.showEdgeLabels)
    return;
  if (!measure) {
    // Set up as the canvas sets up its labels.
    measure = pango_cairo_create_layout(edgesAll->bands[0]->cr.get());
    pango_layout_set_single_paragraph_mode(measure, TRUE);
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(pango_layout_get_context(measure), opts);
    cairo_font_options_destroy(opts);
  }
  const int32_t px = FontPixels(c.fontSize);
  if (px != measurePixels) {
    FontDescPtr font(pango_font_description_new());
    pango_font_description_set_family_static(font.get(), "DejaVu Sans");
    pango_font_description_set_absolute_size(font.get(), static_cast<double>(px) * PANGO_SCALE);
    pango_layout_set_font_description(measure, font.get());
    measurePixels = px;
    sizes.clear();
  }
  if (c.showVertexLabels)
    for (const VertexPtr& v : g.vertices.vertices)
      vlabel.push_back(LabelSize(v->id));
  edgeLabelsShow = false;
  if (c.showEdgeLabels)
    for (const std::string& s : g.edges.ids) {
      elabel.push_back(LabelSize(s));
      edgeLabelsShow = edgeLabelsShow || elabel.back().first > 0;
    }
}

namespace {

// The changed boxes of one band.
struct Area {
  const Tiles& where;
  const std::vector<int32_t>& boxes;  // x, y, w, h each
  int32_t top, bottom;                // the band's rows
  // Whether the box [l, r) x [t, b) touches a changed box.
  // Whether an element at this level in the stack, within the box [l, r) x [t, b),
  // shows in a changed tile (one not covered by a higher element).
  bool Hits(int64_t l, int64_t t, int64_t r, int64_t b, int32_t level = Tiles::Top) const
  {
    return where.Visible(l, std::max<int64_t>(t, top), r, std::min<int64_t>(b, bottom), level);
  }
  // Whether the segment, widened by reach, touches a changed box (a tighter test
  // than its bounding box, for long edges).
  bool HitsLine(int64_t ax, int64_t ay, int64_t zx, int64_t zy, int64_t reach) const
  {
    if (std::max(ay, zy) + reach < top || std::min(ay, zy) - reach >= bottom)
      return false;
    for (size_t i = 0; i < boxes.size(); i += 4) {
      const double l = static_cast<double>(boxes[i] - reach), t = static_cast<double>(boxes[i + 1] - reach);
      const double r = static_cast<double>(int64_t{boxes[i]} + boxes[i + 2] + reach);
      const double b = static_cast<double>(int64_t{boxes[i + 1]} + boxes[i + 3] + reach);
      double x1 = static_cast<double>(ax), y1 = static_cast<double>(ay);
      double x2 = static_cast<double>(zx), y2 = static_cast<double>(zy);
      if (ClipSegment(x1, y1, x2, y2, l, t, r, b))
        return true;
    }
    return false;
  }
  // Fills the changed boxes with the context's source (whole pixels: exact).
  void Fill(cairo_t* cr) const
  {
    cairo_new_path(cr);
    for (size_t i = 0; i < boxes.size(); i += 4)
      cairo_rectangle(cr, boxes[i], boxes[i + 1], boxes[i + 2], boxes[i + 3]);
    cairo_fill(cr);
  }
};

// Runs paint(band, b, area) for every band of the layer that holds changed boxes.
// Lines and circles clipped at a left or right side get other pixels than
// unclipped ones (even away from that side), those clipped at a top or bottom
// side do not: so each band is painted on the scratch layer clipped to its rows
// only, and then the changed boxes alone are copied over.
template <class F>
void ForBands(BandPool& pool, Layer& layer, Layer& scratch, const Tiles& where, F&& paint)
{
  cairo_surface_flush(layer.surface);
  const int32_t width = cairo_image_surface_get_width(layer.surface);
  pool.Run(static_cast<int>(layer.bands.size()), [&](int b) {
    Band& band = *layer.bands[static_cast<size_t>(b)];
    Band& work = *scratch.bands[static_cast<size_t>(b)];
    thread_local std::vector<int32_t> boxes;
    where.Boxes(band.top, band.bottom, boxes);
    if (boxes.empty())
      return;
    int32_t y0 = band.bottom, y1 = band.top;
    for (size_t i = 0; i < boxes.size(); i += 4) {
      y0 = std::min(y0, boxes[i + 1]);
      y1 = std::max(y1, boxes[i + 1] + boxes[i + 3]);
    }
    cairo_t* wc = work.cr.get();
    cairo_save(wc);
    cairo_new_path(wc);
    cairo_rectangle(wc, 0, y0, width, y1 - y0);
    cairo_clip(wc);
    cairo_new_path(wc);
    paint(work, b, Area{where, boxes, y0, y1});
    cairo_restore(wc);
    cairo_t* cr = band.cr.get();
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, work.source.get(), 0, 0);
    Area{where, boxes, y0, y1}.Fill(cr);
    cairo_restore(cr);
  });
  cairo_surface_mark_dirty(layer.surface);
}

// Whether a label at (x, y) of the given size may touch the box.
bool LabelHere(const Area& box, int64_t x, int64_t y, std::pair<int32_t, int32_t> size, int32_t level = Tiles::Top)
{
  const int64_t m = size.second / 2 + 2;  // ink may stand out of the text's box
  return box.Hits(x - m, y - m, x + size.first + m, y + size.second + m, level);
}

}  // namespace

void Painter::PaintEdges(const Graph& g, Layer& layer, const Tiles& where, bool fromStatic,
                          const std::vector<int32_t>* only)
{
  const Appearance& c = g.config;
  const auto& vs = g.vertices.vertices;
  const int32_t n = g.vertices.size(), m = g.edges.size();
  const int64_t reach = Reach(c.edgeWidth);
  ForBands(*pool, layer, *scratch, where, [&](Band& band, int b, const Area& box) {
    cairo_t* cr = band.cr.get();
    if (fromStatic) {
      cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
      cairo_set_source_surface(cr, edgesStatic->bands[static_cast<size_t>(b)]->source.get(), 0, 0);
      box.Fill(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    } else {
      cairo_set_source_rgb(cr, 1, 1, 1);
      box.Fill(cr);
    }
    Canvas& cv = band.canvas;
    auto one = [&](int32_t k) {
      const int32_t s = g.edges.sources[static_cast<size_t>(k)], t = g.edges.targets[static_cast<size_t>(k)];
      if (s < 0 || s >= n || t < 0 || t >= n)
        return;
      if (!fromStatic && hasStatic && (detached[static_cast<size_t>(s)] || detached[static_cast<size_t>(t)]) &&
          &layer == edgesStatic.get())
        return;
      const Vertex& u = *vs[static_cast<size_t>(s)];
      const Vertex& w = *vs[static_cast<size_t>(t)];
      const Pos a = At(u), z = At(w);
      if (box.HitsLine(a.first, a.second, z.first, z.second, reach + 1)) {
        cv.PenColor(c.edgeColor);
        cv.PenWidth(c.edgeWidth);
        cv.MoveTo(a.first, a.second);
        cv.LineTo(z.first, z.second);
      }
      if (c.showEdgeLabels && elabel[static_cast<size_t>(k)].first > 0) {  // an empty label paints nothing
        const int32_t x = TruncToPixel((u.x + w.x) / 2), y = TruncToPixel((u.y + w.y) / 2);
        if (LabelHere(box, x, y, elabel[static_cast<size_t>(k)])) {
          cv.BrushColor(White);
          cv.FontSize(c.fontSize);
          cv.TextOut(x, y, g.edges.ids[static_cast<size_t>(k)]);
        }
      }
    };
    if (only)
      for (int32_t k : *only)
        one(k);
    else
      for (int32_t k = 0; k < m; ++k)
        one(k);
  });
}

void Painter::MarkVertex(Tiles& t, const Graph& g, int32_t i, Pos p, int32_t level) const
{
  const int32_t r = g.config.vertexSize;
  const int64_t reach = int64_t{r} + Reach(r);
  t.Box(p.first - reach, p.second - reach, p.first + reach + 1, p.second + reach + 1, level);
  if (g.config.showVertexLabels && i >= 0 && static_cast<size_t>(i) < vlabel.size()) {
    const auto size = vlabel[static_cast<size_t>(i)];
    const int64_t m = size.second / 2 + 2, x = Clamp32(int64_t{p.first} + r), y = Clamp32(int64_t{p.second} - r);
    t.Box(x - m, y - m, x + size.first + m, y + size.second + m, level);
  }
}

// Vertices with their labels in list order, then (after what between paints)
// the selected vertices in selection order, as far as they touch the box.
template <class F>
void DrawTop(Canvas& cv, const Graph& g, const Area& box, const std::vector<std::pair<int32_t, int32_t>>& vlabel,
             F&& between)
{
  const Appearance& c = g.config;
  const int32_t r = c.vertexSize;
  const int64_t reach = int64_t{r} + int64_t{StrokeWidth(r)} / 2 + 3;
  auto hits = [&](Pos p, int32_t level) {
    return box.Hits(p.first - reach, p.second - reach, p.first + reach + 1, p.second + reach + 1, level);
  };
  const int32_t n = g.vertices.size();
  cv.PenColor(c.vertexOutlineColor);
  cv.BrushColor(c.vertexFillColor);
  cv.PenWidth(r);
  const auto& vs = g.vertices.vertices;
  for (size_t i = 0; i < vs.size(); ++i) {
    const Pos p = At(*vs[i]);
    const int64_t lx = Clamp32(int64_t{p.first} + r), ly = Clamp32(int64_t{p.second} - r);
    const auto level = static_cast<int32_t>(i) + 1;
    const bool label = c.showVertexLabels && LabelHere(box, lx, ly, vlabel[i], level);
    if (!label && !hits(p, level))
      continue;
    Circle(cv, p.first, p.second, r);
    if (c.showVertexLabels) {
      cv.FontSize(c.fontSize);
      cv.TextOut(static_cast<int32_t>(lx), static_cast<int32_t>(ly), vs[i]->id);
    }
  }
  between(hits);
  cv.PenColor(c.selectedOutlineColor);
  cv.BrushColor(c.selectedFillColor);
  cv.PenWidth(r);
  int32_t level = n + 3;
  for (int32_t k : g.selection) {
    ++level;
    if (k < 0 || k >= n)
      continue;
    const Pos p = At(*vs[static_cast<size_t>(k)]);
    if (hits(p, level - 1))
      Circle(cv, p.first, p.second, r);
  }
}

void Painter::Compose(const Scene& sc, const Tiles& where)
{
  const Graph& g = sc.graph;
  const Appearance& c = g.config;
  const int32_t r = c.vertexSize;
  const int32_t n = g.vertices.size(), m = g.edges.size();
  bool hasH = false;
  Pos hu{}, hw{};
  if (sc.highlightedEdge >= 0 && sc.highlightedEdge < m) {
    const int32_t s = g.edges.sources[static_cast<size_t>(sc.highlightedEdge)];
    const int32_t t = g.edges.targets[static_cast<size_t>(sc.highlightedEdge)];
    if (s >= 0 && s < n && t >= 0 && t < n) {
      hasH = true;
      hu = At(*g.vertices.vertices[static_cast<size_t>(s)]);
      hw = At(*g.vertices.vertices[static_cast<size_t>(t)]);
    }
  }
  ForBands(*pool, *picture, *scratch, where, [&](Band& band, int b, const Area& box) {
    cairo_t* cr = band.cr.get();
    auto layer = [&](Layer& l) {
      cairo_set_source_surface(cr, l.bands[static_cast<size_t>(b)]->source.get(), 0, 0);
      box.Fill(cr);
    };
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    layer(*edgesAll);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    Canvas& cv = band.canvas;
    if (hasH) {
      cv.PenColor(Red);
      cv.PenWidth(Clamp32(int64_t{2} * c.edgeWidth));
      cv.MoveTo(hu.first, hu.second);
      cv.LineTo(hw.first, hw.second);
    }
    auto ends = [&](auto&& hits) {
      cv.PenWidth(r);
      if (sc.startVertex && hits(At(*sc.startVertex), n + 1)) {
        cv.PenColor(c.startOutlineColor);
        cv.BrushColor(c.startFillColor);
        VertexCircle(cv, *sc.startVertex, r);
      }
      if (sc.hoverVertex && hits(At(*sc.hoverVertex), n + 2)) {
        cv.PenColor(c.endOutlineColor);
        cv.BrushColor(c.endFillColor);
        VertexCircle(cv, *sc.hoverVertex, r);
      }
    };
    // Drawn, not laid over as a layer: blending a layer rounds otherwise than
    // drawing each element onto the picture.
    DrawTop(cv, g, box, vlabel, ends);
  });
}

void Painter::Covers(const Scene& sc, Tiles& dirty) const
{
  const Graph& g = sc.graph;
  const int32_t r = g.config.vertexSize;
  // A circle is opaque out to its outline's outer edge but for the antialiased
  // rim, when the outline is wide enough to hide the fill's rim under it.
  if (r < 8)
    return;
  const int64_t radius = int64_t{r} + r / 2 - 2;
  const auto& vs = g.vertices.vertices;
  const auto n = static_cast<int32_t>(vs.size());
  for (int32_t i = 0; i < n; ++i) {
    const Pos p = At(*vs[static_cast<size_t>(i)]);
    dirty.Cover(p.first, p.second, radius, i + 1);
  }
  if (sc.startVertex)
    dirty.Cover(TruncToPixel(sc.startVertex->x), TruncToPixel(sc.startVertex->y), radius, n + 1);
  if (sc.hoverVertex)
    dirty.Cover(TruncToPixel(sc.hoverVertex->x), TruncToPixel(sc.hoverVertex->y), radius, n + 2);
  int32_t level = n + 3;
  for (int32_t k : g.selection) {
    if (k >= 0 && k < n) {
      const Pos p = At(*vs[static_cast<size_t>(k)]);
      dirty.Cover(p.first, p.second, radius, level);
    }
    ++level;
  }
  dirty.Settle();
}

bool Painter::MarkMovedWithLabels(const Graph& g, const std::vector<int32_t>& moved, Tiles& edgesDirty)
{
  hasStatic = false;  // the layer of still edges serves only without edge labels
  const Appearance& c = g.config;
  const size_t n = g.vertices.vertices.size();
  const int32_t m = g.edges.size();
  std::vector<uint8_t> now(n, 0);
  for (int32_t i : moved)
    now[static_cast<size_t>(i)] = 1;
  std::vector<int32_t> touched;
  for (int32_t k = 0; k < m; ++k) {
    const int32_t s = g.edges.sources[static_cast<size_t>(k)], t = g.edges.targets[static_cast<size_t>(k)];
    if (s >= 0 && static_cast<size_t>(s) < n && t >= 0 && static_cast<size_t>(t) < n &&
        (now[static_cast<size_t>(s)] || now[static_cast<size_t>(t)]))
      touched.push_back(k);
  }
  if (touched.size() * 4 > static_cast<size_t>(m) + 4)
    return false;
  auto label = [&](int32_t k, std::pair<double, double> u, std::pair<double, double> w) {
    const auto size = elabel[static_cast<size_t>(k)];
    if (size.first <= 0)
      return;
    const int64_t x = TruncToPixel((u.first + w.first) / 2), y = TruncToPixel((u.second + w.second) / 2), e = size.second / 2 + 2;
    edgesDirty.Box(x - e, y - e, x + size.first + e, y + size.second + e, 0);
  };
  for (int32_t k : touched) {
    const auto s = static_cast<size_t>(g.edges.sources[static_cast<size_t>(k)]);
    const auto t = static_cast<size_t>(g.edges.targets[static_cast<size_t>(k)]);
    const Vertex &u = *g.vertices.vertices[s], &w = *g.vertices.vertices[t];
    const Pos a = At(u), z = At(w);
    edgesDirty.Line(last.pos[s].first, last.pos[s].second, last.pos[t].first, last.pos[t].second, c.edgeWidth, 0);
    edgesDirty.Line(a.first, a.second, z.first, z.second, c.edgeWidth, 0);
    label(k, last.exact[s], last.exact[t]);
    label(k, {u.x, u.y}, {w.x, w.y});
  }
  stale.Add(edgesDirty);
  return true;
}

void Painter::Refresh(const Graph& g, const Tiles& dirty)
{
  if (stale.Empty())
    return;
  Tiles now;
  now.Reset(lw, lh);
  stale.TakeUncovered(dirty, now);
  if (!now.Empty())
    PaintEdges(g, *edgesAll, now, false, nullptr);
}

void Painter::Record(const Scene& sc)
{
  const Graph& g = sc.graph;
  last.valid = true;
  last.cfg = g.config;
  last.pos.resize(g.vertices.vertices.size());
  last.exact.resize(g.vertices.vertices.size());
  for (size_t i = 0; i < g.vertices.vertices.size(); ++i) {
    last.pos[i] = At(*g.vertices.vertices[i]);
    last.exact[i] = {g.vertices.vertices[i]->x, g.vertices.vertices[i]->y};
  }
  if (last.sel != g.selection)
    last.sel = g.selection;
  last.hasH = false;
  const int32_t n = g.vertices.size(), m = g.edges.size();
  if (sc.highlightedEdge >= 0 && sc.highlightedEdge < m) {
    const int32_t s = g.edges.sources[static_cast<size_t>(sc.highlightedEdge)];
    const int32_t t = g.edges.targets[static_cast<size_t>(sc.highlightedEdge)];
    if (s >= 0 && s < n && t >= 0 && t < n) {
      const Pos a = last.pos[static_cast<size_t>(s)], z = last.pos[static_cast<size_t>(t)];
      last.hasH = true;
      last.hl = {a.first, a.second, z.first, z.second, Clamp32(int64_t{2} * g.config.edgeWidth)};
    }
  }
  last.hasI = sc.startVertex != nullptr;
  if (last.hasI)
    last.ip = At(*sc.startVertex);
  last.hasF = sc.hoverVertex != nullptr;
  if (last.hasF)
    last.fp = At(*sc.hoverVertex);
  overlays.clear();
  overlaysLost = false;
}

void Painter::DrawWhole(const Scene& sc)
{
  const Graph& g = sc.graph;
  Tiles all;
  all.Reset(lw, lh);
  all.All();
  hasStatic = false;
  detached.clear();
  moving.clear();
  stale.Reset(lw, lh);
  MeasureLabels(g);
  PaintEdges(g, *edgesAll, all, false, nullptr);
  Compose(sc, all);
  last.vids.resize(g.vertices.vertices.size());
  for (size_t i = 0; i < g.vertices.vertices.size(); ++i)
    last.vids[i] = g.vertices.vertices[i]->id;
  last.src = g.edges.sources;
  last.tgt = g.edges.targets;
  last.eids = g.edges.ids;
  LastWork = 2;
}

void Painter::SyncCanvas(const Scene& sc) const
{
  const Graph& g = sc.graph;
  // The canvas is left as the full repaint leaves it, for the overlays painted next.
  const Appearance& c = g.config;
  Canvas& cv = sc.picture->canvas();
  if ((c.showVertexLabels && g.vertices.size() > 0) || (c.showEdgeLabels && g.edges.size() > 0))
    cv.FontSize(c.fontSize);
  cv.PenColor(c.selectedOutlineColor);
  cv.BrushColor(c.selectedFillColor);
  cv.PenWidth(c.vertexSize);
}

bool Painter::Draw(const Scene& sc)
{
  try {
    return DrawCached(sc);
  } catch (const std::bad_alloc&) {
    // Layers and record may be half made: drop them (which also frees their
    // memory) and let the caller paint in full.
    Forget();
    edgesAll.reset();
    edgesStatic.reset();
    scratch.reset();
    picture.reset();
    lw = lh = 0;
    return false;
  }
}

bool Painter::DrawCached(const Scene& sc)
{
  const Graph& g = sc.graph;
  const Appearance& c = g.config;
  // A negative width is ignored by the canvas, so the picture would depend on
  // what was drawn before: only the full repaint keeps that.
  if (c.edgeWidth < 0 || c.vertexSize < 0) {
    Forget();
    return false;
  }
  Picture& img = *sc.picture;
  img.FollowControl();
  img.canvas();
  cairo_surface_t* pic = img.Surface();
  const int32_t W = img.PictureWidth(), H = img.PictureHeight();
  if (!pic || W <= 0 || H <= 0) {
    Forget();
    return false;
  }
  Layers(W, H, pic);
  const size_t n = g.vertices.vertices.size();

  // Drawing on the picture that went neither through Draw nor the overlays.
  const bool foreign = img.canvas().Painted() != painted;
  bool whole = foreign || !last.valid || pic != last.surface || W != last.w || H != last.h || !SameLook(c, last.cfg) ||
               n != last.pos.size() || g.edges.sources != last.src || g.edges.targets != last.tgt ||
               g.edges.ids != last.eids;
  for (size_t i = 0; i < n && !whole; ++i)
    whole = g.vertices.vertices[i]->id != last.vids[i];

  Tiles dirty, edgesDirty, vertsDirty, selDirty;
  std::vector<int32_t> moved;
  if (!whole) {
    for (size_t i = 0; i < n; ++i) {
      const Vertex& v = *g.vertices.vertices[i];
      if (At(v) != last.pos[i] || (edgeLabelsShow && std::make_pair(v.x, v.y) != last.exact[i]))
        moved.push_back(static_cast<int32_t>(i));
    }
  }
  if (!whole && !moved.empty()) {
    for (Tiles* t : {&dirty, &edgesDirty, &vertsDirty, &selDirty})
      t->Reset(W, H);
    const int32_t m = g.edges.size();
    const bool inside = hasStatic && std::all_of(moved.begin(), moved.end(), [&](int32_t i) {
                          return detached[static_cast<size_t>(i)] != 0;
                        });
    if (edgeLabelsShow) {
      whole = !MarkMovedWithLabels(g, moved, edgesDirty);
    } else if (!inside) {
      // A new group starts to move: the moved vertices, with the whole selection
      // when they belong to it (a drag moves the selection step by step).
      detached.assign(n, 0);
      for (int32_t i : moved)
        detached[static_cast<size_t>(i)] = 1;
      const bool allSelected = std::all_of(moved.begin(), moved.end(), [&](int32_t i) {
        return std::find(g.selection.begin(), g.selection.end(), i) != g.selection.end();
      });
      if (allSelected)
        for (int32_t k : g.selection)
          if (k >= 0 && static_cast<size_t>(k) < n)
            detached[static_cast<size_t>(k)] = 1;
      moving.clear();
      for (int32_t k = 0; k < m; ++k) {
        const int32_t s = g.edges.sources[static_cast<size_t>(k)], t = g.edges.targets[static_cast<size_t>(k)];
        if (s >= 0 && static_cast<size_t>(s) < n && t >= 0 && static_cast<size_t>(t) < n &&
            (detached[static_cast<size_t>(s)] || detached[static_cast<size_t>(t)]))
          moving.push_back(k);
      }
      if (moving.size() * 4 > static_cast<size_t>(m) + 4) {
        whole = true;  // most edges move: the whole repaint costs the same
      } else {
        Tiles all;
        all.Reset(W, H);
        all.All();
        hasStatic = true;
        PaintEdges(g, *edgesStatic, all, false, nullptr);
        edgesDirty.All();
      }
    } else {
      std::vector<uint8_t> now(n, 0);
      for (int32_t i : moved)
        now[static_cast<size_t>(i)] = 1;
      for (int32_t k : moving) {
        const auto s = static_cast<size_t>(g.edges.sources[static_cast<size_t>(k)]);
        const auto t = static_cast<size_t>(g.edges.targets[static_cast<size_t>(k)]);
        if (!now[s] && !now[t])
          continue;
        const Pos a = At(*g.vertices.vertices[s]), z = At(*g.vertices.vertices[t]);
        edgesDirty.Line(last.pos[s].first, last.pos[s].second, last.pos[t].first, last.pos[t].second, c.edgeWidth, 0);
        edgesDirty.Line(a.first, a.second, z.first, z.second, c.edgeWidth, 0);
      }
    }
    if (!whole && !edgeLabelsShow)
      PaintEdges(g, *edgesAll, edgesDirty, true, &moving);
    if (!whole) {
      // A moved vertex changes at its place in the list and, when selected, at
      // its place in the selection.
      std::vector<int32_t> level(n);
      for (size_t i = 0; i < n; ++i)
        level[i] = static_cast<int32_t>(i) + 1;
      for (size_t j = 0; j < g.selection.size(); ++j) {
        const int32_t k = g.selection[j];
        if (k >= 0 && static_cast<size_t>(k) < n)
          level[static_cast<size_t>(k)] = static_cast<int32_t>(n + 3 + j);
      }
      for (int32_t i : moved) {
        MarkVertex(vertsDirty, g, i, last.pos[static_cast<size_t>(i)], level[static_cast<size_t>(i)]);
        MarkVertex(vertsDirty, g, i, At(*g.vertices.vertices[static_cast<size_t>(i)]), level[static_cast<size_t>(i)]);
      }
    }
  }
  if (whole) {
    DrawWhole(sc);
  } else {
    if (moved.empty())
      for (Tiles* t : {&dirty, &edgesDirty, &vertsDirty, &selDirty})
        t->Reset(W, H);
    if (g.selection != last.sel) {
      for (int32_t k : last.sel)
        if (k >= 0 && static_cast<size_t>(k) < n)
          MarkVertex(selDirty, g, -1, last.pos[static_cast<size_t>(k)], Tiles::Top);
      for (int32_t k : g.selection)
        if (k >= 0 && static_cast<size_t>(k) < n)
          MarkVertex(selDirty, g, -1, At(*g.vertices.vertices[static_cast<size_t>(k)]), Tiles::Top);
    }
    dirty.Add(edgesDirty, 0);
    dirty.Add(vertsDirty);
    dirty.Add(selDirty);
    // The highlighted edge, the start and end vertices and the overlays painted since.
    const bool hadH = last.hasH;
    const Line oldH = last.hl;
    const bool hadI = last.hasI, hadF = last.hasF;
    const Pos oldI = last.ip, oldF = last.fp;
    if (overlaysLost)
      dirty.All();
    for (const Line& l : overlays)
      dirty.Line(l.x1, l.y1, l.x2, l.y2, l.w);
    Record(sc);
    if (hadH != last.hasH || (hadH && (oldH.x1 != last.hl.x1 || oldH.y1 != last.hl.y1 || oldH.x2 != last.hl.x2 ||
                                       oldH.y2 != last.hl.y2 || oldH.w != last.hl.w))) {
      if (hadH)
        dirty.Line(oldH.x1, oldH.y1, oldH.x2, oldH.y2, oldH.w, 0);
      if (last.hasH)
        dirty.Line(last.hl.x1, last.hl.y1, last.hl.x2, last.hl.y2, last.hl.w, 0);
    }
    if (hadI != last.hasI || oldI != last.ip) {
      if (hadI)
        MarkVertex(dirty, g, -1, oldI, static_cast<int32_t>(n) + 1);
      if (last.hasI)
        MarkVertex(dirty, g, -1, last.ip, static_cast<int32_t>(n) + 1);
    }
    if (hadF != last.hasF || oldF != last.fp) {
      if (hadF)
        MarkVertex(dirty, g, -1, oldF, static_cast<int32_t>(n) + 2);
      if (last.hasF)
        MarkVertex(dirty, g, -1, last.fp, static_cast<int32_t>(n) + 2);
    }
    if (!dirty.Empty()) {
      Covers(sc, dirty);
      Refresh(g, dirty);
      Compose(sc, dirty);
    }
    LastWork = dirty.Empty() ? 0 : 1;
    std::vector<int32_t> boxes;
    dirty.Boxes(0, H, boxes);
    for (size_t i = 0; i + 3 < boxes.size(); i += 4)
      img.Changed(boxes[i], boxes[i + 1], int64_t{boxes[i]} + boxes[i + 2], int64_t{boxes[i + 1]} + boxes[i + 3]);
  }
  if (whole) {
    Record(sc);
    img.Changed(0, 0, W, H);
  }
  last.surface = pic;
  last.w = W;
  last.h = H;
  SyncCanvas(sc);
  painted = img.canvas().Painted();
  return true;
}
