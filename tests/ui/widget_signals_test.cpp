// The signals of the window's own widgets: when each is sent, and when not.
#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "ui/DrawingArea.h"
#include "ui/IntEdit.h"
#include "ui/Panels.h"

TEST(WidgetSignals, IntEditSignalsOnlyTheUsersChanges)
{
  IntEdit edit;
  QSignalSpy edited(&edit, &IntEdit::edited);
  edit.SetValue(41);
  EXPECT_EQ(edited.count(), 0);  // the program's own change
  edit.stepBy(1);
  EXPECT_EQ(edit.Value(), 42);
  EXPECT_EQ(edited.count(), 1);
  QTest::keyClick(&edit, Qt::Key_7);
  EXPECT_EQ(edited.count(), 2);
  // A step past the integer's range changes nothing, so signals nothing.
  edit.SetValue(std::numeric_limits<int32_t>::max());
  edit.stepBy(1);
  EXPECT_EQ(edit.Value(), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(edited.count(), 2);
}

TEST(WidgetSignals, RadioGroupSignalsEachChangeOfTheCheckedItem)
{
  RadioGroup group("group", "Group", {"A", "B", "C"}, 3, 0);
  QSignalSpy changed(&group, &RadioGroup::checkedChanged);
  EXPECT_EQ(group.checkedIndex(), -1);
  struct Row {
    int set;
    int checked;
    int sent;
  };
  // Set by the program: once per change; the same item again or one that does not exist is none.
  const Row rows[] = {{1, 1, 1}, {1, 1, 1}, {2, 2, 2}, {7, 2, 2}, {-1, 2, 2}, {0, 0, 3}};
  for (const Row& r : rows) {
    group.setCheckedIndex(r.set);
    EXPECT_EQ(group.checkedIndex(), r.checked) << r.set;
    EXPECT_EQ(changed.count(), r.sent) << r.set;
  }
  // Clicked by the user.
  group.show();
  auto buttons = group.findChildren<QAbstractButton*>();
  ASSERT_EQ(buttons.size(), 3);
  QTest::mouseClick(buttons[2], Qt::LeftButton);
  EXPECT_EQ(group.checkedIndex(), 2);
  EXPECT_EQ(changed.count(), 4);
}

TEST(WidgetSignals, PanelAndDrawingAreaSignalEveryResize)
{
  Panel panel("panel", 0);
  DrawingArea area;
  QSignalSpy panelResized(&panel, &Panel::resized);
  int areaWidthSeen = -1;
  QObject::connect(&area, &DrawingArea::resized, [&] { areaWidthSeen = area.picture.Width; });
  panel.resize(120, 40);
  area.resize(130, 50);
  panel.show();
  area.show();
  EXPECT_GE(panelResized.count(), 1);
  // The picture knows the new size by the time the signal arrives.
  EXPECT_EQ(areaWidthSeen, 130);
}

TEST(WidgetSignals, DrawingAreaSignalsThePointerItsButtonsAndTheWheel)
{
  DrawingArea area;
  area.resize(200, 100);
  area.show();
  std::vector<std::pair<PointerPhase, PointerEvent>> seen;
  QObject::connect(&area, &DrawingArea::pointer,
                   [&](PointerPhase phase, const PointerEvent& e) { seen.emplace_back(phase, e); });
  QTest::mousePress(&area, Qt::RightButton, {}, QPoint(30, 40));
  QTest::mouseRelease(&area, Qt::RightButton, {}, QPoint(31, 42));
  // A button the program does not use is no event.
  QTest::mousePress(&area, Qt::BackButton, {}, QPoint(5, 5));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].first, PointerPhase::Press);
  EXPECT_EQ(seen[0].second.button, Button::Right);
  EXPECT_EQ(seen[0].second.x, 30);
  EXPECT_EQ(seen[0].second.y, 40);
  EXPECT_EQ(seen[1].first, PointerPhase::Release);
  EXPECT_EQ(seen[1].second.x, 31);
  EXPECT_EQ(seen[1].second.y, 42);

  std::vector<PointerEvent> turns;
  QObject::connect(&area, &DrawingArea::wheel, [&](const PointerEvent& e) { turns.push_back(e); });
  QWheelEvent wheel(QPointF(60, 70), area.mapToGlobal(QPointF(60, 70)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&area, &wheel);
  ASSERT_EQ(turns.size(), 1u);
  EXPECT_EQ(turns[0].x, 60);
  EXPECT_EQ(turns[0].y, 70);
  EXPECT_EQ(turns[0].turnY, -120);
}
