// The memory check made before a graph grows: what one more vertex or edge
// costs, and the refusal when the machine has not that much left.
#pragma once

#include <cstdint>
#include <string>

#include "model/Label.h"

class Graph;

// Bytes that one more vertex or edge takes, measured (allocator use before
// and after building families of 200000 vertices and of 10^6 edges; labels fit
// in the label itself: "V" or "E" and a number).
// In the graph: a vertex takes its list slot (16), its shared object (64) and
// its selection entry (4); an edge its two ends and its label (16).
constexpr uint64_t kVertexBytes = 16 + 64 + 4;
constexpr uint64_t kEdgeBytes = 4 + 4 + sizeof(Label);
// Kept beside the graph once the step is drawn and recorded: the painter's
// record of the last frame (37 per vertex, 16 per edge) with each edge's box
// (16), and the history: its copy of the current state and the rows the step
// added (81 per vertex with its selection entry, 55 per edge, measured on
// families of a few thousand).
constexpr uint64_t kVertexPaintBytes = 40;
constexpr uint64_t kEdgePaintBytes = 16 + 16;
constexpr uint64_t kVertexHistoryBytes = 96;
constexpr uint64_t kEdgeHistoryBytes = 64;
// With labels shown the painter also keeps each label's size, by element and
// by text (measured 117 more per vertex, 75 more per edge).
constexpr uint64_t kVertexLabelBytes = 120;
constexpr uint64_t kEdgeLabelBytes = 80;

// Refuses with EOutOfMemory a request whose vertex or edge count would leave
// the 32-bit indices, or whose memory exceeds what is available: the list
// growth, the new elements with what the painter keeps of them, the history's
// copy of every list that grows (old and new elements), plus extraBytes.
void CheckRoom(const Graph& g, int64_t newVertices, int64_t newEdges, uint64_t extraBytes = 0);
