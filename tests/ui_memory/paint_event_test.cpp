// Memory running out while the drawing area shows its picture: the paint
// event keeps the failure, and the window says "Out of memory" afterwards
// with its graph intact.
#include <QApplication>
#include <QPaintEvent>

#include "FailingAllocation.h"
#include "UiFixture.h"

TEST_F(UiTest, PaintEventRunningOutReportsAndKeepsTheGraph)
{
  Place({{40, 40}, {120, 60}, {80, 130}});
  QApplication::processEvents();
  const auto before = g().vertices.size();
  ASSERT_TRUE(errors.empty());
  bool failed = false;
  QPaintEvent event(QRect(0, 0, 200, 150));
  {
    FailingAllocation failing(0);
    EXPECT_NO_THROW(QCoreApplication::sendEvent(AreaOf(w), &event));
    failed = failing.Failed();
  }
  ASSERT_TRUE(failed) << "the paint event allocated nothing";
  QApplication::processEvents();
  EXPECT_EQ(errors, std::vector<QString>{"Out of memory"});
  EXPECT_EQ(g().vertices.size(), before);
  // The next paint shows the picture again.
  AreaOf(w)->repaint();
  EXPECT_EQ(errors.size(), 1u);
}
