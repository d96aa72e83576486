#include <QApplication>

#include "AlgoUnit.h"
#include "ConfigUnit.h"
#include "GraphS.h"
#include "Random.h"

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  TRandom::Program();  // the one random source, seeded from the clock before any window
  TNodwrightMain NodwrightMain;
  TConfigForm ConfigForm(NodwrightMain);
  TAlgoForm AlgoForm(NodwrightMain);
  NodwrightMain.showMaximized();
  return app.exec();
}
