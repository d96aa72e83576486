// What a long computation tells its caller, and how the caller stops it. No
// toolkit types: the window connects its own progress dialog to this.
#pragma once

#include "Errors.h"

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
