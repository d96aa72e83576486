// What the system reports about itself.
#pragma once

#include <cstdint>

// Bytes that new allocations may take: the least of what the system reports
// as available (MemAvailable), what the address-space and data-segment limits
// leave beyond the process's present use, and what its cgroup's memory.max
// leaves beyond memory.current.
uint64_t AvailableMemory();

// Replaces the reading, so tests can pretend to a small or large machine;
// null restores the system's reading. Returns the probe that was in use.
using MemoryProbe = uint64_t (*)();
MemoryProbe SetMemoryProbe(MemoryProbe probe);
