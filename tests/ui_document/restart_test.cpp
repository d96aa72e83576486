// What lasts from one start of the program to the next: the recent files, the
// places of the windows. Each "start" is a new document with its windows, on
// the same settings.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "GraphFiles.h"
#include "TempSettings.h"
#include "Widgets.h"
#include "editor/Document.h"
#include "ui/AppearanceDialog.h"
#include "ui/GeneratorPanel.h"
#include "ui/MainWindow.h"

namespace {

// One run of the program: its windows, shown as main() shows them.
struct ProgramRun {
  // Built first and destroyed last, because the main window and both tool windows are constructed
  // from it; the tool windows also take w, so they go before it.
  Document doc;
  MainWindow w{doc};
  AppearanceDialog appearance{doc, w};
  GeneratorPanel generators{doc, w};
  QStringList errors;

  ProgramRun()
  {
    // Replaced before anything is shown, so a message sent through ShowError lands in errors,
    // where a test can check that none came.
    w.dialogs.ShowError = [this](QWidget*, const QString& m) { errors << m; };
    // Handed over before ShowAsBefore, since the tool windows left open by the run before are
    // expected back as soon as this constructor ends.
    w.SetToolWindows(&appearance, &generators);
    w.ShowAsBefore();
    QApplication::processEvents();
  }
  // The body runs while the members are still alive, so the end of a block in a test closes that
  // run's window before the next run starts.
  ~ProgramRun() { EXPECT_TRUE(w.close()); }  // unchanged: nothing to ask

  QStringList RecentItems()
  {
    QMenu* menu = Child<QMenu>(w, "recentMenu");
    emit menu->aboutToShow();  // as when the user opens it
    QStringList items;
    for (QAction* a : menu->actions())
      items << a->text();
    return items;
  }
  // Counts from 0, so 1 picks "&2 a.csv"; an index past the end gives null, which the caller has
  // to check before triggering.
  QAction* RecentItem(int i)
  {
    QMenu* menu = Child<QMenu>(w, "recentMenu");
    emit menu->aboutToShow();
    return menu->actions().value(i);
  }
};

class Restart : public ::testing::Test {
protected:
  // Outlives the runs inside a test, which is how they share settings; the next test gets a fresh
  // fixture.
  TempSettings settings;
  QTemporaryDir dir;

  QString Write(const QString& name, int n) { return WriteRow(dir.path(), name, n); }
};

TEST_F(Restart, RecentFilesLastAcrossStartsAndThoseGoneAreDropped)
{
  // Two and three vertices, so the count after opening tells which file it was.
  const QString a = Write("a.csv", 2);
  const QString b = Write("b.csv", 3);
  {
    ProgramRun first;
    EXPECT_EQ(first.RecentItems(), QStringList{"No recent files"});
    first.w.OpenAtStart(QFile::encodeName(a).toStdString());
    first.w.OpenAtStart(QFile::encodeName(b).toStdString());
    EXPECT_EQ(first.RecentItems(), QStringList({"&1 b.csv", "&2 a.csv"}));
  }
  {
    ProgramRun second;
    EXPECT_EQ(second.RecentItems(), QStringList({"&1 b.csv", "&2 a.csv"}));
    QAction* item = second.RecentItem(1);
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_EQ(second.doc.graph().vertices.size(), 2);
    EXPECT_EQ(second.doc.fileName(), QFile::encodeName(a).toStdString());
    EXPECT_EQ(second.w.windowHandle()->title(), "a.csv \u2014 Nodwright");
    // Opening a.csv again moves it from second place to first and does not list it twice.
    EXPECT_EQ(second.RecentItems(), QStringList({"&1 a.csv", "&2 b.csv"}));
  }
  ASSERT_TRUE(QFile::remove(b));
  ProgramRun third;
  EXPECT_EQ(third.RecentItems(), QStringList{"&1 a.csv"});
  EXPECT_TRUE(third.errors.isEmpty());
}

// Config, Algos, Properties and Style alike, each shown by its own item.
TEST_F(Restart, ToolWindowsStandBelowTheMenuKeepTheirPlaceAndComeBackAsLeft)
{
  struct Tool {
    const char* action;
    QWidget* (*window)(ProgramRun& run);
    QPoint offset;  // where the user drags it
    bool shownAtEnd;
  };
  // The explicit return types turn a pointer to a dialog class into QWidget*; without them these
  // lambdas would not convert to the function pointer type.
  const Tool tools[] = {
      {"appearanceAction", [](ProgramRun& r) -> QWidget* { return &r.appearance; }, {30, 60}, false},
      {"generatorAction", [](ProgramRun& r) -> QWidget* { return &r.generators; }, {-40, 90}, true},
      {"propertiesAction", [](ProgramRun& r) { return Child<QWidget>(r.w, "propertiesPanel"); }, {-70, 40}, true},
      {"styleAction", [](ProgramRun& r) { return Child<QWidget>(r.w, "stylePanel"); }, {-20, 70}, true},
  };
  // In the order of tools: moved[i] is where tools[i] was left.
  std::vector<QPoint> moved;
  {
    ProgramRun first;
    const int menuBottom = first.w.menuBar()->mapToGlobal(QPoint(0, first.w.menuBar()->height())).y();
    for (const Tool& t : tools) {
      SCOPED_TRACE(t.action);
      QWidget* tool = t.window(first);
      ActionOf(first.w, t.action)->trigger();
      ASSERT_TRUE(tool->isVisible());
      EXPECT_GE(tool->y(), menuBottom);
      EXPECT_EQ(tool->y(), AreaOf(first.w)->mapToGlobal(QPoint(0, 0)).y());
      tool->move(tool->pos() + t.offset);
      // Read back instead of computed, so the later checks compare with the position the window
      // really took.
      moved.push_back(tool->pos());
      ActionOf(first.w, t.action)->trigger();  // hidden
      EXPECT_FALSE(tool->isVisible());
      ActionOf(first.w, t.action)->trigger();  // and shown where it was
      EXPECT_EQ(tool->pos(), moved.back());
    }
    // All four are visible by now and their items toggle, so this hides the appearance dialog
    // alone.
    for (const Tool& t : tools)
      if (!t.shownAtEnd)
        ActionOf(first.w, t.action)->trigger();
  }
  ProgramRun second;
  for (size_t i = 0; i < std::size(tools); ++i) {
    SCOPED_TRACE(tools[i].action);
    QWidget* tool = tools[i].window(second);
    EXPECT_EQ(tool->isVisible(), tools[i].shownAtEnd);
    if (!tool->isVisible())
      ActionOf(second.w, tools[i].action)->trigger();
    EXPECT_EQ(tool->pos(), moved[i]);
  }
}

}  // namespace
