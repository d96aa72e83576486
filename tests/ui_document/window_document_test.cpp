// The main window keeps the user's work: the title, the question before
// changes are lost (Exit, the close button, Open, a dropped file), saving in
// place, the command line's file, and the keys and status line.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <functional>

#include "GraphFiles.h"
#include "UiFixture.h"
#include "formats/Formats.h"
#include "model/Weight.h"
#include "ui/IntEdit.h"
#include "ui/RecentFiles.h"

namespace {

// Drives one main window with simulated keys, clicks, drops and menu actions, then checks the
// title, the graph in memory and the files on disk. A test queues the user's replies before it
// acts: choices for the save question, answers for the file dialogs, because they are taken while
// the action runs. Afterwards questions, proposals and errors tell what the window asked,
// suggested and reported. Tests that loop over cases reuse the same window and document, so they
// show the window again, rewrite the files and clear the records between rounds.
class Keeping : public UiTest {
protected:
  // The title as the platform shows it, "[*]" turned into the marker or removed.
  QString Title() const { return w.windowHandle() ? w.windowHandle()->title() : QString(); }

  QString Write(const QString& name, int n) { return WriteRow(dir.path(), name, n); }
  // A file that cannot be opened gives empty bytes, just like an empty one, so compare with
  // content known not to be empty.
  static QByteArray Bytes(const QString& file)
  {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The ASSERT leaves this helper only, not the test that called it. Without the Text flag line
  // ends are written as given, and the data is flushed when f goes out of scope.
  static void WriteBytes(const QString& file, const QByteArray& bytes)
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  // Types a value into a field of the appearance dialog, as the user does.
  void Retype(const char* field, const QString& text)
  {
    IntEdit* e = Child<IntEdit>(config, field);
    // Selects the old number so that Delete empties the field; otherwise the typed digits would
    // join those already there.
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
    QTest::mouseClick(Child<QPushButton>(config, "applyButton"), Qt::LeftButton);
  }
  static int Vertices(const QString& file) { return VerticesIn(file); }
  // Goes to the main window itself, so a test that closed it or used another window has to
  // activate it first.
  void Key(int key, Qt::KeyboardModifiers m = {}) { QTest::keyClick(&w, static_cast<Qt::Key>(key), m); }

  // Drags the files over the window and drops them; true when the window took the drag.
  bool Drop(const QList<QUrl>& urls)
  {
    // The events hold just a pointer to it, so it has to live until both have been handled.
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = w.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter);
    // A refused drag gets no drop, as on a real desktop, so false also means that no drop event
    // reached the window.
    if (!enter.isAccepted())
      return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &drop);
    QApplication::processEvents();  // the file is opened once the drop has ended
    return true;
  }
};

TEST_F(Keeping, TheTitleNamesTheFileAndMarksChangesThroughUndoAndRedo)
{
  EXPECT_EQ(Title(), "Nodwright");
  // A graph without a file is named "Untitled" only while it has changes; undoing back to the
  // empty start leaves the bare program name.
  Place({{100, 100}});
  EXPECT_EQ(Title(), "Untitled* \u2014 Nodwright");
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Title(), "Nodwright");
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Title(), "Untitled* \u2014 Nodwright");

  // Given without a suffix: the title below shows that saving added ".csv".
  answers.push_back(Path("net"));
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(Title(), "net.csv \u2014 Nodwright");
  EXPECT_FALSE(w.isWindowModified());
  // From here the vertex count goes 2, 1, 0, 1, 2 through two undos and two redos. The file was
  // saved at 1, so the marker is gone at both visits to 1 and present at 0 and 2: being modified
  // depends on the place in the history, not on whether something was done since saving.
  Place({{300, 100}});
  EXPECT_EQ(Title(), "net.csv* \u2014 Nodwright");
  EXPECT_TRUE(w.isWindowModified());
  Key(Qt::Key_Z, Qt::ControlModifier);  // back to the saved state
  EXPECT_EQ(Title(), "net.csv \u2014 Nodwright");
  Key(Qt::Key_Z, Qt::ControlModifier);  // before it
  EXPECT_EQ(Title(), "net.csv* \u2014 Nodwright");
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Title(), "net.csv \u2014 Nodwright");
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Title(), "net.csv* \u2014 Nodwright");
}

enum class Trigger { Exit, CloseButton, Open };

TEST_F(Keeping, EachWayOfLosingChangesAsksAndEachAnswerDoesWhatItSays)
{
  struct Case {
    Trigger trigger;
    SaveChoice choice;
  };
  const Case cases[] = {
      {Trigger::Exit, SaveChoice::Save},           {Trigger::Exit, SaveChoice::Discard},
      {Trigger::Exit, SaveChoice::Cancel},         {Trigger::CloseButton, SaveChoice::Save},
      {Trigger::CloseButton, SaveChoice::Discard}, {Trigger::CloseButton, SaveChoice::Cancel},
      {Trigger::Open, SaveChoice::Save},           {Trigger::Open, SaveChoice::Discard},
      {Trigger::Open, SaveChoice::Cancel},
  };
  const QString other = Write("other.csv", 5);
  for (const Case& c : cases) {
    // The tens digit is the trigger and the units digit the choice, so a failure in an Open case
    // reads as 20 plus the choice.
    SCOPED_TRACE(static_cast<int>(c.trigger) * 10 + static_cast<int>(c.choice));
    // Written anew for each case, because a Save in an earlier one left four vertices in it.
    const QString net = Write("net.csv", 3);
    // An earlier case may have closed the window.
    w.show();
    w.OpenAtStart(QFile::encodeName(net).toStdString());
    Place({{600, 400}});
    // Cleared after the set-up, so that what is counted below comes from the trigger alone.
    questions.clear();
    choices = {c.choice};
    bool closed = false;
    switch (c.trigger) {
    case Trigger::Exit:
      ActionOf(w, "exitAction")->trigger();
      closed = !w.isVisible();
      break;
    case Trigger::CloseButton:
      closed = w.close();
      EXPECT_EQ(closed, !w.isVisible());
      break;
    case Trigger::Open:
      // Cancel stops before the file dialog, so a name queued for it would be left over and fail
      // the check on answers below.
      if (c.choice != SaveChoice::Cancel)
        answers.push_back(other);  // Save writes in place: the one dialog is Open's
      ActionOf(w, "openAction")->trigger();
      break;
    }
    EXPECT_EQ(questions, std::vector<QString>({"Save changes to \"net.csv\"?"}));
    const bool goesOn = c.choice != SaveChoice::Cancel;
    // Three vertices were written and one was placed, so 4 in the file means the change was saved
    // and 3 that the file was left alone.
    EXPECT_EQ(Vertices(net), c.choice == SaveChoice::Save ? 4 : 3);
    if (c.trigger == Trigger::Open) {
      // Five is other.csv; four is net.csv with the placed vertex, still open after Cancel.
      EXPECT_EQ(g().vertices.size(), goesOn ? 5 : 4);
      EXPECT_EQ(doc.fileName(), QFile::encodeName(goesOn ? other : net).toStdString());
      EXPECT_EQ(doc.IsModified(), !goesOn);
    } else {
      EXPECT_EQ(closed, goesOn);
      EXPECT_EQ(g().vertices.size(), 4);  // the graph is there as long as the program
    }
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(errors.empty());
    // A name left over by a failed case must not answer a dialog of the next one.
    answers.clear();
  }
}

TEST_F(Keeping, ASaveThatFailsOrIsCancelledKeepsTheProgramOpen)
{
  Place({{100, 100}, {300, 100}});
  // A path in a folder that does not exist makes the writing fail; the empty optional stands for a
  // file dialog the user cancels.
  for (const std::optional<QString>& name : {std::optional(Path("missing/dir/x.csv")), std::optional<QString>()}) {
    choices = {SaveChoice::Save};
    answers = {name};  // the graph has no file: Save asks for a name
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(g().vertices.size(), 2);
    // Still modified, so the second round is asked again and no work is lost in the first.
    EXPECT_TRUE(doc.IsModified());
  }
  ASSERT_EQ(errors.size(), 1u);  // the failed one says why; the cancelled one nothing
  EXPECT_TRUE(errors[0].startsWith("Cannot create file")) << errors[0].toStdString();
}

TEST_F(Keeping, SaveWritesInPlaceWithoutADialogAndSaveAsAlwaysAsks)
{
  const QString net = Write("net.csv", 3);
  w.OpenAtStart(QFile::encodeName(net).toStdString());
  Place({{600, 400}});
  Key(Qt::Key_S, Qt::ControlModifier);  // no answer is queued: a dialog would fail the test
  EXPECT_EQ(Vertices(net), 4);
  EXPECT_FALSE(doc.IsModified());
  Place({{700, 400}});
  // F2 saves like Ctrl+S: the file goes from 3 vertices to 4 with the one and to 5 with the other.
  Key(Qt::Key_F2);
  EXPECT_EQ(Vertices(net), 5);
  EXPECT_TRUE(proposals.empty());

  answers.push_back(Path("copy.csv"));
  Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(proposals.size(), 1u);
  EXPECT_EQ(proposals[0], net);  // starts in the file's folder, with its name
  EXPECT_EQ(Vertices(Path("copy.csv")), 5);
  // Save As makes the copy the document's file, so a later Save would go there and not to net.csv.
  EXPECT_EQ(Title(), "copy.csv \u2014 Nodwright");
}

TEST_F(Keeping, TheCommandLinesFileIsOpenedNamedAndRemembered)
{
  const QString net = Write("start.csv", 2);
  w.OpenAtStart(QFile::encodeName(net).toStdString());
  EXPECT_EQ(g().vertices.size(), 2);
  EXPECT_EQ(Title(), "start.csv \u2014 Nodwright");
  EXPECT_FALSE(doc.IsModified());
  // A RecentFiles made on the spot sees the entry, so the list is not held by the window alone.
  EXPECT_EQ(RecentFiles().Files(), QStringList{net});
  EXPECT_EQ(Child<QLabel>(w, "statusResult")->text(), "Opened 2 vertices, 0 edges");

  // A bad one shows why and changes nothing.
  w.OpenAtStart(QFile::encodeName(Path("nothere.csv")).toStdString());
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(Title(), "start.csv \u2014 Nodwright");
  // The name that failed to open stays out of the list.
  EXPECT_EQ(RecentFiles().Files(), QStringList{net});
}

TEST_F(Keeping, ADroppedFileOpensThroughTheQuestion)
{
  const QString net = Write("net.csv", 3);
  // These drags are refused on entering, before any question could come up.
  EXPECT_FALSE(Drop({QUrl::fromLocalFile(net), QUrl::fromLocalFile(net)}));  // one file at a time
  EXPECT_FALSE(Drop({QUrl("https://example.org/net.csv")}));
  EXPECT_FALSE(Drop({}));

  Place({{100, 100}});
  choices = {SaveChoice::Cancel};
  // True although the user cancels: the drag is accepted first, and the question comes when the
  // file is about to be opened.
  EXPECT_TRUE(Drop({QUrl::fromLocalFile(net)}));
  EXPECT_EQ(questions, std::vector<QString>({"Save changes to \"Untitled\"?"}));
  EXPECT_EQ(g().vertices.size(), 1);

  choices = {SaveChoice::Discard};
  EXPECT_TRUE(Drop({QUrl::fromLocalFile(net)}));
  EXPECT_EQ(g().vertices.size(), 3);
  EXPECT_EQ(Title(), "net.csv \u2014 Nodwright");

  // Unchanged: no question.
  questions.clear();
  // Four vertices instead of three, so the count proves that the graph was replaced.
  EXPECT_TRUE(Drop({QUrl::fromLocalFile(Write("other.csv", 4))}));
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(g().vertices.size(), 4);
}

TEST_F(Keeping, DeleteEscapeAndCtrlA)
{
  // Indices follow the order of placing: 0 at (100, 100), 1 at (400, 100), 2 at (250, 350).
  Place({{100, 100}, {400, 100}, {250, 350}});
  Key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(g().selection, IndexList({0, 1, 2}));
  Key(Qt::Key_Escape);
  EXPECT_TRUE(g().selection.empty());

  // Escape gives up a pending edge first, then clears the selection.
  g().selection = {2};
  SetMode(1);
  // The first click in this mode only sets the start; a second one on another vertex would add the
  // edge.
  Click(Qt::LeftButton, {100, 100});
  ASSERT_NE(scene().startVertex, nullptr);
  Key(Qt::Key_Escape);
  EXPECT_EQ(scene().startVertex, nullptr);
  EXPECT_EQ(g().selection, IndexList({2}));
  Click(Qt::LeftButton, {400, 100});  // a new start, no edge from the one given up
  EXPECT_EQ(g().edges.size(), 0);
  // The click above left a start pending again, so it takes two presses: one for the start, one
  // for the selection.
  Key(Qt::Key_Escape);
  Key(Qt::Key_Escape);
  EXPECT_TRUE(g().selection.empty());

  g().selection = {0, 2};
  Key(Qt::Key_Delete);
  EXPECT_EQ(g().vertices.size(), 1);
  // Vertices 0 and 2 are gone, and the one from (400, 100) has moved down from index 1 to 0.
  EXPECT_EQ(g().vertices.Get(0)->x, 400);
  Key(Qt::Key_Z, Qt::ControlModifier);  // one step, as the "E" button
  EXPECT_EQ(g().vertices.size(), 3);
}

TEST_F(Keeping, CtrlClickInSelectModeTakesAVertexOut)
{
  Place({{100, 100}, {400, 100}});
  SetMode(2);
  Click(Qt::LeftButton, {100, 100});
  Click(Qt::LeftButton, {400, 100}, Qt::ControlModifier);
  EXPECT_EQ(g().selection, IndexList({0, 1}));
  Click(Qt::LeftButton, {100, 100});  // a plain click keeps it
  EXPECT_EQ(g().selection, IndexList({0, 1}));
  // On a selected vertex Ctrl+click removes, where on an unselected one it added.
  Click(Qt::LeftButton, {100, 100}, Qt::ControlModifier);
  EXPECT_EQ(g().selection, IndexList({1}));
  // The name is a plain pointer that may be null, so it is checked before its text is compared.
  ASSERT_TRUE(doc.UndoName());
  // Selecting is a step in the history, even though it does not count as a change to the file.
  EXPECT_STREQ(doc.UndoName(), "Deselect");
}

TEST_F(Keeping, TheStatusLineCountsAndHintsAsTheUserWorks)
{
  QLabel* counts = Child<QLabel>(w, "statusCounts");
  QLabel* hint = Child<QLabel>(w, "statusHint");
  EXPECT_EQ(counts->text(), "0 vertices, 0 edges, 0 selected");
  EXPECT_EQ(hint->text(), "Click to add a vertex; right-click deletes");
  Place({{100, 100}, {400, 100}});
  SetMode(1);
  Click(Qt::LeftButton, {100, 100});
  Click(Qt::LeftButton, {400, 100});
  // One edge is written in the singular.
  EXPECT_EQ(counts->text(), "2 vertices, 1 edge, 0 selected");
  // Kept to compare with the next mode's hint, which leaves the wording free to change.
  const QString edgesHint = hint->text();
  SetMode(2);
  Key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(counts->text(), "2 vertices, 1 edge, 2 selected");
  EXPECT_NE(hint->text(), edgesHint);
  EXPECT_TRUE(w.statusBar()->isVisible());
}

// Files of other tools: Open names the graph after them, but Save writes our
// own format only, so it asks for a name beside them.
struct Foreign {
  // Also the start of the expected title, suffix included.
  const char* name;
  const char* text;
  const char* format;  // the format Save writes it back in; null: none
};

// All share the base name "karate", so the proposed name is karate.csv for each. The entries with
// a format give their first vertex a "club" attribute, which the write-back test looks for; the
// edge list has no format and is skipped there.
const Foreign kForeign[] = {
    {"karate.graphml", R"(<?xml version='1.0' encoding='utf-8'?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
  <key id="d0" for="node" attr.name="club" attr.type="string"/>
  <graph edgedefault="undirected">
    <node id="a"><data key="d0">Mr. Hi</data></node>
    <node id="b"><data key="d0">Officer</data></node>
    <edge source="a" target="b"/>
  </graph>
</graphml>
)",
     "GraphML"},
    {"karate.gml",
     "graph [\n  node [ id 0 label \"a\" club \"Mr. Hi\" ]\n  node [ id 1 label \"b\" ]\n"
     "  edge [ source 0 target 1 weight 4 ]\n]\n",
     "GML"},
    {"karate.dot", "graph G {\n  a [club=\"Mr. Hi\"];\n  a -- b [weight=4];\n  b -- c;\n}\n", "DOT"},
    {"karate.edgelist", "0 1 {'weight': 4}\n1 2 {'weight': 2}\n", nullptr},
};

// For example "karate.gml* (GML) — Nodwright" when modified, and "karate.edgelist — Nodwright" for
// the clean file without a format.
std::string TitleOf(const Foreign& f, bool modified)
{
  return std::string(f.name) + (modified ? "*" : "") + (f.format ? std::string(" (") + f.format + ")" : "") +
         " \u2014 Nodwright";
}

enum class SaveBy { Key, Exit, Open };

// Runs every file through three ways of saving, twelve rounds in one window. The added named style
// is what forces a save under another name; the foreign file must keep its bytes throughout.
TEST_F(Keeping, AFileWhoseFormatCannotKeepTheGraphIsNamedButNeverWrittenOver)
{
  const QString other = Write("other.csv", 5);
  for (const Foreign& f : kForeign) {
    for (const SaveBy by : {SaveBy::Key, SaveBy::Exit, SaveBy::Open}) {
      SCOPED_TRACE(std::string(f.name) + " " + std::to_string(static_cast<int>(by)));
      const QString foreign = Path(f.name);
      WriteBytes(foreign, f.text);
      w.show();
      w.activateWindow();  // for its keys, after a close
      ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
      answers = {foreign};
      ActionOf(w, "openAction")->trigger();  // a question about the graph before is answered Discard
      ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
      // Taken from the graph as read, so the check on the saved file works for inputs of different
      // sizes.
      const int n = g().vertices.size();
      EXPECT_EQ(Title().toStdString(), TitleOf(f, false));
      EXPECT_FALSE(doc.IsModified());
      Place({{600, 400}});
      // What none of the other formats keeps.
      doc.Step([&] { g().namedStyles.push_back({"hub", {}, {}}); });
      EXPECT_EQ(Title().toStdString(), TitleOf(f, true));

      const QString own = Path(QFileInfo(f.name).completeBaseName() + ".csv");
      // A karate.csv left by an earlier round would otherwise pass for the one this round has to
      // write.
      QFile::remove(own);
      questions.clear();
      proposals.clear();
      answers = {own};  // the proposal, accepted
      switch (by) {
      case SaveBy::Key:
        Key(Qt::Key_S, Qt::ControlModifier);
        break;
      case SaveBy::Exit:
        choices = {SaveChoice::Save};
        ActionOf(w, "exitAction")->trigger();
        EXPECT_FALSE(w.isVisible());
        break;
      case SaveBy::Open:
        choices = {SaveChoice::Save};
        // Queued second because the names are used in order: the first goes to the save dialog,
        // this one to the Open dialog that follows.
        answers.push_back(other);
        ActionOf(w, "openAction")->trigger();
        break;
      }
      // Builds the questions in the order they come. Ctrl+S on the edge list asks none, Ctrl+S on
      // the GML file one about the format, and Exit on the GML file two: save the changes, then
      // save as a graph file instead.
      std::vector<QString> asked;
      if (by != SaveBy::Key)
        asked.push_back(QString("Save changes to the graph opened from \"") + f.name + "\"?");
      if (f.format)
        asked.push_back(QString(f.format) + " cannot keep the named styles. Save \"" + f.name +
                        "\" as a graph file instead?");
      EXPECT_EQ(questions, asked);
      ASSERT_FALSE(proposals.empty());
      EXPECT_EQ(proposals[0], own);
      EXPECT_TRUE(answers.empty());
      EXPECT_EQ(Bytes(foreign), QByteArray(f.text));
      EXPECT_EQ(Vertices(own), n + 1);
      EXPECT_TRUE(errors.empty());
      // After Exit the window is closed and after Open it holds other.csv, so the new name is
      // checked for the key alone.
      if (by == SaveBy::Key) {
        EXPECT_EQ(Title().toStdString(), "karate.csv \u2014 Nodwright");
        EXPECT_EQ(doc.fileName(), QFile::encodeName(own).toStdString());
        // The document now has a file of its own, and the link to the foreign one is dropped.
        EXPECT_EQ(doc.openedFrom(), "");
      }
    }
  }
}

// The counterpart of the test above: a new vertex but no named style, so the format can hold the
// whole graph and Ctrl+S needs neither a question nor a dialog.
TEST_F(Keeping, AFileOfAFormatThatKeepsEverythingIsWrittenBackInThatFormat)
{
  for (const Foreign& f : kForeign) {
    if (!f.format)
      continue;
    SCOPED_TRACE(f.name);
    const QString foreign = Path(f.name);
    WriteBytes(foreign, f.text);
    w.show();
    w.activateWindow();  // for its keys
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    answers = {foreign};
    ActionOf(w, "openAction")->trigger();
    ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
    const int n = g().vertices.size();
    Place({{600, 400}});
    ASSERT_EQ(Title().toStdString(), TitleOf(f, true));
    questions.clear();
    proposals.clear();
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(proposals.empty());
    EXPECT_EQ(Title().toStdString(), TitleOf(f, false));
    EXPECT_FALSE(doc.IsModified());
    // The foreign path stays in openedFrom and fileName stays empty, even after a save to that
    // path.
    EXPECT_EQ(doc.fileName(), "");
    EXPECT_EQ(doc.openedFrom(), QFile::encodeName(foreign).toStdString());
    EXPECT_FALSE(QFile::exists(Path(QFileInfo(f.name).completeBaseName() + ".csv")));

    // The file is in its own format still, with the new vertex and what it held.
    const std::string local = QFile::encodeName(foreign).toStdString();
    ASSERT_EQ(ReadableFormatOf(local)->name, std::string_view(f.format));
    // Read into a separate graph, so the checks see what is on disk and not what the window still
    // holds.
    Graph back;
    AddImported(back, ReadableFormatOf(local)->read(local), Placement::AsInFile);
    EXPECT_EQ(back.vertices.size(), n + 1);
    ASSERT_NE(back.vertices.Get(0)->Data(), nullptr);
    const Attribute* club = back.vertices.Get(0)->Data()->attributes.Find("club");
    ASSERT_NE(club, nullptr);
    EXPECT_EQ(club->value, "Mr. Hi");
    // Compares by index, so the edges must also come back in the same order.
    for (int32_t k = 0; k < g().edges.size(); ++k)
      EXPECT_EQ(EdgeWeight(back, k), EdgeWeight(g(), k)) << k;
  }
}

TEST_F(Keeping, AnAppearanceChangeIsAChangeAndSelectingIsNot)
{
  const QString net = Write("net.csv", 3);
  // The exact bytes before any change, to prove later that Cancel wrote nothing.
  const QByteArray saved = Bytes(net);
  w.OpenAtStart(QFile::encodeName(net).toStdString());
  const std::string clean = "net.csv \u2014 Nodwright", changed = "net.csv* \u2014 Nodwright";

  // Ctrl+A, Escape, a rubber band: the file holds no selection.
  Key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Title().toStdString(), clean);
  Key(Qt::Key_Escape);
  EXPECT_EQ(Title().toStdString(), clean);
  SetMode(2);
  // The band has to enclose all three vertices of the row; the ASSERT on the selection makes sure
  // the title is checked after a real selection.
  Press(Qt::LeftButton, {20, 20});
  Move({500, 300});
  Release(Qt::LeftButton, {500, 300});
  ASSERT_EQ(g().selection.size(), 3u);
  EXPECT_EQ(Title().toStdString(), clean);
  EXPECT_TRUE(w.close());
  EXPECT_TRUE(questions.empty());
  w.show();

  // Edge Width in Config, then Apply: the file would say otherwise.
  const int32_t width = g().appearance.edgeWidth;
  config.show();
  // The marker appears only if the width read from the file was not 3 already.
  Retype("edgeWidth", "3");
  EXPECT_EQ(Title().toStdString(), changed);
  choices = {SaveChoice::Cancel};
  EXPECT_FALSE(w.close());
  EXPECT_EQ(questions, std::vector<QString>{"Save changes to \"net.csv\"?"});
  EXPECT_EQ(Bytes(net), saved);
  // Gets the dialog out of the way, so that the main window can become active and receive Ctrl+S.
  config.hide();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(Title().toStdString(), clean);
  // The line ends on both sides pin the whole line; "edgesize=30" would not match.
  EXPECT_TRUE(Bytes(net).contains("\r\nedgesize=3\r\n"));

  // Undo takes the graph back, not the appearance: clean only once both are back.
  Place({{700, 500}});
  // The file now holds 3 vertices and width 3. Putting the old width back and undoing the new
  // vertex gives 3 vertices but not width 3, so the marker stays until the width is typed in
  // again.
  Retype("edgeWidth", QString::number(width));
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(g().vertices.size(), 3);
  EXPECT_EQ(Title().toStdString(), changed);
  Retype("edgeWidth", "3");
  EXPECT_EQ(Title().toStdString(), clean);
}

}  // namespace
