// Every modal dialog of the program goes through one Dialogs object, so that
// tests can answer the dialogs themselves.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/Progress.h"

class QWidget;

// The answers to the question before changes would be lost.
enum class SaveChoice { Save, Discard, Cancel };
// The answers to the offer of a recovery file at start; Later keeps the file.
enum class RecoverChoice { Recover, Discard, Later };

// The file dialogs' filters, in Qt's form ("Name (*.a *.b)", several joined by ";;").
inline const QString GraphFileFilter = QStringLiteral("Graph files (*.csv)");
inline const QString AllFilesFilter = QStringLiteral("All files (*)");
// The graph file's filters: graph files first, all files second.
inline const QString GraphFileFilters = GraphFileFilter + ";;" + AllFilesFilter;

struct Dialogs {
  // Asks for an existing file; fileName is proposed and, on confirmation, replaced.
  // filter is in Qt's form, several separated by ";;" (the first one chosen),
  // or empty for all files.
  std::function<bool(QWidget* parent, QString& fileName, const QString& filter)> OpenFile;
  // Asks for a file to write, starting in the proposed name's folder with its
  // name, without asking before replacing one (Confirm does that). filter is
  // in Qt's form ("JPEG Image File (*.jpg)") or empty for all files.
  std::function<bool(QWidget* parent, QString& fileName, const QString& filter)> SaveFile;
  // Shows an error message and waits for the user.
  std::function<void(QWidget* parent, const QString& message)> ShowError;
  // Shows a warning (something done only in part) and waits for the user.
  std::function<void(QWidget* parent, const QString& message)> ShowWarning;
  // Asks for a colour (0x00BBGGRR); color is proposed and, on confirmation, replaced.
  std::function<bool(QWidget* parent, int32_t& color)> ChooseColor;
  // Shows a piece of news (what a command did) and waits for the user.
  std::function<void(QWidget* parent, const QString& message)> ShowInformation;
  // Asks for a positive number; value is proposed and, on confirmation, replaced.
  std::function<bool(QWidget* parent, const QString& title, const QString& label, double& value)> AskNumber;
  // Shows a file in the desktop's viewer for it, without waiting. failed runs
  // when no viewer could be started or the opener exits with a failure, at
  // once or later, but never once parent is gone.
  std::function<void(QWidget* parent, const QString& fileName, const std::function<void()>& failed)> OpenDocument;
  // Asks for a label pattern, "{i}" standing for a running number, and the
  // first number; both are proposed and, on confirmation, replaced.
  std::function<bool(QWidget* parent, QString& pattern, int64_t& start)> AskLabelPattern;
  // Asks a question to be answered Yes or No; No is the default.
  std::function<bool(QWidget* parent, const QString& question)> Confirm;
  // Asks the question (Save changes to "net.csv"?) with Save, Discard and Cancel.
  std::function<SaveChoice(QWidget* parent, const QString& question)> AskToSave;
  // Asks the question (Recover unsaved work on "net.csv" from 14:02?) with
  // Recover, Discard and Later.
  std::function<RecoverChoice(QWidget* parent, const QString& question)> AskToRecover;
  // The progress of a long operation on the window's thread, shown in a modal
  // dialog with Cancel once it has run for half a second (ProgressDialog).
  std::function<std::unique_ptr<Progress>(QWidget* parent, const QString& label)> ShowProgress;

  // The platform's dialogs.
  Dialogs();
};

// A file dialog kept as an object, so that it proposes the last name chosen.
class FileDialog {
public:
  enum Kind { Open, Save };

  struct Options {
    QString filter{};             // in Qt's form; empty for all files
    QString defaultExt{};         // without the dot ("jpg"): added to a name without an extension
    bool confirmReplace = false;  // Save asks before replacing a file; No goes back to the dialog
  };

  FileDialog(Dialogs& dialogs, QWidget* owner, Kind kind, Options options);

  QString FileName;

  // Runs the dialog; true when the user confirmed a name, which is then in
  // FileName (with the default extension added).
  bool Execute();
  // FileName in the form the file system takes.
  std::string LocalFileName() const;

private:
  Dialogs& dialogs;
  QWidget* owner;
  Kind kind;
  Options options;
};
