// The appearance dialog: edits the graph's settings in place, with a vertex and
// an edge preview.
#pragma once

#include <QGroupBox>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "Image.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TGraph;
class TIntEdit;

// A captioned group of radio buttons in columns; ItemIndex is the checked one.
class TRadioGroup : public QGroupBox {
public:
  TRadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent);
  int ItemIndex() const;
  void SetItemIndex(int i);
  QRadioButton* Item(int i) const;
  // Called whenever the checked item changes.
  std::function<void()> OnClick;

private:
  QButtonGroup* buttons;
};

// A fixed-size picture painted with our canvas and shown unscaled.
class TPreview : public QWidget {
public:
  TPreview(int w, int h, QWidget* parent);
  TImage Picture;

protected:
  void paintEvent(QPaintEvent* event) override;
};

class TConfigForm : public QWidget {
public:
  explicit TConfigForm(QWidget* parent = nullptr);

  QWidget* Panel1;
  TRadioGroup* RadioGroup1;
  TPreview* Image1;
  QPushButton* Button1;
  QPushButton* Button2;
  QLabel* Label1;
  TIntEdit* SpinEdit1;
  TRadioGroup* RadioGroup2;
  TPreview* Image2;
  QPushButton* Button3;
  QLabel* Label2;
  TIntEdit* SpinEdit2;
  QPushButton* Button4;
  QWidget* Panel2;
  QCheckBox* CheckBox1;
  QLabel* Label3;
  TIntEdit* SpinEdit3;
  QCheckBox* CheckBox2;

  // The graph whose settings are edited; null until the main window has one.
  std::function<TGraph*()> Graph;
  // Shows the main drawing after Apply has repainted it.
  std::function<void()> RepaintMain;
  // The colour picker, opened with the given colour; empty when cancelled.
  std::function<std::optional<int32_t>(int32_t)> ColorDialog1;
  // The colour last confirmed in the picker; black until then.
  int32_t ColorDialog1Color = 0;

  void FormShow();
  void RadioGroup1Click();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void SpinEdit1Change();
  void SpinEdit2Change();
  void SpinEdit3Change();
  void CheckBox1Click();
  void CheckBox2Click();
  void Clear();
  void Draw();

protected:
  void showEvent(QShowEvent* event) override;

private:
  // Runs the picker; on confirmation stores the colour in *target and repaints.
  void PickInto(int32_t* target);
};

// 0x00BBGGRR to and from Qt's colours.
QColor ToQColor(int32_t c);
int32_t FromQColor(const QColor& c);
