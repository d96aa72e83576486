// Project → New through the real window: the question before changes are
// lost, and then an untitled document as at start.
#include <QFile>
#include <QTest>
#include <QWindow>

#include "GraphFiles.h"
#include "UiFixture.h"

namespace {

// Opens a saved graph in the window, presses Ctrl+N and checks that New either resets graph,
// appearance, zoom, history, file name and title together or, on Cancel, leaves the changed
// document alone. The fixture's queues choices and answers reply to the question and to the file
// dialog. All cases of the table run in one window, so each pass first rewrites net.csv and opens
// it again.
class NewDocument : public UiTest {
protected:
  // net.csv with three vertices, an edge and an appearance of its own.
  QString WriteNet()
  {
    Graph file;
    for (int i = 0; i < 3; ++i)
      file.AddVertex(100 + 150 * i, 100);
    file.AddEdge(*file.vertices.vertices[0], *file.vertices.vertices[1]);
    // These must differ from the defaults, or the check after New could not tell a reset
    // appearance from a kept one.
    file.appearance.vertexSize = 30;
    file.appearance.vertexFillColor = 0x000000FF;
    const QString path = Path("net.csv");
    WriteGraphFile(file, QFile::encodeName(path).toStdString());
    return path;
  }
  QString Title() const { return w.windowHandle() ? w.windowHandle()->title() : QString(); }
};

TEST_F(NewDocument, AsksAboutChangesAndEachAnswerDoesWhatItSays)
{
  struct Case {
    bool changed;
    SaveChoice choice;
    bool asked;
    bool emptied;
    int verticesInFile;  // after New
  };
  const Case cases[] = {
      {true, SaveChoice::Cancel, true, false, 3},
      {true, SaveChoice::Discard, true, true, 3},
      {true, SaveChoice::Save, true, true, 4},
      {false, SaveChoice::Cancel, false, true, 3},  // nothing to lose: no question
  };
  for (const Case& c : cases) {
    // The added 10 tells the two Cancel cases apart in a failure message.
    SCOPED_TRACE(static_cast<int>(c.choice) + (c.changed ? 10 : 0));
    const QString net = WriteNet();
    w.OpenAtStart(QFile::encodeName(net).toStdString());
    ASSERT_EQ(g().vertices.size(), 3);
    ASSERT_EQ(g().appearance.vertexSize, 30);
    QTest::keyClick(&w, Qt::Key_Equal, Qt::ControlModifier);  // zoomed in
    // The zoom has to be off 1.0 here for the later check of 1.0 to prove a reset.
    ASSERT_NE(scene().view.Zoom(), 1.0);
    if (c.changed)
      Place({{600, 400}});
    questions.clear();
    // In the unchanged case this Cancel should stay unused; a question asked by mistake would take
    // it and keep the graph.
    choices = {c.choice};

    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);

    EXPECT_EQ(questions.size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(questions.front(), "Save changes to \"net.csv\"?");
    }
    // Only Save writes the placed vertex, 3 + 1 = 4; the other answers leave three.
    EXPECT_EQ(VerticesIn(net), c.verticesInFile);
    if (c.emptied) {
      EXPECT_EQ(g().vertices.size(), 0);
      EXPECT_EQ(g().edges.size(), 0);
      EXPECT_TRUE(g().selection.empty());
      EXPECT_EQ(AppearanceLines(g().appearance), AppearanceLines(Appearance()));
      EXPECT_EQ(scene().view.Zoom(), 1.0);
      EXPECT_FALSE(doc.history().CanUndo());
      EXPECT_FALSE(doc.history().CanRedo());
      EXPECT_FALSE(ActionOf(w, "undoAction")->isEnabled());
      EXPECT_TRUE(doc.fileName().empty());
      EXPECT_FALSE(doc.IsModified());
      EXPECT_EQ(Title(), "Nodwright");
      // Save now asks for a name: the old file is not the document's any more.
      answers.push_back(std::nullopt);
      QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
      // The queued cancel was used up, so the save dialog did appear, and net.csv keeps its count.
      EXPECT_TRUE(answers.empty());
      EXPECT_EQ(VerticesIn(net), c.verticesInFile);
    } else {
      EXPECT_EQ(g().vertices.size(), 4);
      EXPECT_EQ(g().appearance.vertexSize, 30);
      EXPECT_TRUE(doc.IsModified());
      EXPECT_TRUE(doc.history().CanUndo());
      EXPECT_EQ(Title(), "net.csv* \u2014 Nodwright");
    }
    EXPECT_TRUE(errors.empty());
  }
}

TEST_F(NewDocument, TheNewGraphTakesEditsAndTheirUndoAsAtStart)
{
  w.OpenAtStart(QFile::encodeName(WriteNet()).toStdString());
  QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
  Place({{200, 200}, {400, 200}});
  EXPECT_EQ(g().vertices.size(), 2);
  EXPECT_EQ(Title(), "Untitled* \u2014 Nodwright");
  // Each placed vertex is a step of its own, so two need two undos.
  QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(g().vertices.size(), 0);
  // New itself left no step to undo, and back at its empty graph the title loses both the name and
  // the "*".
  EXPECT_FALSE(doc.history().CanUndo());
  EXPECT_EQ(Title(), "Nodwright");
}

}  // namespace
