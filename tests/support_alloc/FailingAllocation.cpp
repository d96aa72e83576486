/*
 * Replaces the global operator new and delete with versions over malloc and free that total the
 * bytes held and can make a chosen allocation fail. The settings are atomics shared by the whole
 * process, so a second live FailingAllocation would overwrite the first. The throwing forms turn a
 * null from Allocate into std::bad_alloc, while the nothrow forms pass it on.
 */
#include "FailingAllocation.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> armed{false};
std::atomic<bool> othersOnly{false};
std::atomic<bool> exhausted{false};  // every allocation after the chosen one fails too
std::atomic<int64_t> countdown{-1};
std::atomic<bool> failed{false};
std::atomic<int64_t> held{0};
thread_local bool arming = false;  // the thread that armed the failure

void* Allocate(std::size_t size)
{
  // fetch_sub gives the value before the subtraction, so a countdown of 2 lets two allocations
  // through and fails the third. With othersOnly set, the arming thread drops out before it is
  // counted.
  if (armed.load(std::memory_order_relaxed) && !(othersOnly.load() && arming) && countdown.fetch_sub(1) == 0) {
    if (exhausted)
      countdown = 0;
    else
      armed = false;
    failed = true;
    return nullptr;
  }
  // operator new must return a non-null pointer even for size 0, which malloc does not promise.
  void* p = std::malloc(size ? size : 1);
  if (p)
    held.fetch_add(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
  return p;
}

void Release(void* p) noexcept
{
  if (!p)
    return;
  // The size has to be read before the block is freed, and by the same measure as in Allocate, so
  // that the total balances.
  held.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
  std::free(p);
}

void* AllocateOrThrow(std::size_t size)
{
  if (void* p = Allocate(size))
    return p;
  throw std::bad_alloc();
}

}  // namespace

FailingAllocation::FailingAllocation(int64_t at, Threads who, After after)
{
  arming = true;
  othersOnly = who == Threads::Others;
  exhausted = after == After::NoneSucceeds;
  failed = false;
  countdown = at;
  // Set last, since allocations are counted from here on.
  armed = true;
}

FailingAllocation::~FailingAllocation()
{
  armed = false;
  // arming belongs to the thread, so the object must be destroyed on the thread that made it.
  arming = false;
}

bool FailingAllocation::Failed() const { return failed; }

int64_t HeldBytes() { return held.load(); }

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
