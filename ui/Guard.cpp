#include "ui/Guard.h"

#include <QString>
#include <exception>
#include <new>

#include "base/Errors.h"
#include "ui/Dialogs.h"

void RunGuarded(Dialogs& dialogs, QWidget* parent, const std::function<void()>& handler)
{
  QString message;
  try {
    handler();
    return;
  } catch (const ECancelled&) {
    // The user stopped it; the operation changed nothing and there is nothing to tell.
    return;
  } catch (const Exception& e) {
    message = QString::fromUtf8(e.what());
  } catch (const std::bad_alloc&) {
    message = QString::fromUtf8(EOutOfMemory().what());
  } catch (const std::exception& e) {
    // Not one of ours, but Qt cannot carry it either.
    message = QString::fromUtf8(e.what());
  }
  // The message box runs outside the catch, so a failure inside it is not nested.
  dialogs.ShowError(parent, message);
}
