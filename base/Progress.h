// What a long computation tells its caller, and how the caller stops it. No
// toolkit types: the window connects its own progress dialog to this.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/Errors.h"

class Progress {
public:
  virtual ~Progress() = default;
  // The share of the run done so far, 0 to 1; called on the working thread.
  virtual void Report(double done) { (void)done; }
  // True stops the run: it then changes nothing and raises ECancelled.
  virtual bool Cancelled() { return false; }
};

// A run stopped through its Progress: "Cancelled".
class ECancelled : public Exception {
public:
  ECancelled() : Exception("Cancelled") {}
};

// A point between the phases of a run: reports done and raises ECancelled when
// the caller asked to cancel. Nothing without a Progress.
inline void Checkpoint(Progress* progress, double done)
{
  if (!progress)
    return;
  progress->Report(done);
  if (progress->Cancelled())
    throw ECancelled();
}

// Counts the items of a loop of our own and reports every kStep of them, so
// that Step is one addition and one comparison: no measurable cost in the
// tightest loop. Without a Progress it never reports. A cancel seen at a
// report raises ECancelled.
class ProgressCounter {
public:
  static constexpr int64_t kStep = 4096;

  ProgressCounter(Progress* progress, int64_t total)
      : progress(progress), total(std::max<int64_t>(total, 1)),
        next(progress ? kStep : std::numeric_limits<int64_t>::max())
  {}

  void Step(int64_t items = 1)
  {
    done += items;
    if (done >= next)
      Report();
  }

  // The end of the counted work: the last chance to cancel, checked before
  // the caller makes its work visible, so that a cancel asked for at the last
  // report still stops the run. (No report of its own: a later phase may go on
  // from here.)
  void Finish()
  {
    if (progress && progress->Cancelled())
      throw ECancelled();
  }

private:
  Progress* progress;
  int64_t total;
  int64_t done = 0;
  int64_t next;

  void Report()
  {
    next = done + kStep;
    progress->Report(static_cast<double>(std::min(done, total)) / static_cast<double>(total));
    if (progress->Cancelled())
      throw ECancelled();
  }
};

// One phase of a run, [from, to] of the whole: a run made of phases hands each
// its share, so that the whole's reports still rise from 0 to 1.
class ProgressShare : public Progress {
public:
  ProgressShare(Progress* whole, double from, double to) : whole(whole), from(from), to(to) {}
  void Report(double done) override { whole->Report(from + std::clamp(done, 0.0, 1.0) * (to - from)); }
  bool Cancelled() override { return whole->Cancelled(); }
  // What to hand the phase: null when the whole has no Progress.
  Progress* get() { return whole ? this : nullptr; }

private:
  Progress* whole;
  double from, to;
};
