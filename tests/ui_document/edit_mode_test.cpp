// The window as nodwright edit FILE runs it for another program: the title
// says so, Save writes FILE back in its own format, and the program learns
// whether FILE was saved, whichever way the window closes.
#include <QFile>
#include <QTest>
#include <QWindow>

#include "UiFixture.h"
#include "formats/Formats.h"
#include "formats/Open.h"

namespace {

// Opens a two-vertex GraphML file through EditAtStart and compares the file on disk, the title and
// a count of save callbacks after each way of closing. The fixture writes the file and reads it
// back either as raw bytes, to show that nothing was written, or as a parsed graph, to show what
// was. The cases share one window, so each pass rewrites the file, opens it again and shows the
// window at its end. The second test opens the same file through OpenAtStart for contrast.
class EditMode : public UiTest {
protected:
  // A GraphML file of two vertices joined, one with an attribute of its own.
  QString WriteGraphML()
  {
    const QString path = Path("from-python.graphml");
    QFile f(path);
    // An ASSERT_ macro returns without a value, so a helper that returns a QString can only use
    // EXPECT_.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n"
            "  <key id=\"l\" for=\"node\" attr.name=\"label\" attr.type=\"string\"/>\n"
            "  <key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>\n"
            "  <key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/>\n"
            "  <key id=\"c\" for=\"node\" attr.name=\"club\" attr.type=\"string\"/>\n"
            "  <graph edgedefault=\"undirected\">\n"
            "    <node id=\"a\"><data key=\"l\">a</data><data key=\"x\">100</data><data key=\"y\">100</data>"
            "<data key=\"c\">red</data></node>\n"
            "    <node id=\"b\"><data key=\"l\">b</data><data key=\"x\">300</data><data key=\"y\">100</data></node>\n"
            "    <edge source=\"a\" target=\"b\"/>\n"
            "  </graph>\n"
            "</graphml>\n");
    return path;
  }
  // The native window holds the title as shown, with any Qt modified-mark placeholder already
  // resolved. Before that window exists the handle is null and the title reads as empty.
  QString Title() const { return w.windowHandle() ? w.windowHandle()->title() : QString(); }
  static QByteArray Bytes(const QString& path)
  {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static Graph Read(const QString& path)
  {
    Graph g;
    OpenGraphFile(g, QFile::encodeName(path).toStdString());
    return g;
  }
};

TEST_F(EditMode, TheProgramLearnsWhetherTheFileWasSavedHoweverTheWindowCloses)
{
  enum class End { SaveKeyThenClose, SaveAtTheQuestion, DiscardAtTheQuestion, CancelAtTheQuestion, Unchanged };
  struct Case {
    const char* name;
    End end;
    int saves;
    bool closed;
  };
  const Case cases[] = {
      {"Ctrl+S, then close", End::SaveKeyThenClose, 1, true}, {"close, Save", End::SaveAtTheQuestion, 1, true},
      {"close, Discard", End::DiscardAtTheQuestion, 0, true}, {"close, Cancel", End::CancelAtTheQuestion, 0, false},
      {"close unchanged", End::Unchanged, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written anew for each case: a case that saves leaves three vertices in the file, and the
    // next pass expects two.
    const QString file = WriteGraphML();
    const QByteArray before = Bytes(file);
    int saves = 0;
    // The callback counts into a local of this pass, so it must not run after the pass ends.
    w.EditAtStart(QFile::encodeName(file).toStdString(), [&saves] { ++saves; });
    ASSERT_EQ(g().vertices.size(), 2);
    EXPECT_EQ(Title(), "from-python.graphml \u2014 Nodwright (from Python)");
    EXPECT_FALSE(ActionOf(w, "newWindowAction")->isEnabled());
    if (c.end != End::Unchanged) {
      // One more vertex makes the document modified, hence the "*" in the title and three vertices
      // in a saved file.
      Place({{500, 400}});
      EXPECT_EQ(Title(), "from-python.graphml* \u2014 Nodwright (from Python)");
    }
    questions.clear();
    switch (c.end) {
    case End::SaveKeyThenClose:
      QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
      // Checked before the close, so the save is known to come from the key. The close then finds
      // nothing unsaved and asks nothing.
      EXPECT_EQ(saves, 1);
      EXPECT_EQ(Title(), "from-python.graphml \u2014 Nodwright (from Python)");
      break;
    case End::SaveAtTheQuestion:
      choices = {SaveChoice::Save};
      break;
    case End::DiscardAtTheQuestion:
      choices = {SaveChoice::Discard};
      break;
    case End::CancelAtTheQuestion:
      choices = {SaveChoice::Cancel};
      break;
    case End::Unchanged:
      break;
    }
    EXPECT_EQ(w.close(), c.closed);
    EXPECT_EQ(questions.size(),
              c.end == End::SaveAtTheQuestion || c.end == End::DiscardAtTheQuestion || c.end == End::CancelAtTheQuestion
                  ? 1u
                  : 0u);
    EXPECT_EQ(saves, c.saves);
    if (c.saves) {
      // Written back as GraphML, with the new vertex and the attribute it had.
      EXPECT_EQ(FormatByExtension(QFile::encodeName(file).toStdString()), &GraphMLFormat());
      const Graph saved = Read(file);
      EXPECT_EQ(saved.vertices.size(), 3);
      EXPECT_EQ(saved.edges.size(), 1);
      // Both pointers are asserted before the value is read, so a lost attribute fails the test
      // instead of crashing it.
      ASSERT_TRUE(saved.vertices.vertices[0]->Data());
      ASSERT_TRUE(saved.vertices.vertices[0]->Data()->attributes.Find("club"));
      EXPECT_EQ(saved.vertices.vertices[0]->Data()->attributes.Find("club")->value, "red");
    } else {
      // Comparing bytes also catches a rewrite that would parse to the same graph.
      EXPECT_EQ(Bytes(file), before);
    }
    EXPECT_TRUE(errors.empty());
    // An accepted close has hidden the window, and the next pass needs it visible again. After
    // Cancel it is still open and this changes nothing.
    w.show();
  }
}

TEST_F(EditMode, AWindowNotEditingForAnotherProgramKeepsItsTitle)
{
  w.OpenAtStart(QFile::encodeName(WriteGraphML()).toStdString());
  EXPECT_FALSE(Title().contains("Python"));
  EXPECT_TRUE(ActionOf(w, "newWindowAction")->isEnabled());
}

}  // namespace
