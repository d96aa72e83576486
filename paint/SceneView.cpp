// The scene's view: where the generators build, fitting, and the zoom preview.
#include <algorithm>
#include <cmath>
#include <optional>

#include "model/GraphLib.h"
#include "paint/DrawingBox.h"
#include "paint/Painter.h"
#include "paint/Scene.h"
#include "render/Picture.h"

// Ties the scene's view to the size of its picture: the graph area in sight, the centre handed to
// the generators, fitting and the zoom preview. Without a picture the area shrinks to a point,
// fitting does nothing and a zoom changes only the view.
Rect Scene::VisibleArea() const
{
  if (!picture)
    return view.Visible(0, 0);
  return view.Visible(picture->Width, picture->Height);
}

Site Scene::FamilySite()
{
  Site site;
  if (picture) {
    const Rect r = VisibleArea();
    site.cx = (r.left + r.right) / 2;
    site.cy = (r.top + r.bottom) / 2;
  }
  // Both callbacks hold this scene by pointer, so the Site must not be used after the scene is
  // gone.
  site.show = [this] { Draw(); };
  site.showAgain = [this] { Repaint(); };
  return site;
}

// Spans the vertices' centres, not their shapes; empty when no vertex has finite coordinates.
std::optional<Rect> Bounds(const Graph& g)
{
  std::optional<Rect> box;
  for (const VertexPtr& v : g.vertices.vertices) {
    if (!std::isfinite(v->x) || !std::isfinite(v->y))
      continue;  // a vertex beyond any view cannot be fitted
    if (!box)
      box = Rect{v->x, v->y, v->x, v->y};
    box->left = std::min(box->left, v->x);
    box->top = std::min(box->top, v->y);
    box->right = std::max(box->right, v->x);
    box->bottom = std::max(box->bottom, v->y);
  }
  return box;
}

void Scene::Fit(double margin)
{
  if (!picture)
    return;
  const auto centres = Bounds(graph);
  const auto box = DrawingBox(graph);
  if (!centres || !box)
    return;
  if (centres->Width() == 0 && centres->Height() == 0) {
    // One spot: its drawing centred, the zoom kept.
    const double cx = (box->left + box->right) / 2, cy = (box->top + box->bottom) / 2;
    // A box without width or height makes View::Fit skip its zoom step and only pan.
    view.Fit({cx, cy, cx, cy}, margin, picture->Width, picture->Height);
  } else {
    view.Fit(*box, margin, picture->Width, picture->Height);
  }
}

void Scene::PreviewZoom(double zoom, int32_t x, int32_t y)
{
  view.ZoomAbout(zoom, x, y);
  if (!picture)
    return;
  picture->Ratio = view.Ratio();
  // A due full repaint skips the preview; a preview that returns false falls back to Draw.
  if (fullRepaint || !paint.Get().Preview(*this))
    Draw();
}
