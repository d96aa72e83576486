#include "app/CommandLine.h"
#include "formats/GraphFile.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <functional>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "app/AreaSite.h"
#include "app/GraphOutput.h"
#include "app/RunCommand.h"
#include "app/Usage.h"
#include "app/UsageError.h"
#include "base/Convert.h"
#include "base/Errors.h"
#include "base/RegularFile.h"
#include "base/SafeFile.h"
#include "formats/Formats.h"
#include "formats/Open.h"
#include "generators/Families.h"
#include "generators/FamilyRequest.h"
#include "geometry/Grid.h"
#include "layouts/Arrange.h"
#include "model/GraphLib.h"
#include "model/Random.h"
#include "structure/Properties.h"

#ifndef NODWRIGHT_VERSION
// A build that sets this must give a string literal, because Run joins it to the literals on
// either side.
#define NODWRIGHT_VERSION "unknown"
#endif

namespace {

// How many arguments and switches are accepted comes from ShapeOf(kind), not from the row, so the
// texts here have to be kept in step with the shape.
struct FamilyName {
  std::string_view name;
  FamilyKind kind;
  std::string_view arguments;                // for the usage
  // Generate searches the first shape.switches slots, and the slot found is the index in
  // request.switches: for grid, "--d1" is slot 2. A shape must not report more than four.
  std::array<std::string_view, 4> switches;  // the page's check boxes, in order
};

constexpr FamilyName kFamilies[] = {
    {"complete", FamilyKind::Complete, "K RADIUS", {}},
    {"edgeless", FamilyKind::Edgeless, "K RADIUS", {}},
    {"cycle", FamilyKind::Cycle, "K RADIUS", {}},
    {"star", FamilyKind::Star, "K RADIUS", {}},
    {"bipartite", FamilyKind::CompleteBipartite, "N M HEIGHT WIDTH", {}},
    {"grid", FamilyKind::Grid, "M N WIDTH HEIGHT [--h] [--v] [--d1] [--d2]", {"--h", "--v", "--d1", "--d2"}},
    {"spider", FamilyKind::SpiderWeb, "M N RADIUS [--s] [--c] [--d1] [--d2]", {"--s", "--c", "--d1", "--d2"}},
    {"random", FamilyKind::Random, "N M WIDTH HEIGHT [--seed S]", {}},
};

// The families built on igraph, drawn in DefaultFamilySize. Their arguments,
// in order: 'c' a count, 'r' a number with a decimal point, 'n' a name.
struct MoreFamily {
  std::string_view name;
  FamilyKind kind;
  std::string_view arguments;  // for the usage
  // One letter an argument; the length is the number of words GenerateMore demands after the name,
  // so "ccr" asks for three.
  std::string_view kinds;
  bool random;  // takes --seed
};

constexpr MoreFamily kMoreFamilies[] = {
    {"path", FamilyKind::Path, "N", "c", false},
    {"wheel", FamilyKind::Wheel, "N", "c", false},
    {"hypercube", FamilyKind::Hypercube, "D", "c", false},
    {"tree", FamilyKind::KaryTree, "K DEPTH", "cc", false},
    {"famous", FamilyKind::Famous, "NAME", "n", false},
    {"gnp", FamilyKind::Gnp, "N P [--seed S]", "cr", true},
    {"ba", FamilyKind::BarabasiAlbert, "N M [--seed S]", "cc", true},
    {"ws", FamilyKind::WattsStrogatz, "N K P [--seed S]", "ccr", true},
    {"regular", FamilyKind::Regular, "N K [--seed S]", "cc", true},
    {"geometric", FamilyKind::Geometric, "N R [--seed S]", "cr", true},
};

// What follows a usage error's message.
constexpr std::string_view kShortUsage =
    "Usage: nodwright [FILE | convert IN OUT | generate FAMILY ARG... -o OUT | info FILE | edit FILE]\n"
    "Run \"nodwright --help\" for more.\n";

// Cairo's image surfaces go no further.
constexpr int32_t kMaxSide = 32767;

// The words after the command, with the options taken out.
struct Arguments {
  std::vector<std::string> words;
  std::vector<std::string> switches;
  std::optional<std::string> output;
  std::optional<uint64_t> seed;
  std::optional<std::string> arrange;
  AreaSize area;
  PictureOptions picture;
};

// "-5" and "-.5" are numbers, not options: the panel takes negative counts.
bool IsOption(std::string_view s)
{
  // A lone "-" and an empty string are too short to be options and count as words, while "--5" is
  // an option because its second character is a dash.
  return s.size() >= 2 && s[0] == '-' && !(s[1] >= '0' && s[1] <= '9') && s[1] != '.';
}

// Reads a number that must fill the whole text: "12x" stops early, "+5" and "" do not start, and a
// value too large for T sets ec; all give nothing.
template <class T>
std::optional<T> WholeNumber(std::string_view s)
{
  T v{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The test for '-' matters for signed types, where from_chars would accept "-5"; it also turns
  // away "-0".
  if (ec != std::errc() || end != s.data() + s.size() || s.empty() || s[0] == '-')
    return std::nullopt;
  return v;
}

AreaSize Area(std::string_view s)
{
  const size_t x = s.find('x');
  const auto w = x == std::string_view::npos ? std::nullopt : WholeNumber<int32_t>(s.substr(0, x));
  const auto h = x == std::string_view::npos ? std::nullopt : WholeNumber<int32_t>(s.substr(x + 1));
  if (!w || !h || *w < 1 || *h < 1 || *w > kMaxSide || *h > kMaxSide)
    throw UsageError("--size takes WIDTHxHEIGHT in pixels, each from 1 to 32767, not \"" + std::string(s) + "\"");
  return {*w, *h};
}

// A width in centimetres with a decimal point, whatever the locale.
double TikzWidth(std::string_view s)
{
  double v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || !(v >= 0.1 && v <= 1000))
    throw UsageError("--tikz-width takes centimetres from 0.1 to 1000, not \"" + std::string(s) + "\"");
  return v;
}

// A grid's spacing in graph units, as the window's grid takes it.
double TikzGrid(std::string_view s)
{
  double v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || !Grid::Settable(v))
    throw UsageError("--tikz-grid takes a spacing from 1 to 10000, not \"" + std::string(s) + "\"");
  return v;
}

Arguments Parse(const std::vector<std::string>& args, bool generate)
{
  Arguments a;
  bool options = true;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& t = args[i];
    if (options && t == "--") {
      options = false;
      continue;
    }
    if (!options || !IsOption(t)) {
      a.words.push_back(t);
      continue;
    }
    const bool takesValue = t == "--size" || t == "--tikz-width" || t == "--tikz-grid" ||
                            (generate && (t == "-o" || t == "--seed")) || (!generate && t == "--arrange");
    if (takesValue && i + 1 == args.size())
      throw UsageError(t + " needs a value");
    if (t == "--size") {
      a.area = Area(args[++i]);
    } else if (t == "--labels") {
      a.picture.vertexLabels = true;
    } else if (t == "--edge-labels") {
      a.picture.edgeLabels = true;
    } else if (t == "--actual-size") {
      a.picture.actualSize = true;
    } else if (t == "--tikz-width") {
      a.picture.tikzWidth = TikzWidth(args[++i]);
    } else if (t == "--tikz-grid") {
      a.picture.tikzGrid = TikzGrid(args[++i]);
    } else if (!generate && t == "--arrange") {
      a.arrange = args[++i];
    } else if (t == "--standalone") {
      a.picture.standalone = true;
    } else if (generate && t == "-o") {
      a.output = args[++i];
    } else if (generate && t == "--seed") {
      a.seed = WholeNumber<uint64_t>(args[++i]);
      if (!a.seed)
        throw UsageError("--seed takes a whole number, not \"" + args[i] + "\"");
    } else {
      a.switches.push_back(t);
    }
  }
  return a;
}

// The window's dialogs hand over full paths; the messages and the PDF's title
// name the file the same way.
std::string FullPath(const std::string& name) { return std::filesystem::absolute(name).lexically_normal().string(); }

// Writes as WriteGraph does. A file with other hard links is replaced under
// this name alone; they keep the old contents, and err says so.
void WriteOut(Graph& g, const std::string& out, OutputFormat format, const Arguments& a, std::ostream& err)
{
  const std::string path = FullPath(out);
  const bool linked = HasOtherHardLinks(path);
  WriteGraph(g, path, format, a.area, a.picture);
  if (format.file == &TikzFormat() && a.picture.tikzGrid && !TikzInGridUnits(g, *a.picture.tikzGrid))
    err << "Not every vertex lies on the grid of " << *a.picture.tikzGrid << ": the TikZ is in centimetres\n";
  if (linked)
    err << "\"" << path << "\" had other hard links: they keep the old contents\n";
}

OutputFormat ParseOutputFormat(const std::string& filename)
{
  const auto format = FormatOf(filename);
  if (!format)
    throw UsageError("\"" + filename +
                     "\" has no output format: use .csv, .graphml, .pdf, .svg, .jpg, .gml, .dot, .tex or .txt");
  return *format;
}

int Convert(const std::vector<std::string>& args, std::ostream& err)
{
  const Arguments a = Parse(args, false);
  if (!a.switches.empty())
    throw UsageError("convert has no option " + a.switches.front());
  if (a.words.size() != 2)
    throw UsageError("convert takes IN and OUT");
  const OutputFormat format = ParseOutputFormat(a.words[1]);
  // Read as Open reads it: a fresh graph with the settings of a new window.
  std::optional<Arrangement> arrangement;
  if (a.arrange) {
    arrangement = ArrangementNamed(*a.arrange);
    if (!arrangement)
      throw UsageError("--arrange takes fr, kk, circle, grid, tree or bipartite, not \"" + *a.arrange + "\"");
  }
  Graph g;
  // Another tool's positions are mapped onto the drawing area as Open maps
  // them onto the view.
  const Opened opened = OpenGraphFile(g, FullPath(a.words[0]), Placement::Mapped,
                                      {static_cast<double>(a.area.width), static_cast<double>(a.area.height)});
  // Standard output stays clean for scripts; the result line goes to the
  // standard error only when the graph differs from the file's.
  if (opened.changed)
    err << opened.line << "\n";
  if (arrangement) {
    // The whole graph, into the drawing area.
    g.selection.clear();
    Arrange(g, *arrangement, Rect{0, 0, static_cast<double>(a.area.width), static_cast<double>(a.area.height)});
  }
  WriteOut(g, a.words[1], format, a, err);
  return 0;
}

// The reference points into the constant table and stays valid. This is the last lookup, so an
// unknown name throws here, whereas FindMoreFamily returns null to let Generate go on.
const FamilyName& Family(const std::string& name)
{
  for (const FamilyName& f : kFamilies)
    if (f.name == name)
      return f;
  throw UsageError("unknown family \"" + name + "\"");
}

const MoreFamily* FindMoreFamily(const std::string& name)
{
  for (const MoreFamily& f : kMoreFamilies)
    if (f.name == name)
      return &f;
  return nullptr;
}

// Builds one of the igraph families from the words after its name, as the
// generator panel builds it: the square's side after the family's own numbers.
void BuildMore(Graph& g, const Site& site, double size, const MoreFamily& f, const std::vector<std::string>& words)
{
  FamilyRequest request{f.kind, {}, {}, {}};
  for (size_t i = 0; i < f.kinds.size(); ++i) {
    if (f.kinds[i] == 'c')
      request.counts.push_back(StrToInt(words[1 + i]));
    else if (f.kinds[i] == 'r')
      request.sizes.push_back(StrToFloat(words[1 + i], '.'));
    else
      request.name = words[1 + i];
  }
  request.sizes.push_back(size);
  GenerateFamily(g, site, request);
}

// Builds a family on an empty graph with the default appearance, on a drawing
// area of the size, so that it is centred as the panel centres it, then writes
// it. Nothing is painted but the picture written, if any.
int BuildAndWrite(const Arguments& a, const std::function<void(Graph&, const Site&)>& build, std::ostream& err)
{
  if (!a.output)
    throw UsageError("generate needs -o OUT");
  const OutputFormat format = ParseOutputFormat(*a.output);
  std::optional<Random> seeded;
  Graph g;
  // A picture too large is refused before the family is built.
  if (format.picture == PictureKind::Jpeg)
    CheckPictureRoom(g, a.area);
  Site site = AreaSite(a.area);
  if (a.seed)
    site.random = &seeded.emplace(*a.seed);
  build(g, site);
  WriteOut(g, *a.output, format, a, err);
  return 0;
}

int GenerateMore(const Arguments& a, const MoreFamily& family, std::ostream& err)
{
  if (a.words.size() != 1 + family.kinds.size())
    throw UsageError(std::string(family.name) + " takes " + std::string(family.arguments));
  if (!a.switches.empty())
    throw UsageError(std::string(family.name) + " has no option " + a.switches.front());
  if (a.seed && !family.random)
    throw UsageError("only random, gnp, ba, ws, regular and geometric take --seed");
  const double size = DefaultFamilySize(a.area.width, a.area.height);
  return BuildAndWrite(
      a, [&](Graph& g, const Site& site) { BuildMore(g, site, size, family, a.words); }, err);
}

int Generate(const std::vector<std::string>& args, std::ostream& err)
{
  const Arguments a = Parse(args, true);
  if (a.words.empty())
    throw UsageError("generate needs a FAMILY");
  if (const MoreFamily* more = FindMoreFamily(a.words[0]))
    return GenerateMore(a, *more, err);
  const FamilyName& family = Family(a.words[0]);
  const FamilyShape shape = ShapeOf(family.kind);
  if (static_cast<int>(a.words.size()) != 1 + shape.counts + shape.sizes)
    throw UsageError(std::string(family.name) + " takes " + std::string(family.arguments));
  FamilyRequest request{family.kind, {}, {}, std::vector<bool>(static_cast<size_t>(shape.switches))};
  for (const std::string& s : a.switches) {
    size_t k = 0;
    while (k < static_cast<size_t>(shape.switches) && family.switches[k] != s)
      ++k;
    if (k == static_cast<size_t>(shape.switches))
      throw UsageError(std::string(family.name) + " has no option " + s);
    request.switches[k] = true;
  }
  if (a.seed && family.kind != FamilyKind::Random)
    throw UsageError("only random, gnp, ba, ws, regular and geometric take --seed");
  if (!a.output)
    throw UsageError("generate needs -o OUT");
  ParseOutputFormat(*a.output);

  // Read as the panel reads its fields, in the same order, but always with a
  // decimal point: a script must not depend on the user's locale.
  for (int i = 0; i < shape.counts; ++i)
    request.counts.push_back(StrToInt(a.words[static_cast<size_t>(1 + i)]));
  for (int i = 0; i < shape.sizes; ++i)
    request.sizes.push_back(StrToFloat(a.words[static_cast<size_t>(1 + shape.counts + i)], '.'));

  return BuildAndWrite(
      a, [&](Graph& g, const Site& site) { GenerateFamily(g, site, request); }, err);
}

int Info(const std::vector<std::string>& args, std::ostream& out)
{
  // It draws nothing: none of the options applies.
  std::vector<std::string> words;
  bool options = true;
  for (size_t i = 1; i < args.size(); ++i) {
    if (options && args[i] == "--")
      options = false;
    else if (options && IsOption(args[i]))
      throw UsageError("info has no option " + args[i]);
    else
      words.push_back(args[i]);
  }
  if (words.size() != 1)
    throw UsageError("info takes FILE");
  Graph g;
  OpenGraphFile(g, FullPath(words[0]));
  for (const std::string& line : PropertyLines(PropertiesOf(g)))
    out << line << "\n";
  return 0;
}

bool IsCommand(std::string_view word)
{
  return word == "convert" || word == "generate" || word == "info" || word == "edit" || word == "run";
}

// nodwright edit FILE reaches the command line only when it is wrong.
int Edit(const std::vector<std::string>& args)
{
  if (args.size() != 2 || IsOption(args[1]))
    throw UsageError("edit takes one FILE");
  OpenRegularFile(args[1]);  // says why FILE cannot be read
  throw Exception("Cannot open file \"" + args[1] + "\"");
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
  for (const std::string& a : args) {
    if (a == "--")
      break;
    if (a == "--help" || a == "-h") {
      out << UsageText();
      return 0;
    }
  }
  if (args.empty())
    throw UsageError("no command");
  const std::string& command = args[0];
  if (command == "--version") {
    if (args.size() > 1)
      throw UsageError("--version takes nothing more");
    out << "nodwright " NODWRIGHT_VERSION "\n";
    return 0;
  }
  if (command == "convert")
    return Convert(args, err);
  if (command == "generate")
    return Generate(args, err);
  if (command == "info")
    return Info(args, out);
  if (command == "edit")
    return Edit(args);
  if (command == "run")
    return RunAlgorithm(args, out);
  if (IsOption(command) && command != "--")
    throw UsageError("unknown option " + command);
  if (args.size() == 1)
    throw UsageError("no such file or command \"" + command + "\"");
  std::error_code ec;
  if (command == "--" || std::filesystem::exists(command, ec))
    throw UsageError("the window takes at most a FILE");
  throw UsageError("unknown command \"" + command + "\"");
}

}  // namespace

std::optional<WindowStart> WindowRequest(const std::vector<std::string>& args)
{
  if (args.empty())
    return WindowStart{};
  if (args[0] == "edit") {
    std::error_code ec;
    if (args.size() == 2 && !IsOption(args[1]) && std::filesystem::is_regular_file(args[1], ec))
      return WindowStart{args[1], true};
    return std::nullopt;
  }
  if (args[0] == "--") {
    if (args.size() == 1)
      return WindowStart{};
    if (args.size() == 2)
      return WindowStart{args[1]};
    return std::nullopt;
  }
  if (args.size() > 1 || IsOption(args[0]) || IsCommand(args[0]))
    return std::nullopt;
  // A word that names nothing is more likely a command mistyped than a file.
  std::error_code ec;
  if (!std::filesystem::exists(args[0], ec))
    return std::nullopt;
  return WindowStart{args[0]};
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
  try {
    return Run(args, out, err);
  } catch (const UsageError& e) {
    err << "nodwright: " << e.what() << "\n" << kShortUsage;
    return 2;
  } catch (const Exception& e) {
    err << e.what() << "\n";
  } catch (const std::bad_alloc&) {
    err << EOutOfMemory().what() << "\n";
  } catch (const std::exception& e) {
    err << e.what() << "\n";
  }
  return 1;
}

std::string UsageText()
{
  std::string families;
  for (const FamilyName& f : kFamilies)
    families += "      " + std::string(f.name) + " " + std::string(f.arguments) + "\n";
  std::string more;
  for (const MoreFamily& f : kMoreFamilies)
    more += "      " + std::string(f.name) + " " + std::string(f.arguments) + "\n";
  return UsageWith(families, more);
}
