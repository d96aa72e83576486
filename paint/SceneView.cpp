// The scene's view: where the generators build, fitting, and the zoom preview.
#include <algorithm>

#include "GraphLib.h"
#include "Image.h"
#include "Painter.h"
#include "Scene.h"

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
  site.show = [this] { Draw(); };
  site.showAgain = [this] { Repaint(); };
  return site;
}

void Scene::Fit(double margin)
{
  const auto& vs = graph.vertices.vertices;
  if (vs.empty() || !picture)
    return;
  std::vector<Point> points;
  points.reserve(vs.size());
  for (const VertexPtr& v : vs)
    if (std::isfinite(v->x) && std::isfinite(v->y))
      points.push_back({v->x, v->y});
  if (points.empty())
    return;
  view.Fit(BoundsOf(points), margin, picture->Width, picture->Height);
}

void Scene::PreviewZoom(double zoom, int32_t x, int32_t y)
{
  view.ZoomAbout(zoom, x, y);
  if (!picture)
    return;
  picture->Ratio = view.Ratio();
  if (fullRepaint || !paint.Get().Preview(*this))
    Draw();
}
