#include "SysInfo.h"

#include <unistd.h>

#include <cstdio>

namespace {

uint64_t SystemAvailableMemory()
{
  if (FILE* f = std::fopen("/proc/meminfo", "r")) {
    char line[256];
    unsigned long long kb = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, f))
      found = std::sscanf(line, "MemAvailable: %llu kB", &kb) == 1;
    std::fclose(f);
    if (found)
      return static_cast<uint64_t>(kb) * 1024;
  }
  // Kernels without MemAvailable: free pages are the closest figure.
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long size = sysconf(_SC_PAGESIZE);
  if (pages > 0 && size > 0)
    return static_cast<uint64_t>(pages) * static_cast<uint64_t>(size);
  return UINT64_MAX;  // unknown: refuse nothing for want of a figure
}

TMemoryProbe probe = nullptr;

}  // namespace

uint64_t AvailableMemory()
{
  return probe ? probe() : SystemAvailableMemory();
}

TMemoryProbe SetMemoryProbe(TMemoryProbe p)
{
  const TMemoryProbe old = probe;
  probe = p;
  return old;
}
