// The parts of the document's conventions on their own: the question before
// losing changes, the graph file dialogs, the progress dialog, the status line
// and a field's mark of a bad value.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#include "model/Graph.h"
#include "ui/Dialogs.h"
#include "ui/FieldMark.h"
#include "ui/FileCommands.h"
#include "ui/ProgressDialog.h"
#include "ui/SavePrompt.h"
#include "ui/StatusLine.h"

namespace {

TEST(SavePrompt, EachAnswerAndTheSavesOutcome)
{
  struct Case {
    bool modified;
    SaveChoice answer;
    bool saves;  // what save() reports
    bool asked;
    bool saveCalled;
    bool goOn;
  };
  const Case cases[] = {
      {false, SaveChoice::Cancel, false, false, false, true},  // nothing to lose: no question
      {true, SaveChoice::Discard, false, true, false, true},
      {true, SaveChoice::Cancel, true, true, false, false},
      {true, SaveChoice::Save, true, true, true, true},
      {true, SaveChoice::Save, false, true, true, false},  // the save failed or was cancelled
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer) * 10 + c.saves);
    Dialogs dialogs;
    QStringList questions;
    dialogs.AskToSave = [&](QWidget*, const QString& q) {
      questions << q;
      return c.answer;
    };
    bool saveCalled = false;
    const bool goOn = MayLoseChanges(dialogs, nullptr, c.modified, "/tmp/net.csv", "", [&] {
      saveCalled = true;
      return c.saves;
    });
    EXPECT_EQ(goOn, c.goOn);
    EXPECT_EQ(saveCalled, c.saveCalled);
    EXPECT_EQ(questions, c.asked ? QStringList{"Save changes to \"net.csv\"?"} : QStringList{});
  }
}

TEST(SavePrompt, AFileNameOutsideAsciiIsShownAsItIs)
{
  Dialogs dialogs;
  QString asked;
  dialogs.AskToSave = [&](QWidget*, const QString& q) {
    asked = q;
    return SaveChoice::Cancel;
  };
  MayLoseChanges(dialogs, nullptr, true, QFile::encodeName("/tmp/Gráf €.csv").toStdString(), "", [] { return true; });
  EXPECT_EQ(asked, QString("Save changes to \"Gráf €.csv\"?"));
  MayLoseChanges(dialogs, nullptr, true, "", QFile::encodeName("/tmp/Gráf €.graphml").toStdString(),
                 [] { return true; });
  EXPECT_EQ(asked, QString("Save changes to the graph opened from \"Gráf €.graphml\"?"));
}

TEST(ProgressDialogTest, NothingShowsBeforeTheDelay)
{
  QWidget parent;
  ProgressDialog p(&parent, "Generating", std::chrono::hours(1));
  p.Report(0.5);
  EXPECT_FALSE(p.Cancelled());
  EXPECT_EQ(p.Dialog(), nullptr);
}

TEST(ProgressDialogTest, AfterTheDelayItShowsTheShareDoneAndItsCancelStopsTheWork)
{
  QWidget parent;
  parent.show();
  ProgressDialog p(&parent, "Generating", std::chrono::milliseconds(0));
  p.Report(0.25);
  QProgressDialog* d = p.Dialog();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->isVisible());
  EXPECT_TRUE(d->isModal());
  EXPECT_EQ(d->labelText(), "Generating");
  EXPECT_EQ(d->value(), d->maximum() / 4);
  p.Report(7);  // out of range: a full bar, no more
  EXPECT_EQ(d->value(), d->maximum());
  EXPECT_FALSE(p.Cancelled());

  // The user presses Cancel while the work runs: the press arrives through the
  // events that the work lets through.
  auto* cancel = d->findChild<QPushButton*>();
  ASSERT_NE(cancel, nullptr);
  QTimer::singleShot(0, cancel, &QPushButton::click);
  bool stopped = false;
  for (int i = 0; i < 1000 && !stopped; ++i) {
    p.Report(0.5);
    stopped = p.Cancelled();
    QApplication::processEvents();  // a work step long enough for the events to be let through
  }
  EXPECT_TRUE(stopped);
}

TEST(StatusLineTest, CountsHintAndResult)
{
  QMainWindow main;
  StatusLine line(*main.statusBar());
  Graph g;
  g.AddVertex(10, 10);
  g.AddVertex(50, 10);
  g.AddEdge(*g.vertices.Get(0), *g.vertices.Get(1));
  g.Select(1);
  line.Show(g, Mode::Vertices);
  EXPECT_EQ(line.counts->text(), "2 vertices, 1 edge, 1 selected");
  EXPECT_EQ(line.hint->text(), "Click to add a vertex; right-click deletes");
  line.ShowResult("Complement: 1,234 edges added, 567 removed");
  EXPECT_EQ(line.result->text(), "Complement: 1,234 edges added, 567 removed");
  line.Show(g, Mode::Select);
  EXPECT_NE(line.hint->text(), "Click to add a vertex; right-click deletes");
  EXPECT_EQ(line.result->text(), "Complement: 1,234 edges added, 567 removed");  // until the next result
}

// The graph file dialogs, answered from a list; what they were asked is kept.
struct GraphDialogs : ::testing::Test {
  Dialogs dialogs;
  QTemporaryDir dir;
  QStringList names;      // the names the dialogs are answered with, in order
  QStringList proposals;  // the names they proposed
  QStringList filters;
  QStringList questions;
  std::vector<bool> replies;  // the answers to Confirm

  GraphDialogs()
  {
    auto file = [this](QString& name, const QString& f) {
      proposals << name;
      filters << f;
      if (names.isEmpty())
        return false;
      name = names.takeFirst();
      return true;
    };
    dialogs.OpenFile = [file](QWidget*, QString& name, const QString& f) { return file(name, f); };
    dialogs.SaveFile = [file](QWidget*, QString& name, const QString& f) { return file(name, f); };
    dialogs.Confirm = [this](QWidget*, const QString& q) {
      questions << q;
      const bool yes = !replies.empty() && replies.front();
      if (!replies.empty())
        replies.erase(replies.begin());
      return yes;
    };
  }
};

TEST_F(GraphDialogs, SavingAsksBeforeReplacingTheFileWithItsExtension)
{
  QFile existing(dir.filePath("net.csv"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();
  FileDialog save(dialogs, nullptr, FileDialog::Save, SaveGraphOptions());
  save.FileName = dir.filePath("old.csv");

  // "net" is net.csv, which exists: No goes back to the dialog, which proposes it.
  names = {dir.filePath("net"), dir.filePath("net")};
  replies = {false, true};
  ASSERT_TRUE(save.Execute());
  EXPECT_EQ(save.FileName, dir.filePath("net.csv"));
  EXPECT_EQ(questions,
            QStringList({"\"net.csv\" already exists. Replace it?", "\"net.csv\" already exists. Replace it?"}));
  EXPECT_EQ(proposals, QStringList({dir.filePath("old.csv"), dir.filePath("net.csv")}));
  EXPECT_EQ(filters.front(), "Graph files (*.csv);;All files (*)");

  // A new name asks nothing; cancelling the dialog keeps the last name.
  questions.clear();
  names = {dir.filePath("new.csv")};
  ASSERT_TRUE(save.Execute());
  EXPECT_TRUE(questions.isEmpty());
  EXPECT_FALSE(save.Execute());
  EXPECT_EQ(save.FileName, dir.filePath("new.csv"));
}

TEST_F(GraphDialogs, OpeningListsGraphFilesFirstAndAsksNothing)
{
  FileDialog open(dialogs, nullptr, FileDialog::Open, OpenGraphOptions());
  QFile existing(dir.filePath("net.csv"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  names = {existing.fileName()};
  ASSERT_TRUE(open.Execute());
  EXPECT_EQ(open.FileName, existing.fileName());
  EXPECT_TRUE(filters.front().startsWith("All graph files (*.csv "));
  EXPECT_TRUE(filters.front().contains(";;Graph files (*.csv);;"));
  EXPECT_TRUE(filters.front().endsWith(";;All files (*)"));
  EXPECT_TRUE(questions.isEmpty());
}

TEST_F(GraphDialogs, EveryFileDialogAddsItsExtensionAndAsksAsItsOptionsSay)
{
  ASSERT_TRUE(QDir(dir.path()).mkdir("v1.2"));
  for (const char* existing : {"pic.jpg", "net.csv", "plain"}) {
    QFile f(dir.filePath(existing));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  struct Case {
    FileDialog::Kind kind;
    FileDialog::Options options;
    const char* answer;
    std::vector<bool> replies;
    bool chosen;
    const char* fileName;  // FileName afterwards, in dir
    int questions;
  };
  const Case cases[] = {
      // The exports replace a file without asking.
      {FileDialog::Save, {"JPEG (*.jpg)", "jpg"}, "pic", {}, true, "pic.jpg", 0},
      {FileDialog::Save, {"JPEG (*.jpg)", "jpg"}, "pic.png", {}, true, "pic.png", 0},
      // A dot in a folder's name is no extension of the file.
      {FileDialog::Save, {"", "jpg"}, "v1.2/pic", {}, true, "v1.2/pic.jpg", 0},
      {FileDialog::Save, {"", "csv", true}, "net", {true}, true, "net.csv", 1},
      {FileDialog::Save, {"", "csv", true}, "new", {}, true, "new.csv", 0},
      // No goes back to the dialog, which proposes the name; cancelling it then
      // chooses nothing.
      {FileDialog::Save, {"", "", true}, "plain", {false}, false, "plain", 1},
      // Opening never asks about replacing.
      {FileDialog::Open, {"", "csv", true}, "net.csv", {}, true, "net.csv", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    questions.clear();
    proposals.clear();
    names = {dir.filePath(c.answer)};
    replies = c.replies;
    FileDialog d(dialogs, nullptr, c.kind, c.options);
    EXPECT_EQ(d.Execute(), c.chosen);
    EXPECT_EQ(d.FileName, dir.filePath(c.fileName));
    EXPECT_EQ(questions.size(), c.questions);
    if (c.questions > 0 && !c.chosen) {
      EXPECT_EQ(proposals.last(), dir.filePath(c.fileName));
    }
  }
}

TEST(FieldMarkTest, ABadValueTintsTheFieldAndSaysWhyUntilItIsGood)
{
  // A field's own tooltip comes back once the text is good.
  for (const QString& own : {QString(), QString("The radius in pixels")}) {
    SCOPED_TRACE(own.toStdString());
    QWidget page;
    auto* field = new QLineEdit("10", &page);
    field->setToolTip(own);
    const QColor usual = field->palette().color(QPalette::Base);
    for (const char* problem : {"'-' is not a valid floating point value", "'x' is not a valid floating point value"}) {
      MarkField(*field, problem);
      EXPECT_TRUE(IsMarked(*field));
      EXPECT_EQ(field->toolTip(), problem);
      EXPECT_NE(field->palette().color(QPalette::Base), usual);
    }
    MarkField(*field, {});
    EXPECT_FALSE(IsMarked(*field));
    EXPECT_EQ(field->toolTip(), own);
    EXPECT_EQ(field->palette().color(QPalette::Base), usual);
  }
}

}  // namespace
