// Where the windows stand: the tool windows beside the drawing area, below the
// menu, keeping the place the user gave them; every place across runs.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "TempSettings.h"
#include "ui/WindowPlaces.h"

namespace {

// A main window with a menu and a drawing area, and a tool window of it.
struct Windows {
  QMainWindow main;
  QWidget* area = new QWidget;
  // The main window is the parent and deletes this one; Qt::Tool still makes it a top-level
  // window, so its pos() is in screen coordinates. The drawing area gets its parent later, through
  // the layout.
  QWidget* tool = new QWidget(&main, Qt::Tool);
  // Declared last because it is built from main and area, and members are initialised in the order
  // of their declaration.
  WindowPlaces places{main, *area};

  Windows()
  {
    main.menuBar()->addMenu("Project");
    auto* top = new QWidget;
    // A strip of fixed height above the drawing area keeps the area's top apart from the central
    // widget's, so a place measured from the wrong widget fails the checks.
    top->setFixedHeight(49);
    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    column->addWidget(top);
    column->addWidget(area, 1);
    main.setCentralWidget(central);
    tool->resize(200, 150);
    places.Add(*tool, "Tool");
  }
};

TEST(WindowPlacesTest, AToolWindowFirstStandsBesideTheDrawingAreaAndKeepsItsPlace)
{
  TempSettings settings;
  Windows w;
  w.main.setGeometry(0, 0, 800, 600);
  w.main.show();
  // The layout must have run before the area's position is read.
  QApplication::processEvents();
  w.tool->show();
  const QPoint areaTop = w.area->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(w.tool->pos(), w.places.FirstPlace(*w.tool));
  // Never over the menu: its top is the drawing area's.
  EXPECT_GE(w.tool->y(), w.main.menuBar()->mapToGlobal(QPoint(0, w.main.menuBar()->height())).y());
  EXPECT_EQ(w.tool->y(), areaTop.y());

  w.tool->move(300, 400);  // where the user puts it
  w.tool->hide();
  w.tool->show();
  EXPECT_EQ(w.tool->pos(), QPoint(300, 400));
  // A second round catches a place that shifts a little with each showing.
  w.tool->hide();
  w.tool->show();
  EXPECT_EQ(w.tool->pos(), QPoint(300, 400));
}

TEST(WindowPlacesTest, FirstPlaceIsInsideTheAreaWhenTheScreenHasNoRoomBesideIt)
{
  TempSettings settings;
  Windows w;
  const QRect screen = w.main.screen()->availableGeometry();
  // The main window takes all the available screen, which leaves no room on either side of it.
  w.main.setGeometry(screen);
  w.main.show();
  QApplication::processEvents();
  const QRect area(w.area->mapToGlobal(QPoint(0, 0)), w.area->size());
  const QPoint p = w.places.FirstPlace(*w.tool);
  EXPECT_EQ(p.y(), area.top());
  // QRect::right() is left + width - 1. On a screen from 0 and 1920 wide it is 1919, and a window
  // that ends exactly at the edge gives 1920, hence the + 1.
  EXPECT_LE(p.x() + w.tool->frameGeometry().width(), screen.right() + 1);
  EXPECT_GE(p.x(), area.left());
}

TEST(WindowPlacesTest, TwoToolWindowsFirstStandSideBySide)
{
  TempSettings settings;
  Windows w;
  // Declared after w, so it is destroyed first and leaves its parent's children before the main
  // window deletes those that remain.
  QWidget second(&w.main, Qt::Tool);
  second.resize(250, 100);
  w.places.Add(second, "Second");
  w.main.setGeometry(w.main.screen()->availableGeometry());
  w.main.show();
  QApplication::processEvents();
  w.tool->show();
  second.show();
  const int areaTop = w.area->mapToGlobal(QPoint(0, 0)).y();
  EXPECT_EQ(w.tool->y(), areaTop);
  EXPECT_EQ(second.y(), areaTop);
  // The frames are compared, not just the contents, so a title bar or border may not overlap
  // either.
  EXPECT_FALSE(w.tool->frameGeometry().intersects(second.frameGeometry()));
}

TEST(WindowPlacesTest, PlacesAndVisibilityLastAcrossRuns)
{
  // Outlives all three Windows below, which stand for three runs of the program on the same
  // settings.
  TempSettings settings;
  QRect mainGeometry;
  {
    Windows first;
    first.main.setGeometry(40, 50, 700, 500);
    first.main.show();
    first.tool->show();
    first.tool->move(310, 420);
    QApplication::processEvents();
    // Read back after the events, since the window system may not grant exactly the geometry asked
    // for.
    mainGeometry = first.main.geometry();
    first.places.Save();
  }
  Windows second;
  second.places.ShowAll();
  QApplication::processEvents();
  EXPECT_EQ(second.main.geometry(), mainGeometry);
  EXPECT_TRUE(second.tool->isVisible());
  EXPECT_EQ(second.tool->pos(), QPoint(310, 420));

  // A hidden state has to be saved as well: the run before had stored this window as visible.
  second.tool->hide();
  second.places.Save();
  Windows third;
  third.places.ShowAll();
  EXPECT_FALSE(third.tool->isVisible());
}

TEST(WindowPlacesTest, TheMainWindowIsMaximisedTheFirstTime)
{
  TempSettings settings;
  Windows w;
  w.places.ShowAll();
  EXPECT_TRUE(w.main.isMaximized());
  EXPECT_FALSE(w.tool->isVisible());
}

}  // namespace
