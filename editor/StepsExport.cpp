#include "StepsExport.h"

#include <algorithm>

#include "Errors.h"
#include "SafeFile.h"
#include "StepSlides.h"
#include "StepsPdf.h"

namespace {

std::string Lower(std::string s)
{
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool EndsWith(const std::string& s, const std::string& end)
{
  return s.size() >= end.size() && Lower(s.substr(s.size() - end.size())) == end;
}

}  // namespace

void ExportSteps(Recording& run, const Graph& g, const std::string& title, const std::string& filename)
{
  const int32_t was = run.At();
  struct Back {
    Recording& run;
    int32_t step;
    ~Back() { run.Show(step); }
  } back{run, was};
  if (EndsWith(filename, ".pdf")) {
    ExportStepsPdf(g, filename, title, run.Count(), [&run](int32_t i) {
      run.Show(i);
      return StepPage{&run.Shown(), run.Text(i)};
    });
  } else if (EndsWith(filename, ".tex")) {
    const std::string text = BeamerSteps(g, title, run.Count(), [&run](int32_t i) {
      run.Show(i);
      return StepSlide{&run.Shown(), run.Text(i)};
    });
    WriteText(filename, text);
  } else {
    throw Exception("Steps are written as .pdf or .tex files, not \"" + filename + "\"");
  }
}
