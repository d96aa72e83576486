// The recent files list in the platform's settings and its menu.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TempSettings.h"
#include "ui/RecentFiles.h"

namespace {

class Recent : public ::testing::Test {
protected:
  TempSettings settings;
  QTemporaryDir dir;

  // A file that exists, named NAME.csv in the test's folder.
  QString File(const QString& name)
  {
    // The file has to be on disk because the list drops names with no file behind them. It stays
    // empty; only its existence counts.
    const QString path = dir.filePath(name + ".csv");
    QFile f(path);
    // EXPECT rather than ASSERT, which would return without a value and so does not compile in a
    // function that returns one.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    return path;
  }
};

TEST_F(Recent, NewestFirstOnceEachAndAtMostTen)
{
  RecentFiles recent;
  EXPECT_THAT(recent.Files(), ::testing::IsEmpty());
  QStringList made;
  for (int i = 0; i < 12; ++i) {
    made << File(QString("g%1").arg(i));
    recent.Add(made.back());
  }
  // After the loop the list runs from g11 down to g2, as g0 and g1 fell off the end. Adding g5
  // again gives g5, g11, g10 and so on to g2: a move takes no extra room, so g2 stays last.
  recent.Add(made[5]);  // again: moves to the front, not listed twice
  const QStringList files = recent.Files();
  ASSERT_EQ(files.size(), RecentFiles::Max);
  EXPECT_EQ(files[0], made[5]);
  EXPECT_EQ(files[1], made[11]);
  EXPECT_EQ(files.count(made[5]), 1);
  EXPECT_FALSE(files.contains(made[0]));
  EXPECT_FALSE(files.contains(made[1]));
  EXPECT_EQ(files.back(), made[2]);
}

TEST_F(Recent, TheSameFileSpelledTwoWaysIsOneEntry)
{
  RecentFiles recent;
  const QString f = File("net");
  recent.Add(f);
  // Differs as text but names the same file; the entry keeps the plain spelling although this one
  // came later.
  recent.Add(dir.path() + "/./net.csv");
  EXPECT_THAT(recent.Files(), ::testing::ElementsAre(f));
}

TEST_F(Recent, FilesThatAreGoneAreDroppedAlsoFromTheSettings)
{
  RecentFiles recent;
  const QString kept = File("kept");
  const QString gone = File("gone");
  recent.Add(kept);
  recent.Add(gone);
  ASSERT_TRUE(QFile::remove(gone));
  EXPECT_THAT(recent.Files(), ::testing::ElementsAre(kept));
  // Read from the settings directly, after Files(), to show that the shortened list was stored and
  // not just filtered for the caller.
  EXPECT_THAT(QSettings().value("recentFiles").toStringList(), ::testing::ElementsAre(kept));
  // This file still exists, so only Remove can account for its leaving the list.
  recent.Remove(kept);
  EXPECT_THAT(recent.Files(), ::testing::IsEmpty());
}

TEST_F(Recent, TheListOutlivesTheObjectsThatWroteIt)
{
  const QString f = File("net");
  // Each temporary is gone at the end of its statement, so the second can know the file only from
  // what was stored.
  RecentFiles().Add(f);
  EXPECT_THAT(RecentFiles().Files(), ::testing::ElementsAre(f));
}

TEST_F(Recent, TheMenuListsTheFilesAndOpensTheChosenOne)
{
  QMenu menu("Recent files");
  QStringList opened;
  RecentFilesMenu recentMenu(&menu, [&](const QString& f) { opened << f; });
  ASSERT_EQ(menu.actions().size(), 1);
  EXPECT_FALSE(menu.actions()[0]->isEnabled());  // "No recent files"

  const QString a = File("a&b");
  const QString b = File("b");
  RecentFiles().Add(a);
  RecentFiles().Add(b);
  // The files were added through other RecentFiles objects, so the menu is told to read the list
  // again.
  recentMenu.Refresh();
  const QList<QAction*> items = menu.actions();
  ASSERT_EQ(items.size(), 2);
  // The file added last comes first, and the digit after the ampersand is its key in the menu.
  EXPECT_EQ(items[0]->text(), "&1 b.csv");
  EXPECT_EQ(items[1]->text(), "&2 a&&b.csv");  // an ampersand of the name is no key
  EXPECT_EQ(items[1]->toolTip(), a);
  // The callback must get the full path with its single ampersand, not the escaped text of the
  // item.
  items[1]->trigger();
  EXPECT_THAT(opened, ::testing::ElementsAre(a));
}

}  // namespace
