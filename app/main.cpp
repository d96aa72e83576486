#include <QApplication>
#include <QFile>
#include <iostream>
#include <string>
#include <vector>

#include "AlgoUnit.h"
#include "CommandLine.h"
#include "ConfigUnit.h"
#include "GraphS.h"
#include "Random.h"

int main(int argc, char** argv)
{
  // Decided before any Qt application exists: the command line needs no display.
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (IsCommandLine(args))
    return RunCommandLine(args, std::cout, std::cerr);

  QApplication app(argc, argv);
  // Qt has taken out its own options; what is left is at most the file to open.
  const QStringList rest = QApplication::arguments().mid(1);
  if (rest.size() > 1 || (rest.size() == 1 && rest[0].startsWith("--"))) {
    std::cerr << "nodwright: the window takes at most a FILE\n\n" << UsageText();
    return 2;
  }
  Random::Program();  // the one random source, seeded from the clock before any window
  Document document;
  MainWindow NodwrightMain(document);
  AppearanceDialog ConfigForm(NodwrightMain);
  GeneratorPanel AlgoForm(NodwrightMain);
  NodwrightMain.showMaximized();
  if (!rest.isEmpty())
    NodwrightMain.OpenAtStart(QFile::encodeName(rest[0]).toStdString());
  return app.exec();
}
