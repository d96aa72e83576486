// The document's file written by another program while it is open: the window
// says so when it next becomes active and reloads it or keeps its graph.
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include "GraphFiles.h"
#include "UiFixture.h"

namespace {

struct Case {
  const char* name;
  bool edited;        // unsaved changes before the file changes on disk
  bool reload;        // the answer to the reload question
  SaveChoice choice;  // to the question about the changes, when asked
  int vertices;       // in the graph afterwards, of 2 opened + 1 placed, 5 on disk
  size_t questions;   // asked in all
};

class Reload : public UiTest, public ::testing::WithParamInterface<Case> {
protected:
  void Activate()
  {
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &e);
    QApplication::processEvents();  // the question comes after the activation
  }
};

TEST_P(Reload, AFileChangedOnDiskIsOfferedOnceWhenTheWindowIsActivated)
{
  const Case& c = GetParam();
  bool reload = c.reload;
  w.dialogs.Confirm = [&](QWidget*, const QString& q) {
    questions.push_back(q);
    return reload;
  };
  const QString file = WriteRow(dir.path(), "net.csv", 2);
  w.OpenAtStart(QFile::encodeName(file).toStdString());
  Activate();
  EXPECT_TRUE(questions.empty());  // unchanged on disk: nothing to say
  if (c.edited)
    Place({{700, 500}});
  // Another program writes the file; its time moves on even within a second.
  WriteRow(dir.path(), "net.csv", 5);
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
  f.close();
  choices.push_back(c.choice);
  Activate();
  ASSERT_FALSE(questions.empty());
  EXPECT_EQ(questions.front(), "\"net.csv\" has changed on disk. Reload it?");
  EXPECT_EQ(questions.size(), c.questions);
  EXPECT_EQ(g().vertices.size(), c.vertices);
  // Asked once per change on disk.
  Activate();
  EXPECT_EQ(questions.size(), c.questions);
}

INSTANTIATE_TEST_SUITE_P(Answers, Reload,
                         ::testing::Values(Case{"Reloaded", false, true, SaveChoice::Cancel, 5, 1},
                                           Case{"Kept", false, false, SaveChoice::Cancel, 2, 1},
                                           Case{"EditedAndDiscarded", true, true, SaveChoice::Discard, 5, 2},
                                           Case{"EditedAndCancelled", true, true, SaveChoice::Cancel, 3, 2},
                                           Case{"EditedAndKept", true, false, SaveChoice::Discard, 3, 1}),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

class ReloadOwn : public UiTest {};

TEST_F(ReloadOwn, ASaveOfTheProgramsOwnIsNoChangeOnDisk)
{
  const QString file = WriteRow(dir.path(), "own.csv", 2);
  w.OpenAtStart(QFile::encodeName(file).toStdString());
  Place({{700, 500}});
  QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
  QEvent e(QEvent::WindowActivate);
  QApplication::sendEvent(&w, &e);
  QApplication::processEvents();
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(VerticesIn(file), 3);
}

}  // namespace
