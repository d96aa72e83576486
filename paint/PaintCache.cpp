/*
 * Owns the painter and makes it on demand; the special members are defined here because destroying
 * the unique_ptr needs Painter's complete type.
 */
#include "paint/PaintCache.h"

#include "paint/Painter.h"

PaintCache::PaintCache() = default;
PaintCache::~PaintCache() = default;
PaintCache::PaintCache(const PaintCache&) {}
PaintCache& PaintCache::operator=(const PaintCache&)
{
  if (painter)
    painter->Forget();
  return *this;
}
PaintCache::PaintCache(PaintCache&&) noexcept = default;
PaintCache& PaintCache::operator=(PaintCache&&) noexcept = default;

Painter& PaintCache::Get()
{
  if (!painter)
    painter = std::make_unique<Painter>();
  return *painter;
}

// The old painter is destroyed, so references from an earlier Get dangle.
void PaintCache::Use(int threads) { painter = std::make_unique<Painter>(threads); }

void PaintCache::Forget()
{
  if (painter)
    painter->Forget();
}
