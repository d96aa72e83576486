// The appearance dialog: edits the graph's settings in place, with a vertex and
// an edge preview.
#pragma once

#include <QWidget>
#include <cstdint>

#include "Image.h"

class QCheckBox;
class QLabel;
class QPushButton;
class Graph;
class IntEdit;
class MainWindow;
class RadioGroup;

// A fixed-size picture painted with our canvas and shown unscaled.
class Preview : public QWidget {
public:
  Preview(int w, int h, QWidget* parent);
  Picture picture;

protected:
  void paintEvent(QPaintEvent* event) override;
};

class AppearanceDialog : public QWidget {
public:
  // Made hidden, staying above main; registers itself as main.ConfigForm.
  explicit AppearanceDialog(MainWindow& main);

  // The settings edited are those of Main.G; the colour dialog is Main's.
  MainWindow& Main;

  QWidget* Panel1;
  RadioGroup* RadioGroup1;
  Preview* Image1;
  QPushButton* Button1;
  QPushButton* Button2;
  QLabel* Label1;
  IntEdit* SpinEdit1;
  RadioGroup* RadioGroup2;
  Preview* Image2;
  QPushButton* Button3;
  QLabel* Label2;
  IntEdit* SpinEdit2;
  QPushButton* Button4;
  QWidget* Panel2;
  QCheckBox* CheckBox1;
  QLabel* Label3;
  IntEdit* SpinEdit3;
  QCheckBox* CheckBox2;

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
  Graph* graph() const;
  // Runs the colour dialog; on confirmation stores the colour in *target and repaints.
  void PickInto(int32_t* target);
};
