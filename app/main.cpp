#include <QApplication>
#include <QFile>
#include <iostream>
#include <string>
#include <vector>

#include "AppearanceDialog.h"
#include "CommandLine.h"
#include "Document.h"
#include "GeneratorPanel.h"
#include "MainWindow.h"
#include "Random.h"

int main(int argc, char** argv)
{
  // Decided before any Qt application exists: the command line needs no display.
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (IsCommandLine(args))
    return RunCommandLine(args, std::cout, std::cerr);

  QApplication app(argc, argv);
  // Where the platform keeps the settings: the recent files, the windows' places.
  QCoreApplication::setOrganizationName("Nodwright");
  QCoreApplication::setApplicationName("Nodwright");
  // Qt has taken out its own options; what is left is at most the file to open.
  const QStringList rest = QApplication::arguments().mid(1);
  if (rest.size() > 1 || (rest.size() == 1 && rest[0].startsWith("--"))) {
    std::cerr << "nodwright: the window takes at most a FILE\n\n" << UsageText();
    return 2;
  }
  Random::Program();  // the one random source, seeded from the clock before any window
  Document document;
  MainWindow window(document);
  AppearanceDialog appearance(document, window);
  GeneratorPanel generators(document, window);
  window.SetToolWindows(&appearance, &generators);
  window.ShowAsBefore();
  if (!rest.isEmpty())
    window.OpenAtStart(QFile::encodeName(rest[0]).toStdString());
  return app.exec();
}
