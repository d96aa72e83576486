// An algorithm's run recorded as steps: each step keeps its text and the
// changes of the marks it makes (never the whole marks), and the run shows any
// step by replaying changes from the nearest kept state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/Geometry.h"
#include "model/Marks.h"

// What a run leaves behind for Keep Result.
struct RunResult {
  IndexList vertices;            // as a selection, in its order
  std::vector<int32_t> edges;    // the path, tree or matching
  std::vector<int32_t> colours;  // a colour class per vertex (-1 none); empty when none
  std::string summary;           // one line, for the status line and the last step
};

class Recording {
public:
  Recording(int32_t vertices, int32_t edges);

  // Recording. Step starts a step; the marks that follow belong to it.
  void Step(std::string text);
  void MarkVertex(int32_t v, Mark m, int32_t colour = -1);
  void MarkEdge(int32_t k, Mark m, int32_t colour = -1);
  void Label(int32_t v, std::string text);  // empty removes the text
  // The marks of a vertex or an edge as recorded so far.
  const MarkCell& VertexNow(int32_t v) const { return shown.vertices[static_cast<size_t>(v)]; }
  const MarkCell& EdgeNow(int32_t k) const { return shown.edges[static_cast<size_t>(k)]; }
  RunResult result;

  // Replay. The run shows its last step once recorded.
  int32_t Count() const { return static_cast<int32_t>(steps.size()); }
  int32_t At() const { return at; }
  const std::string& Text(int32_t step) const { return steps[static_cast<size_t>(step)].text; }
  // Shows step (held inside 0 .. Count() - 1).
  void Show(int32_t step);
  const Marks& Shown() const { return shown; }
  // The number of changes recorded, for the benchmarks and tests.
  size_t Changes() const { return changes.size(); }

private:
  enum class Layer : uint8_t { Vertex, Edge, Text };
  struct Change {
    Layer layer;
    int32_t index;
    MarkCell before, after;  // a text's colour is its index in words, -1 none
  };
  struct StepEntry {
    std::string text;
    size_t end;  // its changes end here; they start where the step before ends
  };
  // The marks at the start of a step.
  struct Kept {
    int32_t step;
    Marks marks;
    std::vector<int32_t> textIds;
  };

  void Record(Layer layer, int32_t index, MarkCell after);
  void Apply(const Change& c, bool forward);
  size_t Start(int32_t step) const { return step == 0 ? 0 : steps[static_cast<size_t>(step) - 1].end; }

  std::vector<StepEntry> steps;
  std::vector<Change> changes;
  std::vector<std::string> words;
  std::vector<Kept> kept;
  Marks shown;
  std::vector<int32_t> textIds;  // shown's texts as indices into words
  int32_t at = -1;               // the step shown; all changes up to its end are applied
  size_t sinceKept = 0;
  size_t size = 0;  // vertices + edges: the cost of copying kept marks
};
