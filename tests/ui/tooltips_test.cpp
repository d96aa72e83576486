// Every control and every menu item says what it does when hovered: a tooltip
// that is more than its own caption again. Menu items show their tooltips
// (not status tips, which the status line's own messages would hide).
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>

#include <string>

#include "UiFixture.h"

namespace {

// The caption as Qt makes a default tooltip of it: no '&' markers, no keys
// after a tab, no trailing ellipsis.
QString Plain(QString caption)
{
  caption = caption.section('\t', 0, 0);
  caption.remove('&');
  if (caption.endsWith(QChar(0x2026)))
    caption.chop(1);
  if (caption.endsWith("..."))
    caption.chop(3);
  return caption.trimmed();
}

bool Tells(const QString& tip, const QString& caption) { return !Plain(tip).isEmpty() && Plain(tip) != Plain(caption); }

bool IsControl(const QWidget& w)
{
  if (w.objectName().startsWith("qt_") || qobject_cast<const QTabBar*>(w.parentWidget()))
    return false;  // Qt's own parts of a control (a spin's field, a tab bar's arrows)
  if (qobject_cast<const QLineEdit*>(&w))
    return !qobject_cast<const QAbstractSpinBox*>(w.parentWidget()) &&
           !qobject_cast<const QComboBox*>(w.parentWidget());
  return qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
         qobject_cast<const QComboBox*>(&w);
}

QString CaptionOf(const QWidget& w)
{
  if (const auto* b = qobject_cast<const QAbstractButton*>(&w))
    return b->text();
  return {};
}

// "class name" of each control under root without a telling tooltip.
std::vector<std::string> Untold(const QWidget& root)
{
  std::vector<std::string> untold;
  for (const QWidget* w : root.findChildren<QWidget*>())
    if (IsControl(*w) && !Tells(w->toolTip(), CaptionOf(*w)))
      untold.push_back(std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() + " \"" +
                       CaptionOf(*w).toStdString() + "\"");
  return untold;
}

void UntoldItems(const QMenu& menu, std::vector<std::string>& untold)
{
  for (const QAction* a : menu.actions()) {
    if (a->isSeparator())
      continue;
    if (a->menu()) {
      UntoldItems(*a->menu(), untold);
      continue;
    }
    if (!Tells(a->toolTip(), a->text()))
      untold.push_back(a->objectName().toStdString() + " \"" + a->text().toStdString() + "\"");
  }
}

// One a line, so that a long list shows whole.
std::string Lines(const std::vector<std::string>& items)
{
  std::string all;
  for (const std::string& i : items)
    all += i + "\n";
  return all;
}

}  // namespace

TEST_F(UiTest, EveryControlHasATellingTooltip)
{
  for (const QWidget* root : {static_cast<QWidget*>(&w), static_cast<QWidget*>(&config), static_cast<QWidget*>(&algo)})
    EXPECT_EQ(Lines(Untold(*root)), "") << root->objectName().toStdString();
}

TEST_F(UiTest, EveryMenuItemHasATellingTooltip)
{
  std::vector<std::string> untold;
  for (const QAction* a : w.menuBar()->actions()) {
    if (a->menu()) {
      UntoldItems(*a->menu(), untold);
    } else if (!a->isSeparator() && !Tells(a->toolTip(), a->text())) {
      untold.push_back(a->objectName().toStdString() + " \"" + a->text().toStdString() + "\"");
    }
  }
  UntoldItems(*Child<QMenu>(w, "areaMenu"), untold);
  EXPECT_EQ(Lines(untold), "");
}

TEST_F(UiTest, MenusShowTheirTooltips)
{
  for (const QMenu* m : w.findChildren<QMenu*>()) {
    if (m->objectName().isEmpty() && m->title().isEmpty())
      continue;  // Qt's own, as the menu bar's overflow
    EXPECT_TRUE(m->toolTipsVisible()) << m->objectName().toStdString() << " \"" << m->title().toStdString() << "\"";
  }
}
