// The Help menu of the real main window: the shortcuts window lists the keys
// of every action the window has, the user guide shows the README's guide,
// and About names the version and the libraries.
#include <QDialog>
#include <QMenu>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextBrowser>
#include <cairo.h>
#include <gmock/gmock.h>
#include <igraph_version.h>
#include <libxml/xmlversion.h>
#include <pango/pango.h>

#include "UiFixture.h"

namespace {

class HelpTest : public UiTest {
protected:
  // The shortcuts window's rows, "command|keys", as shown.
  QStringList ShortcutsShown()
  {
    ActionOf(w, "shortcutsAction")->trigger();
    EXPECT_TRUE(Child<QDialog>(w, "shortcutsWindow")->isVisible());
    auto* table = Child<QTableWidget>(w, "shortcutsTable");
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r)
      rows << table->item(r, 0)->text() + "|" + table->item(r, 1)->text();
    return rows;
  }
  // What every action of the window with a key should show: its caption (as
  // the end of the row's command) and all its keys.
  static QStringList Expected(const QList<QAction*>& actions)
  {
    QStringList r;
    for (const QAction* a : actions) {
      if (a->shortcuts().isEmpty())
        continue;
      QStringList keys;
      for (const QKeySequence& k : a->shortcuts())
        keys << k.toString(QKeySequence::NativeText);
      r << a->text().section('\t', 0, 0).remove('&') + "|" + keys.join(", ");
    }
    return r;
  }
  static QStringList Tails(const QStringList& rows)
  {
    QStringList r;
    for (const QString& row : rows)
      r << row.section(" \u2192 ", -1);
    return r;
  }
};

TEST_F(HelpTest, TheShortcutsWindowListsEveryKeyOfEveryAction)
{
  const QStringList shown = ShortcutsShown();
  // Every action the window holds, wherever it is (menus, submenus, the window's own keys).
  EXPECT_THAT(Tails(shown), ::testing::UnorderedElementsAreArray(Expected(w.findChildren<QAction*>())));
  for (const char* row : {"Project \u2192 Open|F3, Ctrl+O", "Project \u2192 New Window|Ctrl+Shift+N",
                          "Edit \u2192 Redo|Ctrl+Shift+Z, Ctrl+Y", "View \u2192 Zoom In|Ctrl+=, Ctrl++", "Config|F4",
                          "Delete Selected|Del", "Select All|Ctrl+A", "Help \u2192 User Guide|F1"})
    EXPECT_TRUE(shown.contains(row)) << row;

  // An item added later is listed the next time: the list is read from the actions.
  QAction* later = Child<QMenu>(w, "editMenu")->addAction("Later");
  later->setShortcuts({QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_L), QKeySequence(Qt::Key_F12)});
  EXPECT_TRUE(ShortcutsShown().contains("Edit \u2192 Later|Ctrl+Alt+L, F12"));
  delete later;
  EXPECT_FALSE(ShortcutsShown().join('\n').contains("Later"));
}

TEST_F(HelpTest, AboutNamesTheVersionAndTheLibrariesAsLoaded)
{
  QStringList shown;
  w.dialogs.ShowInformation = [&](QWidget*, const QString& m) { shown << m; };
  ActionOf(w, "aboutAction")->trigger();
  ASSERT_EQ(shown.size(), 1);
  const QString about = shown.front();
  EXPECT_TRUE(about.contains(QRegularExpression("^Nodwright \\d+\\.\\d+"))) << about.toStdString();
  for (const QString& library : {QString("Qt ") + qVersion(), QString("cairo ") + cairo_version_string(),
                                 QString("pango ") + pango_version_string(), QString("igraph ") + IGRAPH_VERSION,
                                 QString("libxml2 ") + LIBXML_DOTTED_VERSION})
    EXPECT_TRUE(about.contains(library)) << library.toStdString();
  EXPECT_TRUE(about.contains(QRegularExpression("libjpeg(-turbo)? \\d+\\.\\d+"))) << about.toStdString();
  EXPECT_TRUE(about.contains("Licence: "));
}

TEST_F(HelpTest, TheUserGuideShowsTheReadmesGuideOnly)
{
  ActionOf(w, "guideAction")->trigger();
  EXPECT_TRUE(Child<QDialog>(w, "guideWindow")->isVisible());
  const QString text = Child<QTextBrowser>(w, "guideText")->toPlainText();
  for (const char* part : {"User guide", "The three modes", "Menu and shortcuts", "Command line"})
    EXPECT_TRUE(text.contains(part)) << part;
  EXPECT_FALSE(text.contains("For developers"));
  EXPECT_FALSE(text.startsWith("Nodwright is a desktop program"));
  EXPECT_TRUE(errors.empty());
}

}  // namespace
