// The masks that the cached painter paints vertex circles and labels from: the
// circle at the look's size, and labels by their text, each label made by the
// painting thread that first needs it and kept after the job. While a job runs
// the kept masks are only read.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "paint/Recent.h"
#include "render/CoverageMask.h"

struct Band;
namespace painting {
struct Area;
}

class MaskCache {
public:
  explicit MaskCache(int threads);
  // Before a Draw's jobs: the circle's radius, the dots per inch and the font
  // size they paint with; label masks made for others are put aside (those of
  // the size before) or dropped. Without labels, the jobs draw their labels
  // (a whole painting at a size not seen lately, which would only fill the
  // store with masks that may not serve again).
  void Prepare(int32_t radius, double dpi, int32_t fontSize, bool labels);
  // Whether labels at this size were painted lately: their masks are kept.
  bool Seen(double dpi, int32_t fontSize) const;
  // Paints a vertex circle centred at (x, y) into the band within the area's
  // boxes, as Canvas::Ellipse with pen width radius would; false when the
  // caller is to draw it.
  bool Circle(Band& band, const painting::Area& area, int64_t x, int64_t y, int32_t brush, int32_t pen) const;
  // Before a Draw's jobs: the masks of vertex shapes of other radii and kinds
  // (radius, kind) that vertices of their own look paint with, made where
  // not kept yet.
  void Shapes(const std::vector<std::pair<int32_t, MaskShape>>& wanted);
  // Paints such a shape centred at (x, y) as the canvas would with pen width
  // r; false when none is kept (the caller draws it).
  bool Shape(Band& band, const painting::Area& area, int64_t x, int64_t y, int32_t r, MaskShape kind, int32_t brush,
             int32_t pen) const;
  // Paints a label at (x, y) of the given size as Canvas::TextOut would: its
  // box filled with the brush, then the text; false when the caller is to draw it.
  bool Label(Band& band, const painting::Area& area, int64_t x, int64_t y, std::pair<int32_t, int32_t> size,
             const std::string& s, int32_t brush);
  // After a job: keeps the labels the threads made.
  void Keep();
  void Clear();

  // Edge k's line from a to z, as kept; null when none is kept for that place.
  // (With the pen's width and dash it was made with.)
  const CoverageMask* Line(int32_t k, std::pair<int32_t, int32_t> a, std::pair<int32_t, int32_t> z, int32_t width,
                           LineDash dash) const;
  // Before the lines are made: the edges' count, pen width and picture; what
  // was kept for others is dropped, and past the budget no more are made.
  void Lines(int32_t edges, int32_t width, int32_t pictureWidth, int32_t pictureHeight, int32_t guard);
  // The picture that LineNow's lines are made for, without the table of kept
  // lines (a whole repaint keeps none; dropped if the picture changed).
  void Picture(int32_t pictureWidth, int32_t pictureHeight, int32_t guard);
  // Makes edge k's line on the thread's maker once the line has stayed from a
  // to z since the last call (a moving line is only stroked). Threads make
  // lines of different edges at once.
  void MakeLine(int thread, int32_t k, std::pair<int32_t, int32_t> a, std::pair<int32_t, int32_t> z, int32_t width,
                LineDash dash);
  // A line from a to z made at once on the thread's maker, with the pen width
  // and dash given and the picture of the last Lines, into a mask that the caller keeps.
  void LineNow(int thread, std::pair<int32_t, int32_t> a, std::pair<int32_t, int32_t> z, int32_t width, LineDash dash,
               CoverageMask& mask);
  // How many lines the makers have stroked so far.
  uint64_t Strokes() const;
  // Bytes of line masks kept at most (past it no more are made).
  size_t lineBudget = size_t{128} << 20;

private:
  std::vector<std::unique_ptr<MaskMaker>> makers;
  // Labels by text at the current dots per inch and font pixels, and at the
  // size before (zooming back and forth), within one budget.
  struct Store {
    std::unordered_map<std::string, CoverageMask> labels;
    size_t bytes = 0;
  };
  Recent<std::pair<double, int32_t>, Store, 1> labels;
  std::vector<std::unordered_map<std::string, CoverageMask>> made;  // by thread, during a job
  // The circle's fill and outline at the current radius (and the last few).
  struct Disc {
    CoverageMask fill, outline;
  };
  Recent<int32_t, Disc> circles;
  std::map<std::pair<int32_t, MaskShape>, Disc> shapes;
  bool Blended(Band& band, const painting::Area& area, int64_t x, int64_t y, const Disc& disc, int32_t brush,
               int32_t pen) const;
  bool labelsOn = false;

  struct Kept {
    std::pair<int32_t, int32_t> a, z;
    CoverageMask mask;
    int32_t width = 0;
    LineDash dash = LineDash::Solid;
    bool Same(std::pair<int32_t, int32_t> from, std::pair<int32_t, int32_t> to, int32_t w, LineDash d) const
    {
      return a == from && z == to && width == w && dash == d;
    }
  };
  std::vector<Kept> lines;
  int32_t lineWidth = -1, linesW = 0, linesH = 0, linesGuard = 0;
  bool linesFull = false;  // the kept lines fill their budget
};
