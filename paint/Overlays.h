// The marks of a gesture that lie over the finished picture: the edge being
// drawn (the rubber band), the selection rectangle and a drag's alignment
// guides. They are scene state set by the tools and composited last, never
// into the cached layers.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/Appearance.h"

// From a graph point (the start vertex) to the pointer, in view pixels.
struct RubberBand {
  double fromX = 0, fromY = 0;
  int32_t toX = 0, toY = 0;
  bool operator==(const RubberBand&) const = default;
};

// Two corners as dragged, in view pixels.
struct Selector {
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const Selector&) const = default;
};

// An alignment guide from a vertex to what a drag lines up with it, in graph units.
struct Guide {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const Guide&) const = default;
};

// The guides' colour (0x00BBGGRR): a clear blue that no default of the graph takes.
constexpr int32_t GuideColor = 0x00E08020;

class Overlays {
public:
  const std::optional<RubberBand>& Band() const { return band; }
  const std::optional<Selector>& Rectangle() const { return selector; }
  const std::vector<Guide>& Guides() const { return guides; }
  // Counts every change of the shapes, so that a painter sees at once
  // whether what it composited last is still what is asked for.
  uint64_t Shapes() const { return shapes; }

  void SetBand(const RubberBand& b);
  void SetSelector(const Selector& s);
  void ClearBand();
  void ClearSelector();
  void SetGuides(const std::vector<Guide>& g);
  void ClearGuides();
  void Clear();

private:
  std::optional<RubberBand> band;
  std::optional<Selector> selector;
  std::vector<Guide> guides;
  uint64_t shapes = 0;
};

// One stroked segment of an overlay, in picture pixels.
struct OverlayLine {
  int32_t x1, y1, x2, y2, width, color;
  bool operator==(const OverlayLine&) const = default;
};

class Canvas;
class Graph;
class View;

// The pins' colour (0x00BBGGRR): a dark red.
constexpr int32_t PinColor = 0x002020B0;

// The mark of each pinned vertex while shown: a short needle out of the upper
// right of its rim with a bar across its end, in picture pixels.
std::vector<OverlayLine> PinMarkLines(const Graph& g, const View& view, bool shown);

// The overlays' segments as the canvas strokes them: penBefore is the canvas's
// pen width before them (a negative width setting keeps it).
std::vector<OverlayLine> OverlayLines(const Overlays& o, const View& view, const Appearance& c, int32_t penBefore);

// Strokes the segments onto the canvas, leaving its pen as the last one set.
void StrokeOverlays(Canvas& c, const std::vector<OverlayLine>& lines);
