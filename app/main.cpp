#include <QApplication>

#include "GraphS.h"

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  TNodwrightMain main;
  main.showMaximized();
  return app.exec();
}
