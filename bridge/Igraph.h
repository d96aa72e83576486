// Owning wrappers of igraph's objects, its errors turned into our exceptions,
// and its progress and interruption hooks led to the running Progress.
#pragma once

#include <igraph/igraph.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

#include "base/Errors.h"
#include "base/Progress.h"

// An error that igraph reported, with its message.
class EIgraphError : public Exception {
public:
  using Exception::Exception;
};

namespace igraph_detail {

// igraph reports an error to a handler before returning its code; the message
// is kept here, per thread, for the exception.
inline thread_local char lastError[512] = "";

// The run whose progress igraph's hooks report to, per thread.
struct RunState {
  Progress* progress = nullptr;
  int64_t ticks = 0;  // interruption checks expected, 0: unknown
  int64_t ticked = 0;
  double reported = 0;  // the highest share reported: igraph's own may go back
};

// Interrupting: the objects of the interrupted function are freed now, while
// its frame still holds them; igraph leaves that to the hook.
inline igraph_error_t Interrupt()
{
  IGRAPH_FINALLY_FREE();
  return IGRAPH_INTERRUPTED;
}
inline thread_local RunState* currentRun = nullptr;

// The default handler aborts the process; this one records the message and
// frees igraph's temporaries, as igraph_error_handler_ignore does.
inline void KeepError(const char* reason, const char* file, int line, igraph_error_t code)
{
  (void)file;
  (void)line;
  std::snprintf(lastError, sizeof lastError, "%s (%s)", reason ? reason : "", igraph_strerror(code));
  IGRAPH_FINALLY_FREE();
}

inline void IgnoreWarning(const char*, const char*, int) {}

inline igraph_error_t ReportProgress(const char*, igraph_real_t percent, void*)
{
  RunState* run = currentRun;
  if (!run || !run->progress)
    return IGRAPH_SUCCESS;
  if (run->ticks == 0) {
    // A search reports each of its rounds from 0 again; the dialog only rises.
    run->reported = std::clamp(percent / 100, run->reported, 1.0);
    run->progress->Report(run->reported);
  }
  return run->progress->Cancelled() ? Interrupt() : IGRAPH_SUCCESS;
}

// Layouts check for interruption once an iteration but report no progress: with
// the iteration count known, the checks are the progress.
inline igraph_error_t Interruption(void*)
{
  RunState* run = currentRun;
  if (!run || !run->progress)
    return IGRAPH_SUCCESS;
  if (run->ticks > 0 && run->ticked < run->ticks)
    run->progress->Report(static_cast<double>(++run->ticked) / static_cast<double>(run->ticks));
  return run->progress->Cancelled() ? Interrupt() : IGRAPH_SUCCESS;
}

}  // namespace igraph_detail

// igraph's handlers are process-wide: they are set here, once, before any call.
inline void IgraphSetup()
{
  static std::once_flag once;
  std::call_once(once, [] {
    igraph_set_error_handler(igraph_detail::KeepError);
    igraph_set_warning_handler(igraph_detail::IgnoreWarning);
    igraph_set_progress_handler(igraph_detail::ReportProgress);
    igraph_set_interruption_handler(igraph_detail::Interruption);
  });
}

// Turns an igraph result code into an exception: EOutOfMemory, ECancelled or
// EIgraphError with igraph's message.
inline void IgraphCheck(igraph_error_t code)
{
  if (code == IGRAPH_SUCCESS)
    return;
  if (code == IGRAPH_ENOMEM)
    throw EOutOfMemory();
  if (code == IGRAPH_INTERRUPTED)
    throw ECancelled();
  const std::string message = igraph_detail::lastError[0] ? igraph_detail::lastError : igraph_strerror(code);
  igraph_detail::lastError[0] = '\0';
  throw EIgraphError(message);
}

// While it lives, igraph's progress and interruption hooks on this thread go to
// progress (which may be null). ticks: the interruption checks the run makes,
// when they stand for its progress (an iteration each), else 0.
class IgraphRun {
public:
  explicit IgraphRun(Progress* progress, int64_t ticks = 0) : previous(igraph_detail::currentRun)
  {
    IgraphSetup();
    run.progress = progress;
    run.ticks = ticks;
    igraph_detail::currentRun = &run;
  }
  ~IgraphRun() { igraph_detail::currentRun = previous; }
  IgraphRun(const IgraphRun&) = delete;
  IgraphRun& operator=(const IgraphRun&) = delete;

  // Stops before a step of our own when the caller asked to cancel.
  void Check() const
  {
    if (run.progress && run.progress->Cancelled())
      throw ECancelled();
  }

private:
  igraph_detail::RunState run;
  igraph_detail::RunState* previous;
};

// An igraph object of type T, destroyed with Destroy. Made by an initialiser
// that fills the storage (igraph_vector_init, igraph_famous, ...): when that
// fails, igraph has freed what it took and nothing is owned.
template <class T, void (*Destroy)(T*)>
class IgraphObject {
public:
  IgraphObject() = default;
  template <class Init>
  explicit IgraphObject(Init&& init)
  {
    IgraphSetup();
    IgraphCheck(init(&value));
    live = true;
  }
  ~IgraphObject() { Reset(); }
  // igraph's objects hold no pointers into themselves: moving is copying the
  // structure and leaving the source empty.
  IgraphObject(IgraphObject&& o) noexcept : value(o.value), live(std::exchange(o.live, false)) {}
  IgraphObject& operator=(IgraphObject&& o) noexcept
  {
    if (this != &o) {
      Reset();
      value = o.value;
      live = std::exchange(o.live, false);
    }
    return *this;
  }
  IgraphObject(const IgraphObject&) = delete;
  IgraphObject& operator=(const IgraphObject&) = delete;

  T* get() { return &value; }
  const T* get() const { return &value; }
  explicit operator bool() const { return live; }

private:
  T value{};
  bool live = false;

  void Reset()
  {
    if (live)
      Destroy(&value);
    live = false;
  }
};

using Igraph = IgraphObject<igraph_t, igraph_destroy>;
using IgraphVector = IgraphObject<igraph_vector_t, igraph_vector_destroy>;
using IgraphIntVector = IgraphObject<igraph_vector_int_t, igraph_vector_int_destroy>;
using IgraphBoolVector = IgraphObject<igraph_vector_bool_t, igraph_vector_bool_destroy>;
using IgraphMatrix = IgraphObject<igraph_matrix_t, igraph_matrix_destroy>;
using IgraphIntList = IgraphObject<igraph_vector_int_list_t, igraph_vector_int_list_destroy>;

inline IgraphVector MakeIgraphVector(igraph_integer_t n)
{
  return IgraphVector([n](igraph_vector_t* v) { return igraph_vector_init(v, n); });
}
inline IgraphIntVector MakeIgraphIntVector(igraph_integer_t n)
{
  return IgraphIntVector([n](igraph_vector_int_t* v) { return igraph_vector_int_init(v, n); });
}
inline IgraphBoolVector MakeIgraphBoolVector(igraph_integer_t n)
{
  return IgraphBoolVector([n](igraph_vector_bool_t* v) { return igraph_vector_bool_init(v, n); });
}
inline IgraphMatrix MakeIgraphMatrix(igraph_integer_t rows, igraph_integer_t columns)
{
  return IgraphMatrix([=](igraph_matrix_t* m) { return igraph_matrix_init(m, rows, columns); });
}
inline IgraphIntList MakeIgraphIntList()
{
  return IgraphIntList([](igraph_vector_int_list_t* l) { return igraph_vector_int_list_init(l, 0); });
}
