#include <QApplication>

#include "AlgoUnit.h"
#include "ConfigUnit.h"
#include "GraphS.h"

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  TNodwrightMain NodwrightMain;
  TConfigForm ConfigForm(NodwrightMain);
  TAlgoForm AlgoForm(NodwrightMain);
  NodwrightMain.showMaximized();
  return app.exec();
}
