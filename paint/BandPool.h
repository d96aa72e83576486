// A few threads that paint bands, for the cached painter.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <new>
#include <thread>
#include <utility>
#include <vector>

// A few threads that share out the units of a job: each takes the next unit
// when it is free, so that uneven units balance out. A unit learns which
// thread runs it (0 is the caller's), for the thread's own drawing surfaces:
// a text layout belongs to the font map of the thread that made it.
class BandPool {
public:
  explicit BandPool(int threads)
  {
    for (int t = 1; t < threads; ++t)
      workers.emplace_back([this, t] { Work(t); });
  }

  ~BandPool()
  {
    {
      std::lock_guard<std::mutex> l(m);
      stop = true;
    }
    wake.notify_all();
    for (std::thread& w : workers)
      w.join();
  }

  int Threads() const { return static_cast<int>(workers.size()) + 1; }

  // Runs f(unit, thread) for every unit in [0, count). The caller takes units
  // too, and does not wait for a worker that wakes after the last unit is
  // taken: waking a thread can take longer than a small job.
  void Run(int count, const std::function<void(int, int)>& f)
  {
    if (workers.empty() || count <= 1) {
      for (int u = 0; u < count; ++u)
        f(u, 0);
      return;
    }
    {
      std::lock_guard<std::mutex> l(m);
      job = &f;
      total = count;
      next.store(0, std::memory_order_relaxed);
      open = true;
      ++generation;
    }
    // Only as many workers as there are units beside the caller's are woken:
    // waking the others costs more than a small job.
    const auto helpers = std::min(static_cast<size_t>(count - 1), workers.size());
    if (helpers == workers.size())
      wake.notify_all();
    else
      for (size_t i = 0; i < helpers; ++i)
        wake.notify_one();
    // The workers hold f until they are done, so a failure here waits for them too.
    std::exception_ptr mine;
    try {
      Take(f, count, 0);
    } catch (...) {
      mine = std::current_exception();
      next.store(count, std::memory_order_relaxed);  // the rest is not started
    }
    std::exception_ptr theirs;
    {
      std::unique_lock<std::mutex> l(m);
      open = false;
      done.wait(l, [&] { return inside == 0; });
      job = nullptr;
      theirs = std::exchange(failure, nullptr);
    }
    if (mine)
      std::rethrow_exception(mine);
    if (theirs)
      std::rethrow_exception(theirs);
  }

private:
  std::vector<std::thread> workers;
  std::mutex m;
  std::condition_variable wake, done;
  const std::function<void(int, int)>* job = nullptr;
  int total = 0;
  std::atomic<int> next{0};
  bool open = false;  // units may still be taken
  int inside = 0;     // workers taking units
  uint64_t generation = 0;
  bool stop = false;
  std::exception_ptr failure;  // the first a worker met in this run, for the caller

  void Take(const std::function<void(int, int)>& f, int count, int thread)
  {
    for (int u = next.fetch_add(1, std::memory_order_relaxed); u < count;
         u = next.fetch_add(1, std::memory_order_relaxed))
      f(u, thread);
  }

  void Work(int t)
  {
    uint64_t seen = 0;
    std::unique_lock<std::mutex> l(m);
    for (;;) {
      wake.wait(l, [&] { return stop || generation != seen; });
      if (stop)
        return;
      seen = generation;
      if (!open)
        continue;  // woke too late: the caller has taken the rest
      ++inside;
      const auto* f = job;
      const int count = total;
      l.unlock();
      // Nothing may leave a thread: a failure goes to the caller of Run.
      std::exception_ptr caught;
      try {
        Take(*f, count, t);
      } catch (...) {
        caught = std::current_exception();
        next.store(count, std::memory_order_relaxed);
      }
      l.lock();
      if (caught && !failure)
        failure = caught;
      if (--inside == 0)
        done.notify_all();
    }
  }
};
