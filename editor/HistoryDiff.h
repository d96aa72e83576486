// What changed between two versions of a list, as hunks: ranges of the version
// before replaced by ranges of the version after, every other row kept in order.
//
// One pass in step while the rows agree; after a difference the two lists are
// brought back in step through a small window (a few rows removed, added or
// rewritten) or else through landmarks, rows whose hash has its low bits clear,
// looked up in the version before. So rows removed or added anywhere, and rows
// rewritten in place, cost a hunk each, not the rest of the list.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

struct Hunk {
  uint32_t bpos = 0, blen = 0;  // in the version before
  uint32_t fpos = 0, flen = 0;  // in the version after
};

// Pair gives Before() and After() (row counts), Same(i, j) (row i before, row j
// after), and HashBefore(i) / HashAfter(j), equal for rows that are the same.
template <class Pair>
std::vector<Hunk> Diff(const Pair& p)
{
  constexpr size_t Verify = 8;       // rows that must agree for the lists to count as in step again
  constexpr size_t Window = 8;       // gaps this small are looked for directly
  constexpr uint64_t Landmark = 63;  // one row in 64 is a landmark
  constexpr int Candidates = 4;      // landmark rows tried per landmark

  const size_t nb = p.Before(), nf = p.After();
  std::vector<Hunk> hunks;
  // The rows from (i, j) on agree for Verify rows, or up to both ends.
  auto agrees = [&](size_t i, size_t j) {
    for (size_t k = 0; k < Verify; ++k, ++i, ++j) {
      if (i == nb || j == nf)
        return i == nb && j == nf;
      if (!p.Same(i, j))
        return false;
    }
    return true;
  };
  std::vector<std::pair<uint64_t, size_t>> landmarks;
  bool indexed = false;
  auto index = [&] {
    for (size_t i = 0; i < nb; ++i)
      if (const uint64_t h = p.HashBefore(i); (h & Landmark) == 0)
        landmarks.emplace_back(h, i);
    std::sort(landmarks.begin(), landmarks.end());
    indexed = true;
  };
  auto hunk = [&](size_t i, size_t ni, size_t j, size_t nj) {
    hunks.push_back(Hunk{static_cast<uint32_t>(i), static_cast<uint32_t>(ni - i), static_cast<uint32_t>(j),
                         static_cast<uint32_t>(nj - j)});
  };

  size_t i = 0, j = 0;
  while (i < nb && j < nf) {
    if (p.Same(i, j)) {
      ++i;
      ++j;
      continue;
    }
    size_t ni = nb, nj = nf;
    bool found = false;
    for (size_t d = 1; d <= Window && !found; ++d) {
      if (i + d <= nb && agrees(i + d, j)) {
        ni = i + d, nj = j, found = true;
      } else if (j + d <= nf && agrees(i, j + d)) {
        ni = i, nj = j + d, found = true;
      } else if (i + d <= nb && j + d <= nf && agrees(i + d, j + d)) {
        ni = i + d, nj = j + d, found = true;
      }
    }
    if (!found) {
      if (!indexed)
        index();
      for (size_t jj = j; jj < nf && !found; ++jj) {
        const uint64_t h = p.HashAfter(jj);
        if (h & Landmark)
          continue;
        auto it = std::lower_bound(landmarks.begin(), landmarks.end(), std::pair<uint64_t, size_t>(h, i));
        for (int tries = 0; it != landmarks.end() && it->first == h && tries < Candidates; ++it, ++tries)
          if (agrees(it->second, jj)) {
            ni = it->second, nj = jj, found = true;
            break;
          }
      }
    }
    if (!found)
      ni = nb, nj = nf;
    hunk(i, ni, j, nj);
    i = ni;
    j = nj;
  }
  if (i < nb || j < nf)
    hunk(i, nb, j, nf);
  return hunks;
}
