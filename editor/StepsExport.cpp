/*
 * Hands the format's writer a callback that moves the run to step i and returns its shown state
 * and text, so the run itself serves as the cursor.
 */
#include "editor/StepsExport.h"

#include "base/Errors.h"
#include "base/SafeFile.h"
#include "formats/Formats.h"
#include "formats/StepSlides.h"
#include "paint/StepsPdf.h"

void ExportSteps(Recording& run, const Graph& g, const std::string& title, const std::string& filename)
{
  const int32_t was = run.At();
  // Puts the run back on every way out, an exception included.
  struct Back {
    Recording& run;
    int32_t step;
    ~Back() { run.Show(step); }
  } back{run, was};
  const std::string extension = ExtensionOf(filename);
  if (extension == ".pdf") {
    ExportStepsPdf(g, filename, title, run.Count(), [&run](int32_t i) {
      run.Show(i);
      return StepPage{&run.Shown(), run.Text(i)};
    });
  } else if (extension == ".tex") {
    const std::string text = BeamerSteps(g, title, run.Count(), [&run](int32_t i) {
      run.Show(i);
      return StepSlide{&run.Shown(), run.Text(i)};
    });
    // The text is complete before writing starts, so an exception while building it comes before
    // the file is touched.
    WriteText(filename, text);
  } else {
    throw Exception("Steps are written as .pdf or .tex files, not \"" + filename + "\"");
  }
}
