// The unsaved work kept in a recovery file while the program runs: written
// after the interval, gone once nothing is unsaved, kept when a write fails,
// and recovered at the next start after the program was killed.
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <csignal>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "GraphFiles.h"
#include "UiFixture.h"
#include "base/SafeFile.h"
#include "editor/Recovery.h"
#include "formats/GraphFile.h"
#include "ui/Autosave.h"

namespace {

std::string Local(const QString& name) { return QFile::encodeName(name).toStdString(); }

std::string ReadAll(const std::string& name)
{
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The graph as its file would hold it.
std::string Text(const Graph& g) { return GraphFileText(g); }

// The graph a recovery file holds, as its file would hold it.
std::string GraphIn(const std::string& recoveryFile)
{
  Graph g;
  ReadGraphFile(g, recoveryFile);
  return Text(g);
}

class Recovery : public UiTest {
protected:
  Recovery() { QSettings().setValue("autosave/interval", 1); }

  QString StateFolder() const { return settings.Path() + "/state/nodwright"; }
  // The recovery files in the state folder, whoever wrote them.
  QStringList Files() const
  {
    QStringList found;
    for (const QString& name : QDir(StateFolder()).entryList({"recovery-*.csv"}, QDir::Files))
      found << StateFolder() + "/" + name;
    return found;
  }
  // Waits past the interval for the window's recovery file.
  std::string WaitForFile()
  {
    const std::string file = OwnFile();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(QFile::decodeName(file.c_str())); }, 5000));
    return file;
  }
  std::string OwnFile() { return StoreOf(w).fileName(); }
  static RecoveryStore& StoreOf(MainWindow& window) { return window.findChild<Autosave*>()->store; }
};

enum class Way { Save, DiscardAtOpen, UndoToTheSaved, CleanExit };

TEST_F(Recovery, TheFileGoesOnceNothingIsUnsaved)
{
  const QString other = WriteRow(dir.path(), "other.csv", 2);
  for (const Way way : {Way::Save, Way::DiscardAtOpen, Way::UndoToTheSaved, Way::CleanExit}) {
    SCOPED_TRACE(static_cast<int>(way));
    if (way == Way::UndoToTheSaved) {
      answers.push_back(Path("saved.csv"));
      QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    }
    Place({{200, 200}});
    const std::string file = WaitForFile();
    EXPECT_EQ(GraphIn(file), Text(g()));
    switch (way) {
    case Way::Save:
      answers.push_back(Path("net.csv"));
      QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
      break;
    case Way::DiscardAtOpen:
      choices.push_back(SaveChoice::Discard);
      w.OpenAtStart(Local(other));
      break;
    case Way::UndoToTheSaved:
      QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
      break;
    case Way::CleanExit:
      choices.push_back(SaveChoice::Discard);
      EXPECT_TRUE(w.close());
      break;
    }
    EXPECT_EQ(w.isWindowModified(), way == Way::CleanExit);  // a closed window keeps its graph
    EXPECT_EQ(Files(), QStringList());
    QTest::qWait(1300);  // nothing comes back after the interval
    EXPECT_EQ(Files(), QStringList());
  }
}

TEST_F(Recovery, AnIntervalOfZeroWritesNothing)
{
  QSettings().setValue("autosave/interval", 0);
  Place({{200, 200}});
  QTest::qWait(1500);
  EXPECT_TRUE(w.isWindowModified());
  EXPECT_EQ(Files(), QStringList());
}

TEST_F(Recovery, NoHalfDoneGraphIsWrittenFromInsideAStep)
{
  Place({{200, 200}});  // the interval runs from here
  w.Guard(
      [&] {
        g().AddVertex(300, 300);
        // As a progress dialog lets the events through while the step works.
        QTest::qWait(1500);
        EXPECT_FALSE(QFile::exists(QFile::decodeName(OwnFile().c_str())));
        g().AddVertex(400, 300);
      },
      "Work");
  const std::string file = WaitForFile();
  EXPECT_EQ(GraphIn(file), Text(g()));
  EXPECT_EQ(g().vertices.size(), 3);
}

int NoSpace(int, mode_t)
{
  errno = ENOSPC;
  return -1;
}

struct FullDisk {
  UnnamedFileOpener system = SetUnnamedFileOpener(NoSpace);
  ~FullDisk() { SetUnnamedFileOpener(system); }
};

TEST_F(Recovery, OnAFullDiskTheWriteFailsInTheStatusLineAndTheOldFileStays)
{
  Place({{200, 200}});
  const std::string file = WaitForFile();
  const std::string old = ReadAll(file);
  {
    FullDisk full;
    Place({{400, 200}});
    QLabel* result = Child<QLabel>(w, "statusResult");
    EXPECT_TRUE(QTest::qWaitFor([&] { return result->text().startsWith("Autosave failed: "); }, 5000));
    EXPECT_EQ(result->text(),
              "Autosave failed: " + QString::fromStdString(CreateFileMessage(file, std::strerror(ENOSPC))));
  }
  EXPECT_EQ(ReadAll(file), old);
  EXPECT_TRUE(errors.empty());  // quietly: no dialog
  EXPECT_TRUE(w.isWindowModified());
  EXPECT_EQ(g().vertices.size(), 2);
  // With room again, the next change is kept.
  Place({{600, 200}});
  EXPECT_TRUE(QTest::qWaitFor([&] { return GraphIn(file) == Text(g()); }, 5000));
}

// Another start of the program, as main() makes it, on the same settings,
// answering the offers of recovery files with choices (Later when none is left).
struct Start {
  Document doc;
  MainWindow w{doc};
  std::vector<QString> asked;
  std::deque<RecoverChoice> answers;
  bool confirm = true;  // the answer to every other question, which goes into asked too

  explicit Start(std::deque<RecoverChoice> choices = {}) : answers(std::move(choices))
  {
    w.dialogs.AskToRecover = [this](QWidget*, const QString& q) {
      asked.push_back(q);
      if (answers.empty())
        return RecoverChoice::Later;
      const RecoverChoice c = answers.front();
      answers.pop_front();
      return c;
    };
    w.dialogs.Confirm = [this](QWidget*, const QString& q) {
      asked.push_back(q);
      return confirm;
    };
    w.dialogs.ShowError = [](QWidget*, const QString& m) { ADD_FAILURE() << m.toStdString(); };
    w.resize(1000, 700);
    w.show();
    w.OfferRecovery();
  }
};

void Send(QWidget* area, QEvent::Type type, QPoint p, Qt::MouseButtons held)
{
  QMouseEvent e(type, QPointF(p), area->mapToGlobal(QPointF(p)), Qt::LeftButton, held, {});
  QApplication::sendEvent(area, &e);
}

// The variable that makes the kill test the child it starts: the file to
// open, the file for the expected graph and the state folder, one a line.
constexpr const char* kChildRole = "NODWRIGHT_TEST_RECOVERY_CHILD";

// In the killed child: the program with the file opened, edited by the
// mouse; the graph's text goes to expected once every change is made, and
// the child runs until killed (or a minute passes).
[[noreturn]] void RunChild(const QStringList& role)
{
  qputenv("XDG_STATE_HOME", QFile::encodeName(role.value(2)));
  Document doc;
  MainWindow window(doc);
  window.resize(1000, 700);
  window.show();
  window.OpenAtStart(Local(role.value(0)));
  QWidget* area = AreaOf(window);
  const auto click = [area](QPoint p) {
    Send(area, QEvent::MouseButtonPress, p, Qt::LeftButton);
    Send(area, QEvent::MouseButtonRelease, p, {});
  };
  for (const QPoint p : {QPoint(400, 300), QPoint(600, 300), QPoint(500, 450)})
    click(p);
  // Edges mode: an edge from the vertex clicked first to the one clicked next.
  QTest::mouseClick(ModesOf(window)->findChildren<QRadioButton*>()[1], Qt::LeftButton);
  click({400, 300});
  click({600, 300});
  WriteText(Local(role.value(1)), Text(doc.graph()));
  QTest::qWait(60000);
  ::_exit(3);
}

TEST_F(Recovery, KilledWorkIsOfferedOnceItsProgramIsGoneAndRecoveredAsItWas)
{
  if (qEnvironmentVariableIsSet(kChildRole))
    RunChild(qEnvironmentVariable(kChildRole).split('\n'));
  const QString file = WriteRow(dir.path(), "row.csv", 3);
  const std::string original = ReadAll(Local(file));
  const std::string expected = Local(Path("expected.csv"));
  // This test again, in a process of its own, as the child.
  const QByteArray role = QFile::encodeName(file + "\n" + Path("expected.csv") + "\n" + settings.Path() + "/state");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::setenv(kChildRole, role.constData(), 1);
    const std::string filter = "--gtest_filter=Recovery.KilledWorkIsOfferedOnceItsProgramIsGoneAndRecoveredAsItWas";
    ::execl("/proc/self/exe", "ui_document_tests", filter.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  struct Reaper {
    pid_t pid;
    ~Reaper()
    {
      if (pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
      }
    }
  } reaper{child};

  // The child's own file, written after its last change.
  std::string left;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const QStringList found = Files();
        if (found.size() != 1 || !QFile::exists(QFile::decodeName(expected.c_str())))
          return false;
        left = Local(found.front());
        return GraphIn(left) == ReadAll(expected);
      },
      10000))
      << Files().join(" ").toStdString() << " " << ReadAll(expected);
  {
    // While the child runs, its file is not another start's to take.
    Start second;
    EXPECT_TRUE(second.asked.empty());
  }
  ASSERT_EQ(::kill(child, SIGKILL), 0);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  reaper.pid = -1;

  {
    Start later;  // Later keeps the file for the next start
    ASSERT_EQ(later.asked.size(), 1u);
    EXPECT_FALSE(later.w.isWindowModified());
  }
  Start third({RecoverChoice::Recover});
  ASSERT_EQ(third.asked.size(), 1u);
  const QRegularExpression question("^Recover unsaved work on \"row.csv\" from (\\d\\d:\\d\\d)\\?$");
  const QRegularExpressionMatch m = question.match(third.asked.front());
  ASSERT_TRUE(m.hasMatch()) << third.asked.front().toStdString();
  const RecoveryHeader header = *ParseRecoveryHeader(ReadAll(StoreOf(third.w).fileName()));
  EXPECT_EQ(m.captured(1), QDateTime::fromSecsSinceEpoch(header.time).toString("HH:mm"));
  EXPECT_EQ(header.fileName, Local(file));

  EXPECT_EQ(Text(third.doc.graph()), ReadAll(expected));
  EXPECT_EQ(third.doc.graph().edges.size(), 1);  // the child's edge came through
  EXPECT_NE(Text(third.doc.graph()), Text([&] {
              Graph g;
              ReadGraphFile(g, Local(file));
              return g;
            }()));
  EXPECT_TRUE(third.w.isWindowModified());
  EXPECT_EQ(third.doc.fileName(), Local(file));
  EXPECT_TRUE(third.w.windowTitle().startsWith("row.csv[*]"));
  EXPECT_EQ(ReadAll(Local(file)), original);  // untouched until saved
  // The left file is now this start's own: none is left for another.
  EXPECT_EQ(Files(), QStringList{QFile::decodeName(StoreOf(third.w).fileName().c_str())});
  EXPECT_FALSE(QFile::exists(QFile::decodeName(left.c_str())));

  ActionOf(third.w, "saveAction")->trigger();
  EXPECT_EQ(ReadAll(Local(file)), ReadAll(expected));
  EXPECT_FALSE(third.w.isWindowModified());
  EXPECT_EQ(Files(), QStringList());
}

TEST_F(Recovery, SavingRecoveredWorkAsksBeforeReplacingAFileWrittenSince)
{
  struct Case {
    bool changed;  // another program wrote the file after the lost start read it
    bool replace;  // the answer to the question
  };
  for (const Case c : {Case{false, true}, Case{true, true}, Case{true, false}}) {
    SCOPED_TRACE(std::to_string(c.changed) + std::to_string(c.replace));
    const QString file = WriteRow(dir.path(), "net.csv", 2);
    std::string recovered;
    {
      Start lost;
      lost.w.OpenAtStart(Local(file));
      lost.w.Guard([&] { lost.doc.graph().AddVertex(500, 500); }, "Add");
      recovered = Text(lost.doc.graph());
      const std::string own = StoreOf(lost.w).fileName();
      ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(QFile::decodeName(own.c_str())); }, 5000));
    }  // gone without a clean exit, as in a crash
    if (c.changed) {
      WriteRow(dir.path(), "net.csv", 5);
      QFile f(file);
      ASSERT_TRUE(f.open(QIODevice::ReadWrite));
      ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    }
    const std::string onDisk = ReadAll(Local(file));
    Start next({RecoverChoice::Recover});
    ASSERT_EQ(next.asked.size(), 1u);
    ASSERT_EQ(Text(next.doc.graph()), recovered);
    next.confirm = c.replace;
    ActionOf(next.w, "saveAction")->trigger();
    if (c.changed) {
      ASSERT_EQ(next.asked.size(), 2u);
      EXPECT_EQ(next.asked[1], "\"net.csv\" has changed on disk since it was read. Replace it?");
    } else {
      EXPECT_EQ(next.asked.size(), 1u);
    }
    EXPECT_EQ(ReadAll(Local(file)), c.replace ? recovered : onDisk);
    EXPECT_EQ(next.w.isWindowModified(), !c.replace);
  }
}

TEST_F(Recovery, DiscardRemovesTheLeftFile)
{
  std::string left;
  {
    auto gone = std::make_unique<RecoveryStore>(Local(StateFolder()));
    Graph g;
    g.AddVertex(1, 1);
    bool written = false;
    gone->Write(g, {"", "", 0}, [&](const std::string& f) { written = f.empty(); });
    left = gone->fileName();
    gone.reset();
    ASSERT_TRUE(written);
  }
  Start start({RecoverChoice::Discard});
  ASSERT_EQ(start.asked.size(), 1u);
  EXPECT_TRUE(start.asked.front().startsWith("Recover unsaved work on \"Untitled\" from "));
  EXPECT_FALSE(QFile::exists(QFile::decodeName(left.c_str())));
  EXPECT_EQ(start.doc.graph().vertices.size(), 0);
  EXPECT_FALSE(start.w.isWindowModified());
}

}  // namespace
