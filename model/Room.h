// The memory check made before a graph grows: what one more vertex or edge
// costs, and the refusal when the machine has not that much left.
#pragma once

#include <cstdint>
#include <string>

class Graph;

// Bytes that one more vertex or edge takes, measured (allocator use before
// and after building families of 200000 vertices and of 10^6 edges; labels fit
// in the string's own buffer: "V" or "E" and at most ten digits).
// In the graph: a vertex takes its list slot (16), its shared object (80) and
// its selection entry (4); an edge its two ends and its label (40).
constexpr uint64_t kVertexBytes = 16 + 80 + 4;
constexpr uint64_t kEdgeBytes = 4 + 4 + sizeof(std::string);
// Kept beside the graph once the step is drawn and recorded: the painter's
// record of the last frame (61 per vertex, 40 per edge) with each edge's box
// (16), and the history: its copy of the current state and the rows the step
// added (105 per vertex with its selection entry, 79 per edge, measured on
// families of a few thousand).
constexpr uint64_t kVertexPaintBytes = 64;
constexpr uint64_t kEdgePaintBytes = 40 + 16;
constexpr uint64_t kVertexHistoryBytes = 120;
constexpr uint64_t kEdgeHistoryBytes = 88;
// With labels shown the painter also keeps each label's size, by element and
// by text (measured 117 more per vertex, 75 more per edge).
constexpr uint64_t kVertexLabelBytes = 120;
constexpr uint64_t kEdgeLabelBytes = 80;

// Refuses with EOutOfMemory a request whose vertex or edge count would leave
// the 32-bit indices, or whose memory exceeds what is available: the list
// growth, the new elements with what the painter keeps of them, the history's
// copy of every list that grows (old and new elements), plus extraBytes.
void CheckRoom(const Graph& g, int64_t newVertices, int64_t newEdges, uint64_t extraBytes = 0);
