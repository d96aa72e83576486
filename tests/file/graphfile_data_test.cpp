// The graph file's lines for what elements carry: written only when there is
// something, skipped by a reader that knows only the other lines, any text
// kept exactly, and a malformed line refused with its line number.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "FileFixtures.h"
#include "GraphFixtures.h"
#include "base/Errors.h"
#include "base/TextFile.h"
#include "formats/GraphFile.h"
#include "formats/GraphFileKeys.h"
#include "model/Labels.h"

namespace {

// Everything a graph file holds of a graph, data included.
struct Held {
  std::vector<std::tuple<double, double, std::string>> vertices;
  std::vector<std::tuple<int32_t, int32_t, std::string>> edges;
  // An empty optional stands for an element whose Data() is null, so the comparison tells an
  // element without data from one whose data is merely empty. Values are copied because comparing
  // pointers would say nothing about contents.
  std::vector<std::optional<VertexData>> vertexData;
  std::vector<std::optional<EdgeData>> edgeData;
  Attributes attributes;
  std::vector<NamedStyle> namedStyles;
  bool operator==(const Held&) const = default;
};

// Takes a copy that does not change with the graph, so a test can hold a graph before a load and
// compare it afterwards.
Held Hold(const Graph& g)
{
  Held h;
  for (const VertexPtr& v : g.vertices.vertices) {
    h.vertices.emplace_back(v->x, v->y, v->label);
    h.vertexData.push_back(v->Data() ? std::optional<VertexData>(*v->Data()) : std::nullopt);
  }
  h.edges = EdgesOf(g);
  for (int32_t k = 0; k < g.edges.size(); ++k)
    h.edgeData.push_back(g.edges.Data(k) ? std::optional<EdgeData>(*g.edges.Data(k)) : std::nullopt);
  h.attributes = g.attributes;
  h.namedStyles = g.namedStyles;
  return h;
}

// Leaves out the data on purpose: it compares graphs as a reader of the element lines alone sees
// them.
std::vector<std::tuple<double, double, std::string>> VerticesOf(const Graph& g)
{
  std::vector<std::tuple<double, double, std::string>> out;
  for (const VertexPtr& v : g.vertices.vertices)
    out.emplace_back(v->x, v->y, v->label);
  return out;
}

std::vector<std::string> Split(const std::string& text)
{
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    // Each line, the last included, must end in CR LF, as the next start is taken as end + 2. In
    // "a\r\nb\r\n" the first end is 1 and the next line starts at 3.
    const size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// Goes through the same decoding as bytes from a file, so the encoding chosen for the text is part
// of what is tested. Loading adds to what g already holds.
void LoadText(Graph& g, const std::string& text)
{
  const TextLines t = DecodeLines(std::string_view(text));
  LoadLines(g, t.lines);
}

Graph Read(const std::string& text)
{
  Graph g;
  LoadText(g, text);
  return g;
}

// A triangle and a pendant vertex.
Graph Plain()
{
  Graph g = Points({{0, 0}, {100, 0}, {50, 80}, {200, 40}});
  g.edges.Add("", 0, 1);
  // The comma in this label makes the edge line hold more separators than fields, so the round
  // trips built on this graph cover that reading too.
  g.edges.Add("b,c", 1, 2);
  g.edges.Add("", 0, 2);
  g.edges.Add("", 2, 3);
  return g;
}

// Texts that must come back exactly from any key, value or name.
const std::vector<std::string> kHardTexts = {
    "",           "plain",    "a,b",          "x=y",          "100%",         "%41",
    "line\nnext", "cr\rlf",   "tab\there",    " padded ",     "Ärger & <Co>", "\xF0\x9F\x98\x80",
    "\xFF\xFE",   "\xC3",     "bad \xC0\xAF", "\xED\xA0\x80", "\x7F\x01",     "D:V0,fill=1",
    "pinned",     "E:E0,0,1", "V:V0,1,2",     "edgesize=1",   ",=,=%",
};

// fill is a plain function pointer, so the lambdas of the table must not capture anything. A new
// case only needs a row; the round-trip test and the skipping-reader test both run through the
// table.
struct Case {
  const char* name;
  void (*fill)(Graph&);
};

const Case kCases[] = {
    {"vertex styles",
     [](Graph& g) {
       // One vertex gets every style field and the next a single one, because fields that are not
       // set must come back as not set.
       g.vertices.Get(0)->EditData().style = VertexStyle{0x0000FF, 0x00FF00, 12, VertexShape::Square};
       g.vertices.Get(2)->EditData().style.shape = VertexShape::Diamond;
       // -1 and 0 are values that were set. A writer that took either for "nothing here" would
       // lose them, and the comparison would show it.
       g.vertices.Get(3)->EditData().style = VertexStyle{-1, 0, 0, VertexShape::Circle};
     }},
    {"edge styles",
     [](Graph& g) {
       g.edges.EditData(0).style = EdgeStyle{0xFFFFFF, 4, EdgeDash::Dashed};
       g.edges.EditData(3).style.dash = EdgeDash::Solid;
       g.edges.EditData(2).style.width = -7;
     }},
    {"pins", [](Graph& g) { g.vertices.Get(1)->EditData().pinned = true; }},
    {"attributes of every type",
     [](Graph& g) {
       // Values are held as text beside their type, so the spelling has to survive: "2.25e-3" must
       // not come back as 0.00225.
       Attributes& a = g.vertices.Get(0)->EditData().attributes;
       a.Set("s", AttributeType::String, "text");
       a.Set("b", AttributeType::Boolean, "false");
       a.Set("i", AttributeType::Int, "-3");
       a.Set("l", AttributeType::Long, "12345678901");
       a.Set("f", AttributeType::Float, "1.5");
       a.Set("d", AttributeType::Double, "2.25e-3");
       g.edges.EditData(1).attributes.Set("weight", AttributeType::Double, "0.5");
     }},
    {"hard texts everywhere",
     [](Graph& g) {
       // i % 4 deals the 23 texts out over the four vertices and four edges. Texts that look like
       // lines of the file, such as "E:E0,0,1", must stay plain contents and not turn into
       // elements when read.
       for (size_t i = 0; i < kHardTexts.size(); ++i) {
         const std::string& t = kHardTexts[i];
         g.vertices.Get(static_cast<int32_t>(i % 4))->EditData().attributes.Set(t, AttributeType::String, t + "|" + t);
         g.edges.EditData(static_cast<int32_t>(i % 4))
             .attributes.Set("k" + std::to_string(i), AttributeType::String, t);
         g.attributes.Set("g" + t, AttributeType::String, t);
         // The number after the text keeps the first entry, which is empty, from giving a style
         // without a name.
         g.namedStyles.push_back(NamedStyle{t + std::to_string(i), {}, {}});
       }
     }},
    {"graph attributes and named styles",
     [](Graph& g) {
       g.attributes.Set("name", AttributeType::String, "karate");
       g.attributes.Set("directed", AttributeType::Boolean, "false");
       g.namedStyles.push_back(NamedStyle{"red", VertexStyle{0x0000FF, {}, {}, {}}, EdgeStyle{0x0000FF, {}, {}}});
       // A named style without any field must still be written, since its name is already
       // something to keep. An element whose data is empty, by contrast, writes no line.
       g.namedStyles.push_back(NamedStyle{"empty", {}, {}});
       g.namedStyles.push_back(
           NamedStyle{"full", VertexStyle{1, 2, 3, VertexShape::Diamond}, EdgeStyle{4, 5, EdgeDash::Dotted}});
     }},
    {"everything on the last elements only",
     [](Graph& g) {
       // The elements before these carry nothing, so a data line has to name its element by index;
       // counting the data lines would put the values on the first elements.
       VertexData& v = g.vertices.Get(3)->EditData();
       v.pinned = true;
       v.style.size = 2;
       v.attributes.Set("club", AttributeType::String, "Officer");
       g.edges.EditData(3).style.color = 7;
       g.edges.EditData(3).attributes.Set("weight", AttributeType::Int, "4");
     }},
};

}  // namespace

TEST(GraphFileData, EachKindOfDataRoundTripsExactly)
{
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Graph g = Plain();
    c.fill(g);
    const std::string text = GraphFileText(g);
    const Graph back = Read(text);
    EXPECT_EQ(Hold(back), Hold(g));
    // Writing the loaded graph again must give the same bytes, which also fixes the order of lines
    // and the choice of escapes that comparing the graphs alone would not show.
    EXPECT_EQ(GraphFileText(back), text);
  }
}

TEST(GraphFileData, AGraphWithoutDataWritesNoDataLine)
{
  // Data that was made and emptied again, too, writes nothing.
  Graph g = Plain();
  // Taken before the data is touched, as the reference for the write after the edits.
  const std::string before = GraphFileText(g);
  g.vertices.Get(1)->EditData();
  g.edges.EditData(2).attributes.Set("x", AttributeType::String, "1");
  g.edges.EditData(2).attributes.Remove("x");
  EXPECT_EQ(GraphFileText(g), before);
  for (const std::string& line : Split(before))
    EXPECT_TRUE(line.rfind("V:", 0) == 0 || line.rfind("E:", 0) == 0 || line.find('=') != std::string::npos) << line;
}

TEST(GraphFileData, AReaderThatSkipsOtherLinesSeesTheSameGraph)
{
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Graph g = Plain();
    c.fill(g);
    const std::string text = GraphFileText(g);
    std::string known;  // the lines such a reader takes
    size_t extra = 0;
    for (const std::string& line : Split(text)) {
      // The length is tested first so that line[1] exists. What passes neither this test nor the
      // one for settings must be a data line, and its form is checked below.
      const bool element = line.size() >= 2 && line[1] == ':' && (line[0] == 'V' || line[0] == 'E');
      bool setting = false;
      // The "=" is part of the comparison, so a longer key that merely starts with a known one
      // does not count as that key. rfind with position 0 looks at the start of the line only.
      for (const AppearanceKey& key : kAppearanceKeys)
        setting = setting || line.rfind(std::string(key.name) + "=", 0) == 0;
      if (element || setting) {
        known += line + "\r\n";
        continue;
      }
      ++extra;
      // Skipped by its form: one letter other than V or E, then ":".
      ASSERT_GE(line.size(), 2u) << line;
      EXPECT_EQ(line[1], ':') << line;
      EXPECT_TRUE(line[0] != 'V' && line[0] != 'E') << line;
    }
    // Makes sure that the case wrote something to skip; otherwise the comparison of the two
    // readers would prove nothing.
    EXPECT_GT(extra, 0u);
    // Valid UTF-8 throughout, so that the file is never read as another encoding.
    const TextLines decoded = DecodeLines(std::string_view(text));
    // If the text were taken for another encoding, the decoded lines would differ from the bytes
    // that Split cuts out.
    EXPECT_EQ(std::vector<std::string>(decoded.lines.begin(), decoded.lines.end()), Split(text));
    Graph skipped = Read(known), full = Read(text);
    EXPECT_EQ(VerticesOf(skipped), VerticesOf(full));
    EXPECT_EQ(EdgesOf(skipped), EdgesOf(full));
    EXPECT_EQ(VerticesOf(full), VerticesOf(g));
  }
}

TEST(GraphFileData, RandomGraphsWithRandomDataRoundTrip)
{
  // A fixed seed makes a failing round come back on the next run with the same graph.
  std::mt19937 rng(11);
  // Gives 0 to n - 1, so n must be at least 1.
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  // Texts of random bytes, weighted towards the ones that need escaping.
  auto text = [&] {
    static const std::string special = ",=%\r\n\t:\x7F\x80\xC3\xFF ";
    std::string s;
    // The length, 0 to 7, is drawn once when the loop starts. A third of the characters come from
    // the special ones, two ninths are any byte, zero included, and four ninths are lower-case
    // letters.
    for (int i = pick(8); i > 0; --i)
      s += pick(3) == 0 ? special[static_cast<size_t>(pick(static_cast<int>(special.size())))]
                        : static_cast<char>(pick(3) == 0 ? pick(256) : 'a' + pick(26));
    return s;
  };
  // Labels are the element lines' own business: letters, blanks and commas here.
  auto label = [&] {
    std::string s;
    for (int i = 1 + pick(6); i > 0; --i)
      s += pick(4) == 0 ? (pick(2) ? ',' : ' ') : static_cast<char>('a' + pick(26));
    return s;
  };
  // Unset half of the time, otherwise a number around zero: maybe(9) gives -4 to 4. Negative
  // values and zero are therefore tested next to missing ones.
  auto maybe = [&](int n) { return pick(2) == 0 ? std::optional<int32_t>() : std::optional<int32_t>(pick(n) - n / 2); };
  for (int round = 0; round < 80; ++round) {
    Graph g;
    // At least one vertex, because the edge ends below are drawn with pick(n).
    const int n = 1 + pick(12);
    for (int i = 0; i < n; ++i)
      g.AddVertex(pick(500), pick(500));
    for (int k = pick(20); k > 0; --k)
      g.edges.Add(pick(4) == 0 ? label() : "", pick(n), pick(n));
    for (int i = 0; i < n; ++i)
      if (pick(2) == 0) {
        VertexData& d = g.vertices.Get(i)->EditData();
        d.style = VertexStyle{maybe(1 << 24), maybe(1 << 24), maybe(100),
                              pick(2) ? std::optional<VertexShape>(static_cast<VertexShape>(pick(3))) : std::nullopt};
        d.pinned = pick(2) == 0;
        for (int a = pick(3); a > 0; --a)
          d.attributes.Set("k" + text(), static_cast<AttributeType>(pick(6)), text());
      }
    for (int32_t k = 0; k < g.edges.size(); ++k)
      if (pick(2) == 0) {
        EdgeData& d = g.edges.EditData(k);
        d.style = EdgeStyle{maybe(1 << 24), maybe(40),
                            pick(2) ? std::optional<EdgeDash>(static_cast<EdgeDash>(pick(3))) : std::nullopt};
        for (int a = pick(3); a > 0; --a)
          d.attributes.Set(text(), static_cast<AttributeType>(pick(6)), text());
      }
    for (int a = pick(3); a > 0; --a)
      g.attributes.Set(text(), static_cast<AttributeType>(pick(6)), text());
    // s counts down and ends the name, so two styles of one round never share a name. That matters
    // because loading a style whose name exists replaces the earlier one, and the round trip would
    // lose an entry.
    for (int s = pick(3); s > 0; --s)
      g.namedStyles.push_back(
          NamedStyle{text() + std::to_string(s), VertexStyle{maybe(9), {}, maybe(9), {}}, EdgeStyle{{}, maybe(9), {}}});
    SCOPED_TRACE(round);
    const std::string out = GraphFileText(g);
    const Graph back = Read(out);
    EXPECT_EQ(Hold(back), Hold(g));
    EXPECT_EQ(GraphFileText(back), out);
  }
}

// A label whose bytes are not UTF-8 must neither make the reader take the
// whole file for another encoding (which changed every other label that is
// not ASCII) nor lose its own bytes.
TEST(GraphFileData, LabelsThatAreNotUtf8KeepTheirBytesAndLeaveTheOthersAlone)
{
  const std::string cafe = "caf\xC3\xA9", euro = "\xE2\x82\xAC";
  // Besides stray bytes, the list holds labels that could be misread: one with commas like further
  // fields, one starting with "%E9" that looks like an escape already, and one that looks like a
  // vertex line.
  const std::vector<std::string> bad = {"caf\xE9",    "\xFF\xFE", "\xC3",        "bad \xC0\xAF", "\xED\xA0\x80",
                                        "a,\xE9,1,2", "%E9\x80",  "\x80" + cafe, "V:\xE9,1,2"};
  for (const std::string& label : bad) {
    SCOPED_TRACE(label);
    Graph g = Plain();
    g.vertices.Get(0)->label = cafe;
    g.vertices.Get(2)->label = label;
    // The same bad label sits on a vertex and an edge, next to valid accented text on others, so
    // damage to a neighbour shows as well as damage to the label itself.
    g.edges.labels[1] = label;
    g.edges.labels[2] = euro;
    g.vertices.Get(3)->EditData().style.size = 7;
    g.edges.EditData(1).attributes.Set("w", AttributeType::Int, "2");
    const std::string text = GraphFileText(g);
    // The whole text has to be valid UTF-8 although a label is not, since the encoding is chosen
    // for the text as a whole.
    EXPECT_TRUE(IsUtf8(text));
    const Graph back = Read(text);
    EXPECT_EQ(Hold(back), Hold(g));
    EXPECT_EQ(GraphFileText(back), text);
    // A reader that knows only the element lines sees the same vertices and
    // edges, the bad bytes shown as U+FFFD.
    std::string known;
    for (const std::string& line : Split(text))
      if (line.rfind("V:", 0) == 0 || line.rfind("E:", 0) == 0)
        known += line + "\r\n";
    const Graph skipped = Read(known);
    ASSERT_EQ(skipped.vertices.size(), 4);
    for (int32_t i = 0; i < 4; ++i) {
      EXPECT_EQ(skipped.vertices.Get(i)->x, g.vertices.Get(i)->x) << i;
      EXPECT_EQ(skipped.vertices.Get(i)->y, g.vertices.Get(i)->y) << i;
    }
    EXPECT_EQ(skipped.vertices.Get(0)->label, cafe);
    // The element line carries the repaired label, so a simple reader still gets something
    // readable; the exact bytes come from a line that this reader skips.
    EXPECT_EQ(skipped.vertices.Get(2)->label, RepairedUtf8(label));
    EXPECT_EQ(skipped.edges.sources, g.edges.sources);
    EXPECT_EQ(skipped.edges.targets, g.edges.targets);
    EXPECT_EQ(skipped.edges.labels[1], RepairedUtf8(label));
    EXPECT_EQ(skipped.edges.labels[2], euro);
  }
}

TEST(GraphFileData, DataLinesFollowTheFileIntoAGraphThatHasElements)
{
  Graph file = Plain();
  file.vertices.Get(0)->EditData().pinned = true;
  file.edges.EditData(3).style.width = 6;
  file.attributes.Set("name", AttributeType::String, "new");
  file.namedStyles.push_back(NamedStyle{"red", VertexStyle{1, {}, {}, {}}, {}});
  Graph g = Plain();
  // The graph already has data on its own vertex 0 and edge 0, and an attribute and a style named
  // like ones in the file, so indices and names both have something to collide with.
  g.vertices.Get(0)->EditData().style.size = 9;
  g.edges.EditData(0).style.color = 3;
  g.attributes.Set("name", AttributeType::String, "old");
  g.attributes.Set("kept", AttributeType::Int, "1");
  g.namedStyles.push_back(NamedStyle{"red", VertexStyle{2, {}, {}, {}}, {}});
  g.namedStyles.push_back(NamedStyle{"blue", {}, {}});
  LoadText(g, GraphFileText(file));
  ASSERT_EQ(g.vertices.size(), 8);
  ASSERT_EQ(g.edges.size(), 8);
  EXPECT_EQ(g.vertices.Get(0)->Data()->style.size, 9);
  EXPECT_FALSE(g.vertices.Get(0)->Data()->pinned);
  // Data lines count elements within the file. The graph held four vertices, so the file's vertex
  // 0 becomes vertex 4, and in the same way its edge 3 becomes edge 7 below.
  EXPECT_TRUE(g.vertices.Get(4)->Data()->pinned);
  EXPECT_EQ(g.edges.Data(0)->style.color, 3);
  // The graph's own edge 3 must stay without data; it would have the width here if the file's
  // index were used as it stands.
  EXPECT_EQ(g.edges.Data(3), nullptr);
  ASSERT_NE(g.edges.Data(7), nullptr);
  EXPECT_EQ(g.edges.Data(7)->style.width, 6);
  // A key in the file replaces the graph's value, while a key the file does not mention keeps its
  // own.
  EXPECT_EQ(g.attributes.Find("name")->value, "new");
  EXPECT_EQ(g.attributes.Find("kept")->value, "1");
  ASSERT_EQ(g.namedStyles.size(), 2u);
  EXPECT_EQ(g.namedStyles[0].vertex.fillColor, 1);  // replaced by name, in place
  EXPECT_EQ(g.namedStyles[1].name, "blue");
}

TEST(GraphFileData, MalformedDataLinesAreRefusedAndChangeNothing)
{
  // Two vertices and one edge in the file.
  const std::vector<std::string> good = {"V:a,5,5",     "V:b,6,6",      "E:e,0,1",
                                         "D:V1,fill=5", "A:E0,int,w=1", "S:s,dash=dotted"};
  struct Bad {
    std::string line, message;
  };
  // "V2" is well formed but the file has two vertices, so it names no vertex, even though the
  // graph itself has four. "V01", "V-1" and "V4294967296" are not accepted as references at all;
  // the last is 2 to the power 32, which would wrap to vertex 0 in 32 bits.
  const std::vector<Bad> cases = {
      {"D:V2,fill=1", "Line 7: \"D:V2,fill=1\" names no vertex"},
      {"D:E1,color=1", "Line 7: \"D:E1,color=1\" names no edge"},
      {"A:V9,string,k=v", "Line 7: \"A:V9,string,k=v\" names no vertex"},
      {"D:V4294967296,fill=1", "Line 7: \"D:V4294967296,fill=1\" names no vertex, edge or graph"},
      {"D:G,fill=1", "Line 7: \"D:G,fill=1\" names no vertex, edge or graph"},
      {"D:V01,fill=1", "Line 7: \"D:V01,fill=1\" names no vertex, edge or graph"},
      {"D:X0,fill=1", "Line 7: \"D:X0,fill=1\" names no vertex, edge or graph"},
      {"D:V-1,fill=1", "Line 7: \"D:V-1,fill=1\" names no vertex, edge or graph"},
      {"D:V0,fill=red", "Line 7: \"D:V0,fill=red\" has a bad value \"red\" for fill"},
      {"D:V0,fill=4294967296", "Line 7: \"D:V0,fill=4294967296\" has a bad value \"4294967296\" for fill"},
      {"D:V0,shape=star", "Line 7: \"D:V0,shape=star\" has a bad value \"star\" for shape"},
      {"D:V0,color=1", "Line 7: \"D:V0,color=1\" has an unknown field \"color\""},
      {"D:E0,fill=1", "Line 7: \"D:E0,fill=1\" has an unknown field \"fill\""},
      {"D:E0,dash=wavy", "Line 7: \"D:E0,dash=wavy\" has a bad value \"wavy\" for dash"},
      {"D:E0,width", "Line 7: \"D:E0,width\" has a field without \"=\""},
      {"D:E0,width=1,", "Line 7: \"D:E0,width=1,\" has a field without \"=\""},
      {"A:V0", "Line 7: \"A:V0\" has no type and key"},
      {"A:V0,string", "Line 7: \"A:V0,string\" has no type and key"},
      {"A:V0,text,k=v", "Line 7: \"A:V0,text,k=v\" has an unknown type \"text\""},
      {"A:V0,string,k", "Line 7: \"A:V0,string,k\" has no single key=value"},
      {"A:V0,string,k=v=w", "Line 7: \"A:V0,string,k=v=w\" has no single key=value"},
      {"A:V0,string,k=v,w", "Line 7: \"A:V0,string,k=v,w\" has no single key=value"},
      {"A:V0,string,k=%4", "Line 7: \"A:V0,string,k=%4\" has a bad escape"},
      {"A:G,string,%zz=v", "Line 7: \"A:G,string,%zz=v\" has a bad escape"},
      {"S:%,fill=1", "Line 7: \"S:%,fill=1\" has a bad escape in the name"},
      {"S:s,fill=1,width=x", "Line 7: \"S:s,fill=1,width=x\" has a bad value \"x\" for width"},
      {"S:s,pin=1", "Line 7: \"S:s,pin=1\" has an unknown field \"pin\""},
      {"L:V2,x", "Line 7: \"L:V2,x\" names no vertex"},
      {"L:E1,x", "Line 7: \"L:E1,x\" names no edge"},
      {"L:G,x", "Line 7: \"L:G,x\" names no vertex, edge or graph"},
      {"L:V0", "Line 7: \"L:V0\" has no label or a bad escape in it"},
      {"L:E0,%E", "Line 7: \"L:E0,%E\" has no label or a bad escape in it"},
      {"L:V0,", "Line 7: \"L:V0,\" has a label that is refused: " + *LabelRefusal("")},
      {"L:V1,a%0Ab", "Line 7: \"L:V1,a%0Ab\" has a label that is refused: " + *LabelRefusal("\n")},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> lines = good;
    lines.push_back(c.line);
    lines.push_back("D:V0,size=3");  // a later good line changes nothing either
    std::string text;
    for (const std::string& l : lines)
      text += l + "\r\n";
    // The graph starts with data of its own, so the check covers losing old data as well as
    // gaining new data.
    Graph g = Plain();
    g.vertices.Get(1)->EditData().style.size = 4;
    g.edges.EditData(2).attributes.Set("weight", AttributeType::Double, "1");
    g.attributes.Set("name", AttributeType::String, "before");
    g.namedStyles.push_back(NamedStyle{"s", {}, {}});
    // Held compares the data field by field and is taken before the load; the same holds for the
    // GraphState beside it. Both must match after the refusal.
    const Held before = Hold(g);
    const GraphState state(g);
    try {
      LoadText(g, text);
      ADD_FAILURE() << "loaded";
    } catch (const NumberFormatError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
    EXPECT_EQ(Hold(g), before);
    EXPECT_TRUE(GraphState(g) == state);
  }
  // A bad element line comes first, as it always did; unknown letters are still skipped.
  Graph g;
  try {
    LoadText(g, "D:V5,fill=1\r\nV:a,x,1\r\n");
    ADD_FAILURE() << "loaded";
  } catch (const NumberFormatError& e) {
    EXPECT_STREQ(e.what(), "Line 2: 'x' is not a valid floating point value");
  }
  // The refused load left g empty, so the single vertex counted below comes from this text. "d:V0"
  // is skipped because letters match by case, and "D:V0" without a field is accepted and leaves
  // the vertex without data.
  LoadText(g, "X:anything\r\nd:V0\r\nV:a,1,1\r\nD:V0\r\n");
  EXPECT_EQ(g.vertices.size(), 1);
  EXPECT_EQ(g.vertices.Get(0)->Data(), nullptr);
}
