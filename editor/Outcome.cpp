/*
 * Builds one-line English reports from counts. For a change, the counts pass through Nonzero,
 * which drops the zeros, then through Joined and Counted, which add separators and nouns.
 * ChangeText puts the added and removed halves together, and the outcome functions set a name and
 * a colon before it. The layout and selection lines use Counted directly, so they can say "0
 * vertices".
 */
#include "editor/Outcome.h"

#include <vector>

namespace {

struct Count {
  int64_t n;
  const char* one;
  const char* many;
};

// Just the count 1 takes the singular; 0 takes the plural. Without the noun the number stands
// alone.
std::string Counted(const Count& c, bool noun = true)
{
  std::string s = Thousands(c.n);
  if (noun)
    s += std::string(" ") + (c.n == 1 ? c.one : c.many);
  return s;
}

// The nonzero counts, vertices first.
std::vector<Count> Nonzero(int64_t vertices, int64_t edges)
{
  std::vector<Count> out;
  if (vertices != 0)
    out.push_back({vertices, "vertex", "vertices"});
  if (edges != 0)
    out.push_back({edges, "edge", "edges"});
  return out;
}

// The order of counts is kept, and an empty list gives an empty string.
std::string Joined(const std::vector<Count>& counts, bool noun)
{
  std::string s;
  for (const Count& c : counts)
    s += (s.empty() ? "" : ", ") + Counted(c, noun);
  return s;
}

const char* NameOf(Operation operation)
{
  switch (operation) {
  case Operation::Clique:
    return "Clique";
  case Operation::Stable:
    return "Stable set";
  case Operation::Complement:
    return "Complement";
  case Operation::DeleteSelected:
    return "Delete Selected";
  case Operation::Paste:
    return "Paste";
  }
  return "";
}

}  // namespace

std::string ChangeText(const GraphChange& change)
{
  const std::vector<Count> added = Nonzero(change.verticesAdded, change.edgesAdded);
  const std::vector<Count> removed = Nonzero(change.verticesRemoved, change.edgesRemoved);
  if (added.empty() && removed.empty())
    return "no change";
  std::string s;
  if (!added.empty())
    s = Joined(added, true) + " added";
  if (!removed.empty()) {
    // "1,234 edges added, 567 removed": one kind on both sides is named once.
    const bool sameKind =
        added.size() == 1 && removed.size() == 1 && std::string_view(added[0].many) == removed[0].many;
    // The second noun goes only when each side holds a single count of the same kind. With 3
    // vertices added and 2 edges removed, both nouns stay: "3 vertices added, 2 edges removed".
    s += (s.empty() ? "" : ", ") + Joined(removed, !sameKind) + " removed";
  }
  return s;
}

std::string OutcomeLine(Operation operation, const GraphChange& change)
{
  return std::string(NameOf(operation)) + ": " + ChangeText(change);
}

std::string GenerateOutcome(std::string_view family, const GraphChange& change)
{
  return "Generate " + std::string(family) + ": " + ChangeText(change);
}

std::string ArrangeOutcome(std::string_view layout, int64_t vertices)
{
  return std::string(layout) + ": " + Counted({vertices, "vertex", "vertices"});
}

std::string SelectOutcome(std::string_view command, int64_t selected)
{
  return std::string(command) + ": " + Counted({selected, "vertex", "vertices"}) + " selected";
}

std::string StepCaption(std::string_view verb, const char* step)
{
  return step ? std::string(verb) + ' ' + step : std::string(verb);
}

std::string OpenOutcome(const Opened& opened)
{
  // A line already in opened wins over one built from the counts.
  if (!opened.line.empty())
    return opened.line;
  return OpenedLine(opened.added.verticesAdded, opened.added.edgesAdded);
}
