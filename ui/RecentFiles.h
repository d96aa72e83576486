// The graph files last opened or saved, newest first, kept in the platform's
// settings, and the "Recent files" menu that lists them.
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QMenu;

class RecentFiles {
public:
  static constexpr int Max = 10;

  // The files that still exist, newest first; those that are gone leave the
  // settings too.
  QStringList Files() const;
  // Puts the file first, once, keeping at most Max.
  void Add(const QString& fileName) const;
  void Remove(const QString& fileName) const;
};

// Fills its menu with the recent files each time it opens; choosing one calls open.
class RecentFilesMenu : public QObject {
  Q_OBJECT
public:
  RecentFilesMenu(QMenu* menu, std::function<void(const QString&)> open);

  // Lists the files as they are now.
  void Refresh();

  QMenu* menu;

private:
  std::function<void(const QString&)> open;
};
