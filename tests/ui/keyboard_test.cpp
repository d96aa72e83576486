// The window from the keyboard alone: Alt and a letter opens each menu of the
// bar (or runs its item), and 1, 2, 3 check the three modes.
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>

#include "UiFixture.h"

namespace {

class Keyboard : public UiTest {
protected:
  void Activate()
  {
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  }
};

TEST_F(Keyboard, EveryItemOfTheBarHasItsOwnMnemonicAndReadsAsBefore)
{
  const QStringList captions{"Project", "Edit",  "View",       "Arrange", "Select", "Algorithms",
                             "Config",  "Algos", "Properties", "Style",   "Help"};
  QStringList shown;
  QSet<QChar> letters;
  for (QAction* a : w.menuBar()->actions()) {
    const QString text = a->text();
    SCOPED_TRACE(text.toStdString());
    ASSERT_EQ(text.count('&'), 1);
    const qsizetype at = text.indexOf('&');
    ASSERT_LT(at + 1, text.size());
    EXPECT_FALSE(letters.contains(text[at + 1].toLower())) << "taken twice";
    letters.insert(text[at + 1].toLower());
    shown << QString(text).remove('&');
  }
  EXPECT_EQ(shown, captions);
}

TEST_F(Keyboard, AltAndTheLetterOpensTheMenu)
{
  struct Case {
    Qt::Key key;
    const char* menu;
  };
  const Case cases[] = {{Qt::Key_P, "projectMenu"}, {Qt::Key_E, "editMenu"},   {Qt::Key_V, "viewMenu"},
                        {Qt::Key_A, "arrangeMenu"}, {Qt::Key_S, "selectMenu"}, {Qt::Key_G, "algorithmsMenu"},
                        {Qt::Key_H, "helpMenu"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    Activate();
    QMenu* menu = Child<QMenu>(w, c.menu);
    ASSERT_FALSE(menu->isVisible());
    QTest::keyClick(&w, c.key, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
    // Escape closes the menu, and again leaves the bar.
    QTest::keyClick(menu, Qt::Key_Escape);
    QTest::keyClick(w.menuBar(), Qt::Key_Escape);
    EXPECT_FALSE(menu->isVisible());
  }
  // An item of the bar that is no menu runs at once: Config shows the appearance dialog.
  Activate();
  ASSERT_FALSE(config.isVisible());
  QTest::keyClick(&w, Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(config.isVisible());
}

TEST_F(Keyboard, OneTwoThreeCheckTheModesButNotInATextField)
{
  struct Case {
    Qt::Key key;
    int mode;
  };
  const Case cases[] = {{Qt::Key_3, 2}, {Qt::Key_2, 1}, {Qt::Key_1, 0}, {Qt::Key_3, 2}};
  for (const Case& c : cases) {
    Activate();
    QTest::keyClick(&w, c.key);
    EXPECT_EQ(ModesOf(w)->checkedIndex(), c.mode);
  }
  // Select mode shows the selection bar, as its button does.
  EXPECT_TRUE(Child<QWidget>(w, "selectionBar")->isVisible());

  // Typed into the find bar, a digit is text.
  Activate();
  QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
  QLineEdit* field = Child<QLineEdit>(w, "findField");
  ASSERT_TRUE(field->hasFocus());
  QTest::keyClick(field, Qt::Key_1);
  EXPECT_EQ(field->text(), "1");
  EXPECT_EQ(ModesOf(w)->checkedIndex(), 2);
}

}  // namespace
