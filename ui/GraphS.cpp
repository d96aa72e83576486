#include "GraphS.h"

TNodwrightMain::TNodwrightMain(QWidget* parent) : QMainWindow(parent)
{
  setObjectName("NodwrightMain");
  setWindowTitle("Nodwright");
}
