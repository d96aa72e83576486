// A few threads that paint bands, for the cached painter.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

// A few threads that paint bands; band b always goes to the same thread, because
// each band's text layout belongs to the font map of the thread that made it.
class BandPool {
public:
  explicit BandPool(int threads)
  {
    for (int t = 1; t < threads; ++t)
      workers.emplace_back([this, t, threads] { Work(t, threads); });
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

  void Run(int count, const std::function<void(int)>& f)
  {
    const int threads = Threads();
    if (threads == 1) {
      for (int b = 0; b < count; ++b)
        f(b);
      return;
    }
    {
      std::lock_guard<std::mutex> l(m);
      job = &f;
      total = count;
      active = threads - 1;
      ++generation;
    }
    wake.notify_all();
    // The workers hold f until they are done, so a failure here waits for them too.
    std::exception_ptr mine;
    try {
      for (int b = 0; b < count; b += threads)
        f(b);
    } catch (...) {
      mine = std::current_exception();
    }
    std::exception_ptr theirs;
    {
      std::unique_lock<std::mutex> l(m);
      done.wait(l, [&] { return active == 0; });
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
  const std::function<void(int)>* job = nullptr;
  int total = 0;
  int active = 0;
  uint64_t generation = 0;
  bool stop = false;
  std::exception_ptr failure;  // the first a worker met in this run, for the caller

  void Work(int t, int threads)
  {
    uint64_t seen = 0;
    std::unique_lock<std::mutex> l(m);
    for (;;) {
      wake.wait(l, [&] { return stop || generation != seen; });
      if (stop)
        return;
      seen = generation;
      const auto* f = job;
      const int count = total;
      l.unlock();
      // Nothing may leave a thread: a failure goes to the caller of Run.
      std::exception_ptr caught;
      try {
        for (int b = t; b < count; b += threads)
          (*f)(b);
      } catch (...) {
        caught = std::current_exception();
      }
      l.lock();
      if (caught && !failure)
        failure = caught;
      if (--active == 0)
        done.notify_all();
    }
  }
};
