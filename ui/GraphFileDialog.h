// The dialogs for the graph file: graph files listed first and all files
// second; saving adds ".csv" to a name without an extension, as the file is
// written, and asks before replacing an existing file. Kept as an object, so
// that it proposes the last name.
#pragma once

#include <QString>
#include <string>

struct Dialogs;
class QWidget;

class GraphFileDialog {
public:
  enum class Kind { Open, Save };

  GraphFileDialog(Dialogs& dialogs, QWidget* owner, Kind kind);

  QString FileName;

  // True when the user confirmed a name, which is then in FileName. No to
  // replacing a file goes back to the dialog.
  bool Execute();
  // FileName in the form the file system takes.
  std::string LocalFileName() const;

private:
  Dialogs& dialogs;
  QWidget* owner;
  Kind kind;
};
