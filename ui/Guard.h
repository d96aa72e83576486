// Runs an event handler so that no exception reaches Qt's event loop: the
// message of a failure is shown and the program goes on with the state left.
#pragma once

#include <functional>

class QWidget;
struct Dialogs;

void RunGuarded(Dialogs& dialogs, QWidget* parent, const std::function<void()>& handler);
