// The decision: whether this Draw paints the picture whole, shifts it, or
// paints parts of it.
#include "paint/FrameDiff.h"
#include "paint/Painter.h"
#include "paint/Scene.h"

DrawResult Painter::Decide(const Scene& sc, const FrameDiff& diff, Tiles& strips)
{
  if (diff.whole)
    return DrawResult::Whole;
  // Everything moved by one step (a pan, a drag of the whole graph): the
  // picture moves along, and only what comes into view is painted.
  if (!diff.panned && sc.graph.vertices.vertices.empty())
    return DrawResult::Parts;
  strips.Reset(lw, lh);
  if (Shift(sc, strips))
    return DrawResult::Shifted;
  // A pan that cannot shift is painted whole; otherwise the marks tell which
  // parts (or whether so much moved that the whole repaint costs the same).
  return diff.panned ? DrawResult::Whole : DrawResult::Parts;
}
