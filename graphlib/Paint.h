// The graph painting that the screen and the SVG file share.
#pragma once

class TCanvas;
class TGraph;

// Every edge in list order, each followed by its label when edge labels are shown.
void PaintEdges(const TGraph& g, TCanvas& c);
// Every vertex in list order, each followed by its label when vertex labels are shown.
void PaintVertices(const TGraph& g, TCanvas& c);
