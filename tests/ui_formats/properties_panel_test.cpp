// The "Properties" window: structure/'s values, shown after every change.
#include <QLabel>
#include <QToolButton>

#include "FeaturesFixture.h"
#include "structure/Properties.h"

namespace {

// The values as the window shows them, "key: value".
std::vector<std::string> Shown(const PropertiesPanel& p)
{
  std::vector<std::string> r;
  for (size_t i = 0; i < p.keys.size(); ++i)
    r.push_back((p.keys[i]->text() + ": " + p.values[i]->text()).toStdString());
  return r;
}

}  // namespace

TEST_F(Features, PropertiesShowTheValuesAfterEachEdit)
{
  PropertiesPanel& panel = *Child<PropertiesPanel>(w, "propertiesPanel");
  EXPECT_FALSE(panel.isVisible());
  Item("propertiesAction")->trigger();
  ASSERT_TRUE(panel.isVisible());
  EXPECT_EQ(panel.windowTitle(), "Properties");
  EXPECT_EQ(Shown(panel), PropertyLines(PropertiesOf(Graph())));

  // A triangle and a lone vertex, built with the mouse.
  Place({{100, 100}, {300, 100}, {200, 250}, {500, 300}});
  EXPECT_EQ(Shown(panel), PropertyLines(PropertiesOf(g())));
  SetMode(static_cast<int>(Mode::Edges));
  for (const auto& [a, b] :
       {std::pair{QPoint(100, 100), QPoint(300, 100)}, std::pair{QPoint(300, 100), QPoint(200, 250)},
        std::pair{QPoint(200, 250), QPoint(100, 100)}}) {
    Click(Qt::LeftButton, a);
    Click(Qt::LeftButton, b);
  }
  ASSERT_EQ(g().edges.size(), 3);
  const std::vector<std::string> triangle = PropertyLines(PropertiesOf(g()));
  EXPECT_EQ(Shown(panel), triangle);
  EXPECT_NE(triangle, PropertyLines(PropertiesOf(Graph())));

  // Undo, an item of a menu, and a generator page reach it too.
  Undo();
  EXPECT_EQ(g().edges.size(), 2);
  EXPECT_EQ(Shown(panel), PropertyLines(PropertiesOf(g())));
  SetMode(static_cast<int>(Mode::Select));
  Child<QToolButton>(w, "selectAllButton")->click();
  Child<QToolButton>(w, "complementButton")->click();
  EXPECT_EQ(Shown(panel), PropertyLines(PropertiesOf(g())));
  Item("propertiesAction")->trigger();
  EXPECT_FALSE(panel.isVisible());
}

// Hidden, it counts nothing; shown again, it shows the graph of now.
TEST_F(Features, PropertiesShownAgainShowTheGraphOfNow)
{
  PropertiesPanel& panel = *Child<PropertiesPanel>(w, "propertiesPanel");
  Item("propertiesAction")->trigger();
  Place({{100, 100}});
  Item("propertiesAction")->trigger();
  Place({{300, 100}, {200, 250}});
  Item("propertiesAction")->trigger();
  EXPECT_EQ(Shown(panel), PropertyLines(PropertiesOf(g())));
  EXPECT_EQ(Shown(panel)[0], "vertices: 3");
}
