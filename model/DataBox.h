// An element's data held on the heap only when there is some: a graph whose
// elements carry nothing pays one null pointer per holder. Copies are deep.
#pragma once

#include <memory>
#include <utility>

template <class T>
class DataBox {
public:
  DataBox() = default;
  DataBox(const DataBox& o) : p(o.p ? std::make_unique<T>(*o.p) : nullptr) {}
  DataBox(DataBox&&) noexcept = default;
  DataBox& operator=(const DataBox& o)
  {
    if (this != &o)
      p = o.p ? std::make_unique<T>(*o.p) : nullptr;
    return *this;
  }
  DataBox& operator=(DataBox&&) noexcept = default;

  // Null when absent or empty, so that "none" has one meaning everywhere.
  const T* get() const { return p && !p->empty() ? p.get() : nullptr; }
  T& edit()
  {
    if (!p)
      p = std::make_unique<T>();
    return *p;
  }
  void clear() noexcept { p.reset(); }
  bool held() const { return p != nullptr; }

  // Absent and empty data are the same.
  friend bool operator==(const DataBox& a, const DataBox& b)
  {
    const T* x = a.get();
    const T* y = b.get();
    return x == y || (x && y && *x == *y);
  }

private:
  std::unique_ptr<T> p;
};
