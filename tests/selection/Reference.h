// The selection operations written out step by step, one linear scan per
// lookup, exactly as they are described. The differential test holds the
// graph's own operations to these results.
#pragma once

#include <cstdint>

#include "model/GraphLib.h"

namespace ref {

int32_t NearestVertex(const Graph& g, int32_t x, int32_t y);

void AddEdge(Graph& g, const Vertex& u, const Vertex& v);
void DeleteEdge(Graph& g, int32_t k);
void RemoveEdge(Graph& g, const Vertex& u, const Vertex& v);
void DeleteVertex(Graph& g, int32_t k);

void Select(Graph& g, int32_t k);
void SelectAll(Graph& g);
void InvertSelection(Graph& g);
void MoveSelection(Graph& g, double dx, double dy);
void SelectInRectangle(Graph& g, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
void DeleteSelected(Graph& g);

void MakeClique(Graph& g);
void MakeStable(Graph& g);
void Complement(Graph& g);

void CopySelection(Graph& g);
void Paste(Graph& g);

}  // namespace ref
