// Several main windows in one process: New Window opens one with a document,
// history, tool windows and recovery file of its own; closing one asks about
// its changes only; Exit asks for every modified window and stops at Cancel;
// a file another window holds is shown there instead of opened again.
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "GraphFiles.h"
#include "TempSettings.h"
#include "Widgets.h"
#include "ui/Autosave.h"
#include "ui/MainWindow.h"
#include "ui/RecentFiles.h"
#include "ui/Windows.h"

namespace {

std::string Local(const QString& name) { return QFile::encodeName(name).toStdString(); }

class WindowsTest : public ::testing::Test {
protected:
  TempSettings settings;
  QTemporaryDir dir;

  // Each "Save changes" question: the window that asked and its text.
  struct Question {
    QWidget* window;
    QString text;
  };
  std::vector<Question> questions;
  std::deque<SaveChoice> choices;  // Discard when none is left
  std::deque<QString> answers;     // the coming file dialogs' names
  std::vector<QString> errors;

  // The first window of all, shown, asking the test; the windows opened from
  // it ask as it does.
  MainWindow& Start(Windows& all)
  {
    MainWindow& w = all.Open();
    w.dialogs.AskToSave = [this](QWidget* parent, const QString& q) {
      questions.push_back({parent ? parent->window() : nullptr, q});
      if (choices.empty())
        return SaveChoice::Discard;
      const SaveChoice c = choices.front();
      choices.pop_front();
      return c;
    };
    const auto file = [this](QWidget*, QString& name, const QString&) {
      if (answers.empty()) {
        ADD_FAILURE() << "unexpected file dialog";
        return false;
      }
      name = answers.front();
      answers.pop_front();
      return true;
    };
    w.dialogs.OpenFile = file;
    w.dialogs.SaveFile = file;
    w.dialogs.Confirm = [](QWidget*, const QString&) { return true; };
    w.dialogs.ShowError = [this](QWidget*, const QString& m) { errors.push_back(m); };
    w.resize(900, 650);
    w.show();
    QApplication::processEvents();
    return w;
  }
  // Project → New Window from w, by its key: the window it opened.
  MainWindow& NewWindow(Windows& all, MainWindow& w)
  {
    const size_t before = all.List().size();
    Key(w, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_EQ(all.List().size(), before + 1);
    return *all.List().back();
  }
  // A key pressed in w, which becomes the active window first, as the user's keys go there.
  static void Key(QWidget& w, Qt::Key key, Qt::KeyboardModifiers m = {})
  {
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, key, m);
  }
  // A vertex placed with a click in Vertices mode.
  static void Place(MainWindow& w, QPoint p)
  {
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(type, QPointF(p), AreaOf(w)->mapToGlobal(QPointF(p)), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
      QApplication::sendEvent(AreaOf(w), &e);
    }
  }
  static int Count(MainWindow& w) { return w.document().graph().vertices.size(); }
  static QString Title(MainWindow& w) { return w.windowHandle() ? w.windowHandle()->title() : QString(); }
  static RecoveryStore& StoreOf(MainWindow& w) { return w.findChild<Autosave*>()->store; }
  // The windows still open once the closed ones have gone.
  static size_t Open(Windows& all)
  {
    QApplication::processEvents();
    return all.List().size();
  }
};

TEST_F(WindowsTest, NewWindowIsAWindowOfItsOwn)
{
  QSettings().setValue("autosave/interval", 1);
  Windows all;
  MainWindow& first = Start(all);
  Place(first, {200, 200});
  MainWindow& second = NewWindow(all, first);

  EXPECT_TRUE(questions.empty());  // the first window's work stays where it is
  ASSERT_NE(&second, &first);
  EXPECT_TRUE(second.isVisible());
  EXPECT_NE(&second.document(), &first.document());
  EXPECT_EQ(Title(second), "Nodwright");
  EXPECT_EQ(Title(first), "Untitled* \u2014 Nodwright");
  EXPECT_EQ(Count(second), 0);

  Place(second, {300, 300});
  Place(second, {500, 300});
  EXPECT_EQ(Count(first), 1);
  EXPECT_EQ(Count(second), 2);

  // Each its own recovery file, holding its own graph.
  const std::string firstFile = StoreOf(first).fileName(), secondFile = StoreOf(second).fileName();
  EXPECT_NE(firstFile, secondFile);
  for (const auto& [file, n] : {std::pair(firstFile, 1), std::pair(secondFile, 2)}) {
    const QString name = QFile::decodeName(file.c_str());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(name); }, 5000)) << file;
    EXPECT_EQ(VerticesIn(name), n);
  }

  // Each its own history.
  Key(first, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Count(first), 0);
  EXPECT_EQ(Count(second), 2);
  EXPECT_FALSE(ActionOf(first, "undoAction")->isEnabled());
  EXPECT_TRUE(ActionOf(second, "undoAction")->isEnabled());
  EXPECT_EQ(Title(first), "Nodwright");
  EXPECT_EQ(Title(second), "Untitled* \u2014 Nodwright");

  // Each its own tool windows, which its keys show and hide, also from the tool window.
  auto* firstConfig = Child(first, "appearanceDialog");
  auto* secondConfig = Child(second, "appearanceDialog");
  ASSERT_TRUE(firstConfig && secondConfig);
  ASSERT_NE(firstConfig, secondConfig);
  Key(second, Qt::Key_F4);
  EXPECT_TRUE(secondConfig->isVisible());
  EXPECT_FALSE(firstConfig->isVisible());
  Key(*secondConfig, Qt::Key_F4);
  EXPECT_FALSE(secondConfig->isVisible());
  EXPECT_FALSE(firstConfig->isVisible());
  EXPECT_TRUE(errors.empty());
}

TEST_F(WindowsTest, CopyInOneWindowPastesInAnotherAndEachKeepsItsOwnCopy)
{
  Windows all;
  MainWindow& first = Start(all);
  first.OpenAtStart(Local(WriteRow(dir.path(), "a.csv", 3)));
  MainWindow& second = NewWindow(all, first);
  Place(second, {600, 400});
  Key(first, Qt::Key_A, Qt::ControlModifier);
  Key(first, Qt::Key_C, Qt::ControlModifier);

  // The other window takes the copy through the system clipboard: its own stays empty.
  Key(second, Qt::Key_V, Qt::ControlModifier);
  const Graph& pasted = second.document().graph();
  ASSERT_EQ(pasted.vertices.size(), 4);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(pasted.vertices.vertices[1 + i]->label, first.document().graph().vertices.vertices[i]->label);
  EXPECT_EQ(pasted.selection.size(), 3u);
  EXPECT_FALSE(pasted.clipboardVertices && pasted.clipboardVertices->vertices.size() > 0);

  // The copying window pastes its own copy, shifted, as it always has.
  Key(first, Qt::Key_V, Qt::ControlModifier);
  const Graph& own = first.document().graph();
  ASSERT_EQ(own.vertices.size(), 6);
  EXPECT_NE(own.vertices.vertices[3]->x, own.vertices.vertices[0]->x);
  EXPECT_TRUE(errors.empty());
}

TEST_F(WindowsTest, TheProgramEndsWithTheLastWindowAndNotBefore)
{
  Windows all;
  MainWindow& first = Start(all);
  MainWindow& second = NewWindow(all, first);
  QObject timers;  // its timers go with the test
  bool ranOn = false;
  QTimer::singleShot(0, &timers, [&] { first.close(); });
  QTimer::singleShot(300, &timers, [&] {
    ranOn = true;
    EXPECT_EQ(all.List(), std::vector<MainWindow*>{&second});
    second.close();
  });
  QTimer::singleShot(5000, &timers, [] { QApplication::exit(99); });  // a program that does not end stops here
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(ranOn);
  EXPECT_EQ(Open(all), 0u);
}

TEST_F(WindowsTest, NewInOneWindowAsksAboutThatWindowsChangesOnly)
{
  struct Case {
    SaveChoice choice;
    int left;  // vertices in the second window after New
  };
  for (const Case c : {Case{SaveChoice::Cancel, 2}, Case{SaveChoice::Discard, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.choice));
    Windows all;
    MainWindow& first = Start(all);
    first.OpenAtStart(Local(WriteRow(dir.path(), "a.csv", 1)));
    Place(first, {600, 400});
    MainWindow& second = NewWindow(all, first);
    second.OpenAtStart(Local(WriteRow(dir.path(), "b.csv", 1)));
    Place(second, {600, 400});
    questions.clear();
    choices = {c.choice};

    Key(second, Qt::Key_N, Qt::ControlModifier);

    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].window, &second);
    EXPECT_EQ(questions[0].text, "Save changes to \"b.csv\"?");
    EXPECT_EQ(Count(second), c.left);
    EXPECT_EQ(Count(first), 2);
    EXPECT_TRUE(first.document().IsModified());
  }
}

TEST_F(WindowsTest, ClosingOneWindowAsksAboutItsChangesAndTheOthersStay)
{
  struct Case {
    SaveChoice choice;
    bool closed;
    int inFile;  // vertices in b.csv afterwards
  };
  for (const Case c :
       {Case{SaveChoice::Cancel, false, 1}, Case{SaveChoice::Discard, true, 1}, Case{SaveChoice::Save, true, 2}}) {
    SCOPED_TRACE(static_cast<int>(c.choice));
    Windows all;
    MainWindow& first = Start(all);
    Place(first, {200, 200});
    MainWindow& second = NewWindow(all, first);
    const QString b = WriteRow(dir.path(), "b.csv", 1);
    second.OpenAtStart(Local(b));
    Place(second, {600, 400});
    questions.clear();
    choices = {c.choice};

    EXPECT_EQ(second.close(), c.closed);

    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].window, &second);
    EXPECT_EQ(Open(all), c.closed ? 1u : 2u);
    EXPECT_EQ(all.List().front(), &first);
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(Count(first), 1);
    EXPECT_EQ(VerticesIn(b), c.inFile);
  }
}

TEST_F(WindowsTest, ExitAsksForEveryModifiedWindowAndCancelStopsIt)
{
  struct Case {
    const char* name;
    bool fromSecond;  // Exit chosen in the second window
    bool firstModified;
    std::deque<SaveChoice> choices;
    std::vector<QString> asked;  // the files asked about, in order
    size_t left;                 // windows still open
    int inB;                     // vertices in b.csv afterwards
  };
  const QString qa = "Save changes to \"a.csv\"?", qb = "Save changes to \"b.csv\"?";
  const Case cases[] = {
      {"discard both", false, true, {SaveChoice::Discard, SaveChoice::Discard}, {qa, qb}, 0, 1},
      {"cancel at the second", false, true, {SaveChoice::Discard, SaveChoice::Cancel}, {qa, qb}, 1, 1},
      {"cancel at the first", false, true, {SaveChoice::Cancel}, {qa}, 2, 1},
      {"only the second modified", false, false, {SaveChoice::Save}, {qb}, 0, 2},
      {"from the second, which asks first", true, true, {SaveChoice::Discard, SaveChoice::Cancel}, {qb, qa}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Windows all;
    MainWindow& first = Start(all);
    first.OpenAtStart(Local(WriteRow(dir.path(), "a.csv", 1)));
    if (c.firstModified)
      Place(first, {600, 400});
    MainWindow& second = NewWindow(all, first);
    const QString b = WriteRow(dir.path(), "b.csv", 1);
    second.OpenAtStart(Local(b));
    Place(second, {600, 400});
    questions.clear();
    choices = c.choices;

    ActionOf(c.fromSecond ? second : first, "exitAction")->trigger();

    std::vector<QString> asked;
    for (const Question& q : questions)
      asked.push_back(q.text);
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(Open(all), c.left);
    EXPECT_EQ(VerticesIn(b), c.inB);
    EXPECT_TRUE(errors.empty());
  }
}

TEST_F(WindowsTest, AFileAnotherWindowHoldsIsShownThereInsteadOfOpenedAgain)
{
  enum class Way { Dialog, Recent, CommandLine };
  struct Case {
    const char* name;
    Way way;
    const char* spelled;  // how the second window names the file, in the test's folder
  };
  const Case cases[] = {
      {"Open", Way::Dialog, "a.csv"},
      {"Open by another way to the same file", Way::Dialog, "sub/../a.csv"},
      {"Open through a symbolic link", Way::Dialog, "link.csv"},
      {"Open of a file of another format", Way::Dialog, "c.gml"},
      {"Recent files", Way::Recent, "a.csv"},
      {"the command line", Way::CommandLine, "a.csv"},
  };
  ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
  const QString a = WriteRow(dir.path(), "a.csv", 3);
  ASSERT_TRUE(QFile::link(a, dir.filePath("link.csv")));
  const QString gmlFile = dir.filePath("c.gml");
  {
    QFile gml(gmlFile);
    ASSERT_TRUE(gml.open(QIODevice::WriteOnly));
    gml.write("graph [ node [ id 0 ] node [ id 1 ] edge [ source 0 target 1 ] ]\n");
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Windows all;
    MainWindow& first = Start(all);
    const QString name = dir.path() + "/" + c.spelled;
    const QString held = name.endsWith(".gml") ? gmlFile : a;
    first.OpenAtStart(Local(held));
    const int inFirst = Count(first);
    ASSERT_GT(inFirst, 0);
    MainWindow& second = NewWindow(all, first);
    Place(second, {600, 400});
    questions.clear();

    switch (c.way) {
    case Way::Dialog:
      answers = {name};
      Key(second, Qt::Key_O, Qt::ControlModifier);
      answers.clear();
      break;
    case Way::Recent: {
      RecentFiles().Add(name);
      auto* recent = second.findChild<RecentFilesMenu*>();
      ASSERT_TRUE(recent);
      recent->Refresh();
      recent->menu->actions().front()->trigger();
      break;
    }
    case Way::CommandLine:
      second.OpenAtStart(Local(name));
      break;
    }

    // The first window comes to the front; the second keeps its graph, unasked
    // unless Open asks before its dialog.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&first));
    EXPECT_EQ(questions.size(), c.way == Way::Dialog ? 1u : 0u);
    EXPECT_EQ(Count(second), 1);
    EXPECT_TRUE(second.document().IsModified());
    EXPECT_TRUE(second.document().fileName().empty() && second.document().openedFrom().empty());
    EXPECT_EQ(Count(first), inFirst);
    EXPECT_EQ(Open(all), 2u);

    // Once the first window has gone, the file opens in the second as usual.
    first.close();
    ASSERT_EQ(Open(all), 1u);
    answers = {name};
    Key(second, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Count(second), inFirst);
    EXPECT_TRUE(errors.empty());
  }
}

}  // namespace
