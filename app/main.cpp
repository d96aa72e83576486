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
  TRandom::Program();  // the one random source, seeded from the clock before any window
  TNodwrightMain NodwrightMain;
  TConfigForm ConfigForm(NodwrightMain);
  TAlgoForm AlgoForm(NodwrightMain);
  NodwrightMain.showMaximized();
  // Qt has taken out its own options; what is left is the file to open.
  const QStringList rest = QApplication::arguments();
  if (rest.size() > 1)
    NodwrightMain.OpenAtStart(QFile::encodeName(rest[1]).toStdString());
  return app.exec();
}
