// The appearance dialog driven as a user would: which setting each control
// writes, what the previews show, and what survives hiding.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstring>
#include <deque>

#include "Pixels.h"
#include "Widgets.h"
#include "model/GraphLib.h"
#include "render/Picture.h"
#include "ui/AppearanceDialog.h"
#include "ui/IntEdit.h"
#include "ui/MainWindow.h"
#include "ui/Panels.h"

namespace {

// Every setting, to compare whole configurations.
std::vector<int64_t> Fields(const Appearance& c)
{
  // The bools and 32-bit values widen to one type, so a single vector comparison covers them. A
  // setting added to Appearance has to be added here too, or the tests that compare whole
  // configurations will miss a change to it.
  return {c.vertexOutlineColor, c.vertexFillColor,  c.vertexSize,     c.startOutlineColor,
          c.startFillColor,     c.endOutlineColor,  c.endFillColor,   c.selectedOutlineColor,
          c.selectedFillColor,  c.edgeColor,        c.edgeWidth,      c.selectorColor,
          c.selectorWidth,      c.showVertexLabels, c.showEdgeLabels, c.fontSize};
}

// 0x00RRGGBB of a preview pixel.
uint32_t Pixel(Preview* p, int x, int y)
{
  // Rows are Stride() bytes apart and a pixel takes 4 bytes, so (100, 50) starts at 50 * Stride()
  // + 400. Copying the bytes avoids reading them through a pointer of another type, and the mask
  // drops the top byte.
  uint32_t v;
  std::memcpy(&v,
              p->picture.Data() + static_cast<size_t>(y) * static_cast<size_t>(p->picture.Stride()) +
                  4 * static_cast<size_t>(x),
              4);
  return v & 0xFFFFFF;
}

// Settings keep red in the lowest byte, the reverse of what Pixel returns. Expected colours
// therefore go through Rgb before they are compared with pixels.
constexpr int32_t Blue = 0x00FF0000, Red = 0x000000FF, Olive = 0x00008080;

void Retype(IntEdit* e, const QString& text)
{
  // The text arrives as key events, so the field filters each character and writes its setting
  // after each change. Typing "30" over "50" takes the setting through 0 and 3 before it reaches
  // 30.
  QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(e, Qt::Key_Delete);
  QTest::keyClicks(e, text);
}

// Clicks the i-th radio button of a group, as the user would.
void Choose(RadioGroup* group, int i)
{
  // The index counts the buttons in the order findChildren returns them. The last check confirms
  // that this agrees with the group's own numbering. A failed ASSERT here leaves only this helper,
  // and the calling test goes on.
  const QList<QRadioButton*> items = group->findChildren<QRadioButton*>();
  ASSERT_LT(i, items.size());
  QTest::mouseClick(items[i], Qt::LeftButton);
  ASSERT_EQ(group->checkedIndex(), i);
}

// Shows the dialog over a real document and main window, with the colour and error dialogs
// replaced by functions that record their calls. The order of the members matters: win refers to
// doc, and form refers to both, so they must be built in this order and destroyed in reverse.
class AppearanceDialogTest : public ::testing::Test {
protected:
  Document doc;
  MainWindow win{doc};
  AppearanceDialog form{doc, win};
  Graph& g;
  Picture& main;
  // A nullopt entry cancels one dialog, and so does an empty queue. A test that expects only
  // cancelling can leave it alone.
  std::deque<std::optional<int32_t>> answers;  // what the colour dialog returns, in turn
  std::vector<int32_t> offered;                // the colours it opened with
  std::vector<QString> errors;

  AppearanceDialogTest() : g(doc.graph()), main(AreaOf(win)->picture)
  {
    // The size is set without painting, so HasPicture() stays false until something draws the main
    // picture. It must be large enough to contain the vertex that the Apply test puts at (100,
    // 100).
    main.Width = 300;
    main.Height = 200;
    win.dialogs.ChooseColor = [this](QWidget*, int32_t& color) {
      // The colour is recorded before the answer is looked at, so cancelled dialogs count in
      // offered too. On cancel the caller's colour is left as it was.
      offered.push_back(color);
      if (answers.empty() || !answers.front()) {
        if (!answers.empty())
          answers.pop_front();
        return false;
      }
      color = *answers.front();
      answers.pop_front();
      return true;
    };
    win.dialogs.ShowError = [this](QWidget*, const QString& m) { errors.push_back(m); };
    // Showing comes last, when the replacement dialogs are in place. It also loads the width
    // fields from the settings.
    form.show();
  }
  // The message is evaluated only when the check fails, so front() is not called on an empty
  // vector.
  ~AppearanceDialogTest() override { EXPECT_TRUE(errors.empty()) << errors.front().toStdString(); }

  // A mark on both previews, gone after any repaint of them.
  void Mark()
  {
    // The mark is drawn straight onto the pictures, without going through the dialog. It covers
    // the corner around (1, 1), the pixel that Marked reads.
    for (Preview* p : {Child<Preview>(form, "vertexPreview"), Child<Preview>(form, "edgePreview")}) {
      Canvas& c = p->picture.canvas();
      c.PenColor(Olive);
      c.BrushColor(Olive);
      c.PenWidth(1);
      c.Rectangle(0, 0, 4, 4);
    }
  }
  bool Marked()
  {
    // Both marks must survive, so a repaint of either preview makes this false.
    return Pixel(Child<Preview>(form, "vertexPreview"), 1, 1) == Rgb(Olive) &&
           Pixel(Child<Preview>(form, "edgePreview"), 1, 1) == Rgb(Olive);
  }
};

}  // namespace

TEST_F(AppearanceDialogTest, CaptionSizeAndInitialState)
{
  EXPECT_EQ(form.windowTitle(), "Configuration");
  EXPECT_EQ(form.size(), QSize(508, 553));
  EXPECT_EQ(Child<RadioGroup>(form, "vertexKinds")->checkedIndex(), 0);
  EXPECT_EQ(Child<RadioGroup>(form, "edgeKinds")->checkedIndex(), 0);
  EXPECT_EQ(Child<QPushButton>(form, "edgeColorButton")->text(), "Edge Color");
  EXPECT_EQ(Child<IntEdit>(form, "fontSize")->Text(), "20");
  EXPECT_FALSE(Child<QCheckBox>(form, "vertexLabels")->isChecked());
  EXPECT_FALSE(Child<QCheckBox>(form, "edgeLabels")->isChecked());
  // Showing loaded the widths without writing anything.
  EXPECT_EQ(Child<IntEdit>(form, "contourWidth")->Text(), "50");
  EXPECT_EQ(Child<IntEdit>(form, "edgeWidth")->Text(), "10");
  EXPECT_EQ(Fields(g.appearance), Fields(Appearance()));
}

TEST_F(AppearanceDialogTest, ColourButtonsWriteTheSettingOfTheChosenKind)
{
  // The member pointer names the one setting that the button must write while the given radio
  // button is chosen.
  struct Case {
    QPushButton* button;
    RadioGroup* group;
    int choice;
    int32_t Appearance::*field;
  };
  QPushButton* inner = Child<QPushButton>(form, "innerButton");
  QPushButton* outer = Child<QPushButton>(form, "outerButton");
  QPushButton* edgeColor = Child<QPushButton>(form, "edgeColorButton");
  RadioGroup* vertexKinds = Child<RadioGroup>(form, "vertexKinds");
  RadioGroup* edgeKinds = Child<RadioGroup>(form, "edgeKinds");
  const Case cases[] = {
      {inner, vertexKinds, 0, &Appearance::vertexFillColor},   {inner, vertexKinds, 1, &Appearance::startFillColor},
      {inner, vertexKinds, 2, &Appearance::endFillColor},      {outer, vertexKinds, 0, &Appearance::vertexOutlineColor},
      {outer, vertexKinds, 1, &Appearance::startOutlineColor}, {outer, vertexKinds, 2, &Appearance::endOutlineColor},
      {edgeColor, edgeKinds, 0, &Appearance::edgeColor},       {edgeColor, edgeKinds, 1, &Appearance::selectorColor},
  };
  for (const Case& c : cases) {
    // Starting from the defaults each time keeps the Olive written by one case from showing up in
    // the next.
    g.appearance = Appearance();
    Choose(c.group, c.choice);
    answers = {Olive};
    QTest::mouseClick(c.button, Qt::LeftButton);
    Appearance expect;
    // Only this field differs from the defaults, so the comparison fails if the button writes a
    // wrong setting as well as when it misses the right one.
    expect.*c.field = Olive;
    EXPECT_EQ(Fields(g.appearance), Fields(expect)) << c.button->text().toStdString() << " " << c.choice;
  }
}

TEST_F(AppearanceDialogTest, ColourDialogOpensWithTheLastConfirmedColour)
{
  // The three buttons share one remembered colour. The first dialog opens with 0 and confirms
  // Blue; the second opens with Blue and is cancelled, so the third opens with Blue again and
  // confirms Red. The fourth opens with Red and is cancelled because the queue is empty.
  answers = {Blue, std::nullopt, Red};
  Child<QPushButton>(form, "innerButton")->click();
  Child<QPushButton>(form, "outerButton")->click();
  Child<QPushButton>(form, "edgeColorButton")->click();
  Child<QPushButton>(form, "edgeColorButton")->click();
  EXPECT_EQ(offered, (std::vector<int32_t>{0, Blue, Blue, Red}));
}

TEST_F(AppearanceDialogTest, CancelledColourDialogChangesAndRepaintsNothing)
{
  const auto before = Fields(g.appearance);
  for (QPushButton* b : {Child<QPushButton>(form, "innerButton"), Child<QPushButton>(form, "outerButton"),
                         Child<QPushButton>(form, "edgeColorButton")}) {
    // The queue of answers is empty, so each click is cancelled. The marks are drawn anew for each
    // button, which ties a lost mark to the button just clicked.
    Mark();
    b->click();
    EXPECT_EQ(Fields(g.appearance), before);
    EXPECT_TRUE(Marked());
  }
  // The colour the next dialog opens with is still black.
  answers = {std::nullopt};
  Child<QPushButton>(form, "innerButton")->click();
  EXPECT_EQ(offered, (std::vector<int32_t>{0, 0, 0, 0}));
}

TEST_F(AppearanceDialogTest, VertexPreviewShowsTheChosenKindAndSize)
{
  // "Start", "Inner" blue: the preview shows the start vertex's colours.
  Choose(Child<RadioGroup>(form, "vertexKinds"), 1);
  answers = {Blue};
  Child<QPushButton>(form, "innerButton")->click();
  EXPECT_EQ(g.appearance.startFillColor, Blue);
  EXPECT_EQ(g.appearance.vertexFillColor, Appearance().vertexFillColor);
  // Radius 50, ring 50 wide: brush inside 25, pen from 25 to 75 (clipped top and bottom).
  EXPECT_EQ(Pixel(Child<Preview>(form, "vertexPreview"), 100, 50), Rgb(Blue));
  // The preview's vertex is centred at (100, 50). A distance of 40 lies in the ring from 25 to 75,
  // as does the 48 of the next check, while 80 is outside.
  EXPECT_EQ(Pixel(Child<Preview>(form, "vertexPreview"), 100 + 40, 50), Rgb(g.appearance.startOutlineColor));
  EXPECT_EQ(Pixel(Child<Preview>(form, "vertexPreview"), 100, 2), Rgb(g.appearance.startOutlineColor));
  EXPECT_EQ(Pixel(Child<Preview>(form, "vertexPreview"), 100 + 80, 50), 0xFFFFFFu);

  // "Contour Width" 30: radius 30 and outline 30, so the ring runs from 15 to 45.
  Retype(Child<IntEdit>(form, "contourWidth"), "30");
  EXPECT_EQ(g.appearance.vertexSize, 30);
  // Distances 10, 30 and 50 now fall inside the ring, on it and beyond it. The last check, at the
  // top edge, is also 50 from the centre: it was within the old ring, so white there shows that
  // the old drawing was cleared.
  EXPECT_EQ(Pixel(Child<Preview>(form, "vertexPreview"), 100 + 10, 50), Rgb(Blue));
  EXPECT_EQ(Pixel(Child<Preview>(form, "vertexPreview"), 100 + 30, 50), Rgb(g.appearance.startOutlineColor));
  EXPECT_EQ(Pixel(Child<Preview>(form, "vertexPreview"), 100 + 50, 50), 0xFFFFFFu);
  EXPECT_EQ(Pixel(Child<Preview>(form, "vertexPreview"), 100, 50 - 50), 0xFFFFFFu);

  // Back to "Standard": the ordinary colours.
  Choose(Child<RadioGroup>(form, "vertexKinds"), 0);
  EXPECT_EQ(Pixel(Child<Preview>(form, "vertexPreview"), 100, 50), Rgb(g.appearance.vertexFillColor));
}

TEST_F(AppearanceDialogTest, EdgePreviewAndWidthFollowTheLineKind)
{
  // The line is centred on y = 50, so a width of 10 reaches about 5 to each side: 4 below the
  // centre is coloured and 6 is white.
  EXPECT_EQ(Pixel(Child<Preview>(form, "edgePreview"), 100, 50 + 4), Rgb(g.appearance.edgeColor));  // 10 wide, blue
  EXPECT_EQ(Pixel(Child<Preview>(form, "edgePreview"), 100, 50 + 6), 0xFFFFFFu);
  EXPECT_EQ(Pixel(Child<Preview>(form, "edgePreview"), 10, 50), 0xFFFFFFu);  // the line starts at x = 20

  // "Selector", "Edge Color" red, "Edge Width" 3.
  Choose(Child<RadioGroup>(form, "edgeKinds"), 1);
  answers = {Red};
  Child<QPushButton>(form, "edgeColorButton")->click();
  Retype(Child<IntEdit>(form, "edgeWidth"), "3");
  EXPECT_EQ(g.appearance.selectorColor, Red);
  EXPECT_EQ(g.appearance.selectorWidth, 3);
  EXPECT_EQ(g.appearance.edgeColor, Appearance().edgeColor);
  EXPECT_EQ(g.appearance.edgeWidth, 10);
  // At width 3 the line reaches about 1.5 to each side, so an offset of 1 is coloured and 3 is
  // white.
  EXPECT_EQ(Pixel(Child<Preview>(form, "edgePreview"), 100, 50 + 1), Rgb(Red));
  EXPECT_EQ(Pixel(Child<Preview>(form, "edgePreview"), 100, 50 + 3), 0xFFFFFFu);

  // Back to "Standard": the field keeps its number; the next change writes edgeWidth.
  Choose(Child<RadioGroup>(form, "edgeKinds"), 0);
  EXPECT_EQ(Child<IntEdit>(form, "edgeWidth")->Text(), "3");
  EXPECT_EQ(g.appearance.edgeWidth, 10);
  // The step starts from the number in the field, not from the stored width: 3 becomes 4, and this
  // replaces the 10 in edgeWidth.
  QTest::keyClick(Child<IntEdit>(form, "edgeWidth"), Qt::Key_Up);
  EXPECT_EQ(g.appearance.edgeWidth, 4);
  EXPECT_EQ(g.appearance.selectorWidth, 3);
}

TEST_F(AppearanceDialogTest, WidthFieldsAfterHideAndShow)
{
  Choose(Child<RadioGroup>(form, "edgeKinds"), 1);
  Retype(Child<IntEdit>(form, "edgeWidth"), "7");
  QTest::mouseClick(Child<QCheckBox>(form, "vertexLabels"), Qt::LeftButton);
  form.hide();
  // The settings change while the dialog is hidden, so the fields can pick them up only when it is
  // shown again.
  g.appearance.vertexSize = 33;  // as a loaded file could set them
  g.appearance.edgeWidth = 12;
  form.show();
  EXPECT_EQ(Child<IntEdit>(form, "contourWidth")->Text(), "33");
  // The field loads edgeWidth even though "Selector" is still chosen. Loading must not count as an
  // edit, or the 12 would be written over the selector's width of 7.
  EXPECT_EQ(Child<IntEdit>(form, "edgeWidth")->Text(), "12");
  EXPECT_EQ(g.appearance.selectorWidth, 7);
  EXPECT_EQ(Child<RadioGroup>(form, "edgeKinds")->checkedIndex(), 1);
  EXPECT_TRUE(Child<QCheckBox>(form, "vertexLabels")->isChecked());
  // The previews show the loaded values at once.
  // Ring from 16.5 to 49.5.
  EXPECT_EQ(Pixel(Child<Preview>(form, "vertexPreview"), 100 + 10, 50), Rgb(g.appearance.vertexFillColor));
  // With size 33 the ring extends 16.5 to each side of the radius, so distance 45 is on the
  // outline and 55 is beyond it.
  EXPECT_EQ(Pixel(Child<Preview>(form, "vertexPreview"), 100 + 45, 50), Rgb(g.appearance.vertexOutlineColor));
  EXPECT_EQ(Pixel(Child<Preview>(form, "vertexPreview"), 100 + 55, 50), 0xFFFFFFu);
}

TEST_F(AppearanceDialogTest, IntegerFieldsFilterKeysAndReadOddTextAsZero)
{
  IntEdit* e = Child<IntEdit>(form, "contourWidth");
  // The letters and the space are dropped as they are typed, leaving "12".
  Retype(e, "1a2 x");
  EXPECT_EQ(e->Text(), "12");
  EXPECT_EQ(g.appearance.vertexSize, 12);
  const QString sep = QLocale().decimalPoint();
  // The locale's decimal separator passes the key filter, so the text stays in the field, but it
  // is not an integer and the setting becomes 0.
  Retype(e, "1" + sep + "5");
  EXPECT_EQ(e->Text(), "1" + sep + "5");
  EXPECT_EQ(g.appearance.vertexSize, 0);
  Retype(e, "-7");
  EXPECT_EQ(g.appearance.vertexSize, -7);
  QTest::keyClick(e, Qt::Key_Down);
  EXPECT_EQ(g.appearance.vertexSize, -8);
  QTest::keyClick(e, Qt::Key_Backspace);
  QTest::keyClick(e, Qt::Key_Backspace);
  EXPECT_EQ(e->Text(), "");  // a lone sign, then nothing: both read as 0
  EXPECT_EQ(g.appearance.vertexSize, 0);
  // Numbers too large for 32 bits read as 0 and are not clamped. The first nine digits still give
  // valid values; from the tenth on the setting is 0.
  Retype(e, "99999999999");
  EXPECT_EQ(g.appearance.vertexSize, 0);

  struct Case {
    const char* text;
    int32_t value;
  };
  // The cases include both ends of the 32-bit range and the first value above it, which reads as
  // 0. The minimum is written as a subtraction because 2147483648 does not fit in an int.
  for (const Case c : {Case{"", 0}, Case{"+", 0}, Case{"-", 0}, Case{"+15", 15}, Case{"-0", 0}, Case{"1.5", 0},
                       Case{"1,5", 0}, Case{"abc", 0}, Case{"2147483647", 2147483647},
                       Case{"-2147483648", -2147483647 - 1}, Case{"2147483648", 0}, Case{"1e3", 0}})
    EXPECT_EQ(IntFieldValue(c.text), c.value) << c.text;
}

TEST_F(AppearanceDialogTest, LabelSwitchesAndFontSizeWriteWithoutRepainting)
{
  // The marks go on first, so that any preview repaint caused by the three controls below would
  // erase them.
  Mark();
  QTest::mouseClick(Child<QCheckBox>(form, "vertexLabels"), Qt::LeftButton);
  QTest::mouseClick(Child<QCheckBox>(form, "edgeLabels"), Qt::LeftButton);
  Retype(Child<IntEdit>(form, "fontSize"), "8");
  EXPECT_TRUE(g.appearance.showVertexLabels);
  EXPECT_TRUE(g.appearance.showEdgeLabels);
  EXPECT_EQ(g.appearance.fontSize, 8);
  EXPECT_TRUE(Marked());
  EXPECT_FALSE(main.HasPicture());
}

TEST_F(AppearanceDialogTest, ApplyRepaintsTheMainDrawingWithTheNewSettings)
{
  g.AddVertex(100, 100);
  answers = {Red};
  Child<QPushButton>(form, "innerButton")->click();
  // Confirming a colour changes the setting and the previews; the main picture stays unpainted
  // until Apply.
  EXPECT_FALSE(main.HasPicture());
  QTest::mouseClick(Child<QPushButton>(form, "applyButton"), Qt::LeftButton);
  ASSERT_TRUE(main.HasPicture());
  uint32_t v;
  // The main picture has the same layout as the previews: row 100, then 4 bytes for each of the
  // 100 pixels to the left. The ASSERT above ensures that there are pixels to read.
  std::memcpy(&v, main.Data() + 100 * static_cast<size_t>(main.Stride()) + 4 * 100, 4);
  EXPECT_EQ(v & 0xFFFFFF, Rgb(Red));
}

TEST_F(AppearanceDialogTest, HugeSizesDoNotOverflow)
{
  // The ring reaches one and a half times the size, here about 3.2 billion, which is more than a
  // 32-bit integer holds. The negative limit then takes the same path with the opposite sign.
  Retype(Child<IntEdit>(form, "contourWidth"), "2147483647");
  EXPECT_EQ(g.appearance.vertexSize, 2147483647);
  Retype(Child<IntEdit>(form, "contourWidth"), "-2147483648");
  EXPECT_EQ(g.appearance.vertexSize, -2147483647 - 1);
}
