// The selection tool buttons and the Open, Save, Copy and Paste commands.
#include <QFile>
#include <QTest>
#include <QToolButton>

#include "GraphFixtures.h"
#include "UiFixture.h"

using ::testing::ElementsAre;
using P = std::pair<double, double>;

namespace {

// Runs commands through buttons, keys and menu actions, then checks the graph, the files written,
// the document's name and the painted pixels. File dialogs are answered from the answers list,
// where an empty optional means Cancel, so an answer is pushed before the command that asks for
// it. What the window says back collects in errors, questions and proposals. WriteFile and
// ReadFile prepare and inspect files, and Path5 draws the graph for the edge commands. Some tests
// change the graph or selection directly, which does not repaint by itself.
void WriteFile(const QString& path, const QByteArray& text)
{
  QFile f(path);
  // A failed assertion here returns from this helper only; the calling test goes on.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text);
}

QByteArray ReadFile(const QString& path)
{
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class Commands : public UiTest {
protected:
  // A path 0-1-2-3-4 along a row, in Select mode.
  void Path5()
  {
    Place({{150, 300}, {300, 300}, {450, 300}, {600, 300}, {750, 300}});
    SetMode(1);
    for (int i = 0; i < 4; ++i) {
      // Each pair of clicks adds one edge, from x = 150 to 300 first and from 600 to 750 last.
      Click(Qt::LeftButton, {150 + 150 * i, 300});
      Click(Qt::LeftButton, {300 + 150 * i, 300});
    }
    SetMode(2);
  }
  void Press(QToolButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
};

TEST_F(Commands, SelectAllAndInvert)
{
  Place({{100, 100}, {250, 100}, {400, 100}, {550, 100}, {700, 100}, {850, 100}});
  SetMode(2);
  Press(Child<QToolButton>(w, "selectAllButton"));
  EXPECT_THAT(g().selection, ElementsAre(0, 1, 2, 3, 4, 5));
  EXPECT_EQ(Pixel(400, 100), Rgb(g().appearance.selectedFillColor));
  // Given out of order: the first invert selects 0, 1, 3, 4 and the second 2, 5, so the result
  // comes back sorted.
  g().selection = {5, 2};
  Press(Child<QToolButton>(w, "invertSelectionButton"));
  Press(Child<QToolButton>(w, "invertSelectionButton"));
  EXPECT_THAT(g().selection, ElementsAre(2, 5));
  EXPECT_EQ(Pixel(400, 100), Rgb(g().appearance.selectedFillColor));
  EXPECT_EQ(Pixel(250, 100), Rgb(g().appearance.vertexFillColor));
}

TEST_F(Commands, CliqueStableAndComplementOnTheSelection)
{
  Path5();
  // The path joins none of 0, 2 and 4 to each other, so three pairs are free: the clique adds 3
  // edges to the 4, the stable set removes them, and the two complements add and remove them
  // again. The path's own edges are outside these pairs and stay.
  g().selection = {0, 2, 4};
  Press(Child<QToolButton>(w, "cliqueButton"));  // Q
  EXPECT_EQ(g().edges.size(), 4 + 3);
  Press(Child<QToolButton>(w, "stableButton"));  // S
  EXPECT_EQ(g().edges.size(), 4);
  Press(Child<QToolButton>(w, "complementButton"));  // C: the three pairs among 0, 2, 4 again
  EXPECT_EQ(g().edges.size(), 7);
  Press(Child<QToolButton>(w, "complementButton"));
  EXPECT_EQ(g().edges.size(), 4);
  EXPECT_THAT(g().selection, ElementsAre(0, 2, 4));
}

TEST_F(Commands, EmptyGraphButtonDeletesTheSelection)
{
  Path5();
  // The edges 0-1, 1-2, 2-3 and 3-4 each end at 1 or 3, so none is left after the delete.
  g().selection = {1, 3};
  Press(Child<QToolButton>(w, "deleteButton"));
  EXPECT_EQ(Positions(), (std::vector<P>{{150, 300}, {450, 300}, {750, 300}}));
  EXPECT_EQ(g().edges.size(), 0);
  EXPECT_EQ(Pixel(300, 300), Rgb(0x00FFFFFF));
  Press(Child<QToolButton>(w, "selectAllButton"));
  Press(Child<QToolButton>(w, "deleteButton"));
  EXPECT_EQ(g().vertices.size(), 0);
  EXPECT_EQ(Pixel(450, 300), Rgb(0x00FFFFFF));
}

TEST_F(Commands, SaveAsAppendsCsvOnlyWithoutAnExtension)
{
  Place({{120, 80}, {300, 200}});
  struct Row {
    const char* typed;
    const char* written;
  };
  for (const Row r : {Row{"net", "net.csv"}, Row{"net.txt", "net.txt"}}) {
    answers.push_back(Path(r.typed));
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(doc.fileName(), Path(r.written).toStdString());
    const QByteArray text = ReadFile(Path(r.written));
    EXPECT_TRUE(text.startsWith("vertexpencolor=7798844\r\n")) << r.written;
    EXPECT_TRUE(text.contains("V:V1,300,200\r\n")) << r.written;
  }
  EXPECT_FALSE(QFile::exists(Path("net.txt.csv")));
  // The dialog proposes the document's file; Cancel writes nothing.
  answers.push_back(std::nullopt);
  ActionOf(w, "saveAsAction")->trigger();
  EXPECT_EQ(proposals.back(), Path("net.txt"));
  EXPECT_TRUE(errors.empty());
}

TEST_F(Commands, SaveAsksBeforeReplacingAndReportsAnUnwritableName)
{
  WriteFile(Path("old.csv"), "garbage");
  Place({{120, 80}});
  answers.push_back(Path("old.csv"));
  // The document has no file name yet, so Save asks for one as Save As does.
  ActionOf(w, "saveAction")->trigger();
  EXPECT_EQ(questions, std::vector<QString>({"\"old.csv\" already exists. Replace it?"}));
  EXPECT_TRUE(ReadFile(Path("old.csv")).contains("V:V0,120,80"));
  // The folder does not exist, so the file cannot be created; the graph must survive the failure.
  answers.push_back(Path("missing/dir/x.csv"));
  ActionOf(w, "saveAsAction")->trigger();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].startsWith("Cannot create file")) << errors[0].toStdString();
  EXPECT_EQ(g().vertices.size(), 1);
}

TEST_F(Commands, OpenReplacesTheGraphAndKeepsTheClipboard)
{
  Place({{100, 100}, {200, 500}});
  SetMode(2);
  g().selection = {0};
  QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
  g().appearance.fontSize = 33;
  WriteFile(Path("g.csv"), "vertexbrushsize=30\r\nedgesize=4\r\nV:A,120,80\r\nV:B,300,200\r\nE:E0,0,1\r\n");
  answers.push_back(Path("g.csv"));
  QTest::keyClick(&w, Qt::Key_F3);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(Positions(), (std::vector<P>{{120, 80}, {300, 200}}));
  EXPECT_EQ(g().vertices.Get(0)->label, "A");
  EXPECT_THAT(EdgesOf(g()), ElementsAre(std::make_tuple(0, 1, std::string("E0"))));
  EXPECT_TRUE(g().selection.empty());
  // The start vertex belonged to the graph that was replaced; kept, it would refer to a vertex no
  // longer there.
  EXPECT_FALSE(scene().startVertex);
  EXPECT_EQ(g().appearance.vertexSize, 30);
  EXPECT_EQ(g().appearance.edgeWidth, 4);
  EXPECT_EQ(g().appearance.fontSize, 33);  // not carried by files
  EXPECT_EQ(Pixel(120, 80), Rgb(g().appearance.vertexFillColor));
  EXPECT_EQ(Pixel(200, 500), Rgb(0x00FFFFFF));

  // The copy made before Open pastes into the loaded graph.
  QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
  // The loaded graph has vertices 0 and 1; the one copied earlier is added as 2 and becomes the
  // selection.
  EXPECT_EQ(g().vertices.size(), 3);
  EXPECT_THAT(g().selection, ElementsAre(2));
}

TEST_F(Commands, OpenWithOnlySettingsLeavesAnEmptyGraph)
{
  Place({{100, 100}});
  WriteFile(Path("s.csv"), "edgecolor=255\r\n");
  answers.push_back(Path("s.csv"));
  ActionOf(w, "openAction")->trigger();
  EXPECT_EQ(g().vertices.size(), 0);
  EXPECT_EQ(g().appearance.edgeColor, 255);
  EXPECT_EQ(Pixel(100, 100), Rgb(0x00FFFFFF));
}

TEST_F(Commands, OpenOfABadOrMissingFileChangesNothing)
{
  Place({{100, 100}, {400, 100}});
  SetMode(1);
  Click(Qt::LeftButton, {100, 100});
  Click(Qt::LeftButton, {400, 100});
  SetMode(2);
  Click(Qt::LeftButton, {400, 100});
  const Appearance before = g().appearance;
  WriteFile(Path("bad.csv"), "vertexbrushsize=10\r\nV:A,1,2\r\nV:B,x,2\r\n");
  struct Row {
    QString name;
    QString message;
  };
  for (const Row& r : {Row{Path("bad.csv"),
                           "Cannot read \"" + Path("bad.csv") + "\", line 3: 'x' is not a valid floating point value"},
                       Row{Path("nothere.csv"), "Cannot open file"}}) {
    errors.clear();
    answers.push_back(r.name);
    ActionOf(w, "openAction")->trigger();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].startsWith(r.message)) << errors[0].toStdString();
    EXPECT_EQ(Positions(), (std::vector<P>{{100, 100}, {400, 100}}));
    EXPECT_EQ(g().edges.size(), 1);
    EXPECT_THAT(g().selection, ElementsAre(1));
    // Compares pointers: the start vertex must still be the graph's own vertex 1, which a graph
    // rebuilt with equal contents would break.
    EXPECT_EQ(scene().startVertex, g().vertices.Get(1));
    EXPECT_EQ(g().appearance.vertexSize, before.vertexSize);
    EXPECT_EQ(Pixel(400, 100), Rgb(g().appearance.selectedFillColor));
  }
  // Cancel changes nothing either.
  answers.push_back(std::nullopt);
  ActionOf(w, "openAction")->trigger();
  EXPECT_EQ(g().vertices.size(), 2);
}

TEST_F(Commands, CopyWithEmptySelectionPastesNothing)
{
  Place({{100, 100}});
  SetMode(2);
  g().selection.clear();
  ActionOf(w, "copyAction")->trigger();
  // Vertex 0 is selected only after the copy, so a paste that took the current selection would add
  // a vertex. The empty paste still clears the selection.
  g().selection = {0};
  ActionOf(w, "pasteAction")->trigger();
  EXPECT_EQ(g().vertices.size(), 1);
  EXPECT_TRUE(g().selection.empty());
}

TEST_F(Commands, CopyAndSaveDoNotRepaintPasteDoes)
{
  Place({{100, 100}});
  g().selection = {0};
  g().AddVertex(500, 400);  // behind the picture's back: only a repaint shows it
  ActionOf(w, "copyAction")->trigger();
  answers.push_back(Path("p"));
  ActionOf(w, "saveAction")->trigger();
  EXPECT_EQ(Pixel(500, 400), Rgb(0x00FFFFFF));
  ActionOf(w, "pasteAction")->trigger();
  // The paste repaints, so the vertex added unseen appears; the count below is 2 plus the pasted
  // copy.
  EXPECT_EQ(Pixel(500, 400), Rgb(g().appearance.vertexFillColor));
  EXPECT_EQ(g().vertices.size(), 3);
}

TEST_F(Commands, OpenAndSaveNameTheDocumentAndMarkItSaved)
{
  EXPECT_FALSE(doc.IsModified());
  Place({{120, 80}});
  EXPECT_TRUE(doc.IsModified());
  answers.push_back(Path("saved.csv"));
  ActionOf(w, "saveAction")->trigger();
  EXPECT_EQ(doc.fileName(), Path("saved.csv").toStdString());
  EXPECT_FALSE(doc.IsModified());
  Place({{300, 80}});
  // A failed save or open keeps the name and the changes.
  answers.push_back(Path("missing/dir/x.csv"));
  ActionOf(w, "saveAsAction")->trigger();
  answers.push_back(Path("nothere.csv"));
  ActionOf(w, "openAction")->trigger();
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_EQ(doc.fileName(), Path("saved.csv").toStdString());
  EXPECT_TRUE(doc.IsModified());
  // The graph just read is the saved state, though opening it is a step.
  answers.push_back(Path("saved.csv"));
  ActionOf(w, "openAction")->trigger();
  // The file was saved before the second vertex was placed, so one is read. Undo below returns the
  // graph with two, which differs from the file and counts as modified.
  EXPECT_EQ(g().vertices.size(), 1);
  EXPECT_FALSE(doc.IsModified());
  QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(g().vertices.size(), 2);
  EXPECT_TRUE(doc.IsModified());
}
