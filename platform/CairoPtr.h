// Owning handles for cairo and pango objects.
#pragma once

#include <memory>

#include <cairo.h>
#include <pango/pangocairo.h>

// One stateless deleter serves three handle types: overload resolution on the pointer picks the
// matching release call, and unique_ptr never calls it for null.
struct CairoDestroy {
  void operator()(cairo_t* p) const { cairo_destroy(p); }
  void operator()(cairo_surface_t* p) const { cairo_surface_destroy(p); }
  void operator()(PangoFontDescription* p) const { pango_font_description_free(p); }
};

// Takes void* so that one deleter fits any GObject, here a PangoLayout.
struct GObjectUnref {
  void operator()(void* p) const { g_object_unref(p); }
};

using CairoPtr = std::unique_ptr<cairo_t, CairoDestroy>;
using SurfacePtr = std::unique_ptr<cairo_surface_t, CairoDestroy>;
using FontDescPtr = std::unique_ptr<PangoFontDescription, CairoDestroy>;
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectUnref>;
