// What keeps the user's work and tells about it, around the main window: Open,
// Save, Save As and the recent files, the question before changes are lost
// (Exit, the close button, Open, a dropped file), the title with the file's
// name and the modified marker, the status line, the keys Delete, Escape and
// Ctrl+A, the places of the windows, and the recovery file of the unsaved work.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "ui/Autosave.h"
#include "ui/FileCommands.h"
#include "ui/StatusLine.h"
#include "ui/WindowPlaces.h"

class Document;
class MainWindow;
class QAction;
class QMenu;
class RecentFilesMenu;

class DocumentActions : public QObject {
  Q_OBJECT
public:
  // The parts of the main window the actions work with.
  struct Parts {
    Document& doc;
    QWidget& drawingArea;  // placed with the window
    QMenu& projectMenu;    // gets "Save As…" and "Recent files" after save
    QAction& open;
    QAction& save;
    // Open without the dialog: true when the file was of the program's own format.
    std::function<bool(const std::string& filename)> openFile;
    std::function<void()> deleteSelected, selectAll;
    std::function<void()> closed;  // after the window has agreed to close
  };

  // Adds its items to the main window's menus and its status line, and
  // watches the window's close and drop events.
  DocumentActions(MainWindow& window, Parts parts);

  FileCommands files;
  StatusLine status;
  WindowPlaces places;
  Autosave autosave;

  QAction* saveAsAction = nullptr;
  QMenu* recentMenu = nullptr;
  RecentFilesMenu* recentList = nullptr;  // fills recentMenu
  QAction* deleteKey = nullptr;
  QAction* escapeKey = nullptr;
  QAction* selectAllKey = nullptr;

  // After every handler: the title and the status line as the document is now.
  void Refresh();

  // Escape: gives up a pending edge, else empties the selection; a rectangle
  // being drawn is given up either way.
  void GiveUp();

  // At start: offers the unsaved work that instances no longer running left.
  void OfferRecovery();

  // The window edits the file it has opened for another program (nodwright
  // edit FILE): the title says so, and saved runs each time that file is
  // written (not another one, as by Save As).
  void EditFor(std::function<void()> saved);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  MainWindow& main;
  Parts parts;

  bool editing = false;  // for another program
};
