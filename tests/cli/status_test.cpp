// What the program answers, by exit status, output and message, as a script sees it.
#include <cerrno>
#include <system_error>

#include "CliFixture.h"
#include "formats/GraphFile.h"
#include "generators/Generators.h"
#include "paint/Scene.h"
#include "render/Picture.h"

namespace {

// The standard library's text for an errno value. The expected messages below are built with it,
// so they follow the platform's wording instead of spelling it out.
std::string Reason(int err) { return std::generic_category().message(err); }

}  // namespace

// The extension of the output name picks the format, and its case must not matter, so the formats
// are tried in both lower case and another spelling. Just the opening bytes are compared here; the
// contents of the graph file and of GraphML are checked in the next test.
TEST_F(CliTest, ConvertsToEveryFormatWhateverTheCaseOfTheExtension)
{
  struct Case {
    const char* out;
    const char* starts;  // the first bytes of the format
  };
  // GraphML and SVG both open with the XML declaration, so for these two the prefix shows that XML
  // was written but does not tell one from the other.
  const Case cases[] = {
      {"o.csv", "vertexpencolor="}, {"o.CSV", "vertexpencolor="}, {"o.graphml", "<?xml"}, {"o.GraphML", "<?xml"},
      {"o.pdf", "%PDF-"},           {"o.PDF", "%PDF-"},           {"o.svg", "<?xml"},     {"o.Svg", "<?xml"},
      {"o.jpg", "\xFF\xD8\xFF"},    {"o.JPG", "\xFF\xD8\xFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out);
    const ChildResult r = Run({"convert", "g.csv", c.out});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "");
    const std::string written = ReadAll(dir.Path(c.out));
    // A search from the end limited to position 0 can match at the very start and nowhere else, so
    // it gives 0 for a right prefix and npos otherwise. An empty file gives npos and fails.
    EXPECT_EQ(written.rfind(c.starts, 0), 0u) << written.substr(0, 40);
    // On a file system that ignores case, o.csv and o.CSV are one file. Without the removal the
    // earlier output could stand in for one that was not written.
    std::filesystem::remove(dir.Path(c.out));
  }
}

// The expected texts are made inside the test by the program's own writers, from the same input,
// and compared whole. A change in either writer therefore needs no change here, but a command line
// that writes by another path is noticed.
TEST_F(CliTest, GraphFileAndGraphMLAreWhatSaveAndExportWrite)
{
  ASSERT_EQ(Run({"convert", "g.csv", "o.csv"}).status, 0);
  ASSERT_EQ(Run({"convert", "g.csv", "o.graphml"}).status, 0);
  // The graph comes from g.csv itself, not from the converted file, so an error made by convert
  // cannot appear on both sides of the comparison.
  Graph opened;
  ReadGraphFile(opened, dir.Path("g.csv"));
  EXPECT_EQ(ReadAll(dir.Path("o.csv")), GraphFileText(opened));
  EXPECT_EQ(ReadAll(dir.Path("o.graphml")), GraphMLText(opened));
}

// Asked-for text belongs on standard output with status 0 and an empty error stream, so that a
// script can pipe it.
TEST_F(CliTest, HelpAndVersionGoToStandardOutput)
{
  const ChildResult help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  // The words are looked up one by one, so their order and the layout around them are free. The
  // entry for the two dashes includes its spaces and therefore fixes the alignment of that line.
  for (const char* word :
       {"convert", "generate", "--size", "--labels", "--seed", "  --           ends the options", "complete K RADIUS",
        "edgeless K RADIUS", "cycle K RADIUS", "star K RADIUS", "bipartite N M HEIGHT WIDTH", "grid M N WIDTH HEIGHT",
        "spider M N RADIUS", "random N M WIDTH HEIGHT", "--version"})
    EXPECT_NE(help.out.find(word), std::string::npos) << word;

  const ChildResult version = Run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.err, "");
  // The whole output is compared, so a new version number has to be entered here too.
  EXPECT_EQ(version.out, "nodwright 0.1\n");
}

// Status 1 is for a well-formed command line whose work fails. The error stream must then hold the
// message and one newline, with no usage text after it.
TEST_F(CliTest, FailuresExitWithOneAndTheWindowsMessage)
{
  // The message for the broken file is asked of OpenMessage, not written out. Were it empty, the
  // file would have opened and the cases that use it would prove nothing, hence the assertion that
  // stops the test.
  const std::string badMessage = OpenMessage(Full("bad.csv"));
  ASSERT_NE(badMessage, "");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // The folder "no" does not exist, so creating a file in it fails with ENOENT for each format.
  // The paths are given relative but expected in the form Full returns. For the large complete
  // graph, 1000000000 vertices would need about 5 * 10^17 edges, while a signed 32-bit index ends
  // at 2147483647.
  const Case cases[] = {
      {{"convert", "missing.csv", "o.csv"}, "Cannot open file \"" + Full("missing.csv") + "\". " + Reason(ENOENT)},
      {{"convert", "bad.csv", "o.csv"}, badMessage},
      {{"convert", "bad.csv", "o.jpg"}, badMessage},
      {{"convert", "g.csv", "no/o.csv"}, "Cannot create file \"" + Full("no/o.csv") + "\". " + Reason(ENOENT)},
      {{"convert", "g.csv", "no/o.graphml"}, "Cannot create file \"" + Full("no/o.graphml") + "\". " + Reason(ENOENT)},
      {{"convert", "g.csv", "no/o.pdf"}, "Cannot create file \"" + Full("no/o.pdf") + "\". " + Reason(ENOENT)},
      {{"convert", "g.csv", "no/o.svg"}, "Cannot create file \"" + Full("no/o.svg") + "\". " + Reason(ENOENT)},
      {{"convert", "g.csv", "no/o.jpg"}, "Cannot create file \"" + Full("no/o.jpg") + "\". " + Reason(ENOENT)},
      {{"generate", "cycle", "5", "100", "-o", "no/o.csv"},
       "Cannot create file \"" + Full("no/o.csv") + "\". " + Reason(ENOENT)},
      {{"generate", "complete", "-1", "500", "-o", "o.csv"}, "Range check error"},
      {{"generate", "grid", "-2", "3", "100", "100", "-o", "o.csv"}, "Range check error"},
      {{"generate", "random", "-4", "0", "800", "600", "-o", "o.csv"}, "Range check error"},
      // Its edges leave the 32-bit indices, whatever the memory.
      {{"generate", "complete", "1000000000", "500", "-o", "o.csv"}, "Out of memory"},
      {{"generate", "spider", "2000000000", "2000000000", "10", "--s", "-o", "o.jpg"}, "Out of memory"},
      {{"generate", "complete", "5", "abc", "-o", "o.csv"}, "'abc' is not a valid floating point value"},
      // A decimal point whatever the locale; the comma is refused.
      {{"generate", "complete", "5", "2,5", "-o", "o.csv"}, "'2,5' is not a valid floating point value"},
      // The first field in the panel's order of reading is the one reported.
      {{"generate", "bipartite", "3", "3", "h", "w", "-o", "o.csv"}, "'h' is not a valid floating point value"},
      {{"generate", "cycle", "x", "100", "-o", "o.csv"}, "'x' is not a valid integer value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ChildResult r = Run(c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.message + "\n");
    EXPECT_EQ(r.out, "");
    // The list must be exactly the two input files, so an empty or half-written output fails too.
    // The cases share one folder, so a file left by one also fails those after it.
    EXPECT_EQ(dir.List(), (std::vector<std::string>{"bad.csv", "g.csv"})) << "nothing is written";
  }
}

// Status 2 marks a command line that is itself wrong, so a script can tell it from work that
// failed with status 1.
TEST_F(CliTest, UsageErrorsExitWithTwoAndTheShortUsage)
{
  // A bad value for an option, such as a seed of x, is a usage error, while a bad number among a
  // family's own parameters gives status 1 in the test above. The side 40000 is a plain number and
  // still refused, so sizes have an upper bound as well as a form.
  const std::vector<std::vector<std::string>> cases = {
      {"frobnicate", "g.csv", "o.csv"},
      {"convert"},
      {"convert", "g.csv"},
      {"convert", "g.csv", "o.csv", "extra.csv"},
      {"convert", "g.csv", "o.png"},
      {"convert", "g.csv", "o"},
      {"convert", "g.csv", "o.jpg.bak"},
      // The output's format is known before the input is read.
      {"convert", "missing.csv", "o.png"},
      {"convert", "g.csv", "o.jpg", "--size"},
      {"convert", "g.csv", "o.jpg", "--size", "640"},
      {"convert", "g.csv", "o.jpg", "--size", "0x480"},
      {"convert", "g.csv", "o.jpg", "--size", "640x-480"},
      {"convert", "g.csv", "o.jpg", "--size", "axb"},
      {"convert", "g.csv", "o.jpg", "--size", "40000x480"},
      {"convert", "g.csv", "o.jpg", "--size", "640x480x3"},
      {"convert", "g.csv", "o.jpg", "--colour"},
      {"convert", "g.csv", "-o", "o.jpg"},
      {"generate"},
      {"generate", "wheel", "5", "100", "-o", "o.csv"},
      {"generate", "complete", "5", "100"},
      {"generate", "complete", "5", "-o", "o.csv"},
      {"generate", "complete", "5", "100", "7", "-o", "o.csv"},
      {"generate", "complete", "5", "100", "-o"},
      {"generate", "complete", "5", "100", "-o", "o.png"},
      {"generate", "complete", "5", "100", "--seed", "3", "-o", "o.csv"},
      {"generate", "random", "5", "3", "100", "100", "--seed", "x", "-o", "o.csv"},
      {"generate", "random", "5", "3", "100", "100", "--seed", "-3", "-o", "o.csv"},
      {"generate", "grid", "3", "3", "100", "100", "--s", "-o", "o.csv"},
      {"generate", "spider", "3", "3", "100", "--h", "-o", "o.csv"},
      {"generate", "cycle", "5", "100", "-o", "o.csv", "--size", "800"},
      {"--version", "extra"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const ChildResult r = Run(args);
    EXPECT_EQ(r.status, 2);
    ExpectUsageError(r.err);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(dir.List(), (std::vector<std::string>{"bad.csv", "g.csv"})) << "nothing is written";
  }
}

// The size is passed with the graph formats as well, which must accept it without complaint.
// Success here means status 0, a silent error stream and a file that is not empty.
TEST_F(CliTest, GenerateWritesEveryFormat)
{
  for (const char* out : {"o.csv", "o.graphml", "o.pdf", "o.svg", "o.jpg"}) {
    SCOPED_TRACE(out);
    const ChildResult r = Run({"generate", "star", "6", "200", "-o", out, "--size", "640x480"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_GT(ReadAll(dir.Path(out)).size(), 0u);
  }
}

TEST_F(CliTest, SeededRandomIsReproducibleAndTheSeedMatters)
{
  // Returns the bytes of the file just written. Its checks do not stop the test, so a failed run
  // still returns whatever the read gives.
  const auto random = [&](const char* seed, const char* out) {
    const ChildResult r = Run({"generate", "random", "30", "60", "800", "600", "--seed", seed, "-o", out});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    return ReadAll(dir.Path(out));
  };
  const std::string a = random("12345", "a.csv");
  const std::string b = random("12345", "b.csv");
  const std::string c = random("54321", "c.csv");
  // Two empty texts would be equal and pass as reproducible, so the first must hold something
  // before the comparison.
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  // Pictures of the same graph are the same bytes too.
  EXPECT_EQ(random("99", "a.jpg"), random("99", "b.jpg"));
}

// Without a size option, generate must place the family as a scene with a 1920 by 1080 picture
// does. The star is built a second time in the test and the two texts are compared whole, so a
// shifted centre shows in the coordinates.
TEST_F(CliTest, GenerateCentresOnTheDefaultDrawingArea)
{
  ASSERT_EQ(Run({"generate", "star", "5", "300", "-o", "o.csv"}).status, 0);
  Picture area;
  area.Width = 1920;
  area.Height = 1080;
  Graph g;
  Scene scene(g);
  // The scene keeps a pointer to the picture, so the picture is declared first and outlives it. It
  // is attached with its size set before FamilySite is asked.
  scene.picture = &area;
  generators::Star(g, scene.FamilySite(), 5, 300);
  EXPECT_EQ(ReadAll(dir.Path("o.csv")), GraphFileText(g));
}
