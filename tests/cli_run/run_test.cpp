// nodwright run: an algorithm's steps as PDF pages (poppler counts one a step)
// and as a beamer file that pdflatex compiles to one page a step.
#include "../cli/CliFixture.h"
#include "algorithms/Catalogue.h"
#include "formats/Open.h"

namespace {

// The steps the run records on the sample graph (V0 V1 V2 a triangle, V3 on V2).
int32_t StepsOf(const std::string& algorithm, const IndexList& picked)
{
  // Recording in-process gives the tests their expected count, so none is written down here. This
  // holds only while g.csv describes the same graph as SampleGraph(). The name must be in the
  // catalogue, since the lookup's result is dereferenced.
  return Record(*FindAlgorithm(algorithm), SampleGraph(), picked).Count();
}

// The count pdfinfo reports, or -1 when its output has no "Pages:" line, which no step count can
// equal.
int32_t Pages(const std::string& pdf)
{
  int status = -1;
  // The redirect brings pdfinfo's error text into info, so a failed check prints the reason.
  const std::string info = RunCommand("pdfinfo " + ShellQuote(pdf) + " 2>&1", &status);
  EXPECT_EQ(status, 0) << info;
  const size_t at = info.find("Pages:");
  // 6 is the length of "Pages:". stoi skips the padding and stops at the line end, so "Pages:
  // 12" gives 12.
  return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// args and picked must name the same vertices in the same order: "--from V3 --to V0" goes with {3,
// 0}.
struct Case {
  std::vector<std::string> args;  // after "run"; the output is added
  std::string algorithm;
  IndexList picked;
};

// The beamer test picks its cases by index (0, 1 and 3), so reordering these rows changes what it
// compiles.
const Case kCases[] = {
    {{"bfs", "g.csv", "--from", "V0"}, "bfs", {0}},
    {{"shortest-path", "g.csv", "--from", "V3", "--to", "V0"}, "shortest-path", {3, 0}},
    {{"kruskal", "g.csv"}, "kruskal", {}},
    {{"colour-dsatur", "g.csv"}, "colour-dsatur", {}},
    {{"euler", "g.csv"}, "euler", {}},
};

}  // namespace

TEST_F(CliTest, RunWritesOnePdfPageAStep)
{
  int status = -1;
  RunCommand("command -v pdfinfo >/dev/null", &status);
  if (status != 0)
    GTEST_SKIP() << "pdfinfo (poppler-utils) is missing";
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.algorithm);
    std::vector<std::string> args = {"run"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {"-o", "steps.pdf"});
    const ChildResult r = Run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const int32_t steps = StepsOf(c.algorithm, c.picked);
    // The opening bracket matters: without it, an expected "2 steps)" would also be found in "12
    // steps)".
    EXPECT_NE(r.out.find("(" + std::to_string(steps) + " steps)"), std::string::npos) << r.out;
    EXPECT_EQ(Pages(Full("steps.pdf")), steps);
    // Each page carries its step's text under the drawing.
    const std::string last = RunCommand("pdftotext -f " + std::to_string(steps) + " -l " + std::to_string(steps) + " " +
                                        ShellQuote(Full("steps.pdf")) + " -");
    const std::string summary = Record(*FindAlgorithm(c.algorithm), SampleGraph(), c.picked).result.summary;
    // Only the summary's first 12 characters are looked for, so a line break further on in the
    // extracted text does no harm.
    EXPECT_NE(last.find(summary.substr(0, 12)), std::string::npos) << last;
  }
}

TEST_F(CliTest, RunWritesABeamerFileThatCompilesToOnePageAStep)
{
  int status = -1;
  RunCommand("command -v pdflatex >/dev/null && command -v pdfinfo >/dev/null", &status);
  if (status != 0)
    GTEST_SKIP() << "pdflatex or pdfinfo is missing";
  for (const Case& c : {kCases[0], kCases[1], kCases[3]}) {
    SCOPED_TRACE(c.algorithm);
    std::vector<std::string> args = {"run"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {"-o", "slides.tex"});
    const ChildResult r = Run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const int32_t steps = StepsOf(c.algorithm, c.picked);
    const std::string tex = ReadAll(Full("slides.tex"));
    size_t frames = 0;
    // Starting at + 1 keeps find from returning the same frame for ever.
    for (size_t at = tex.find("\\begin{frame}"); at != std::string::npos; at = tex.find("\\begin{frame}", at + 1))
      ++frames;
    EXPECT_EQ(frames, static_cast<size_t>(steps));
    // It runs in the test's folder, so the bare slides.tex is found and slides.pdf lands beside
    // it. The two options make pdflatex stop at an error instead of asking at a prompt.
    const ChildResult latex =
        RunChild("/bin/sh", {"-c", "pdflatex -interaction=nonstopmode -halt-on-error slides.tex"}, dir.Dir(), 60);
    ASSERT_TRUE(latex.finished);
    // Shows the log's tail, where a halted run reports its error. The size is unsigned, so
    // subtracting 3000 from a shorter log would wrap round; that case starts at 0.
    ASSERT_EQ(latex.status, 0) << latex.out.substr(latex.out.size() > 3000 ? latex.out.size() - 3000 : 0);
    EXPECT_EQ(Pages(Full("slides.pdf")), steps);
  }
}

TEST_F(CliTest, RunListsTheAlgorithmsAndRefusesWhatItCannotDo)
{
  const ChildResult list = Run({"run", "--list"});
  ASSERT_EQ(list.status, 0) << list.err;
  for (const Algorithm& a : Algorithms())
    EXPECT_NE(list.out.find(std::string(a.name)), std::string::npos) << a.name;
  // The newline in the pattern checks that nothing follows the options on that line.
  EXPECT_NE(list.out.find("shortest-path --from V --to W\n"), std::string::npos) << list.out;

  struct Refusal {
    std::vector<std::string> args;
    int status;
    std::string message;  // the first line of the standard error
  };
  // Status 2 marks a command line that is wrong in itself, status 1 a well-formed one that fails
  // on its vertex or its output type.
  const Refusal refusals[] = {
      {{"run"}, 2, "nodwright: run takes ALGORITHM FILE"},
      {{"run", "bfs", "g.csv", "-o", "s.pdf"}, 2, "nodwright: bfs needs --from V"},
      {{"run", "shortest-path", "g.csv", "--from", "V0", "-o", "s.pdf"},
       2,
       "nodwright: shortest-path needs --from V --to W"},
      {{"run", "walk", "g.csv", "-o", "s.pdf"}, 2, "nodwright: unknown algorithm \"walk\" (run --list lists them)"},
      {{"run", "kruskal", "g.csv"}, 2, "nodwright: run needs -o OUT (.pdf or .tex)"},
      {{"run", "kruskal", "g.csv", "--fast", "-o", "s.pdf"}, 2, "nodwright: run has no option --fast"},
      {{"run", "--list", "bfs"}, 2, "nodwright: run --list takes nothing more"},
      {{"run", "bfs", "g.csv", "--from", "V9", "-o", "s.pdf"}, 1, "No vertex \"V9\" in \"g.csv\""},
      {{"run", "kruskal", "g.csv", "-o", "s.svg"},
       1,
       "Steps are written as .pdf or .tex files, not \"" + Full("s.svg") + "\""},
  };
  for (const Refusal& c : refusals) {
    SCOPED_TRACE(c.message);
    const ChildResult r = Run(c.args);
    EXPECT_EQ(r.status, c.status);
    // With no newline in the error text, find gives npos and the whole text is compared.
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.message);
    if (c.status == 2)
      ExpectUsageError(r.err);
  }
  // Checked once after the loop, as the refused runs share these output names: none of them may
  // leave a file.
  EXPECT_FALSE(std::filesystem::exists(Full("s.pdf")));
  EXPECT_FALSE(std::filesystem::exists(Full("s.svg")));
}
