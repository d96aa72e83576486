// Owning handles for cairo and pango objects.
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include <cairo.h>
#include <pango/pangocairo.h>

struct CairoDestroy {
  void operator()(cairo_t* p) const { cairo_destroy(p); }
  void operator()(cairo_surface_t* p) const { cairo_surface_destroy(p); }
  void operator()(PangoFontDescription* p) const { pango_font_description_free(p); }
};

struct GObjectUnref {
  void operator()(void* p) const { g_object_unref(p); }
};

using CairoPtr = std::unique_ptr<cairo_t, CairoDestroy>;
using SurfacePtr = std::unique_ptr<cairo_surface_t, CairoDestroy>;
using FontDescPtr = std::unique_ptr<PangoFontDescription, CairoDestroy>;
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectUnref>;

// Gives the layout one label's text. Labels should be UTF-8 already; anything
// else is shown with replacement marks.
inline void SetLayoutText(PangoLayout* layout, const std::string& s)
{
  const auto len = static_cast<gssize>(std::min(s.size(), size_t{1} << 30));
  if (g_utf8_validate(s.data(), len, nullptr)) {
    pango_layout_set_text(layout, s.data(), static_cast<int>(len));
  } else {
    std::unique_ptr<gchar, decltype(&g_free)> valid(g_utf8_make_valid(s.data(), len), g_free);
    pango_layout_set_text(layout, valid.get(), -1);
  }
}
