// The zoom preview: the last exact picture scaled to the view while a zoom goes on.
#include "paint/BandPool.h"
#include "paint/Painter.h"
#include "paint/Scene.h"
#include "render/Layer.h"
#include "render/Picture.h"

bool Painter::Preview(const Scene& sc)
{
  Picture& img = *sc.picture;
  img.FollowControl();
  if (!picture || img.Surface() != last.surface || img.PictureWidth() != lw || img.PictureHeight() != lh ||
      img.canvas().Painted() != painted || sc.view.Ratio() != last.view.Ratio())
    return false;
  if (!snapped) {
    if (!last.valid)
      return false;
    // The exact picture, before the first preview covers it.
    if (!snapshot || snapshot->Width() != lw || snapshot->Height() != lh) {
      snapshot = std::make_unique<Layer>();
      snapshot->MakeOwn(lw, lh, bands);
    }
    snapshot->CopyFrom(*picture);
    snapView = last.view;
    snapped = true;
  }
  // A graph point at device pixel d of the snapshot lies at d * k + t now.
  const View& now = sc.view;
  const double k = now.Scale() / snapView.Scale();
  const double tx = (snapView.PanX() - now.PanX()) * now.Scale(), ty = (snapView.PanY() - now.PanY()) * now.Scale();
  picture->Flush();
  pool->Run(static_cast<int>(picture->bands.size()), [&](int b, int) {
    picture->bands[static_cast<size_t>(b)]->DrawScaled(*snapshot->bands[static_cast<size_t>(b)], k, tx, ty);
  });
  picture->MarkDirty();
  img.Changed(0, 0, lw, lh);
  // The picture no longer shows the frame; the snapshot stays for the next preview.
  last.valid = false;
  ground.valid = false;
  last.overlays.clear();
  hasStatic = false;
  LastResult = DrawResult::Whole;
  return true;
}
