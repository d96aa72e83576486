// Copy, Cut and Paste through the system clipboard: the forms Copy puts
// there, and the graphs Paste takes from other windows and programs.
#include <QClipboard>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "UiFixture.h"
#include "base/TextFile.h"
#include "formats/Formats.h"
#include "formats/GraphFile.h"
#include "paint/PdfExport.h"
#include "ui/DrawingArea.h"
#include "ui/ExportActions.h"

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;
using P = std::pair<double, double>;

namespace {

// Sends the clipboard keys to a window and checks both ends: the formats Copy leaves in the system
// clipboard, and the vertices, edges, selection and undo name after Paste. PutText and the rows'
// lambdas place foreign data there, PathWithTwoSelected gives the graph to copy from, and Labels
// and MiddleFrom can look at just the vertices appended since a given index. The clipboard is one
// object shared by the whole process, so a test fills it before the paste that reads it. PointAt
// matters for graphs from elsewhere; this window's own copy is pasted at an offset instead.
QClipboard& Clip() { return *QGuiApplication::clipboard(); }

void PutText(const QString& text)
{
  auto data = std::make_unique<QMimeData>();
  data->setText(text);
  // The clipboard takes ownership of the object, so the pointer is released and not deleted here.
  Clip().setMimeData(data.release());
}

// Lists the labels in index order: given the vertex count before a paste it returns just the
// pasted ones, and an index at or past the end gives an empty list.
std::vector<std::string> Labels(const Graph& g, size_t from = 0)
{
  std::vector<std::string> out;
  for (size_t i = from; i < g.vertices.vertices.size(); ++i)
    out.push_back(g.vertices.vertices[i]->label);
  return out;
}

}  // namespace

class Clipboard : public UiTest {
protected:
  // A path a-b-c, with a and b selected.
  void PathWithTwoSelected()
  {
    Place({{150, 300}, {300, 300}, {450, 300}});
    for (int i = 0; i < 3; ++i)
      g().vertices.vertices[static_cast<size_t>(i)]->label = std::string(1, static_cast<char>('a' + i));
    g().AddEdge(*g().vertices.Get(0), *g().vertices.Get(1));
    g().AddEdge(*g().vertices.Get(1), *g().vertices.Get(2));
    // The edge a-b has both ends selected and b-c only one, which is why a copy holds one edge.
    g().selection = {0, 1};
  }

  // The pointer over the drawing area at p.
  void PointAt(QPoint p) { QCursor::setPos(AreaOf(w)->mapToGlobal(p)); }

  // The middle of the box around the vertices from index `from` on.
  P MiddleFrom(size_t from)
  {
    const auto& vs = g().vertices.vertices;
    // Starts from the vertex at from, so at least one vertex must lie there. For (10,10), (60,10)
    // and (60,60) the result is (35,35), the middle of the box and not the mean of the points.
    double l = vs[from]->x, r = l, t = vs[from]->y, b = t;
    for (size_t i = from; i < vs.size(); ++i) {
      l = std::min(l, vs[i]->x);
      r = std::max(r, vs[i]->x);
      t = std::min(t, vs[i]->y);
      b = std::max(b, vs[i]->y);
    }
    return {(l + r) / 2, (t + b) / 2};
  }
};

TEST_F(Clipboard, CopyPutsOurTypeGraphMLTextTikzAndAPictureOfThePart)
{
  PathWithTwoSelected();
  QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
  const QMimeData* data = Clip().mimeData();
  ASSERT_NE(data, nullptr);

  // Our own type: the graph file's text of a, b and the edge between them.
  ASSERT_TRUE(data->hasFormat("application/x-nodwright-graph"));
  const std::string own = data->data("application/x-nodwright-graph").toStdString();
  const TextLines lines = DecodeLines(std::string_view(own));
  Graph fromOwn;
  LoadLines(fromOwn, lines.lines);
  EXPECT_THAT(Labels(fromOwn), ElementsAre("a", "b"));
  EXPECT_EQ(fromOwn.edges.size(), 1);

  // GraphML as the plain text, read back by the GraphML reader.
  ASSERT_TRUE(data->hasText());
  const std::string graphML = data->text().toStdString();
  // Both formats hold the same bytes, so a program gets the same graph whichever it asks for.
  EXPECT_EQ(data->data("application/graphml+xml").toStdString(), graphML);
  const Imported fromText = GraphMLFormat().readBytes("copy", graphML);
  ASSERT_EQ(fromText.vertices.size(), 2u);
  EXPECT_EQ(fromText.vertices[0].label, "a");
  EXPECT_EQ(fromText.vertices[1].label, "b");
  EXPECT_EQ(fromText.edges.size(), 1u);

  EXPECT_NE(data->data("text/x-tex").indexOf("\\begin{tikzpicture}"), -1);

  // The picture holds a and b, 150 apart, and is narrower than a fitted
  // picture of the whole graph, where c is 150 further to the right.
  const QImage image = qvariant_cast<QImage>(data->imageData());
  ASSERT_FALSE(image.isNull());
  EXPECT_GT(image.width(), 150);
  EXPECT_LE(image.width(), FittedPage(g(), ExportActions::FittedMargin).Width() - 150);
  // Counts pixels in the vertex fill color; the mask drops the alpha byte, which may differ
  // between the image and the color value.
  int fill = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      fill += (image.pixel(x, y) & 0xFFFFFF) == (Rgb(g().appearance.vertexFillColor) & 0xFFFFFF);
  EXPECT_GT(fill, 0);
}

TEST_F(Clipboard, PasteOfThisWindowsCopyIsTheShiftedDuplicate)
{
  PathWithTwoSelected();
  PointAt({700, 500});  // where a paste from elsewhere would go
  QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
  const double d = g().appearance.vertexSize;
  // a and b come again as vertices 3 and 4, moved by one vertex size d both ways: (150, 300) gives
  // (150+d, 300+d). The edge a-b is copied too, making three.
  EXPECT_EQ(Positions(), (std::vector<P>{{150, 300}, {300, 300}, {450, 300}, {150 + d, 300 + d}, {300 + d, 300 + d}}));
  EXPECT_THAT(g().selection, ElementsAre(3, 4));
  EXPECT_EQ(g().edges.size(), 3);
}

TEST_F(Clipboard, PasteReadsGraphsFromOtherWindowsAndProgramsAtThePointer)
{
  // A second window, as another instance would be, copies its own graph.
  Document other;
  MainWindow second{other};
  other.graph().AddVertex(10, 10);
  other.graph().AddVertex(60, 10);
  other.graph().AddVertex(60, 60);
  other.graph().vertices.vertices[0]->label = "x";
  other.graph().vertices.vertices[1]->label = "y";
  other.graph().vertices.vertices[2]->label = "z";
  other.graph().AddEdge(*other.graph().vertices.Get(0), *other.graph().vertices.Get(2));
  other.graph().SelectAll();
  // Saves the second window's formats as plain bytes, because the clipboard drops its data when
  // the next row replaces it.
  const std::unique_ptr<QMimeData> secondCopy = [&] {
    ActionOf(second, "copyAction")->trigger();
    auto copy = std::make_unique<QMimeData>();
    for (const QString& f : Clip().mimeData()->formats())
      copy->setData(f, Clip().mimeData()->data(f));
    return copy;
  }();

  struct Row {
    const char* what;
    std::function<void()> put;
    std::vector<std::string> labels;
    int edges;
  };
  const Row rows[] = {
      {"a second window's copy",
       [&] {
         // The clipboard will own what it is given, so it gets a copy and secondCopy stays intact.
         auto copy = std::make_unique<QMimeData>();
         for (const QString& f : secondCopy->formats())
           copy->setData(f, secondCopy->data(f));
         Clip().setMimeData(copy.release());
       },
       {"x", "y", "z"},
       1},
      {"GraphML text",
       [] {
         PutText("<?xml version=\"1.0\"?>\n<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">"
                 "<graph edgedefault=\"undirected\"><node id=\"p\"/><node id=\"q\"/><node id=\"r\"/>"
                 "<edge source=\"p\" target=\"q\"/><edge source=\"q\" target=\"r\"/></graph></graphml>\n");
       },
       {"p", "q", "r"},
       2},
      {"an edge list", [] { PutText("a b\nb c\n"); }, {"a", "b", "c"}, 2},
      {"GML",
       [] {
         PutText("graph [\n node [ id 1 label \"u\" ]\n node [ id 2 label \"v\" ]\n"
                 " edge [ source 1 target 2 ]\n]\n");
       },
       {"u", "v"},
       1},
      {"DOT", [] { PutText("graph { s -- t; t -- w; s -- w }\n"); }, {"s", "t", "w"}, 3},
  };
  Place({{100, 100}});
  const QPoint at{250, 150};  // well away from the middle of the view
  PointAt(at);
  // Rows build on each other, since the redo at the end keeps the paste: the graph has 1 vertex
  // before the first row, 4 before the second and 7 before the third.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const size_t before = g().vertices.vertices.size();
    const int edgesBefore = g().edges.size();
    r.put();
    QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0].toStdString());
    // The order in which a reader lists the vertices is left open; only the set of labels counts.
    EXPECT_THAT(Labels(g(), before), UnorderedElementsAreArray(r.labels));
    EXPECT_EQ(g().edges.size() - edgesBefore, r.edges);
    ASSERT_EQ(g().selection.size(), r.labels.size());
    EXPECT_EQ(static_cast<size_t>(g().selection.front()), before);
    const P middle = MiddleFrom(before);
    EXPECT_NEAR(middle.first, at.x(), 30);
    EXPECT_NEAR(middle.second, at.y(), 30);
    // One step, named as the command.
    EXPECT_STREQ(doc.UndoName(), "Paste");
    // One undo has to take away the vertices of the paste together.
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(g().vertices.vertices.size(), before);
    QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
  }
}

TEST_F(Clipboard, PasteOfTextThatIsNoGraphSaysSoAndChangesNothing)
{
  PathWithTwoSelected();
  // With a valid copy made first, a paste that fell back on it instead of the new text would add
  // vertices and be noticed.
  QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
  const char* undoBefore = doc.UndoName();
  struct Row {
    QString text;
    QString message;
  };
  const Row rows[] = {
      {"Dear reader,\nthis is not a graph at all.\n",
       "Cannot read \"clipboard text\": not a graph in a format the program reads"},
      {"<graphml><graph><node id=\"a\"/><edge source=\"a\" target=\"nowhere\"/></graph></graphml>",
       "Cannot read \"clipboard text\""},
      {"graph [ node [ id 1 ] edge [ source 1 target 9 ] ]", "Cannot read \"clipboard text\""},
      {"   \n\n", "Cannot read \"clipboard text\": not a graph in a format the program reads"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text.toStdString());
    errors.clear();
    PutText(r.text);
    QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(errors.size(), 1u);
    // Only the beginning is compared; for the two broken graphs the rest of the message is left
    // open.
    EXPECT_TRUE(errors[0].startsWith(r.message)) << errors[0].toStdString();
    EXPECT_EQ(Positions(), (std::vector<P>{{150, 300}, {300, 300}, {450, 300}}));
    EXPECT_EQ(g().edges.size(), 2);
    EXPECT_THAT(g().selection, ElementsAre(0, 1));
    EXPECT_STREQ(doc.UndoName(), undoBefore);
  }
}

TEST_F(Clipboard, CutIsCopyThenDeleteInOneStep)
{
  PathWithTwoSelected();
  const char* undoBefore = doc.UndoName();
  QTest::keyClick(&w, Qt::Key_X, Qt::ControlModifier);
  EXPECT_THAT(Labels(g()), ElementsAre("c"));
  // Both edges go: a-b lies within the cut part and b-c loses its end b.
  EXPECT_EQ(g().edges.size(), 0);
  EXPECT_STREQ(doc.UndoName(), "Cut");
  ASSERT_TRUE(Clip().mimeData()->hasFormat("application/x-nodwright-graph"));

  QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_THAT(Labels(g()), ElementsAre("a", "b", "c"));
  EXPECT_EQ(g().edges.size(), 2);
  // The earlier name is back after one undo, so copying and deleting did not leave two steps.
  EXPECT_STREQ(doc.UndoName(), undoBefore);

  // What was cut pastes back as this window's copy.
  QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
  QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
  const double d = g().appearance.vertexSize;
  // After the redo only c remains, as vertex 0. a and b return at their old places plus d, with
  // a-b but without b-c, whose other end was not cut.
  EXPECT_EQ(Positions(), (std::vector<P>{{450, 300}, {150 + d, 300 + d}, {300 + d, 300 + d}}));
  EXPECT_EQ(g().edges.size(), 1);
}
