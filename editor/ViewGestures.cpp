#include "editor/ViewGestures.h"

#include <cmath>

#include "paint/Scene.h"

namespace {

// View pixels per wheel notch (120 eighths of a degree) of a pan.
constexpr double PanPerNotch = 60.0;

}  // namespace

bool ViewPan::Press(const PointerEvent& e)
{
  // Only a press with no other button held starts a pan: a tool's drag goes on.
  if (!from && e.modifiers.Has(Modifier::Space) && e.modifiers.Buttons() == Modifiers::Held(e.button))
    from = ViewPixel{e.x, e.y};
  return Active();
}

bool ViewPan::Move(Scene& scene, const PointerEvent& e)
{
  if (!from)
    return false;
  const int32_t dx = e.x - from->x, dy = e.y - from->y;
  from = ViewPixel{e.x, e.y};
  if (dx != 0 || dy != 0) {
    scene.view.PanBy(dx, dy);
    scene.Draw();
  }
  return true;
}

bool ViewPan::Release(const PointerEvent& e)
{
  if (!from)
    return false;
  if (e.modifiers.Buttons() == Modifiers{})
    from.reset();
  return true;
}

WheelResult TurnWheel(Scene& scene, const PointerEvent& e)
{
  if (e.modifiers.Has(Modifier::Shift) || (e.turnX != 0 && e.turnY == 0)) {
    // Some platforms turn a Shift+wheel horizontal themselves.
    const int32_t notch = e.turnX != 0 ? e.turnX : e.turnY;
    const int32_t fine = e.pixelsX != 0 ? e.pixelsX : e.pixelsY;
    const double dx = fine != 0 ? fine : notch * PanPerNotch / 120.0;
    scene.view.PanBy(std::round(dx), 0);
    scene.Draw();
    return WheelResult::Panned;
  }
  if (e.turnY == 0)
    return WheelResult::Nothing;
  scene.PreviewZoom(scene.view.Zoom() * std::pow(ZoomStep, e.turnY / 120.0), e.x, e.y);
  return WheelResult::ZoomPreviewed;
}
