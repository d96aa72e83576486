// The document's unsaved work kept in this instance's recovery file: written a
// while after a change (the setting "autosave/interval" in seconds, 30 unless
// set; 0 writes nothing), removed once nothing is unsaved or the window closes
// cleanly; and, at start, the work left by instances no longer running offered.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <string>

#include "editor/Recovery.h"

class Document;
class FileCommands;
class QWidget;
class StatusLine;
struct Dialogs;

class Autosave : public QObject {
  Q_OBJECT
public:
  // The store is in the user's state folder (RecoveryFolder).
  // files gives the stamp of the document's file for the header and takes
  // the one of recovered work.
  Autosave(Document& doc, FileCommands& files, StatusLine& status, QObject* parent);

  // After every handler: while the document is modified, a write is due
  // within the interval; once it is not, the recovery file goes.
  void Changed();
  // The window closes with nothing left to ask: the recovery file goes.
  void Closed();
  // Asks about each recovery file left, oldest first, until one is
  // recovered: load reads it into the graph (throwing when it cannot), and
  // the document becomes the unsaved work on the file it names. mayLose asks
  // before the present graph is replaced; false keeps everything.
  void Offer(Dialogs& dialogs, QWidget* parent, const std::function<bool()>& mayLose,
             const std::function<void(const std::string&)>& load);

  RecoveryStore store;
  QTimer timer;

private:
  Document& doc;
  FileCommands& files;
  StatusLine& status;
  bool kept = false;  // the recovery file may exist

  void WriteNow();
};
