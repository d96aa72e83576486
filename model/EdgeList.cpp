// The edge list: labelling, lookup and the rows' data.
#include "model/EdgeList.h"

void EdgeList::Add(const std::string& s, int32_t i, int32_t j)
{
  // The size is read before the push, so the first unnamed edge of an empty list gets number 0.
  labels.push_back(s.empty() ? Label::Numbered('E', labels.size()) : Label(s));
  sources.push_back(i);
  targets.push_back(j);
}

int32_t EdgeList::find(int32_t i1, int32_t i2) const
{
  const int32_t n = size();
  for (int32_t k = 0; k < n; ++k)
    if (sources[static_cast<size_t>(k)] == i1 && targets[static_cast<size_t>(k)] == i2)
      return k;
  return -1;
}

EdgeData& EdgeList::EditData(int32_t k)
{
  const size_t i = static_cast<size_t>(k);
  // Growing may move the boxes, but the data itself stays on the heap where it was.
  if (data.size() <= i)
    data.resize(i + 1);
  return data[i].edit();
}

void EdgeList::ClearData(int32_t k)
{
  const size_t i = static_cast<size_t>(k);
  if (i >= data.size())
    return;
  data[i].clear();
  // Trailing empty boxes go as well: with data held only by edges 0 and 5, clearing 5 shrinks the
  // list from six boxes to one, and clearing 0 then empties it, as HasAnyData expects.
  while (!data.empty() && !data.back().held())
    data.pop_back();
}

void EdgeList::MoveRow(size_t from, size_t to)
{
  sources[to] = sources[from];
  targets[to] = targets[from];
  labels[to] = std::move(labels[from]);
  MoveData(from, to);
}

void EdgeList::MoveData(size_t from, size_t to)
{
  if (from < data.size()) {
    if (to >= data.size())
      data.resize(to + 1);  // only when moving an edge up: removals move them down
    data[to] = std::move(data[from]);
  } else if (to < data.size()) {
    // The moved edge had no data, so what the overwritten edge held must not pass to it.
    data[to].clear();
  }
}

// n must not exceed the number of edges, or the erase of labels would start past their end.
void EdgeList::Truncate(size_t n)
{
  sources.resize(n);
  targets.resize(n);
  labels.erase(labels.begin() + static_cast<std::ptrdiff_t>(n), labels.end());
  if (data.size() > n)
    data.erase(data.begin() + static_cast<std::ptrdiff_t>(n), data.end());
  while (!data.empty() && !data.back().held())
    data.pop_back();
}
