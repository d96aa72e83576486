// Replaces the global allocation functions of this test program, so that a
// FailingNew can refuse one chosen allocation.
#include "FailingNew.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> countdown{-1};  // -1: no allocation is refused
std::atomic<bool> failed{false};

void* Allocate(std::size_t n)
{
  // fetch_sub gives the value before the decrement. With after = 2, two calls see 2 and 1 and
  // pass, and the third sees 0 and is refused. That leaves -1, so later calls stop at the first
  // test and the count falls no further.
  if (countdown.load(std::memory_order_relaxed) >= 0 && countdown.fetch_sub(1) == 0) {
    failed = true;
    throw std::bad_alloc();
  }
  // malloc(0) may return null, which would look like exhausted memory, so an empty request asks
  // for one byte.
  if (void* p = std::malloc(n ? n : 1))
    return p;
  throw std::bad_alloc();
}

}  // namespace

FailingNew::FailingNew(long after)
{
  // Cleared before the countdown is armed, so that a refusal right afterwards is not wiped out.
  failed = false;
  countdown = after;
}

FailingNew::~FailingNew()
{
  countdown = -1;
}

bool FailingNew::Failed()
{
  return failed;
}

void* operator new(std::size_t n)
{
  return Allocate(n);
}

void* operator new[](std::size_t n)
{
  return Allocate(n);
}

void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
  try {
    return Allocate(n);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void* operator new[](std::size_t n, const std::nothrow_t&) noexcept
{
  try {
    return Allocate(n);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void operator delete(void* p) noexcept
{
  std::free(p);
}

void operator delete[](void* p) noexcept
{
  std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
  std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
  std::free(p);
}
