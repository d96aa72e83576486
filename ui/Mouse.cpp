// The drawing area's pointer events, handed to the document; in Select mode
// the window also answers what a press hit.
#include "ui/LabelEditor.h"
#include "ui/MainWindow.h"
#include "ui/MenusAndPanels.h"
#include "ui/ViewControls.h"

void MainWindow::Pointer(PointerPhase phase, const PointerEvent& e)
{
  Handle([&] {
    switch (phase) {
    case PointerPhase::Press:
      if (doc.mode() != Mode::Select) {
        doc.Press(e);
        break;
      }
      {
        const ElementRef hit = ElementUnder(e.x, e.y);
        doc.Press(e, [&] {
          // An edge pressed on shows its attributes; a double click edits the label of what it hit.
          menusAndPanels->Pick(hit.kind == ElementKind::Edge ? hit : ElementRef{});
          if (e.button == Button::Left && e.modifiers.Has(Modifier::Double))
            labelEditor->Open(hit);
        });
      }
      break;
    case PointerPhase::Move:
      doc.Move(e);
      break;
    case PointerPhase::Release:
      doc.Release(e);
      break;
    }
  });
  // A pan begun or ended shows in the cursor.
  viewControls->ShowCursor();
}
