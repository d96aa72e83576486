// Runs an operation with a progress dialog when its estimate says it is long,
// and without one (no dialog can flash) when it is short.
#pragma once

#include <QString>
#include <memory>

#include "editor/LongWork.h"
#include "ui/Dialogs.h"

template <class Operation>
auto WithProgress(Dialogs& dialogs, QWidget* parent, const Work& work, const QString& label, Operation&& operation)
{
  if (!work.Long())
    return operation(static_cast<Progress*>(nullptr));
  const std::unique_ptr<Progress> progress = dialogs.ShowProgress(parent, label);
  return operation(progress.get());
}
