/*
 * Stores a run as a log of cell changes, each with its value before and after, and moves the shown
 * marks along that log in either direction. Step opens a step; the mark methods all go through
 * Record, which logs a change and applies it to shown at once. Show then redoes or undoes changes,
 * or restarts from a kept copy when that is cheaper. Recording continues from whatever shown
 * holds, so the last step has to be the one shown when marks are added.
 */
#include "algorithms/Recording.h"

#include <algorithm>

#include "base/Errors.h"

namespace {

// Changes between kept states: a few thousand changes replay well within a frame.
constexpr size_t kKeepEvery = 16384;

}  // namespace

Recording::Recording(int32_t vertices, int32_t edges)
    : shown(vertices, edges), textIds(static_cast<size_t>(vertices), -1),
      size(static_cast<size_t>(vertices) + static_cast<size_t>(edges))
{}

void Recording::Step(std::string text)
{
  // Runs before the new step is pushed, so Count() is already that step's index and the copy holds
  // the marks from before its first change. With size 80000 the gap is 16384 + 10000 = 26384
  // changes.
  if (sinceKept >= kKeepEvery + size / 8) {
    kept.push_back({Count(), shown, textIds});
    sinceKept = 0;
  }
  if (steps.empty())
    kept.push_back({0, shown, textIds});
  steps.push_back({std::move(text), changes.size()});
  at = Count() - 1;
}

void Recording::Record(Layer layer, int32_t index, MarkCell after)
{
  if (steps.empty())
    throw Exception("A mark before the first step");
  MarkCell before;
  switch (layer) {
  case Layer::Vertex:
    before = shown.vertices.at(static_cast<size_t>(index));
    break;
  case Layer::Edge:
    before = shown.edges.at(static_cast<size_t>(index));
    break;
  case Layer::Text:
    before = {Mark::None, textIds.at(static_cast<size_t>(index))};
    break;
  }
  // A cell that already holds the value adds no entry, so callers may set a whole layer and log
  // only the differences.
  if (before == after)
    return;
  changes.push_back({layer, index, before, after});
  Apply(changes.back(), true);
  steps.back().end = changes.size();
  ++sinceKept;
}

void Recording::MarkVertex(int32_t v, Mark m, int32_t colour) { Record(Layer::Vertex, v, {m, colour}); }

void Recording::MarkEdge(int32_t k, Mark m, int32_t colour) { Record(Layer::Edge, k, {m, colour}); }

void Recording::Label(int32_t v, std::string text)
{
  int32_t id = -1;
  if (!text.empty()) {
    id = static_cast<int32_t>(words.size());
    words.push_back(std::move(text));
  }
  Record(Layer::Text, v, {Mark::None, id});
}

void Recording::Apply(const Change& c, bool forward)
{
  const MarkCell& to = forward ? c.after : c.before;
  const size_t i = static_cast<size_t>(c.index);
  switch (c.layer) {
  case Layer::Vertex:
    shown.vertices[i] = to;
    break;
  case Layer::Edge:
    shown.edges[i] = to;
    break;
  case Layer::Text:
    textIds[i] = to.colour;
    shown.texts[i] = to.colour < 0 ? std::string() : words[static_cast<size_t>(to.colour)];
    break;
  }
}

void Recording::Show(int32_t step)
{
  if (steps.empty())
    return;
  step = std::clamp(step, 0, Count() - 1);
  const size_t target = steps[static_cast<size_t>(step)].end;
  const size_t now = steps[static_cast<size_t>(at)].end;
  // The nearest kept state at or before the target step.
  const auto k = std::upper_bound(kept.begin(), kept.end(), step, [](int32_t s, const Kept& e) { return s < e.step; });
  // The first kept state is for step 0, so k - 1 exists. With states at 0, 40 and 90, step 60
  // restarts from 40.
  const Kept& base = *(k - 1);
  const size_t fromKept = Start(base.step);
  const size_t direct = target > now ? target - now : now - target;
  if (target - fromKept + size / 8 < direct) {
    shown = base.marks;
    textIds = base.textIds;
    for (size_t c = fromKept; c < target; ++c)
      Apply(changes[c], true);
  } else if (target > now) {
    for (size_t c = now; c < target; ++c)
      Apply(changes[c], true);
  } else {
    // Undone newest first: a cell changed twice must end with the before value of its earlier
    // change.
    for (size_t c = now; c > target; --c)
      Apply(changes[c - 1], false);
  }
  at = step;
}
