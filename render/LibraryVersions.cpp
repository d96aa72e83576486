/*
 * Reports cairo and pango by the versions running, the JPEG library by its headers.
 */
#include "render/LibraryVersions.h"

#include <cairo.h>
#include <cstdio>
#include <jpeglib.h>
#include <pango/pango.h>

#define NODWRIGHT_TEXT(x) #x
// Expands the macro first, so that # quotes its value, not its name.
#define NODWRIGHT_TEXT_OF(x) NODWRIGHT_TEXT(x)

std::vector<Library> DrawingLibraries()
{
  // libjpeg tells its version at build time only.
#ifdef LIBJPEG_TURBO_VERSION
  Library jpeg{"libjpeg-turbo", NODWRIGHT_TEXT_OF(LIBJPEG_TURBO_VERSION)};
#else
  Library jpeg{"libjpeg", std::to_string(JPEG_LIB_VERSION / 10) + "." + std::to_string(JPEG_LIB_VERSION % 10)};
#endif
  return {{"cairo", cairo_version_string()}, {"pango", pango_version_string()}, jpeg};
}
