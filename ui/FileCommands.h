// Open, Save and Save As of the document, the question before its changes are
// lost, and the recent files they keep up to date.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "ui/Dialogs.h"
#include "ui/RecentFiles.h"

class Document;
class QWidget;

// The graph file's dialogs. Open lists every format Open reads, ours first
// and all files last; Save lists ours, then all files, adds ".csv" to a name
// without an extension and asks before replacing a file.
FileDialog::Options OpenGraphOptions();
FileDialog::Options SaveGraphOptions();

class FileCommands {
public:
  // load replaces the document's graph with a file's, all or nothing, and
  // throws with the message when the file cannot be read; it returns whether
  // the file was of the program's own format, which alone Save may write.
  FileCommands(Document& doc, Dialogs& dialogs, QWidget* owner, std::function<bool(const std::string&)> load);

  // Before the graph is replaced or the program ends: asks about changes.
  // True to go on (nothing changed, Discard, or a Save that saved).
  bool MayLoseChanges();

  // The question, then a new untitled document in place of the graph.
  void New();
  // The question, then the dialog listing graph files first, then the file.
  void Open();
  // The question, then the file: a file dropped, chosen from the recent
  // files or named on the command line. Neither opens a file that another
  // window holds: that window comes to the front instead.
  void OpenFile(const QString& fileName);
  // Writes to the document's file at once; asks for a name when it has none.
  // A graph opened from a file of another format that is written back
  // (GraphML, GML, DOT) goes back to that file in its format when the format
  // keeps everything the graph holds; else the user is asked, and a graph
  // file proposed. Asks before it replaces the file when another program has
  // written it since it was read. True when saved. A file that cannot be
  // written throws.
  bool Save();
  // Always asks for a name, starting from the document's file.
  bool SaveAs();
  // When the file the graph was last opened from or saved to has changed on
  // disk since (another program wrote it): asks whether to reload it, then
  // asks about changes and reloads. Asked once per change on disk.
  void OfferReload();

  // The document's file as last read or written: its time and size.
  struct Stamp {
    QString file;
    qint64 time = -1;
    qint64 size = -1;
    bool operator==(const Stamp&) const = default;
  };
  const Stamp& FileStamp() const { return stamp; }
  // The graph is unsaved work on a file that was as stamped when last read
  // or written (recovered work): Save asks before it replaces a newer one.
  void Recovered(const Stamp& was) { stamp = was; }

  // Shows the file where another window holds it: true when one does, and
  // then nothing is opened here. Unset for a window alone.
  std::function<bool(const QString& fileName)> openElsewhere;
  // Runs after each write of the graph to a file, with the file's name.
  std::function<void(const std::string& fileName)> onWritten;

  RecentFiles recent;
  FileDialog openDialog;
  FileDialog saveDialog;

private:
  Document& doc;
  Dialogs& dialogs;
  QWidget* owner;
  std::function<bool(const std::string&)> load;

  Stamp stamp;

  static Stamp StampOf(const QString& file);
  bool ShownElsewhere(const QString& fileName);
  void Load(const QString& fileName);
  // Whether the file may be replaced: unchanged on disk since it was read, or the user says so.
  bool MayReplace(const std::string& fileName);
  bool SaveBack();
  bool WriteTo(const QString& fileName);
  // Runs write, which writes the file; then the recent files and the stamp follow it.
  bool Written(const std::string& fileName, const std::function<void()>& write);
};
