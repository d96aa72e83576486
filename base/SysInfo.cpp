#include "base/SysInfo.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// A "Key: value kB" line of a /proc file, in bytes; UINT64_MAX when absent.
uint64_t ProcKilobytes(const char* path, const char* key)
{
  FILE* f = std::fopen(path, "r");
  if (!f)
    return UINT64_MAX;
  char line[256];
  const size_t keyLength = std::strlen(key);
  uint64_t bytes = UINT64_MAX;
  while (std::fgets(line, sizeof line, f)) {
    unsigned long long kb = 0;
    if (std::strncmp(line, key, keyLength) == 0 && line[keyLength] == ':' &&
        std::sscanf(line + keyLength + 1, "%llu", &kb) == 1) {
      bytes = static_cast<uint64_t>(kb) * 1024;
      break;
    }
  }
  std::fclose(f);
  return bytes;
}

uint64_t SystemAvailableMemory()
{
  const uint64_t available = ProcKilobytes("/proc/meminfo", "MemAvailable");
  if (available != UINT64_MAX)
    return available;
  // Kernels without MemAvailable: free pages are the closest figure.
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long size = sysconf(_SC_PAGESIZE);
  if (pages > 0 && size > 0)
    return static_cast<uint64_t>(pages) * static_cast<uint64_t>(size);
  return UINT64_MAX;  // unknown: refuse nothing for want of a figure
}

// What a soft resource limit leaves beyond what the process uses now.
uint64_t LimitHeadroom(int resource, const char* usedKey)
{
  rlimit lim{};
  if (getrlimit(resource, &lim) != 0 || lim.rlim_cur == RLIM_INFINITY)
    return UINT64_MAX;
  const uint64_t used = ProcKilobytes("/proc/self/status", usedKey);
  if (used == UINT64_MAX)
    return UINT64_MAX;
  const uint64_t limit = static_cast<uint64_t>(lim.rlim_cur);
  return limit > used ? limit - used : 0;
}

// A single number from a file; UINT64_MAX for "max", or when unreadable.
uint64_t ReadNumber(const std::string& path)
{
  FILE* f = std::fopen(path.c_str(), "r");
  if (!f)
    return UINT64_MAX;
  unsigned long long v = 0;
  const bool ok = std::fscanf(f, "%llu", &v) == 1;
  std::fclose(f);
  return ok ? static_cast<uint64_t>(v) : UINT64_MAX;
}

// The tightest limit minus use of a cgroup and of every cgroup above it.
uint64_t GroupHeadroom(std::string group, const std::string& root, const char* limitFile, const char* usageFile)
{
  while (!group.empty() && group.back() == '/')
    group.pop_back();
  uint64_t headroom = UINT64_MAX;
  for (;;) {
    const std::string dir = root + group;
    const uint64_t max = ReadNumber(dir + "/" + limitFile);
    const uint64_t current = ReadNumber(dir + "/" + usageFile);
    if (max != UINT64_MAX && current != UINT64_MAX)
      headroom = std::min(headroom, max > current ? max - current : 0);
    const size_t slash = group.rfind('/');
    if (group.empty() || slash == std::string::npos)
      break;
    group.resize(slash);
  }
  return headroom;
}

// What the process's memory cgroup leaves: memory.max minus memory.current
// (v2), or memory.limit_in_bytes minus memory.usage_in_bytes (v1).
uint64_t CgroupHeadroom()
{
  FILE* f = std::fopen("/proc/self/cgroup", "r");
  if (!f)
    return UINT64_MAX;
  char line[4096];
  uint64_t headroom = UINT64_MAX;
  while (std::fgets(line, sizeof line, f)) {
    std::string entry(line);
    while (!entry.empty() && entry.back() == '\n')
      entry.pop_back();
    const size_t first = entry.find(':'), second = entry.find(':', first + 1);
    if (first == std::string::npos || second == std::string::npos)
      continue;
    const std::string controllers = entry.substr(first + 1, second - first - 1);
    const std::string path = entry.substr(second + 1);
    if (entry.compare(0, 3, "0::") == 0)
      headroom = std::min(headroom, GroupHeadroom(path, "/sys/fs/cgroup", "memory.max", "memory.current"));
    else if (controllers == "memory")
      headroom = std::min(
          headroom, GroupHeadroom(path, "/sys/fs/cgroup/memory", "memory.limit_in_bytes", "memory.usage_in_bytes"));
  }
  std::fclose(f);
  return headroom;
}

uint64_t MeasuredAvailableMemory()
{
  return std::min({SystemAvailableMemory(), LimitHeadroom(RLIMIT_AS, "VmSize"), LimitHeadroom(RLIMIT_DATA, "VmData"),
                   CgroupHeadroom()});
}

MemoryProbe probe = nullptr;

}  // namespace

uint64_t AvailableMemory() { return probe ? probe() : MeasuredAvailableMemory(); }

MemoryProbe SetMemoryProbe(MemoryProbe p)
{
  const MemoryProbe old = probe;
  probe = p;
  return old;
}
