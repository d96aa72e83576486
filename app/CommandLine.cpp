/*
 * Carries out the program's commands from a list of words and turns the outcome into an exit
 * status. RunCommandLine wraps Run, which answers --help and --version itself and hands the rest
 * to Convert, Generate or Info. Convert and Generate share Parse, which parts plain words from
 * options, and both end in WriteGraph; Info reads and prints only. Generate tries kMoreFamilies
 * before kFamilies, and the two paths meet again in BuildAndWrite. Mistakes in the command's form
 * travel up as UsageError and end in status 2, so the helpers return no error codes.
 */
#include "GraphFile.h"
#include "CommandLine.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <functional>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string_view>

#include "Arrange.h"
#include "Convert.h"
#include "Errors.h"
#include "FamilyRequest.h"
#include "Families.h"
#include "GraphLib.h"
#include "GraphOutput.h"
#include "Image.h"
#include "Properties.h"
#include "Open.h"
#include "Scene.h"
#include "Random.h"

#ifndef NODWRIGHT_VERSION
// A build that sets this must give a string literal, because Run joins it to the literals on
// either side.
#define NODWRIGHT_VERSION "unknown"
#endif

namespace {

// A command line that does not say what to do; answered with the usage.
class UsageError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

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

// The usage lists the rows in this order. A name that also stands in kMoreFamilies would never be
// reached here, as that table is searched first.
constexpr FamilyName kFamilies[] = {
    {"complete", FamilyKind::Complete, "K RADIUS", {}},
    {"edgeless", FamilyKind::Edgeless, "K RADIUS", {}},
    {"cycle", FamilyKind::Cycle, "K RADIUS", {}},
    {"star", FamilyKind::Star, "K RADIUS", {}},
    {"bipartite", FamilyKind::CompleteBipartite, "N M HEIGHT WIDTH", {}},
    {"grid", FamilyKind::Grid, "M N WIDTH HEIGHT [--h] [--v] [--d1] [--d2]",
     {"--h", "--v", "--d1", "--d2"}},
    {"spider", FamilyKind::SpiderWeb, "M N RADIUS [--s] [--c] [--d1] [--d2]",
     {"--s", "--c", "--d1", "--d2"}},
    {"random", FamilyKind::Random, "N M WIDTH HEIGHT [--seed S]", {}},
};

// The families built on igraph, drawn in DefaultFamilySize. Their arguments,
// in order: 'c' a count, 'r' a number with a decimal point, 'n' a name.
struct MoreFamily {
  std::string_view name;
  std::string_view arguments;  // for the usage
  // One letter an argument; the length is the number of words GenerateMore demands after the name,
  // so "ccr" asks for three.
  std::string_view kinds;
  bool random;  // takes --seed
};

// A new row also needs its branch in BuildMore, whose last else takes whatever name is left, and
// its letters must supply every value that branch reads.
constexpr MoreFamily kMoreFamilies[] = {
    {"path", "N", "c", false},          {"wheel", "N", "c", false},   {"hypercube", "D", "c", false},
    {"tree", "K DEPTH", "cc", false},   {"famous", "NAME", "n", false}, {"gnp", "N P [--seed S]", "cr", true},
    {"ba", "N M [--seed S]", "cc", true}, {"ws", "N K P [--seed S]", "ccr", true},
    {"regular", "N K [--seed S]", "cc", true}, {"geometric", "N R [--seed S]", "cr", true},
};

// Cairo's image surfaces go no further.
constexpr int32_t kMaxSide = 32767;

// The words after the command, with the options taken out.
struct Arguments {
  // The command itself is left out, so words[0] is IN for convert and FAMILY for generate.
  std::vector<std::string> words;
  // Options that Parse does not know for this command, kept in order; the caller accepts or
  // refuses them.
  std::vector<std::string> switches;
  std::optional<std::string> output;
  // When empty, BuildAndWrite leaves the site's own random source in place.
  std::optional<uint64_t> seed;
  std::optional<std::string> arrange;
  AreaSize area;
  bool labels = false;
  bool standalone = false;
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

// Splits at the first 'x': "640x480" gives 640 and 480, "640x480x2" fails because "480x2" is not a
// number, and "640" fails for want of an 'x'. A capital 'X' does not separate.
AreaSize Area(std::string_view s)
{
  const size_t x = s.find('x');
  const auto w = x == std::string_view::npos ? std::nullopt : WholeNumber<int32_t>(s.substr(0, x));
  const auto h = x == std::string_view::npos ? std::nullopt : WholeNumber<int32_t>(s.substr(x + 1));
  if (!w || !h || *w < 1 || *h < 1 || *w > kMaxSide || *h > kMaxSide)
    throw UsageError("--size takes WIDTHxHEIGHT in pixels, each from 1 to 32767, not \"" +
                      std::string(s) + "\"");
  return {*w, *h};
}

// Sorts the words after the command in one pass. generate chooses which options are known: -o and
// --seed for generate, --arrange for convert. An option given twice keeps its last value, and
// options may stand before, between or after the words.
Arguments Parse(const std::vector<std::string>& args, bool generate)
{
  Arguments a;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& t = args[i];
    if (!IsOption(t)) {
      a.words.push_back(t);
      continue;
    }
    // A value is taken as it stands, even if it looks like an option: "-o --labels" names the
    // output "--labels" and leaves the labels off.
    const bool takesValue =
        t == "--size" || (generate && (t == "-o" || t == "--seed")) || (!generate && t == "--arrange");
    // Must come before the branches below, which step to args[++i] without looking at the end of
    // the list.
    if (takesValue && i + 1 == args.size())
      throw UsageError(t + " needs a value");
    if (t == "--size") {
      a.area = Area(args[++i]);
    } else if (t == "--labels") {
      a.labels = true;
    } else if (!generate && t == "--arrange") {
      a.arrange = args[++i];
    } else if (t == "--standalone") {
      a.standalone = true;
    } else if (generate && t == "-o") {
      a.output = args[++i];
    } else if (generate && t == "--seed") {
      // "-1", "1.5" and a number past 64 bits all leave the seed empty, which is an error here
      // rather than a run without a seed.
      a.seed = WholeNumber<uint64_t>(args[++i]);
      if (!a.seed)
        throw UsageError("--seed takes a whole number, not \"" + args[i] + "\"");
    } else {
      // An option of the other command lands here too, so "convert a b -o c" is later refused with
      // the name -o.
      a.switches.push_back(t);
    }
  }
  return a;
}

// The window's dialogs hand over full paths; the messages and the PDF's title
// name the file the same way.
std::string FullPath(const std::string& name)
{
  // A relative name is resolved against the current directory, then "." and ".." are folded by
  // text alone: in /tmp, "a/../b.csv" becomes "/tmp/b.csv", whether or not "a" exists.
  return std::filesystem::absolute(name).lexically_normal().string();
}

// Turns an unknown extension into a usage error; callers run it before the costly work, so a
// mistyped output name fails at once.
OutputFormat ParseOutputFormat(const std::string& filename)
{
  const auto format = FormatOf(filename);
  if (!format)
    throw UsageError("\"" + filename +
                      "\" has no output format: use .csv, .graphml, .pdf, .svg, .jpg, .gml, .dot, .tex or .txt");
  return *format;
}

// Checks the options, the word count, the output format and the layout name before it opens IN, so
// a usage error comes before any reading or writing.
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
  // Standard output stays clean for scripts; the result line goes to the
  // standard error only when the graph differs from the file's.
  const Opened opened = OpenGraphFile(g, FullPath(a.words[0]));
  if (opened.changed)
    err << opened.line << "\n";
  if (arrangement) {
    // The whole graph, into the drawing area.
    g.selection.clear();
    Arrange(g, *arrangement, Rect{0, 0, static_cast<double>(a.area.width), static_cast<double>(a.area.height)});
  }
  WriteGraph(g, FullPath(a.words[1]), format, a.area, a.labels, a.standalone);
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

// Builds one of the igraph families from the words after its name.
void BuildMore(Graph& g, const Site& site, double size, const MoreFamily& f, const std::vector<std::string>& words)
{
  // Counts and decimal numbers go to separate lists, each in order of appearance: "ws 20 4 0.1"
  // with kinds "ccr" gives c = {20, 4} and r = {0.1}.
  std::vector<int32_t> c;
  std::vector<double> r;
  // words[0] is the family's name, hence 1 + i. GenerateMore has already matched the number of
  // words to kinds, so the index stays in range. An 'n' adds to neither list; famous reads its
  // word directly.
  for (size_t i = 0; i < f.kinds.size(); ++i) {
    if (f.kinds[i] == 'c')
      c.push_back(StrToInt(words[1 + i]));
    else if (f.kinds[i] == 'r')
      r.push_back(StrToFloat(words[1 + i], '.'));
  }
  const std::string_view n = f.name;
  if (n == "path")
    PathFamily(g, site, c[0], size);
  else if (n == "wheel")
    WheelFamily(g, site, c[0], size);
  else if (n == "hypercube")
    HypercubeFamily(g, site, c[0], size);
  else if (n == "tree")
    TreeFamily(g, site, c[0], c[1], size);
  else if (n == "famous")
    FamousFamily(g, site, words[1], size);
  else if (n == "gnp")
    GnpFamily(g, site, c[0], r[0], size);
  else if (n == "ba")
    BarabasiAlbertFamily(g, site, c[0], c[1], size);
  else if (n == "ws")
    WattsStrogatzFamily(g, site, c[0], c[1], r[0], size);
  else if (n == "regular")
    RegularFamily(g, site, c[0], c[1], size);
  else
    GeometricFamily(g, site, c[0], r[0], size);
}

// Builds a family on an empty graph with the default appearance, on a drawing
// area of the size, so that it is centred as the panel centres it, then writes it.
int BuildAndWrite(const Arguments& a, const std::function<void(Graph&, const Site&)>& build)
{
  if (!a.output)
    throw UsageError("generate needs -o OUT");
  // Settled before the graph is built, so that a bad name does not cost a long generation.
  const OutputFormat format = ParseOutputFormat(*a.output);
  Picture area;
  area.Width = a.area.width;
  area.Height = a.area.height;
  // Declared outside the block because site.random points into it; it has to outlive the call to
  // build.
  std::optional<Random> seeded;
  Graph g;
  // Comes before the scene and the build, so an area too large for memory is refused before work
  // is spent on it.
  CheckPictureRoom(g, a.area);
  {
    // The scene lives only for the build. WriteGraph makes its own when the format is a picture.
    Scene scene(g);
    scene.picture = &area;
    // Painted once, straight into the picture: the layers kept for a window's
    // quick repaints would only cost memory here.
    scene.fullRepaint = true;
    Site site = scene.FamilySite();
    // emplace returns the generator now held in seeded, and the site is pointed at it, so equal
    // seeds start from equal states.
    if (a.seed)
      site.random = &seeded.emplace(*a.seed);
    build(g, site);
  }
  WriteGraph(g, FullPath(*a.output), format, a.area, a.labels, a.standalone);
  return 0;
}

// The checks run from the word count to the options to the seed, and the first that fails is the
// one reported. "tree 3 4" has three words, one for the name and two for the kinds "cc".
int GenerateMore(const Arguments& a, const MoreFamily& family)
{
  if (a.words.size() != 1 + family.kinds.size())
    throw UsageError(std::string(family.name) + " takes " + std::string(family.arguments));
  if (!a.switches.empty())
    throw UsageError(std::string(family.name) + " has no option " + a.switches.front());
  if (a.seed && !family.random)
    throw UsageError("only random, gnp, ba, ws, regular and geometric take --seed");
  const double size = DefaultFamilySize(a.area.width, a.area.height);
  return BuildAndWrite(a, [&](Graph& g, const Site& site) { BuildMore(g, site, size, family, a.words); });
}

int Generate(const std::vector<std::string>& args)
{
  const Arguments a = Parse(args, true);
  if (a.words.empty())
    throw UsageError("generate needs a FAMILY");
  // A name found here never reaches ShapeOf, which serves only the families that have a
  // FamilyKind.
  if (const MoreFamily* more = FindMoreFamily(a.words[0]))
    return GenerateMore(a, *more);
  const FamilyName& family = Family(a.words[0]);
  const FamilyShape shape = ShapeOf(family.kind);
  // The name takes one word, so a shape of two counts and two sizes needs five.
  if (static_cast<int>(a.words.size()) != 1 + shape.counts + shape.sizes)
    throw UsageError(std::string(family.name) + " takes " + std::string(family.arguments));
  // The switches start off; only those named on the command line are turned on below.
  FamilyRequest request{family.kind, {}, {}, std::vector<bool>(static_cast<size_t>(shape.switches))};
  for (const std::string& s : a.switches) {
    // k ends at the matching slot, or at shape.switches when the option belongs to no slot. Giving
    // the same switch twice just sets it again.
    size_t k = 0;
    while (k < static_cast<size_t>(shape.switches) && family.switches[k] != s)
      ++k;
    if (k == static_cast<size_t>(shape.switches))
      throw UsageError(std::string(family.name) + " has no option " + s);
    request.switches[k] = true;
  }
  if (a.seed && family.kind != FamilyKind::Random)
    throw UsageError("only random, gnp, ba, ws, regular and geometric take --seed");
  // BuildAndWrite makes the same two checks, but by then the numbers have been read; made here, a
  // missing or unusable output is reported before a bad number.
  if (!a.output)
    throw UsageError("generate needs -o OUT");
  // Called for its exception only; the format is worked out again when writing.
  ParseOutputFormat(*a.output);

  // Read as the panel reads its fields, in the same order, but always with a
  // decimal point: a script must not depend on the user's locale.
  for (int i = 0; i < shape.counts; ++i)
    request.counts.push_back(StrToInt(a.words[static_cast<size_t>(1 + i)]));
  // The sizes follow the counts: with two counts, the first size is words[3].
  for (int i = 0; i < shape.sizes; ++i)
    request.sizes.push_back(StrToFloat(a.words[static_cast<size_t>(1 + shape.counts + i)], '.'));

  return BuildAndWrite(a, [&](Graph& g, const Site& site) { GenerateFamily(g, site, request); });
}

int Info(const std::vector<std::string>& args, std::ostream& out)
{
  // It draws nothing: none of the options applies.
  for (size_t i = 1; i < args.size(); ++i)
    if (IsOption(args[i]))
      throw UsageError("info has no option " + args[i]);
  if (args.size() != 2)
    throw UsageError("info takes FILE");
  Graph g;
  // The result is dropped, so unlike Convert this does not tell when the graph differs from the
  // file.
  OpenGraphFile(g, FullPath(args[1]));
  for (const std::string& line : PropertyLines(PropertiesOf(g)))
    out << line << "\n";
  return 0;
}

// Help is looked for among all the words before anything else, so it wins even in "convert a b
// --size -h", where -h stands in the place of a value.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
  for (const std::string& a : args)
    if (a == "--help" || a == "-h") {
      out << UsageText();
      return 0;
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
    return Generate(args);
  if (command == "info")
    return Info(args, out);
  throw UsageError(IsOption(command) ? "unknown option " + command
                                      : "unknown command \"" + command + "\"");
}

}  // namespace

bool IsCommandLine(const std::vector<std::string>& args)
{
  if (args.empty())
    return false;
  const std::string& first = args[0];
  if (first == "convert" || first == "generate" || first == "info" || first == "--help" || first == "-h" ||
      first == "--version")
    return true;
  // "a.csv" alone goes to the window, "a.csv b.csv" comes here and ends as an unknown command, and
  // a leading option not listed above, such as Qt's "-platform", is left for Qt.
  return !IsOption(first) && args.size() > 1;
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
  // The handlers are tried in order, so the particular types must stay above std::exception: below
  // it, UsageError would lose its usage text and its status 2. The other handlers print their
  // message and fall through to status 1.
  try {
    return Run(args, out, err);
  } catch (const UsageError& e) {
    err << "nodwright: " << e.what() << "\n\n" << UsageText();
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

// The family lists are built from the two tables, so a new row shows up by itself; the formats,
// layouts and limits in the text are written by hand and must follow the code.
std::string UsageText()
{
  std::string families;
  for (const FamilyName& f : kFamilies)
    families += "      " + std::string(f.name) + " " + std::string(f.arguments) + "\n";
  std::string more;
  for (const MoreFamily& f : kMoreFamilies)
    more += "      " + std::string(f.name) + " " + std::string(f.arguments) + "\n";
  return "Usage:\n"
         "  nodwright [FILE]\n"
         "      Starts the window, opening the graph file FILE when given.\n"
         "  nodwright convert IN OUT [--size WxH] [--labels] [--standalone] [--arrange LAYOUT]\n"
         "      Reads IN as Open does (the graph file, GraphML, GML, DOT or an edge\n"
         "      list, by extension or else by content) and writes OUT in the format of\n"
         "      its extension (in any case): .csv (graph file), .graphml, .pdf, .svg,\n"
         "      .jpg, .gml, .dot, .tex (TikZ) or .txt (edge list). Loops and parallel\n"
         "      edges of IN are left out, and directed edges read as undirected; the\n"
         "      \"Opened ...\" line on the standard error then says so. --arrange first\n"
         "      lays out the whole graph in the drawing area: fr (force-directed),\n"
         "      kk (Kamada-Kawai), circle, grid, tree or bipartite.\n"
         "  nodwright generate FAMILY ARG... -o OUT [--size WxH] [--labels]\n"
         "      Builds a family as the generator panel does, on an empty graph with\n"
         "      the default appearance, centred on the drawing area, and writes it as\n"
         "      convert does. The families and their arguments, in the panel's order:\n" +
         families +
         "      and, drawn in a square of 4/5 of the shorter side of the drawing area:\n" + more +
         "      (wheel N counts the hub; tree K DEPTH is the complete K-ary tree; famous\n"
         "      NAME is a named graph such as petersen; ws N K P joins K nearest.)\n"
         "      Counts are whole numbers; sizes are numbers with a decimal point\n"
         "      (\"2.5\", whatever the locale). A check box of the page is on when its\n"
         "      option is given and off otherwise. --seed S makes the random families\n"
         "      reproducible.\n"
         "  nodwright info FILE\n"
         "      Prints the graph file's properties, one \"key: value\" a line.\n"
         "  nodwright --help      shows this text\n"
         "  nodwright --version   shows the version\n"
         "\n"
         "Options:\n"
         "  --size WxH   the drawing area in pixels, each side 1 to 32767 (default 1920x1080)\n"
         "  --labels     shows the vertex and the edge labels in the pictures\n"
         "  --standalone makes the TikZ a whole LaTeX document, its page the picture\n"
         "\n"
         "The pictures are drawn as the window draws them, without selection. Messages\n"
         "go to the standard error. Exit status: 0 on success, 1 on a failure, 2 on a\n"
         "usage error.\n";
}
