// Start-up, layout, menu, mode switch and the secondary windows.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <vector>

#include "UiFixture.h"
#include "ui/Colors.h"
#include "ui/Panels.h"

namespace {

// Drives the main window as a user would and checks the outcome: what it holds at start, where its
// bars and buttons sit, what its menus list, how the modes change the scene and how the program
// ends. Each test starts from the fixture's window, document and two tool windows, and acts
// through keys, clicks, mode changes and triggered actions. Results are read from the widgets,
// from the scene and graph, and from pixels of the picture, so that a changed state can be told
// from a repainted one. The tests that run the real event loop start the ending from a timer and
// use a second timer to stop a loop that hangs.
QColor Face(QWidget* w) { return w->palette().color(QPalette::Window); }

}  // namespace

TEST_F(UiTest, StartsWithAnEmptyGraphInVerticesMode)
{
  EXPECT_EQ(w.objectName(), "mainWindow");
  EXPECT_EQ(w.windowTitle(), "Nodwright");
  // Addresses are compared, not contents: the scene has to hold the very picture object that is a
  // member of the drawing area.
  EXPECT_EQ(scene().picture, &AreaOf(w)->picture);
  EXPECT_EQ(g().vertices.size(), 0);
  EXPECT_EQ(g().edges.size(), 0);
  EXPECT_EQ(ModesOf(w)->checkedIndex(), 0);
  EXPECT_FALSE(Child<Panel>(w, "selectionBar")->isVisible());
  EXPECT_FALSE(config.isVisible());
  EXPECT_FALSE(algo.isVisible());
  EXPECT_EQ(config.windowTitle(), "Configuration");
  // The picture knows the drawing area's size.
  EXPECT_EQ(AreaOf(w)->picture.Width, AreaOf(w)->width());
  EXPECT_EQ(AreaOf(w)->picture.Height, AreaOf(w)->height());
  // Two sizes of zero would be equal as well, so this shows that the comparisons above were made
  // on an area that was laid out.
  EXPECT_GT(AreaOf(w)->width(), 0);
}

TEST_F(UiTest, ShowingAgainKeepsTheGraph)
{
  // One vertex is enough: if showing the window ran the start-up again and emptied the document,
  // the count below would be 0.
  Place({{100, 100}});
  w.hide();
  w.show();
  EXPECT_EQ(g().vertices.size(), 1);
}

TEST_F(UiTest, LayoutOfTheTopBarAndMargins)
{
  EXPECT_EQ(Child<Panel>(w, "topBar")->height(), 49);
  EXPECT_EQ(Face(Child<Panel>(w, "topBar")), FromBGR(0x0077003C));
  EXPECT_EQ(ModesOf(w)->geometry(), QRect(3, 3, 329, 43));
  EXPECT_EQ(ModesOf(w)->title(), "Operations");
  EXPECT_EQ(Face(ModesOf(w)), FromBGR(0x00B0FFB0));
  QStringList items;
  // The captions are compared in order, which ties them to the mode numbers used by the other
  // tests: 0 is Vertices, 1 is Edges and 2 is Select.
  for (auto* b : ModesOf(w)->findChildren<QRadioButton*>())
    items << b->text();
  EXPECT_EQ(items, QStringList({"Vertices", "Edges", "Select"}));
  // The bar's width depends on the window's, so it is tested only through the gap on its right.
  // QRect::right() is left + width - 1, the last column inside, hence the further - 1 in that sum.
  EXPECT_EQ(Child<Panel>(w, "selectionBar")->pos(), QPoint(338, 3));
  EXPECT_EQ(Child<Panel>(w, "selectionBar")->height(), 42);
  // Anchored right: the gap to the top bar's right edge stays as designed.
  EXPECT_EQ(Child<Panel>(w, "topBar")->width() - Child<Panel>(w, "selectionBar")->geometry().right() - 1, 6);
  EXPECT_EQ(Face(Child<Panel>(w, "selectionBar")), FromBGR(0x00FF80FF));
  for (Panel* p : {Child<Panel>(w, "leftMargin"), Child<Panel>(w, "rightMargin")}) {
    EXPECT_EQ(p->width(), 97);
    EXPECT_EQ(Face(p), FromBGR(0x00B9FFFF));
  }
  // x() is relative to each widget's parent, so these comparisons mean something only while the
  // margins and the tabs share one parent.
  EXPECT_LT(Child<Panel>(w, "leftMargin")->x(), Child<QTabWidget>(w, "tabs")->x());
  EXPECT_GT(Child<Panel>(w, "rightMargin")->x(), Child<QTabWidget>(w, "tabs")->x());
  // Without a tab, widget(0) would be null and the ancestor check below would call through it, so
  // a wrong count has to end the test here.
  ASSERT_EQ(Child<QTabWidget>(w, "tabs")->count(), 1);
  EXPECT_EQ(Child<QTabWidget>(w, "tabs")->tabText(0), "G1");
  EXPECT_TRUE(Child<QTabWidget>(w, "tabs")->widget(0)->isAncestorOf(AreaOf(w)));
}

TEST_F(UiTest, ToolButtonsCaptionsFontsAndHints)
{
  struct Row {
    QToolButton* b;
    // Left edge within the selection bar. The buttons are 23 wide and start 29 apart (8, 37, 66
    // and so on), which leaves 6 pixels between neighbours.
    int x;
    const char* caption;
    // The font's pixel size, not the button's height, which is 22 in every row.
    int height;
    const char* hint;
  };
  const Row rows[] = {
      {Child<QToolButton>(w, "selectAllButton"), 8, "*", 16, "Select All"},
      {Child<QToolButton>(w, "invertSelectionButton"), 37, "*/-", 13, "Invert Selection"},
      {Child<QToolButton>(w, "cliqueButton"), 66, "Q", 13, "Build Clique"},
      {Child<QToolButton>(w, "stableButton"), 95, "S", 13, "Build Stable"},
      {Child<QToolButton>(w, "complementButton"), 124, "C", 13, "Build Complement"},
      {Child<QToolButton>(w, "deleteButton"), 153, "E", 13, "Delete Selected"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.caption);
    EXPECT_EQ(r.b->parentWidget(), Child<Panel>(w, "selectionBar"));
    EXPECT_EQ(r.b->geometry(), QRect(r.x, 8, 23, 22));
    EXPECT_EQ(r.b->text(), r.caption);
    EXPECT_TRUE(r.b->font().bold());
    EXPECT_EQ(r.b->font().pixelSize(), r.height);
    EXPECT_EQ(r.b->toolTip(), r.hint);
  }
}

TEST_F(UiTest, MenuItemsSeparatorsAndShortcuts)
{
  const QList<QAction*> top = Child<QMenuBar>(w, "mainMenu")->actions();
  // The entries are indexed up to top[10] below, so a shorter bar must stop the test here.
  ASSERT_EQ(top.size(), 11);
  // text() returns a copy, so removing the mnemonic marker leaves the action as it is, and the
  // test does not fix which letter is marked.
  EXPECT_EQ(top[0]->text().remove('&'), "Project");
  EXPECT_EQ(top[1]->text().remove('&'), "Edit");
  EXPECT_EQ(top[2]->text().remove('&'), "View");
  EXPECT_EQ(top[3]->menu(), Child<QMenu>(w, "arrangeMenu"));
  EXPECT_EQ(top[3]->text().remove('&'), "Arrange");
  EXPECT_EQ(top[4]->menu(), Child<QMenu>(w, "selectMenu"));
  EXPECT_EQ(top[4]->text().remove('&'), "Select");
  EXPECT_EQ(top[5]->menu(), Child<QMenu>(w, "algorithmsMenu"));
  EXPECT_EQ(top[5]->text().remove('&'), "Algorithms");
  // Entries 6 to 9 sit on the bar as plain actions, so they are compared with the action itself
  // and not with a menu.
  EXPECT_EQ(top[6], ActionOf(w, "appearanceAction"));
  EXPECT_EQ(top[7], ActionOf(w, "generatorAction"));
  EXPECT_EQ(top[8], ActionOf(w, "propertiesAction"));
  EXPECT_EQ(top[9], ActionOf(w, "styleAction"));
  EXPECT_EQ(top[10]->menu(), Child<QMenu>(w, "helpMenu"));
  EXPECT_EQ(top[10]->text().remove('&'), "Help");
  EXPECT_EQ(ActionOf(w, "propertiesAction")->text().remove('&'), "Properties");
  EXPECT_EQ(ActionOf(w, "propertiesAction")->shortcut(), QKeySequence(Qt::Key_F6));
  EXPECT_EQ(ActionOf(w, "styleAction")->text().remove('&'), "Style");
  EXPECT_EQ(ActionOf(w, "styleAction")->shortcut(), QKeySequence(Qt::Key_F7));
  EXPECT_EQ(ActionOf(w, "appearanceAction")->text().remove('&'), "Config");
  EXPECT_EQ(ActionOf(w, "appearanceAction")->shortcut(), QKeySequence(Qt::Key_F4));
  EXPECT_EQ(ActionOf(w, "generatorAction")->text().remove('&'), "Algos");
  EXPECT_EQ(ActionOf(w, "generatorAction")->shortcut(), QKeySequence(Qt::Key_F5));

  // Writes each item as its text, a bar and its first key, and a separator as "-". An item without
  // a key ends in the bar, as "Exit|"; one with several keys has them after the tab in its text
  // too, as "Save\tF2, Ctrl+S|F2". toString() uses the portable key names by default, so the lists
  // do not vary with the platform.
  auto listing = [](QMenu* m) {
    QStringList r;
    for (QAction* a : m->actions())
      r << (a->isSeparator() ? "-" : a->text() + "|" + a->shortcut().toString());
    return r;
  };
  EXPECT_EQ(listing(Child<QMenu>(w, "projectMenu")),
            QStringList({"New|Ctrl+N", "New Window|Ctrl+Shift+N", "Open\tF3, Ctrl+O|F3", "Import…|",
                         "Save\tF2, Ctrl+S|F2", "Save As…|Ctrl+Shift+S", "Recent files|", "-", "Save as Image|",
                         "Save as PDF|", "Save as SVG|", "Save Fitted PDF|", "Save Fitted SVG|", "Export|", "Exit|"}));
  // shortcut() gives the first key only, so the second one has to be checked through the full
  // list.
  EXPECT_EQ(ActionOf(w, "openAction")->shortcuts(),
            QList<QKeySequence>({QKeySequence(Qt::Key_F3), QKeySequence(Qt::CTRL | Qt::Key_O)}));
  EXPECT_EQ(ActionOf(w, "saveAction")->shortcuts(),
            QList<QKeySequence>({QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_S)}));
  // A listing does not descend into submenus; each appears as a single item, so the nested menus
  // are listed on their own.
  EXPECT_EQ(listing(Child<QMenu>(w, "exportMenu")),
            QStringList({"Export GraphML|", "Export TikZ|", "Export TikZ Document|", "Export DOT|", "Export GML|",
                         "Export Edge List|", "TikZ in Grid Units|", "TikZ Width…|"}));
  EXPECT_EQ(listing(Child<QMenu>(w, "arrangeMenu")), QStringList({"Force-directed|", "Kamada–Kawai|", "Circle|",
                                                                  "Grid|", "Tree|", "Bipartite|", "-", "Spread…|"}));
  EXPECT_EQ(listing(Child<QMenu>(w, "selectMenu")),
            QStringList({"Components|", "Neighbours|", "Shortest Path|", "Maximum Clique|", "Maximum Independent Set|",
                         "Bipartite Sides|", "-", "Align|", "Pin|", "Unpin|"}));
  EXPECT_EQ(
      listing(Child<QMenu>(w, "alignMenu")),
      QStringList({"Align Left|", "Align Centre|", "Align Right|", "Align Top|", "Align Middle|", "Align Bottom|",
                   "Distribute Horizontally|", "Distribute Vertically|", "Stack in a Row…|", "Stack in a Column…|", "-",
                   "Rotate Left|", "Rotate Right|", "Rotate…|", "Reflect Horizontally|", "Reflect Vertically|"}));
  // Undo and Redo have bare captions here because nothing has been done yet; after a step the text
  // names it, as "Redo Add Vertex" in the next test.
  EXPECT_EQ(listing(Child<QMenu>(w, "editMenu")),
            QStringList({"Undo|Ctrl+Z", "Redo\tCtrl+Shift+Z, Ctrl+Y|Ctrl+Shift+Z", "-", "Cut|Ctrl+X", "Copy|Ctrl+C",
                         "Paste|Ctrl+V", "-", "Copy as Image|", "-", "Find…|Ctrl+F", "-", "Edit Label|Return",
                         "Label Selected…|"}));
  EXPECT_EQ(listing(Child<QMenu>(w, "viewMenu")),
            QStringList({"Zoom In\tCtrl+=, Ctrl++|Ctrl+=", "Zoom Out|Ctrl+-", "Actual Size|Ctrl+0", "Fit|Ctrl+9", "-",
                         "Show Grid|", "Snap to Grid|Ctrl+Shift+G", "Grid Spacing…|", "-", "Show Weights|"}));
  EXPECT_EQ(ActionOf(w, "zoomInAction")->shortcuts(),
            QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)}));
  EXPECT_EQ(ActionOf(w, "redoAction")->shortcuts(),
            QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}));
}

// A menu shows an item's first key only, unless the text names the keys after
// a tab: every item that answers to several keys names them all, in order,
// the platform's Open and Save keys beside F3 and F2.
TEST_F(UiTest, MenuItemsShowEveryKeyTheyAnswerTo)
{
  std::vector<QAction*> items;
  // A std::function, because the lambda calls itself by this name. An action that opens a menu is
  // collected too, ahead of that menu's items.
  std::function<void(const QList<QAction*>&)> collect = [&](const QList<QAction*>& actions) {
    for (QAction* a : actions) {
      items.push_back(a);
      if (a->menu())
        collect(a->menu()->actions());
    }
  };
  collect(w.menuBar()->actions());
  Place({{100, 100}});  // Undo and Redo have step names in their texts
  // Undoing the placed vertex gives Redo a step name, and the rewritten text must still carry both
  // of its keys after the tab.
  ActionOf(w, "undoAction")->trigger();
  int several = 0;
  for (QAction* a : items) {
    SCOPED_TRACE(a->objectName().toStdString());
    QStringList keys;
    for (const QKeySequence& k : a->shortcuts())
      keys << k.toString(QKeySequence::NativeText);
    // Without a tab only the first key counts as shown. An item with two keys then yields one
    // name, which cannot equal the joined list, so a text that forgets its keys fails.
    const QString shown =
        a->text().contains('\t') ? a->text().section('\t', 1) : a->shortcut().toString(QKeySequence::NativeText);
    if (keys.size() > 1) {
      ++several;
      EXPECT_EQ(shown, keys.join(", "));
    } else {
      // Text after a tab takes the place of the key in the menu, so an item with one key or none
      // must not have any.
      EXPECT_FALSE(a->text().contains('\t'));
    }
  }
  // Keeps the loop from passing with nothing to check: Open, Save, Redo and Zoom In have two keys
  // each.
  EXPECT_GE(several, 4);
  for (const auto& [name, platform] :
       {std::pair("openAction", QKeySequence::Open), std::pair("saveAction", QKeySequence::Save)}) {
    const QString shown = ActionOf(w, name)->text().section('\t', 1);
    EXPECT_TRUE(shown.contains(QKeySequence(platform).toString(QKeySequence::NativeText))) << shown.toStdString();
  }
  EXPECT_TRUE(ActionOf(w, "openAction")->text().section('\t', 1).startsWith("F3"));
  EXPECT_TRUE(ActionOf(w, "saveAction")->text().section('\t', 1).startsWith("F2"));
  EXPECT_EQ(ActionOf(w, "redoAction")->text().section('\t', 0, 0), "Redo Add Vertex");
}

TEST_F(UiTest, SelectModeAloneShowsTheToolPanel)
{
  SetMode(2);
  EXPECT_TRUE(Child<Panel>(w, "selectionBar")->isVisible());
  SetMode(0);
  EXPECT_FALSE(Child<Panel>(w, "selectionBar")->isVisible());
  // Select mode is left a second time, now towards Edges, since the bar might be hidden on the way
  // to Vertices only.
  SetMode(2);
  SetMode(1);
  EXPECT_FALSE(Child<Panel>(w, "selectionBar")->isVisible());
}

TEST_F(UiTest, LeavingEdgesModeDropsTheHighlightAndRepaints)
{
  Place({{100, 100}, {400, 100}});
  SetMode(1);
  Click(Qt::LeftButton, {100, 100});
  Click(Qt::LeftButton, {400, 100});
  // The pointer is 200 pixels below the edge's middle, yet edge 0 is highlighted; the edge need
  // not be under the pointer. The pixel read next, (250, 100), is that middle, halfway between the
  // two vertices.
  Move({250, 300});
  EXPECT_EQ(scene().highlightedEdge, 0);
  EXPECT_EQ(Pixel(250, 100), Rgb(0x000000FF));

  SetMode(0);
  EXPECT_EQ(scene().highlightedEdge, -1);
  // The index alone could be reset without drawing; the edge's ordinary colour shows that the
  // picture was redrawn as well.
  EXPECT_EQ(Pixel(250, 100), Rgb(g().appearance.edgeColor));

  // Back into Edges mode nothing is repainted: a change made behind the
  // picture's back stays invisible.
  scene().highlightedEdge = 0;
  SetMode(1);
  // A repaint on entering Edges mode would have drawn the highlight set by hand above, and this
  // pixel would differ.
  EXPECT_EQ(Pixel(250, 100), Rgb(g().appearance.edgeColor));
  // Leaving for Select must drop the highlight just as leaving for Vertices did.
  SetMode(2);
  EXPECT_EQ(scene().highlightedEdge, -1);
}

TEST_F(UiTest, ModeSwitchKeepsStartVertexSelectionAndSelector)
{
  Place({{100, 100}, {400, 100}});
  SetMode(2);
  // Far from both vertices, so the press lands on empty ground. It sets the select tool's anchor,
  // which has to outlast the release and the mode switches below.
  Press(Qt::LeftButton, {600, 600});
  Release(Qt::LeftButton, {600, 600});
  SetMode(1);
  Click(Qt::LeftButton, {100, 100});
  ASSERT_TRUE(scene().startVertex);
  SetMode(0);
  SetMode(2);
  EXPECT_EQ(scene().startVertex, g().vertices.Get(0));
  // The anchor is dereferenced next, so an empty one must end the test first.
  ASSERT_TRUE(doc.tools().select.Anchor());
  EXPECT_EQ(doc.tools().select.Anchor()->x, 600);
  EXPECT_EQ(doc.tools().select.Anchor()->y, 600);
}

TEST_F(UiTest, F4AndF5ToggleTheirWindowsIndependently)
{
  // Window shortcuts fire only while their window is active; without this the F4 press might reach
  // no action.
  w.activateWindow();
  QTest::keyClick(&w, Qt::Key_F4);
  EXPECT_TRUE(config.isVisible());
  EXPECT_FALSE(algo.isVisible());
  QTest::keyClick(&w, Qt::Key_F5);
  EXPECT_TRUE(algo.isVisible());
  QTest::keyClick(&w, Qt::Key_F4);
  EXPECT_FALSE(config.isVisible());
  EXPECT_TRUE(algo.isVisible());
  QTest::keyClick(&w, Qt::Key_F5);
  EXPECT_FALSE(algo.isVisible());
  // Both stay above the main window.
  EXPECT_EQ(config.parentWidget(), &w);
  EXPECT_TRUE(config.windowFlags() & Qt::Tool);
  EXPECT_TRUE(algo.windowFlags() & Qt::Tool);
}

TEST_F(UiTest, ExitEndsTheEventLoop)
{
  // With a vertex placed the graph is no longer the empty one of the start, and Exit must still
  // end the loop without an error message.
  Place({{100, 100}});
  // The zero delay postpones the trigger until exec() runs; triggered directly, it would find no
  // loop to end.
  QTimer::singleShot(0, ActionOf(w, "exitAction"), &QAction::trigger);
  QTimer::singleShot(5000, [] { QApplication::exit(99); });  // a failed exit stops here
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(errors.empty());
}

TEST_F(UiTest, ErrorsAreShownAndTheProgramGoesOn)
{
  w.Guard([] { throw NumberFormatError("'abc' is not a valid floating point value"); });
  // The standard leaves the text of bad_alloc to the library, so a fixed message is expected here,
  // unlike above, where the exception's own text is shown.
  w.Guard([] { throw std::bad_alloc(); });
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "'abc' is not a valid floating point value");
  EXPECT_EQ(errors[1], "Out of memory");
  Place({{100, 100}});
  EXPECT_EQ(g().vertices.size(), 1);
}

TEST_F(UiTest, PictureFollowsTheDrawingAreaWhenTheWindowGrows)
{
  Place({{100, 100}});
  w.resize(1500, 1000);
  // The new size reaches the child widgets through events, which have to be handled before the
  // area is measured.
  QApplication::processEvents();
  EXPECT_EQ(AreaOf(w)->picture.PictureWidth(), AreaOf(w)->width());
  EXPECT_EQ(AreaOf(w)->picture.PictureHeight(), AreaOf(w)->height());
  // The vertex stays at its old pixel: a larger window adds room and does not scale the drawing.
  EXPECT_EQ(Pixel(100, 100), Rgb(g().appearance.vertexFillColor));
  // A point just inside the far corner, to show that the ground gained by growing is painted white
  // too.
  EXPECT_EQ(Pixel(AreaOf(w)->width() - 5, AreaOf(w)->height() - 5), Rgb(0x00FFFFFF));
}

TEST_F(UiTest, ClosingTheMainWindowEndsTheProgramAlsoWithThePanelsShown)
{
  // Both tool windows are still open when the main window closes, and they must not keep the event
  // loop alive.
  algo.show();
  config.show();
  QTimer::singleShot(0, &w, &QWidget::close);
  QTimer::singleShot(5000, [] { QApplication::exit(99); });
  EXPECT_EQ(QApplication::exec(), 0);
}
