// The selection operations written out step by step, one linear scan per
// lookup, exactly as they are described. The differential test holds the
// graph's own operations to these results.
#pragma once

#include <cstdint>

#include "GraphLib.h"

namespace ref {

int32_t FindByDistance(const TGraph& g, int32_t x, int32_t y);

void AddEdge(TGraph& g, const TVertex& u, const TVertex& v);
void DeleteEdge(TGraph& g, int32_t k);
void RemoveEdge(TGraph& g, const TVertex& u, const TVertex& v);
void DeleteVertex(TGraph& g, int32_t k);

void AddSelection(TGraph& g, int32_t k);
void SelectAll(TGraph& g);
void SelectInv(TGraph& g);
void selectionmove(TGraph& g, double dx, double dy);
void SelectRectangle(TGraph& g, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
void SelectToEmpty(TGraph& g);

void SelectToQ(TGraph& g);
void SelectToS(TGraph& g);
void SelectToC(TGraph& g);

void toClipboard(TGraph& g);
void fromClipboard(TGraph& g);

}  // namespace ref
