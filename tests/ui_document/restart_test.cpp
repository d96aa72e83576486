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

#include "AppearanceDialog.h"
#include "Document.h"
#include "GeneratorPanel.h"
#include "GraphFiles.h"
#include "MainWindow.h"
#include "TempSettings.h"
#include "Widgets.h"

namespace {

// One run of the program: its windows, shown as main() shows them.
struct ProgramRun {
  Document doc;
  MainWindow w{doc};
  AppearanceDialog appearance{doc, w};
  GeneratorPanel generators{doc, w};
  QStringList errors;

  ProgramRun()
  {
    w.dialogs.ShowError = [this](QWidget*, const QString& m) { errors << m; };
    w.SetToolWindows(&appearance, &generators);
    w.ShowAsBefore();
    QApplication::processEvents();
  }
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
  QAction* RecentItem(int i)
  {
    QMenu* menu = Child<QMenu>(w, "recentMenu");
    emit menu->aboutToShow();
    return menu->actions().value(i);
  }
};

class Restart : public ::testing::Test {
protected:
  TempSettings settings;
  QTemporaryDir dir;

  QString Write(const QString& name, int n) { return WriteRow(dir.path(), name, n); }
};

TEST_F(Restart, RecentFilesLastAcrossStartsAndThoseGoneAreDropped)
{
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
    EXPECT_EQ(second.RecentItems(), QStringList({"&1 a.csv", "&2 b.csv"}));
  }
  ASSERT_TRUE(QFile::remove(b));
  ProgramRun third;
  EXPECT_EQ(third.RecentItems(), QStringList{"&1 a.csv"});
  EXPECT_TRUE(third.errors.isEmpty());
}

TEST_F(Restart, ToolWindowsStandBelowTheMenuKeepTheirPlaceAndComeBackAsLeft)
{
  QPoint moved;
  {
    ProgramRun first;
    const int menuBottom = first.w.menuBar()->mapToGlobal(QPoint(0, first.w.menuBar()->height())).y();
    first.generators.show();
    first.appearance.show();
    for (QWidget* tool : {static_cast<QWidget*>(&first.generators), static_cast<QWidget*>(&first.appearance)}) {
      EXPECT_GE(tool->y(), menuBottom);
      EXPECT_EQ(tool->y(), AreaOf(first.w)->mapToGlobal(QPoint(0, 0)).y());
    }
    first.generators.move(first.generators.pos() + QPoint(-40, 90));
    moved = first.generators.pos();
    ActionOf(first.w, "generatorAction")->trigger();  // F5: hidden
    EXPECT_FALSE(first.generators.isVisible());
    ActionOf(first.w, "generatorAction")->trigger();  // and shown where it was
    EXPECT_EQ(first.generators.pos(), moved);
    ActionOf(first.w, "appearanceAction")->trigger();  // F4: the other one hidden at the end
  }
  ProgramRun second;
  EXPECT_TRUE(second.generators.isVisible());
  EXPECT_EQ(second.generators.pos(), moved);
  EXPECT_FALSE(second.appearance.isVisible());
}

}  // namespace
