// The view over the graph: a zoom factor, a pan offset (the graph point at the
// picture's top left corner) and the screen's device pixel ratio. The graph
// keeps its own coordinates; the painters and the tools map through this.
// View pixels are the widget's logical pixels; device pixels are the picture's.
#pragma once

#include <cstdint>
#include <utility>

#include "geometry/Rect.h"

class View {
public:
  static constexpr double MinZoom = 0.02;
  static constexpr double MaxZoom = 32.0;

  double Zoom() const { return zoom; }
  double PanX() const { return panX; }
  double PanY() const { return panY; }
  double Ratio() const { return ratio; }
  // Device pixels per graph unit.
  double Scale() const { return zoom * ratio; }
  // 100 %, no pan, ratio 1: every mapping is the identity.
  bool Identity() const { return zoom == 1.0 && panX == 0.0 && panY == 0.0 && ratio == 1.0; }

  // The zoom held to [MinZoom, MaxZoom]; the picture's top left corner stays.
  void SetZoom(double z);
  // The zoom changed so that the graph point under the view point (x, y) stays there.
  void ZoomAbout(double z, double x, double y);
  void SetPan(double x, double y);
  // Moves the picture by (dx, dy) view pixels: the graph follows the pointer.
  void PanBy(double dx, double dy);
  // Device pixels per view pixel (the screen's scale factor); 1 for anything not positive.
  void SetRatio(double r);
  // Back to 100 % with no pan (the ratio stays).
  void Reset();

  // A view point to the graph point under it, and back.
  std::pair<double, double> ToGraph(double x, double y) const;
  std::pair<double, double> ToScreen(double x, double y) const;
  // A graph point as the painters place it: device pixels, truncated.
  std::pair<int32_t, int32_t> Pixel(double x, double y) const;
  // A view pixel in device pixels.
  std::pair<int32_t, int32_t> Device(int32_t x, int32_t y) const;
  // A size or width in graph units as the painters draw it; 0 (one pixel) and
  // negative settings (ignored by the canvas) are kept as they are.
  int32_t Width(int32_t w) const { return Scaled(w, Scale()); }
  // A size in view pixels (the selection rectangle's pen) in device pixels.
  int32_t DeviceWidth(int32_t w) const { return Scaled(w, ratio); }
  // The dots per inch that turn font points into device pixels.
  double Dpi() const { return 96.0 * Scale(); }

  // The graph area that a view of width x height view pixels shows.
  Rect Visible(double width, double height) const;
  // Zooms and pans so that bounds, with margin view pixels on every side, fill
  // a view of width x height and sit in its middle (a single point: its centre,
  // zoom kept); the zoom goes no higher than most.
  void Fit(const Rect& bounds, double margin, double width, double height, double most = MaxZoom);

private:
  double zoom = 1.0, panX = 0.0, panY = 0.0, ratio = 1.0;
  static int32_t Scaled(int32_t w, double s);
};
