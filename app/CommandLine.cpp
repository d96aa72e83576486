#include "GraphFile.h"
#include "CommandLine.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string_view>

#include "Convert.h"
#include "Errors.h"
#include "FamilyRequest.h"
#include "GraphLib.h"
#include "GraphOutput.h"
#include "Image.h"
#include "Scene.h"
#include "Random.h"

#ifndef NODWRIGHT_VERSION
#define NODWRIGHT_VERSION "unknown"
#endif

namespace {

// A command line that does not say what to do; answered with the usage.
class UsageError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct FamilyName {
  std::string_view name;
  FamilyKind kind;
  std::string_view arguments;                // for the usage
  std::array<std::string_view, 4> switches;  // the page's check boxes, in order
};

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

// Cairo's image surfaces go no further.
constexpr int32_t kMaxSide = 32767;

// The words after the command, with the options taken out.
struct Arguments {
  std::vector<std::string> words;
  std::vector<std::string> switches;
  std::optional<std::string> output;
  std::optional<uint64_t> seed;
  AreaSize area;
  bool labels = false;
};

// "-5" and "-.5" are numbers, not options: the panel takes negative counts.
bool IsOption(std::string_view s)
{
  return s.size() >= 2 && s[0] == '-' && !(s[1] >= '0' && s[1] <= '9') && s[1] != '.';
}

template <class T>
std::optional<T> WholeNumber(std::string_view s)
{
  T v{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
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
    throw UsageError("--size takes WIDTHxHEIGHT in pixels, each from 1 to 32767, not \"" +
                      std::string(s) + "\"");
  return {*w, *h};
}

Arguments Parse(const std::vector<std::string>& args, bool generate)
{
  Arguments a;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& t = args[i];
    if (!IsOption(t)) {
      a.words.push_back(t);
      continue;
    }
    const bool takesValue = t == "--size" || (generate && (t == "-o" || t == "--seed"));
    if (takesValue && i + 1 == args.size())
      throw UsageError(t + " needs a value");
    if (t == "--size") {
      a.area = Area(args[++i]);
    } else if (t == "--labels") {
      a.labels = true;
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
std::string FullPath(const std::string& name)
{
  return std::filesystem::absolute(name).lexically_normal().string();
}

OutputFormat ParseOutputFormat(const std::string& filename)
{
  const auto format = FormatOf(filename);
  if (!format)
    throw UsageError("\"" + filename +
                      "\" has no output format: use .csv, .graphml, .pdf, .svg or .jpg");
  return *format;
}

int Convert(const std::vector<std::string>& args)
{
  const Arguments a = Parse(args, false);
  if (!a.switches.empty())
    throw UsageError("convert has no option " + a.switches.front());
  if (a.words.size() != 2)
    throw UsageError("convert takes IN and OUT");
  const OutputFormat format = ParseOutputFormat(a.words[1]);
  // Read as Open reads it: a fresh graph with the settings of a new window.
  Graph g;
  ReadGraphFile(g, FullPath(a.words[0]));
  WriteGraph(g, FullPath(a.words[1]), format, a.area, a.labels);
  return 0;
}

const FamilyName& Family(const std::string& name)
{
  for (const FamilyName& f : kFamilies)
    if (f.name == name)
      return f;
  throw UsageError("unknown family \"" + name + "\"");
}

int Generate(const std::vector<std::string>& args)
{
  const Arguments a = Parse(args, true);
  if (a.words.empty())
    throw UsageError("generate needs a FAMILY");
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
    throw UsageError("only random takes --seed");
  if (!a.output)
    throw UsageError("generate needs -o OUT");
  const OutputFormat format = ParseOutputFormat(*a.output);

  // Read as the panel reads its fields, in the same order, but always with a
  // decimal point: a script must not depend on the user's locale.
  for (int i = 0; i < shape.counts; ++i)
    request.counts.push_back(StrToInt(a.words[static_cast<size_t>(1 + i)]));
  for (int i = 0; i < shape.sizes; ++i)
    request.sizes.push_back(StrToFloat(a.words[static_cast<size_t>(1 + shape.counts + i)], '.'));

  // An empty graph with the default appearance, on a drawing area of the size,
  // so that the family is centred on it as the panel centres it.
  Picture area;
  area.Width = a.area.width;
  area.Height = a.area.height;
  std::optional<Random> seeded;
  Graph g;
  CheckPictureRoom(g, a.area);
  {
    Scene scene(g);
    scene.picture = &area;
    // Painted once, straight into the picture: the layers kept for a window's
    // quick repaints would only cost memory here.
    scene.fullRepaint = true;
    if (a.seed)
      g.random = &seeded.emplace(*a.seed);
    GenerateFamily(g, scene.FamilySite(), request);
  }
  WriteGraph(g, FullPath(*a.output), format, a.area, a.labels);
  return 0;
}

int Run(const std::vector<std::string>& args, std::ostream& out)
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
    return Convert(args);
  if (command == "generate")
    return Generate(args);
  throw UsageError(IsOption(command) ? "unknown option " + command
                                      : "unknown command \"" + command + "\"");
}

}  // namespace

bool IsCommandLine(const std::vector<std::string>& args)
{
  if (args.empty())
    return false;
  const std::string& first = args[0];
  if (first == "convert" || first == "generate" || first == "--help" || first == "-h" ||
      first == "--version")
    return true;
  return !IsOption(first) && args.size() > 1;
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
  try {
    return Run(args, out);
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

std::string UsageText()
{
  std::string families;
  for (const FamilyName& f : kFamilies)
    families += "      " + std::string(f.name) + " " + std::string(f.arguments) + "\n";
  return "Usage:\n"
         "  nodwright [FILE]\n"
         "      Starts the window, opening the graph file FILE when given.\n"
         "  nodwright convert IN OUT [--size WxH] [--labels]\n"
         "      Reads the graph file IN as Open does and writes OUT in the format of\n"
         "      its extension (in any case): .csv (graph file), .graphml, .pdf, .svg\n"
         "      or .jpg.\n"
         "  nodwright generate FAMILY ARG... -o OUT [--size WxH] [--labels]\n"
         "      Builds a family as the generator panel does, on an empty graph with\n"
         "      the default appearance, centred on the drawing area, and writes it as\n"
         "      convert does. The families and their arguments, in the panel's order:\n" +
         families +
         "      Counts are whole numbers; sizes are numbers with a decimal point\n"
         "      (\"2.5\", whatever the locale). A check box of the page is on when its\n"
         "      option is given and off otherwise. --seed S makes random reproducible.\n"
         "  nodwright --help      shows this text\n"
         "  nodwright --version   shows the version\n"
         "\n"
         "Options:\n"
         "  --size WxH   the drawing area in pixels, each side 1 to 32767 (default 1920x1080)\n"
         "  --labels     shows the vertex and the edge labels in the pictures\n"
         "\n"
         "The pictures are drawn as the window draws them, without selection. Messages\n"
         "go to the standard error. Exit status: 0 on success, 1 on a failure, 2 on a\n"
         "usage error.\n";
}
