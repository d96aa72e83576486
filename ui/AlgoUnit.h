// The generator panel "Algos": one page per graph family, each with its
// parameters and a Generate button.
#pragma once

#include <QWidget>
#include <functional>

// Forward declarations are enough here because the header uses these types only through pointers
// and references. A member held by value would need the full type.
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class Graph;
struct Site;
class MainWindow;
class SpinEdit;

// A tabbed tool window that feeds what the user enters on a page into the graph. A button's click
// handler hands a callback to Generate, which supplies the graph and the Site to build with, so
// the handlers need not prepare either one themselves. The private makers below take the page a
// control belongs to and its object name.
class GeneratorPanel : public QWidget {
  Q_OBJECT
public:
  // Made hidden, staying above main; registers itself as main.AlgoForm.
  explicit GeneratorPanel(MainWindow& main);

  // Held by reference, so the window has to outlive the panel.
  MainWindow& Main;

  // The control pointers start out null, so nothing may use them before the control has been made.
  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet2 = nullptr;
  QWidget* Cycle = nullptr;
  QWidget* TabSheet3 = nullptr;
  QWidget* TabSheet4 = nullptr;
  QWidget* TabSheet5 = nullptr;
  QWidget* TabSheet6 = nullptr;
  QWidget* TabSheet7 = nullptr;

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  QLabel* Label11 = nullptr;
  QLabel* Label12 = nullptr;
  QLabel* Label13 = nullptr;
  QLabel* Label14 = nullptr;
  QLabel* Label15 = nullptr;
  QLabel* Label16 = nullptr;
  QLabel* Label17 = nullptr;
  QLabel* Label18 = nullptr;
  QLabel* Label19 = nullptr;
  QLabel* Label20 = nullptr;
  QLabel* Label21 = nullptr;
  QLabel* Label22 = nullptr;
  QLabel* Label23 = nullptr;
  QLabel* Label24 = nullptr;

  SpinEdit* SpinEdit1 = nullptr;
  SpinEdit* SpinEdit2 = nullptr;
  SpinEdit* SpinEdit3 = nullptr;
  SpinEdit* SpinEdit4 = nullptr;
  SpinEdit* SpinEdit5 = nullptr;
  SpinEdit* SpinEdit6 = nullptr;
  SpinEdit* SpinEdit7 = nullptr;
  SpinEdit* SpinEdit8 = nullptr;
  SpinEdit* SpinEdit9 = nullptr;
  SpinEdit* SpinEdit10 = nullptr;
  SpinEdit* SpinEdit11 = nullptr;
  SpinEdit* SpinEdit12 = nullptr;

  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QLineEdit* Edit3 = nullptr;
  QLineEdit* Edit4 = nullptr;
  QLineEdit* Edit5 = nullptr;
  QLineEdit* Edit6 = nullptr;
  QLineEdit* Edit7 = nullptr;
  QLineEdit* Edit8 = nullptr;
  QLineEdit* Edit9 = nullptr;
  QLineEdit* Edit10 = nullptr;
  QLineEdit* Edit11 = nullptr;
  QLineEdit* Edit12 = nullptr;

  QCheckBox* CheckBox1 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QCheckBox* CheckBox3 = nullptr;
  QCheckBox* CheckBox4 = nullptr;
  QCheckBox* CheckBox5 = nullptr;
  QCheckBox* CheckBox6 = nullptr;
  QCheckBox* CheckBox7 = nullptr;
  QCheckBox* CheckBox8 = nullptr;

  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
  QPushButton* Button4 = nullptr;
  QPushButton* Button5 = nullptr;
  QPushButton* Button6 = nullptr;
  QPushButton* Button7 = nullptr;
  QPushButton* Button8 = nullptr;

  // The click handlers take no arguments and return nothing. They must keep that signature to fit
  // the handler parameter of button().
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();
  // The new text is not passed in, so the handler has to get it from the field.
  void Edit10Change();

private:
  // Makes G if needed, lets generate read the page and build on G, then switches
  // the main window to Select mode.
  void Generate(const std::function<void(Graph&, const Site&)>& generate);

  QWidget* Page(const QString& name, const QString& caption);
  // Unlike the other makers, this one takes controlTop in place of a plain y.
  QLabel* Caption(QWidget* page, const QString& name, const QString& text, int x, int controlTop);
  SpinEdit* Spin(QWidget* page, const QString& name, int x, int y, int value);
  // The width applies unless a call gives another: leaving it out makes a field 63 wide.
  QLineEdit* Edit(QWidget* page, const QString& name, int x, int y, const QString& text,
                  int width = 63);
  // The checked state has no default, so each call has to state how the box starts.
  QCheckBox* Check(QWidget* page, const QString& name, const QString& text, int x, int y,
                   bool checked);
  // The handler is a pointer to a member of this class, so a free function or a lambda does not
  // fit here.
  QPushButton* button(QWidget* page, const QString& name, int x, int y,
                      void (GeneratorPanel::*handler)());
};
