// Open, Save and Save As of a document with its dialogs answered by the test:
// the question before changes are lost, saving in place, and the recent files.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <deque>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

#include "GraphFiles.h"
#include "TempSettings.h"
#include "editor/Document.h"
#include "formats/GraphFile.h"
#include "ui/FileCommands.h"
#include "ui/FormatActions.h"

namespace {

using ::testing::ElementsAre;

// Runs FileCommands on a Document without a window: the Dialogs callbacks take their answers from
// the queues names and choices, and log what they were asked or told. A test queues its answers,
// issues a command, usually through Run, and then checks the document, the files on disk and the
// recent list. A file dialog or save question that finds its queue empty fails the test, so
// leaving a queue empty states that nothing may be asked.
class Files : public ::testing::Test {
protected:
  TempSettings settings;
  QTemporaryDir dir;
  Document doc;
  Dialogs dialogs;
  // Members are initialised in this order, so doc and dialogs exist before files takes them. The
  // callbacks are filled in later, in the constructor body, and files has to see them there.
  FileCommands files{doc, dialogs, nullptr, [this](const std::string& f) { return Load(f); }};

  std::deque<std::optional<QString>> names;  // answers to the file dialogs; nullopt cancels
  std::deque<SaveChoice> choices;            // answers to the question
  QStringList asked;                         // every dialog and question, in order
  QStringList errors;

  Files()
  {
    auto file = [this](const char* kind, QString& name, const QString& filters) {
      // Logged before the answer overwrites name, so the entry shows what the dialog was offered:
      // "save: " for an untitled document, "save: net.csv" for a named one.
      asked << QString(kind) + ": " + QFileInfo(name).fileName();
      // Save writes our own format only; Open reads every format, ours first and all files last.
      if (QString(kind) == "open") {
        EXPECT_EQ(filters, OpenFilter());
        EXPECT_TRUE(filters.startsWith("All graph files (*.csv ") && filters.endsWith(";;All files (*)"));
      } else {
        EXPECT_EQ(filters, GraphFileFilters);
      }
      if (names.empty()) {
        ADD_FAILURE() << "unexpected file dialog";
        return false;
      }
      const std::optional<QString> a = names.front();
      names.pop_front();
      // A cancel returns false and leaves the offered name as it was.
      if (a)
        name = *a;
      return a.has_value();
    };
    dialogs.OpenFile = [file](QWidget*, QString& n, const QString& f) { return file("open", n, f); };
    dialogs.SaveFile = [file](QWidget*, QString& n, const QString& f) { return file("save", n, f); };
    dialogs.AskToSave = [this](QWidget*, const QString& q) {
      asked << q;
      if (choices.empty()) {
        ADD_FAILURE() << "unexpected question";
        // After reporting the failure, Cancel is the answer that neither writes a file nor drops
        // the graph.
        return SaveChoice::Cancel;
      }
      const SaveChoice c = choices.front();
      choices.pop_front();
      return c;
    };
    dialogs.Confirm = [this](QWidget*, const QString& q) {
      asked << q;
      return true;
    };
    dialogs.ShowError = [this](QWidget*, const QString& m) { errors << m; };
    // Logged together with the questions, so a check that asked is empty also rules out a notice.
    dialogs.ShowInformation = [this](QWidget*, const QString& m) { asked << m; };
  }

  // As the window loads: the file's graph replaces the document's; every file here is our own.
  bool Load(const std::string& f)
  {
    // Read into a separate graph first: if the file is bad, ReadGraphFile throws before the
    // document is touched, which ABadFileChangesNothing relies on.
    Graph loaded;
    ReadGraphFile(loaded, f);
    doc.graph().vertices = std::move(loaded.vertices);
    doc.graph().edges = std::move(loaded.edges);
    doc.graph().selection.clear();
    return true;
  }
  // Commands run as the window runs them: each one a step.
  void Run(const std::function<void()>& command)
  {
    // The try stands outside the step, so the exception passes through Step before it is logged.
    // Other exception types go on to the test framework and fail the test.
    try {
      doc.Step(command);
    } catch (const Exception& e) {
      errors << QString::fromUtf8(e.what());
    }
  }
  void Edit()
  {
    doc.Step([this] { doc.graph().AddVertex(10, 10); });
  }
  QString Write(const QString& name, int n) { return WriteRow(dir.path(), name, n); }
  std::string Local(const QString& name) { return QFile::encodeName(name).toStdString(); }
  static int Vertices(const QString& file) { return VerticesIn(file); }
};

TEST_F(Files, SaveAsksForANameOnceThenWritesInPlace)
{
  Edit();
  // Given without an extension; the document and the file on disk are expected to end up as
  // net.csv.
  names = {dir.filePath("net")};
  Run([this] { EXPECT_TRUE(files.Save()); });
  EXPECT_THAT(asked, ElementsAre("save: "));
  EXPECT_EQ(doc.fileName(), Local(dir.filePath("net.csv")));
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(Vertices(dir.filePath("net.csv")), 1);

  asked.clear();
  Edit();
  EXPECT_TRUE(doc.IsModified());
  Run([this] { EXPECT_TRUE(files.Save()); });  // no dialog: names is empty
  EXPECT_TRUE(asked.isEmpty());
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(Vertices(dir.filePath("net.csv")), 2);
  // Two saves of the same file leave one entry.
  EXPECT_THAT(files.recent.Files(), ElementsAre(dir.filePath("net.csv")));
}

// A saved file with other hard links is replaced under its own name alone;
// the window says that the other names keep the old graph.
TEST_F(Files, SavingOverAHardLinkedFileSaysTheOtherNamesKeepTheOldGraph)
{
  const QString file = Write("net.csv", 2);
  const QString other = dir.filePath("other.csv");
  // Both names now refer to one file on disk, so writing in place would change what other.csv
  // reads.
  ASSERT_EQ(link(Local(file).c_str(), Local(other).c_str()), 0);
  Run([this, file] { files.OpenFile(file); });
  ASSERT_EQ(doc.fileName(), Local(file));
  Edit();
  Run([this] { EXPECT_TRUE(files.Save()); });
  EXPECT_THAT(asked, ElementsAre("Saved \"net.csv\". Its other hard links keep the contents it had before."));
  // The two vertices written plus the one from Edit; the other name still reads two.
  EXPECT_EQ(Vertices(file), 3);
  EXPECT_EQ(Vertices(other), 2);

  // Now alone under its name: no word on the next save.
  asked.clear();
  Edit();
  Run([this] { EXPECT_TRUE(files.Save()); });
  EXPECT_TRUE(asked.isEmpty());
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(Files, SaveAsAlwaysAsksStartingFromTheFileAndCancelKeepsIt)
{
  const QString net = Write("net.csv", 3);
  Run([&] { files.OpenFile(net); });
  names = {std::nullopt};
  Run([this] { EXPECT_FALSE(files.SaveAs()); });
  EXPECT_THAT(asked, ElementsAre("save: net.csv"));
  EXPECT_EQ(doc.fileName(), Local(net));

  names = {dir.filePath("copy.csv")};
  Run([this] { EXPECT_TRUE(files.SaveAs()); });
  EXPECT_EQ(doc.fileName(), Local(dir.filePath("copy.csv")));
  EXPECT_EQ(Vertices(dir.filePath("copy.csv")), 3);
  // Newest first: net.csv entered the list when it was opened, copy.csv when it was saved.
  EXPECT_THAT(files.recent.Files(), ElementsAre(dir.filePath("copy.csv"), net));
}

TEST_F(Files, OpenAsksFirstWhenTheGraphChanged)
{
  const QString net = Write("net.csv", 3);
  struct Case {
    SaveChoice choice;
    std::optional<QString> saveAs;  // the name given to the save dialog
    bool opened;
  };
  const Case cases[] = {
      {SaveChoice::Cancel, std::nullopt, false},
      {SaveChoice::Discard, std::nullopt, true},
      {SaveChoice::Save, QString("mine.csv"), true},
      {SaveChoice::Save, std::nullopt, false},  // the save dialog cancelled
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.choice));
    // A new document and its own commands for each case, so no name or change carries over; only
    // the dialogs and their queues are shared.
    Document fresh;
    FileCommands commands(fresh, dialogs, nullptr, [&](const std::string& f) {
      Graph loaded;
      ReadGraphFile(loaded, f);
      fresh.graph().vertices = std::move(loaded.vertices);
      return true;
    });
    fresh.Step([&] { fresh.graph().AddVertex(5, 5); });
    asked.clear();
    choices = {c.choice};
    // The answer for the Open dialog. With Save chosen, the save dialog comes before it, so its
    // answer goes in front: for "mine.csv" the queue is mine.csv, then net.csv.
    names = {net};
    if (c.choice == SaveChoice::Save)
      names.push_front(c.saveAs ? std::optional(dir.filePath(*c.saveAs)) : std::nullopt);
    fresh.Step([&] { commands.Open(); });
    EXPECT_EQ(asked.front(), "Save changes to \"Untitled\"?");
    // Three vertices come from net.csv; one is the vertex added above, still there because Open
    // was given up.
    EXPECT_EQ(fresh.graph().vertices.size(), c.opened ? 3 : 1);
    EXPECT_EQ(fresh.IsModified(), !c.opened);
    EXPECT_EQ(fresh.fileName(), c.opened ? Local(net) : "");
    if (c.saveAs) {
      EXPECT_EQ(Vertices(dir.filePath(*c.saveAs)), 1);
    }
    // When Open is given up, net.csv is left unused in the queue and must not answer a dialog of
    // the next case.
    names.clear();
  }
}

TEST_F(Files, ASaveThatFailsKeepsTheGraphAndSaysWhy)
{
  const QString net = Write("net.csv", 3);
  Edit();
  choices = {SaveChoice::Save};
  names = {dir.filePath("no-such-folder/net.csv")};
  // Starts as true so that only a returned false passes. An exception escaping MayLoseChanges
  // would also log one error through Run, but would leave this true.
  bool goOn = true;
  Run([&] { goOn = files.MayLoseChanges(); });
  EXPECT_FALSE(goOn);
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(doc.IsModified());
  // The chosen name is not taken over when the write fails, so the document stays untitled and
  // modified.
  EXPECT_EQ(doc.fileName(), "");
  EXPECT_EQ(doc.graph().vertices.size(), 1);
}

TEST_F(Files, ABadFileChangesNothing)
{
  const QString good = Write("good.csv", 2);
  Run([&] { files.OpenFile(good); });
  QFile bad(dir.filePath("bad.csv"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("this is no graph\n");
  // Closed before opening it through the commands, so that the text is on disk and not in the
  // QFile buffer.
  bad.close();
  Run([&] { files.OpenFile(bad.fileName()); });
  EXPECT_EQ(errors.size(), 1);
  EXPECT_EQ(doc.fileName(), Local(good));
  EXPECT_EQ(doc.graph().vertices.size(), 2);
  EXPECT_FALSE(doc.IsModified());
  // The file that failed to load does not enter the list.
  EXPECT_THAT(files.recent.Files(), ElementsAre(good));
}

}  // namespace
