// The appearance dialog driven as a user would: which setting each control
// writes, what the previews show, and what survives hiding.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QImage>
#include <QTest>

#include <cstring>
#include <deque>

#include "ConfigUnit.h"
#include "GraphS.h"
#include "ImageArea.h"
#include "Panels.h"
#include "GraphLib.h"
#include "Image.h"
#include "IntEdit.h"
#include "Pixels.h"

namespace {

// Every setting, to compare whole configurations.
std::vector<int64_t> Fields(const Appearance& c)
{
  return {c.vertexOutlineColor, c.vertexFillColor, c.vertexSize, c.startOutlineColor,
          c.startFillColor, c.endOutlineColor, c.endFillColor, c.selectedOutlineColor,
          c.selectedFillColor, c.edgeColor, c.edgeWidth, c.selectorColor, c.selectorWidth,
          c.showVertexLabels, c.showEdgeLabels, c.fontSize};
}

// 0x00RRGGBB of a preview pixel.
uint32_t Pixel(Preview* p, int x, int y)
{
  uint32_t v;
  std::memcpy(&v, p->picture.Data() + static_cast<size_t>(y) * static_cast<size_t>(p->picture.Stride()) + 4 * static_cast<size_t>(x), 4);
  return v & 0xFFFFFF;
}

constexpr int32_t Blue = 0x00FF0000, Red = 0x000000FF, Olive = 0x00008080;

void Retype(IntEdit* e, const QString& text)
{
  QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(e, Qt::Key_Delete);
  QTest::keyClicks(e, text);
}

// Clicks the i-th radio button of a group, as the user would.
void Choose(RadioGroup* group, int i)
{
  const QList<QRadioButton*> items = group->findChildren<QRadioButton*>();
  ASSERT_LT(i, items.size());
  QTest::mouseClick(items[i], Qt::LeftButton);
  ASSERT_EQ(group->ItemIndex(), i);
}

class ConfigForm : public ::testing::Test {
protected:
  Document doc;
  MainWindow win{doc};
  AppearanceDialog form{win};
  Graph& g;
  Picture& main;
  std::deque<std::optional<int32_t>> answers;  // what the colour dialog returns, in turn
  std::vector<int32_t> offered;                // the colours it opened with
  std::vector<QString> errors;

  ConfigForm() : g(doc.graph()), main(win.Image1->picture)
  {
    main.Width = 300;
    main.Height = 200;
    win.dialogs.ChooseColor = [this](QWidget*, int32_t& color) {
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
    form.show();
  }
  ~ConfigForm() override { EXPECT_TRUE(errors.empty()) << errors.front().toStdString(); }

  // A mark on both previews, gone after any repaint of them.
  void Mark()
  {
    for (Preview* p : {form.Image1, form.Image2}) {
      Canvas& c = p->picture.canvas();
      c.PenColor(Olive);
      c.BrushColor(Olive);
      c.PenWidth(1);
      c.Rectangle(0, 0, 4, 4);
    }
  }
  bool Marked() { return Pixel(form.Image1, 1, 1) == Rgb(Olive) && Pixel(form.Image2, 1, 1) == Rgb(Olive); }
};

}  // namespace

TEST_F(ConfigForm, CaptionSizeAndInitialState)
{
  EXPECT_EQ(form.windowTitle(), "Configuration");
  EXPECT_EQ(form.size(), QSize(508, 553));
  EXPECT_EQ(form.RadioGroup1->ItemIndex(), 0);
  EXPECT_EQ(form.RadioGroup2->ItemIndex(), 0);
  EXPECT_EQ(form.Button3->text(), "Edge Color");
  EXPECT_EQ(form.SpinEdit3->Text(), "20");
  EXPECT_FALSE(form.CheckBox1->isChecked());
  EXPECT_FALSE(form.CheckBox2->isChecked());
  // FormShow loaded the widths without writing anything.
  EXPECT_EQ(form.SpinEdit1->Text(), "50");
  EXPECT_EQ(form.SpinEdit2->Text(), "10");
  EXPECT_EQ(Fields(g.config), Fields(Appearance()));
}

TEST_F(ConfigForm, ColourButtonsWriteTheSettingOfTheChosenKind)
{
  struct Case {
    QPushButton* button;
    RadioGroup* group;
    int choice;
    int32_t Appearance::*field;
  };
  const Case cases[] = {
      {form.Button1, form.RadioGroup1, 0, &Appearance::vertexFillColor},
      {form.Button1, form.RadioGroup1, 1, &Appearance::startFillColor},
      {form.Button1, form.RadioGroup1, 2, &Appearance::endFillColor},
      {form.Button2, form.RadioGroup1, 0, &Appearance::vertexOutlineColor},
      {form.Button2, form.RadioGroup1, 1, &Appearance::startOutlineColor},
      {form.Button2, form.RadioGroup1, 2, &Appearance::endOutlineColor},
      {form.Button3, form.RadioGroup2, 0, &Appearance::edgeColor},
      {form.Button3, form.RadioGroup2, 1, &Appearance::selectorColor},
  };
  for (const Case& c : cases) {
    g.config = Appearance();
    Choose(c.group, c.choice);
    answers = {Olive};
    QTest::mouseClick(c.button, Qt::LeftButton);
    Appearance expect;
    expect.*c.field = Olive;
    EXPECT_EQ(Fields(g.config), Fields(expect)) << c.button->text().toStdString() << " " << c.choice;
  }
}

TEST_F(ConfigForm, ColourDialogOpensWithTheLastConfirmedColour)
{
  answers = {Blue, std::nullopt, Red};
  form.Button1->click();
  form.Button2->click();
  form.Button3->click();
  form.Button3->click();
  EXPECT_EQ(offered, (std::vector<int32_t>{0, Blue, Blue, Red}));
}

TEST_F(ConfigForm, CancelledColourDialogChangesAndRepaintsNothing)
{
  const auto before = Fields(g.config);
  for (QPushButton* b : {form.Button1, form.Button2, form.Button3}) {
    Mark();
    b->click();
    EXPECT_EQ(Fields(g.config), before);
    EXPECT_TRUE(Marked());
  }
  EXPECT_EQ(form.ColorDialog1Color, 0);
  EXPECT_EQ(offered.size(), 3u);
}

TEST_F(ConfigForm, VertexPreviewShowsTheChosenKindAndSize)
{
  // "Start", "Inner" blue: the preview shows the start vertex's colours.
  Choose(form.RadioGroup1, 1);
  answers = {Blue};
  form.Button1->click();
  EXPECT_EQ(g.config.startFillColor, Blue);
  EXPECT_EQ(g.config.vertexFillColor, Appearance().vertexFillColor);
  // Radius 50, ring 50 wide: brush inside 25, pen from 25 to 75 (clipped top and bottom).
  EXPECT_EQ(Pixel(form.Image1, 100, 50), Rgb(Blue));
  EXPECT_EQ(Pixel(form.Image1, 100 + 40, 50), Rgb(g.config.startOutlineColor));
  EXPECT_EQ(Pixel(form.Image1, 100, 2), Rgb(g.config.startOutlineColor));
  EXPECT_EQ(Pixel(form.Image1, 100 + 80, 50), 0xFFFFFFu);

  // "Contour Width" 30: radius 30 and outline 30, so the ring runs from 15 to 45.
  Retype(form.SpinEdit1, "30");
  EXPECT_EQ(g.config.vertexSize, 30);
  EXPECT_EQ(Pixel(form.Image1, 100 + 10, 50), Rgb(Blue));
  EXPECT_EQ(Pixel(form.Image1, 100 + 30, 50), Rgb(g.config.startOutlineColor));
  EXPECT_EQ(Pixel(form.Image1, 100 + 50, 50), 0xFFFFFFu);
  EXPECT_EQ(Pixel(form.Image1, 100, 50 - 50), 0xFFFFFFu);

  // Back to "Standard": the ordinary colours.
  Choose(form.RadioGroup1, 0);
  EXPECT_EQ(Pixel(form.Image1, 100, 50), Rgb(g.config.vertexFillColor));
}

TEST_F(ConfigForm, EdgePreviewAndWidthFollowTheLineKind)
{
  EXPECT_EQ(Pixel(form.Image2, 100, 50 + 4), Rgb(g.config.edgeColor));  // 10 wide, blue
  EXPECT_EQ(Pixel(form.Image2, 100, 50 + 6), 0xFFFFFFu);
  EXPECT_EQ(Pixel(form.Image2, 10, 50), 0xFFFFFFu);  // the line starts at x = 20

  // "Selector", "Edge Color" red, "Edge Width" 3.
  Choose(form.RadioGroup2, 1);
  answers = {Red};
  form.Button3->click();
  Retype(form.SpinEdit2, "3");
  EXPECT_EQ(g.config.selectorColor, Red);
  EXPECT_EQ(g.config.selectorWidth, 3);
  EXPECT_EQ(g.config.edgeColor, Appearance().edgeColor);
  EXPECT_EQ(g.config.edgeWidth, 10);
  EXPECT_EQ(Pixel(form.Image2, 100, 50 + 1), Rgb(Red));
  EXPECT_EQ(Pixel(form.Image2, 100, 50 + 3), 0xFFFFFFu);

  // Back to "Standard": the field keeps its number; the next change writes edgeWidth.
  Choose(form.RadioGroup2, 0);
  EXPECT_EQ(form.SpinEdit2->Text(), "3");
  EXPECT_EQ(g.config.edgeWidth, 10);
  QTest::keyClick(form.SpinEdit2, Qt::Key_Up);
  EXPECT_EQ(g.config.edgeWidth, 4);
  EXPECT_EQ(g.config.selectorWidth, 3);
}

TEST_F(ConfigForm, WidthFieldsAfterHideAndShow)
{
  Choose(form.RadioGroup2, 1);
  Retype(form.SpinEdit2, "7");
  QTest::mouseClick(form.CheckBox1, Qt::LeftButton);
  form.hide();
  g.config.vertexSize = 33;  // as a loaded file could set them
  g.config.edgeWidth = 12;
  form.show();
  EXPECT_EQ(form.SpinEdit1->Text(), "33");
  EXPECT_EQ(form.SpinEdit2->Text(), "12");
  EXPECT_EQ(g.config.selectorWidth, 7);
  EXPECT_EQ(form.RadioGroup2->ItemIndex(), 1);
  EXPECT_TRUE(form.CheckBox1->isChecked());
  // The previews show the loaded values at once.
  // Ring from 16.5 to 49.5.
  EXPECT_EQ(Pixel(form.Image1, 100 + 10, 50), Rgb(g.config.vertexFillColor));
  EXPECT_EQ(Pixel(form.Image1, 100 + 45, 50), Rgb(g.config.vertexOutlineColor));
  EXPECT_EQ(Pixel(form.Image1, 100 + 55, 50), 0xFFFFFFu);
}

TEST_F(ConfigForm, IntegerFieldsFilterKeysAndReadOddTextAsZero)
{
  IntEdit* e = form.SpinEdit1;
  Retype(e, "1a2 x");
  EXPECT_EQ(e->Text(), "12");
  EXPECT_EQ(g.config.vertexSize, 12);
  const QString sep = QLocale().decimalPoint();
  Retype(e, "1" + sep + "5");
  EXPECT_EQ(e->Text(), "1" + sep + "5");
  EXPECT_EQ(g.config.vertexSize, 0);
  Retype(e, "-7");
  EXPECT_EQ(g.config.vertexSize, -7);
  QTest::keyClick(e, Qt::Key_Down);
  EXPECT_EQ(g.config.vertexSize, -8);
  QTest::keyClick(e, Qt::Key_Backspace);
  QTest::keyClick(e, Qt::Key_Backspace);
  EXPECT_EQ(e->Text(), "");  // a lone sign, then nothing: both read as 0
  EXPECT_EQ(g.config.vertexSize, 0);
  Retype(e, "99999999999");
  EXPECT_EQ(g.config.vertexSize, 0);

  struct Case { const char* text; int32_t value; };
  for (const Case c : {Case{"", 0}, Case{"+", 0}, Case{"-", 0}, Case{"+15", 15}, Case{"-0", 0}, Case{"1.5", 0},
                       Case{"1,5", 0}, Case{"abc", 0}, Case{"2147483647", 2147483647},
                       Case{"-2147483648", -2147483647 - 1}, Case{"2147483648", 0}, Case{"1e3", 0}})
    EXPECT_EQ(IntFieldValue(c.text), c.value) << c.text;
}

TEST_F(ConfigForm, LabelSwitchesAndFontSizeWriteWithoutRepainting)
{
  Mark();
  QTest::mouseClick(form.CheckBox1, Qt::LeftButton);
  QTest::mouseClick(form.CheckBox2, Qt::LeftButton);
  Retype(form.SpinEdit3, "8");
  EXPECT_TRUE(g.config.showVertexLabels);
  EXPECT_TRUE(g.config.showEdgeLabels);
  EXPECT_EQ(g.config.fontSize, 8);
  EXPECT_TRUE(Marked());
  EXPECT_FALSE(main.HasPicture());
}

TEST_F(ConfigForm, ApplyRepaintsTheMainDrawingWithTheNewSettings)
{
  g.AddVertex(100, 100);
  answers = {Red};
  form.Button1->click();
  EXPECT_FALSE(main.HasPicture());
  QTest::mouseClick(form.Button4, Qt::LeftButton);
  ASSERT_TRUE(main.HasPicture());
  uint32_t v;
  std::memcpy(&v, main.Data() + 100 * static_cast<size_t>(main.Stride()) + 4 * 100, 4);
  EXPECT_EQ(v & 0xFFFFFF, Rgb(Red));
}

TEST_F(ConfigForm, HugeSizesDoNotOverflow)
{
  Retype(form.SpinEdit1, "2147483647");
  EXPECT_EQ(g.config.vertexSize, 2147483647);
  Retype(form.SpinEdit1, "-2147483648");
  EXPECT_EQ(g.config.vertexSize, -2147483647 - 1);
}
