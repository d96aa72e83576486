// What was made for the current key (a font size, a circle's radius), with
// what was made for the last few keys before it: zooming back is common, and
// finds its sizes and masks again.
#pragma once

#include <cstddef>
#include <list>
#include <utility>

template <class Key, class Value, size_t Earlier = 3>
class Recent {
public:
  // Makes key the current one, with the value kept for it; true when one was
  // kept, false when the value is new (empty) for the caller to fill.
  bool Switch(const Key& key)
  {
    if (has && key == current)
      return true;
    if (has)
      earlier.emplace_front(current, std::move(value));
    value = Value{};
    current = key;
    has = true;
    bool found = false;
    for (auto it = earlier.begin(); it != earlier.end(); ++it)
      if (it->first == key) {
        value = std::move(it->second);
        earlier.erase(it);
        found = true;
        break;
      }
    while (earlier.size() > Earlier)
      earlier.pop_back();
    return found;
  }
  Value& Now() { return value; }
  const Value& Now() const { return value; }
  // Whether a value is kept for key, the current one or an earlier.
  bool Holds(const Key& key) const
  {
    if (has && key == current)
      return true;
    for (const auto& [k, v] : earlier)
      if (k == key)
        return true;
    return false;
  }
  // The values kept for the earlier keys, and dropping them.
  template <class F>
  void ForEarlier(F&& f) const
  {
    for (const auto& [k, v] : earlier)
      f(v);
  }
  void DropEarlier() { earlier.clear(); }
  void Clear()
  {
    has = false;
    value = Value{};
    earlier.clear();
  }

private:
  bool has = false;
  Key current{};
  Value value{};
  std::list<std::pair<Key, Value>> earlier;
};
