// The drawing of Draw written straight against cairo and pango, for a 1920 x 1080
// picture: the baseline that the graph's own painting is measured against.
#pragma once

#include <cmath>
#include <numbers>
#include <string>

#include "model/GraphLib.h"
#include "render/CairoPtr.h"

namespace bench {

// Takes red from the low byte, then green, then blue, so 0x000000FF is pure red. The top byte is
// ignored.
void Rgb(cairo_t* cr, int32_t c)
{
  cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0);
}

// The drawing of Draw written straight against cairo and pango.
struct Direct {
  // The context and the graph stay the caller's and must outlive this object, which keeps only a
  // pointer and a reference.
  cairo_t* cr;
  const Graph& g;
  // Must be the index of an existing edge, so Draw needs a graph with at least one.
  int32_t highlightedEdge;
  LayoutPtr layout;

  Direct(cairo_t* c, const Graph& graph, int32_t highlighted)
      : cr(c), g(graph), highlightedEdge(highlighted), layout(pango_cairo_create_layout(c))
  {
    FontDescPtr font(pango_font_description_from_string("DejaVu Sans"));
    // An absolute size is in device units rather than points, so the font resolution does not
    // change it.
    pango_font_description_set_absolute_size(font.get(), 27 * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
  }

  void Line(double x1, double y1, double x2, double y2, int32_t color, double w)
  {
    cairo_new_path(cr);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Rgb(cr, color);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
  }

  void Circle(const Vertex& v, int32_t pen, int32_t brush)
  {
    const double r = g.appearance.vertexSize;
    cairo_new_path(cr);
    cairo_arc(cr, std::trunc(v.x), std::trunc(v.y), r, 0, 2 * std::numbers::pi);
    Rgb(cr, brush);
    // Keeps the path, so the outline below strokes the same circle.
    cairo_fill_preserve(cr);
    Rgb(cr, pen);
    // The stroke is as wide as the radius and centred on the circle: with a vertexSize of 8 the
    // ring runs from 4 to 12 and covers the outer part of the fill.
    cairo_set_line_width(cr, r);
    cairo_stroke(cr);
  }

  void Text(double x, double y, const std::string& s, int32_t brush)
  {
    pango_layout_set_text(layout.get(), s.data(), static_cast<int>(s.size()));
    int w = 0, h = 0;
    // Measured before anything is drawn, because the background box must fit the text and lie
    // beneath it.
    pango_layout_get_pixel_size(layout.get(), &w, &h);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    Rgb(cr, brush);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout.get());
  }

  // Paints back to front: background, edges with their labels, the highlighted edge, vertices,
  // then the selection. Changing the order changes what covers what.
  void Draw()
  {
    const Appearance& c = g.appearance;
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 1920, 1080);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    // The half-pixel offset centres the one-unit line on pixel centres, so it fills whole pixels
    // instead of blurring over two.
    cairo_rectangle(cr, 0.5, 0.5, 1919, 1079);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const auto& vs = g.vertices.vertices;
    for (size_t k = 0; k < g.edges.sources.size(); ++k) {
      const Vertex& u = *vs[static_cast<size_t>(g.edges.sources[k])];
      const Vertex& t = *vs[static_cast<size_t>(g.edges.targets[k])];
      Line(std::trunc(u.x), std::trunc(u.y), std::trunc(t.x), std::trunc(t.y), c.edgeColor, c.edgeWidth);
      if (c.showEdgeLabels)
        Text(std::trunc((u.x + t.x) / 2), std::trunc((u.y + t.y) / 2), g.edges.labels[k], 0x00FFFFFF);
    }
    const size_t sel = static_cast<size_t>(highlightedEdge);
    const Vertex& u = *vs[static_cast<size_t>(g.edges.sources[sel])];
    const Vertex& t = *vs[static_cast<size_t>(g.edges.targets[sel])];
    // Drawn a second time at twice the width, so it covers its ordinary line: an edgeWidth of 2
    // gives 4.
    Line(std::trunc(u.x), std::trunc(u.y), std::trunc(t.x), std::trunc(t.y), 0x000000FF, 2.0 * c.edgeWidth);
    for (const VertexPtr& v : vs) {
      Circle(*v, c.vertexOutlineColor, c.vertexFillColor);
      if (c.showVertexLabels)
        Text(std::trunc(v->x) + c.vertexSize, std::trunc(v->y) - c.vertexSize, v->label, c.vertexFillColor);
    }
    // Selected vertices are painted again over their ordinary circles, and so also over labels
    // that reach them.
    for (int32_t k : g.selection)
      Circle(*vs[static_cast<size_t>(k)], c.selectedOutlineColor, c.selectedFillColor);
  }
};

}  // namespace bench
