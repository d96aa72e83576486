#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Display.h"
#include "model/Random.h"
#include "ui/MainWindow.h"
#include "ui/Windows.h"

int main(int argc, char** argv)
{
  // Decided before any Qt application exists: the command line and every
  // usage error need no display.
  const std::vector<std::string> args(argv + 1, argv + argc);
  const std::optional<WindowStart> start = WindowRequest(args);
  if (!start)
    return RunCommandLine(args, std::cout, std::cerr);
  if (const auto why = NoDisplay([](const char* name) { return std::getenv(name); })) {
    std::cerr << "nodwright: no display (" << *why << ")\n";
    return 1;
  }

  // Qt sees no arguments: they are ours, and a FILE named like one of Qt's
  // options is still the FILE.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  // Where the platform keeps the settings: the recent files, the windows' places.
  QCoreApplication::setOrganizationName("Nodwright");
  QCoreApplication::setApplicationName("Nodwright");
  Random::Program();  // the one random source, seeded from the clock before any window
  Windows windows;
  MainWindow& window = windows.Open();
  window.ShowAsBefore();
  if (start->edit) {
    // Another program waits for the window: the status says whether the file was saved.
    bool saved = false;
    window.EditAtStart(*start->file, [&saved] { saved = true; });
    const int status = QApplication::exec();
    return status != 0 ? status : saved ? 0 : 1;
  }
  if (start->file)
    window.OpenAtStart(*start->file);
  window.OfferRecovery();
  return app.exec();
}
