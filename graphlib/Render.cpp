// PLACEHOLDER: painting arrives with the canvas; until then these draw nothing.
#include "GraphLib.h"

void TGraph::ClearImage()
{
}

void TGraph::DrawVertices()
{
}

void TGraph::DrawEdges()
{
}

void TGraph::DrawSelection()
{
}

void TGraph::DrawSelector(int32_t, int32_t, int32_t, int32_t)
{
}

void TGraph::DrawEdge(const TVertex*, int32_t, int32_t)
{
}

void TGraph::Draw()
{
}
