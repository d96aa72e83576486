// The drawing area's events, handed to the tool of the current mode.
#include "GraphS.h"
#include "Panels.h"

Tool* MainWindow::CurrentTool()
{
  return doc.tools().For(static_cast<Mode>(RadioGroup1->ItemIndex()));
}

void MainWindow::Image1MouseDown(MouseButton button, ShiftState Shift, int32_t X, int32_t Y)
{
  if (Tool* tool = CurrentTool(); tool)
    tool->Press(doc.graph(), doc.scene(), button, Shift, X, Y);
}

void MainWindow::Image1MouseMove(ShiftState Shift, int32_t X, int32_t Y)
{
  if (Tool* tool = CurrentTool(); tool)
    tool->Move(doc.graph(), doc.scene(), Shift, X, Y);
}

void MainWindow::Image1MouseUp(MouseButton, ShiftState, int32_t, int32_t)
{
  if (Tool* tool = CurrentTool(); tool)
    tool->Release(doc.graph(), doc.scene());
}
