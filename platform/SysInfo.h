// What the system reports about itself.
#pragma once

#include <cstdint>

// Bytes of memory that the system reports as available for new allocations
// (MemAvailable of /proc/meminfo).
uint64_t AvailableMemory();

// Replaces the reading, so tests can pretend to a small or large machine;
// null restores the system's reading. Returns the probe that was in use.
using TMemoryProbe = uint64_t (*)();
TMemoryProbe SetMemoryProbe(TMemoryProbe probe);
