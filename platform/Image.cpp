// PLACEHOLDER: the picture arrives with the canvas; until then nothing is painted.
#include "Image.h"

#include <stdexcept>

struct TImage::Impl {};

TImage::TImage() : impl(std::make_unique<Impl>()) {}
TImage::~TImage() = default;

TCanvas& TImage::Canvas()
{
  throw std::logic_error("not built yet: TImage::Canvas");
}

void TImage::FollowControl() {}
bool TImage::HasPicture() const { return false; }
int32_t TImage::PictureWidth() const { return 0; }
int32_t TImage::PictureHeight() const { return 0; }
const unsigned char* TImage::Data() { return nullptr; }
int32_t TImage::Stride() const { return 0; }
cairo_surface_t* TImage::Surface() const { return nullptr; }
