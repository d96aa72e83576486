// The question before changes would be lost (Exit, the close button, Open).
#pragma once

#include <functional>
#include <string>

class QWidget;
struct Dialogs;

// True when the caller may go on: nothing is changed, or the user discarded
// the changes, or chose Save and save() saved them. Cancel, and a Save that
// failed or was cancelled in its own dialog, give false. The question names
// fileName, the graph's own file, else the file of another format it was
// opened from.
bool MayLoseChanges(Dialogs& dialogs, QWidget* parent, bool modified, const std::string& fileName,
                    const std::string& openedFrom, const std::function<bool()>& save);
