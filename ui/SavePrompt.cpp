#include "ui/SavePrompt.h"

#include <QFile>

#include "editor/Title.h"
#include "ui/Dialogs.h"

bool MayLoseChanges(Dialogs& dialogs, QWidget* parent, bool modified, const std::string& fileName,
                    const std::string& openedFrom, const std::function<bool()>& save)
{
  if (!modified)
    return true;
  // The file name is in the file system's form; the question is shown in Unicode.
  const QString question = QFile::decodeName(QByteArray::fromStdString(SaveQuestion(fileName, openedFrom)));
  switch (dialogs.AskToSave(parent, question)) {
  case SaveChoice::Save:
    return save();
  case SaveChoice::Discard:
    return true;
  case SaveChoice::Cancel:
    break;
  }
  return false;
}
