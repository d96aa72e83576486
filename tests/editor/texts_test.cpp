// The title, the question before losing changes and the status line's texts.
#include <gtest/gtest.h>

#include "editor/StatusText.h"
#include "editor/Title.h"

namespace {

// The modified flag changes only the unnamed case: "Nodwright" alone becomes "Untitled[*]" with
// the program's name after it. A named file has one title for both states, so the [*] holds a
// place for the mark and does not itself say that the graph was modified.
TEST(Title, NamesTheFileAndMarksWhereTheChangeShows)
{
  struct Case {
    const char* file;
    bool modified;
    const char* title;
    const char* question;
  };
  // The name is what follows the last slash. "net" has none and is used whole, while "/tmp/dir/"
  // leaves nothing and falls back to "Untitled" like the empty path.
  const Case cases[] = {
      {"", false, "Nodwright", "Save changes to \"Untitled\"?"},
      {"", true, "Untitled[*] \u2014 Nodwright", "Save changes to \"Untitled\"?"},
      {"/home/ann/net.csv", false, "net.csv[*] \u2014 Nodwright", "Save changes to \"net.csv\"?"},
      {"/home/ann/net.csv", true, "net.csv[*] \u2014 Nodwright", "Save changes to \"net.csv\"?"},
      {"net", false, "net[*] \u2014 Nodwright", "Save changes to \"net\"?"},
      // A backslash is part of a name here, not a folder.
      {"/tmp/a\\b.csv", true, "a\\b.csv[*] \u2014 Nodwright", "Save changes to \"a\\b.csv\"?"},
      {"/tmp/dir/", true, "Untitled[*] \u2014 Nodwright", "Save changes to \"Untitled\"?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(WindowTitle(c.file, c.modified), c.title);
    EXPECT_EQ(SaveQuestion(c.file), c.question);
  }
}

// The format follows the [*] in parentheses. An empty format adds none, and without a file the
// format is ignored, so the "DOT" rows read as they would without it.
TEST(Title, SaysTheFormatThatSaveWritesAFileOfAnotherFormatIn)
{
  struct Case {
    const char* file;
    bool modified;
    const char* format;
    const char* title;
  };
  const Case cases[] = {
      {"/home/ann/karate.gml", false, "GML", "karate.gml[*] (GML) \u2014 Nodwright"},
      {"/home/ann/karate.graphml", true, "GraphML", "karate.graphml[*] (GraphML) \u2014 Nodwright"},
      {"/home/ann/net.csv", true, "", "net.csv[*] \u2014 Nodwright"},
      {"", false, "DOT", "Nodwright"},
      {"", true, "DOT", "Untitled[*] \u2014 Nodwright"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(WindowTitle(c.file, c.modified, c.format), c.title);
  }
}

// Save writes only our own format: a graph opened from another is asked about
// as that graph, and saved under the name with ".csv".
TEST(Title, AGraphOpenedFromAnotherFormatIsNamedButNotItsFile)
{
  struct Case {
    const char* openedFrom;
    const char* question;
    const char* proposed;
  };
  // Only the last extension is replaced, so "g.v2.gml" becomes "g.v2.csv". The dot in the folder
  // "ann.d" is no extension: "data" gets ".csv" appended. The folder stays in the proposed name
  // but not in the question.
  const Case cases[] = {
      {"/home/ann/karate.graphml", "Save changes to the graph opened from \"karate.graphml\"?", "/home/ann/karate.csv"},
      {"/home/ann/g.v2.gml", "Save changes to the graph opened from \"g.v2.gml\"?", "/home/ann/g.v2.csv"},
      {"/home/ann.d/data", "Save changes to the graph opened from \"data\"?", "/home/ann.d/data.csv"},
      {"edges.txt", "Save changes to the graph opened from \"edges.txt\"?", "edges.csv"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.openedFrom);
    EXPECT_EQ(SaveQuestion("", c.openedFrom), c.question);
    EXPECT_EQ(OwnFileNameFor(c.openedFrom), c.proposed);
    // A file of its own wins: Save writes that one.
    EXPECT_EQ(SaveQuestion("/home/ann/net.csv", c.openedFrom), "Save changes to \"net.csv\"?");
  }
}

// Commas come in from 1,000 up, so 999 stays bare. Zero takes the plural.
TEST(StatusText, CountsAreGroupedAndSingularForOne)
{
  EXPECT_EQ(CountsText(0, 0, 0), "0 vertices, 0 edges, 0 selected");
  EXPECT_EQ(CountsText(1, 1, 1), "1 vertex, 1 edge, 1 selected");
  EXPECT_EQ(CountsText(1234567, 2000, 999), "1,234,567 vertices, 2,000 edges, 999 selected");
}

TEST(StatusText, EveryModeHasItsOwnHint)
{
  EXPECT_STREQ(ModeHint(Mode::Vertices), "Click to add a vertex; right-click deletes");
  // These two leave Select against Vertices open; the last check settles it, since the Vertices
  // hint above has no "Ctrl+click" in it.
  EXPECT_STRNE(ModeHint(Mode::Edges), ModeHint(Mode::Select));
  EXPECT_STRNE(ModeHint(Mode::Edges), ModeHint(Mode::Vertices));
  EXPECT_NE(std::string(ModeHint(Mode::Select)).find("Ctrl+click"), std::string::npos);
}

}  // namespace
