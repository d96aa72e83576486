/*
 * Runs one algorithm on a graph file and writes its recorded steps to an output file, or lists the
 * algorithms. The words and options are checked before the graph is opened, so a usage error costs
 * no reading. Vertex labels can be turned into indices only once the graph is loaded; the
 * recording made from them then goes to the export together with the same graph.
 */
#include "app/RunCommand.h"

#include <filesystem>
#include <ostream>

#include "algorithms/Catalogue.h"
#include "app/UsageError.h"
#include "base/Errors.h"
#include "editor/StepsExport.h"
#include "formats/Open.h"

namespace {

// What --list says an algorithm needs on the command line.
std::string Switches(const Algorithm& a)
{
  // The leading space lets the text follow the algorithm's name directly, in the list and in the
  // usage error.
  switch (a.needs) {
  case Needs::StartVertex:
    return " --from V";
  case Needs::TwoVertices:
    return " --from V --to W";
  case Needs::Nothing:
    break;
  }
  return "";
}

// Gives the index of the first vertex with the label, so a later duplicate cannot be reached.
int32_t VertexNamed(const Graph& g, const std::string& label, const std::string& file)
{
  for (int32_t i = 0; i < g.vertices.size(); ++i)
    if (g.vertices.vertices[static_cast<size_t>(i)]->label == label)
      return i;
  throw Exception("No vertex \"" + label + "\" in \"" + file + "\"");
}

}  // namespace

int RunAlgorithm(const std::vector<std::string>& args, std::ostream& out)
{
  std::vector<std::string> words;
  std::string from, to, output;
  bool list = false;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& s = args[i];
    if (s == "--list") {
      list = true;
    } else if (s == "--from" || s == "--to" || s == "-o") {
      // The next word is taken whatever it looks like: "--from -5" means the vertex labelled "-5".
      // An empty value later counts as not given.
      if (i + 1 >= args.size())
        throw UsageError(s + " needs a value");
      (s == "--from" ? from : s == "--to" ? to : output) = args[++i];
    } else if (s.size() > 1 && s[0] == '-') {
      throw UsageError("run has no option " + s);
    } else {
      words.push_back(s);
    }
  }
  if (list) {
    if (!words.empty() || !from.empty() || !to.empty() || !output.empty())
      throw UsageError("run --list takes nothing more");
    for (const Algorithm& a : Algorithms()) {
      const std::string needs = NeedsText(a);
      out << a.name << Switches(a) << "\n    " << a.caption << (needs.empty() ? "" : " (" + needs + ")") << "\n";
    }
    return 0;
  }
  if (words.size() != 2)
    throw UsageError("run takes ALGORITHM FILE");
  const Algorithm* a = FindAlgorithm(words[0]);
  if (!a)
    throw UsageError("unknown algorithm \"" + words[0] + "\" (run --list lists them)");
  if (output.empty())
    throw UsageError("run needs -o OUT (.pdf or .tex)");
  if ((a->needs != Needs::Nothing && from.empty()) || (a->needs == Needs::TwoVertices && to.empty()))
    throw UsageError(std::string(a->name) + " needs" + Switches(*a));
  Graph g;
  const std::string file = std::filesystem::absolute(words[1]).lexically_normal().string();
  OpenGraphFile(g, file);
  IndexList picked;
  // The start goes in before the end: the indices carry no other mark of their role.
  if (!from.empty())
    picked.push_back(VertexNamed(g, from, words[1]));
  if (!to.empty())
    picked.push_back(VertexNamed(g, to, words[1]));
  Recording run = Record(*a, g, picked);
  ExportSteps(run, g, std::string(a->caption), std::filesystem::absolute(output).lexically_normal().string());
  out << a->caption << ": " << run.result.summary << " (" << run.Count() << " steps)\n";
  return 0;
}
