/*
 * Keeps a short list of file paths in the settings and mirrors it in a menu. Reading the list also
 * cleans it: paths that are no longer files, repeats and entries past Max are dropped and the
 * shorter list is written back. Adding and removing both start from that cleaned list, and the
 * menu is rebuilt from it whenever it is about to show.
 */
#include "ui/RecentFiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {

const QString Key = QStringLiteral("recentFiles");

// One spelling per file, so that the same file is not listed twice.
QString Canonical(const QString& fileName)
{
  const QFileInfo info(fileName);
  const QString canonical = info.canonicalFilePath();
  // canonicalFilePath is empty for a file that does not exist, so the cleaned absolute path stands
  // in.
  return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

}  // namespace

QStringList RecentFiles::Files() const
{
  QSettings settings;
  const QStringList stored = settings.value(Key).toStringList();
  QStringList existing;
  for (const QString& f : stored)
    if (QFileInfo(f).isFile() && !existing.contains(f))
      existing.push_back(f);
  if (existing.size() > Max)
    existing.resize(Max);
  if (existing != stored)
    settings.setValue(Key, existing);
  return existing;
}

void RecentFiles::Add(const QString& fileName) const
{
  const QString name = Canonical(fileName);
  QStringList files = Files();
  files.removeAll(name);
  files.prepend(name);
  // A full list of 10 plus a new name makes 11, so the oldest, at the end, falls off.
  if (files.size() > Max)
    files.resize(Max);
  QSettings().setValue(Key, files);
}

void RecentFiles::Remove(const QString& fileName) const
{
  QStringList files = Files();
  files.removeAll(Canonical(fileName));
  QSettings().setValue(Key, files);
}

RecentFilesMenu::RecentFilesMenu(QMenu* menu, std::function<void(const QString&)> open)
    : QObject(menu), menu(menu), open(std::move(open))
{
  connect(menu, &QMenu::aboutToShow, this, &RecentFilesMenu::Refresh);
  Refresh();
}

void RecentFilesMenu::Refresh()
{
  menu->clear();
  const QStringList files = RecentFiles().Files();
  for (qsizetype i = 0; i < files.size(); ++i) {
    // "&1 net.csv" … "1&0 net.csv": a key for each; the folder in the tooltip.
    const QString key = i < 9 ? QString("&%1").arg(i + 1) : QString("1&0");
    // Doubling the ampersand makes the menu show it instead of taking it for a shortcut mark:
    // "a&b.csv" becomes "a&&b.csv".
    QAction* a = menu->addAction(key + ' ' + QFileInfo(files[i]).fileName().replace('&', "&&"));
    a->setToolTip(files[i]);
    a->setData(files[i]);
    connect(a, &QAction::triggered, this, [this, f = files[i]] { open(f); });
  }
  if (files.isEmpty()) {
    QAction* none = menu->addAction("No recent files");
    none->setToolTip("Files you open or save are listed here");
    none->setEnabled(false);
  }
  menu->setToolTipsVisible(true);
}
