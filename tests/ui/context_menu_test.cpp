// The drawing area's context menu in Select mode: the window's own actions.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include "UiFixture.h"

using ::testing::ElementsAre;

class AreaMenu : public UiTest {
protected:
  // A right click as the user makes it: the press, then the menu's event.
  // The menu that came up, or null.
  QMenu* RightClick(QPoint p)
  {
    Press(Qt::RightButton, p);
    QContextMenuEvent e(QContextMenuEvent::Mouse, p, AreaOf(w)->mapToGlobal(p));
    QApplication::sendEvent(AreaOf(w), &e);
    QApplication::processEvents();
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
  void Choose(QMenu* menu, const QString& name)
  {
    QAction* a = ActionOf(w, name);
    ASSERT_TRUE(menu->actions().contains(a)) << name.toStdString();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
    QApplication::processEvents();
  }
  void TearDown() override
  {
    if (QWidget* open = QApplication::activePopupWidget())
      open->close();
  }
};

TEST_F(AreaMenu, AppearsInSelectModeOnly)
{
  Place({{200, 200}});
  for (const auto& [mode, shown] : {std::pair(0, false), std::pair(1, false), std::pair(2, true)}) {
    SetMode(mode);
    QMenu* menu = RightClick({500, 500});
    EXPECT_EQ(menu != nullptr, shown) << "mode " << mode;
    if (menu)
      menu->close();
  }
}

TEST_F(AreaMenu, OffersTheWindowsOwnActions)
{
  SetMode(2);
  QMenu* menu = RightClick({500, 500});
  ASSERT_NE(menu, nullptr);
  std::vector<QAction*> items;
  for (QAction* a : menu->actions())
    if (!a->isSeparator())
      items.push_back(a);
  EXPECT_THAT(items, ElementsAre(ActionOf(w, "cutAction"), ActionOf(w, "copyAction"), ActionOf(w, "pasteAction"),
                                 ActionOf(w, "editLabelAction"), ActionOf(w, "deleteKeyAction"),
                                 ActionOf(w, "selectAllKeyAction"), Child<QMenu>(w, "alignMenu")->menuAction()));
  // The same objects the menus hold, not copies.
  EXPECT_TRUE(Child<QMenu>(w, "editMenu")->actions().contains(ActionOf(w, "copyAction")));
  EXPECT_TRUE(Child<QMenu>(w, "selectMenu")->actions().contains(Child<QMenu>(w, "alignMenu")->menuAction()));
}

TEST_F(AreaMenu, TheRightPressStillSelectsAndIsOneStep)
{
  Place({{200, 200}, {400, 200}});
  SetMode(2);
  QMenu* menu = RightClick({400, 200});
  ASSERT_NE(menu, nullptr);
  EXPECT_THAT(g().selection, ElementsAre(1));
  // The release went to the menu: the press's step is closed all the same.
  EXPECT_FALSE(doc.history().IsOpen());
  ASSERT_NE(doc.UndoName(), nullptr);
  EXPECT_STREQ(doc.UndoName(), "Select");
}

TEST_F(AreaMenu, ItemsDoWhatTheirMenuItemsDo)
{
  struct Case {
    const char* items[2];  // chosen in turn, each from a new right click on vertex 1
    size_t vertices;       // afterwards, of the three
    std::vector<int32_t> selection;
  };
  const Case cases[] = {
      {{"selectAllKeyAction"}, 3, {0, 1, 2}},
      {{"deleteKeyAction"}, 2, {}},
      {{"cutAction"}, 2, {}},
      {{"copyAction", "pasteAction"}, 4, {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items[0]);
    while (doc.Undo()) {
    }
    ASSERT_EQ(g().vertices.size(), 0u);
    SetMode(0);
    Place({{200, 200}, {400, 200}, {600, 200}});
    SetMode(2);
    for (const char* item : c.items) {
      if (!item)
        continue;
      QMenu* menu = RightClick({400, 200});
      ASSERT_NE(menu, nullptr);
      Choose(menu, item);
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    EXPECT_EQ(g().vertices.size(), c.vertices);
    EXPECT_EQ(g().selection, c.selection);
  }
}
