// The export commands of the main window, with its dialogs answered by the test.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Oracles.h"
#include "Pixels.h"
#include "Widgets.h"
#include "ui/DrawingArea.h"
#include "ui/MainWindow.h"

namespace {

// Triggers the main window's export actions and checks the files, messages and clipboard image
// that result. Functions put into win.dialogs stand in for the user: the save dialog returns
// answer, and errors, warnings and files handed to the viewer are collected in vectors. A test
// therefore fills the graph, sets answer, triggers an action and then looks at the vectors and the
// temporary directory. Exports of the picture use its last painting, so tests that expect vertices
// in it call Draw first. The window refers to doc, which must be declared before it.
class MainExports : public ::testing::Test {
protected:
  TempDir dir;
  Document doc;
  MainWindow win{doc};
  QString answer;                // the name the save dialog returns; empty cancels
  std::vector<QString> filters;  // the filters it was shown with
  std::vector<QString> errors;
  std::vector<QString> warnings;
  std::vector<QString> opened;  // files handed to the viewer
  bool viewer = true;           // whether a viewer can be started

  MainExports()
  {
    win.dialogs.SaveFile = [this](QWidget*, QString& name, const QString& filter) {
      // The filter is recorded before the answer is examined, so its count shows how many dialogs
      // opened, cancelled ones included.
      filters.push_back(filter);
      if (answer.isEmpty())
        return false;
      name = answer;
      return true;
    };
    win.dialogs.ShowError = [this](QWidget*, const QString& m) { errors.push_back(m); };
    win.dialogs.ShowWarning = [this](QWidget*, const QString& m) { warnings.push_back(m); };
    win.dialogs.OpenDocument = [this](QWidget*, const QString& name, const std::function<void()>& failed) {
      opened.push_back(name);
      // The failure is reported before this call returns, so a test can check the warning right
      // after triggering the action.
      if (!viewer)
        failed();
    };
    // This size comes back as the pixels of the saved and copied images and as the points of the
    // PDF page.
    AreaOf(win)->picture.Width = 400;
    AreaOf(win)->picture.Height = 300;
  }

  Graph& G() { return doc.graph(); }
  QString Path(const std::string& name) const { return QString::fromStdString(dir.Path(name)); }
};

}  // namespace

TEST_F(MainExports, SaveAsImageWritesThePictureAsLastPainted)
{
  G().AddVertex(100, 100);
  G().AddVertex(300, 200);
  G().selection = {1};
  // The image is taken from the last painting, so the vertices and the selection must be drawn
  // before the export.
  doc.scene().Draw();
  answer = Path("drawing");  // typed without an extension
  ActionOf(win, "saveImageAction")->trigger();
  EXPECT_EQ(filters, std::vector<QString>{"JPEG Image File (*.jpg)"});
  ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
  // The exact listing shows that the extension was added and that no other file was left behind.
  EXPECT_EQ(dir.List(), std::vector<std::string>{"drawing.jpg"});
  const DecodedJpeg j = DecodeJpeg(dir.Path("drawing.jpg"));
  EXPECT_EQ(j.width, 400);
  EXPECT_EQ(j.height, 300);
  EXPECT_FALSE(j.progressive);
  EXPECT_EQ(j.quant[0], StandardQuantTable(0, 90));
  // JPEG is lossy, so each of the three 8-bit channels may differ by up to 12: 200 against 212
  // passes, 200 against 213 does not.
  auto near = [](uint32_t a, uint32_t b) {
    for (int s = 0; s <= 16; s += 8)
      if (std::abs(static_cast<int>((a >> s) & 255) - static_cast<int>((b >> s) & 255)) > 12)
        return false;
    return true;
  };
  EXPECT_TRUE(near(j.At(100, 100), Rgb(G().appearance.vertexFillColor)));
  EXPECT_TRUE(near(j.At(300, 200), Rgb(G().appearance.selectedFillColor)));
  EXPECT_TRUE(opened.empty());
}

TEST_F(MainExports, SaveAsImageBeforeAnyPaintingGivesTheWhiteControl)
{
  // A name that already has the extension is used as it is; the file is read back under exactly
  // this name.
  answer = Path("white.jpg");
  ActionOf(win, "saveImageAction")->trigger();
  const DecodedJpeg j = DecodeJpeg(dir.Path("white.jpg"));
  EXPECT_EQ(j.width, 400);
  EXPECT_EQ(j.height, 300);
  EXPECT_EQ(j.At(200, 150), 0xFFFFFFu);
}

TEST_F(MainExports, CancelledDialogsWriteNothing)
{
  ActionOf(win, "saveImageAction")->trigger();
  ActionOf(win, "savePdfAction")->trigger();
  // Two recorded filters show that both dialogs did open, so the empty directory is the result of
  // cancelling.
  EXPECT_EQ(filters.size(), 2u);
  EXPECT_TRUE(dir.List().empty());
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(MainExports, SaveAsPdfWritesThePageAndOpensTheViewer)
{
  G().AddVertex(200, 100);
  answer = Path("graph");
  ActionOf(win, "savePdfAction")->trigger();
  EXPECT_EQ(filters, std::vector<QString>{"PDF (Vector Graphics) File (*.pdf)"});
  ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
  const std::string name = dir.Path("graph.pdf");
  EXPECT_EQ(opened, std::vector<QString>{QString::fromStdString(name)});
  const std::string info = RunCommand("pdfinfo " + ShellQuote(name));
  // One pixel of the picture becomes one point on the page. The next check finds the file's full
  // path in the text of the page.
  EXPECT_NE(info.find("Page size:       400 x 300 pts"), std::string::npos) << info;
  EXPECT_NE(RunCommand("pdftotext -q " + ShellQuote(name) + " -").find(name), std::string::npos);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(MainExports, SaveAsPdfWithoutAViewerSaysWhereTheFileIs)
{
  G().AddVertex(200, 100);
  viewer = false;
  answer = Path("graph");
  ActionOf(win, "savePdfAction")->trigger();
  ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
  const QString name = Path("graph.pdf");
  EXPECT_EQ(opened, std::vector<QString>{name});
  EXPECT_EQ(warnings, std::vector<QString>{"Saved \"" + name + "\". No PDF viewer could be started."});
  EXPECT_EQ(dir.List(), std::vector<std::string>{"graph.pdf"});
  EXPECT_NE(RunCommand("pdfinfo " + ShellQuote(name.toStdString())).find("Page size:       400 x 300 pts"),
            std::string::npos);
}

// PATH as a test sets it, and as it was again afterwards.
class PathSet {
public:
  // The old value is saved in the initializer, before the body replaces it. The change applies to
  // the whole process and to the programs it starts.
  explicit PathSet(const QByteArray& path) : before(qgetenv("PATH")) { qputenv("PATH", path); }
  ~PathSet() { qputenv("PATH", before); }
  // A copy would restore PATH a second time, possibly over a value set in the meantime.
  PathSet(const PathSet&) = delete;
  PathSet& operator=(const PathSet&) = delete;

private:
  QByteArray before;
};

// The real opener, faked on PATH: xdg-open exits 3 when no viewer is
// configured. Its status comes later, without the window waiting for it.
TEST_F(MainExports, SaveAsPdfReportsAViewerThatFailsWithoutWaitingForIt)
{
  struct Case {
    const char* name;
    const char* opener;  // the body of the fake xdg-open; null: there is none
    bool fails;
  };
  const Case cases[] = {
      {"shown", "exit 0", false},
      {"no viewer configured", "exit 3", true},
      {"killed", "kill -9 $$", true},
      {"no opener", nullptr, true},
  };
  G().AddVertex(200, 100);
  // A fresh Dialogs supplies the real function in place of the fixture's fake, so opened and
  // viewer play no part in this test.
  win.dialogs.OpenDocument = Dialogs().OpenDocument;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir bin;
    const std::string shown = bin.Path("shown");  // the opener's argument, written when it ends
    if (c.opener) {
      // The script writes its argument after 0.3 seconds and then runs the case's body, so the
      // file appears even when the opener fails. $$ is the script's own process, which "killed"
      // ends by a signal instead of an exit status. The script needs sleep from the usual PATH, so
      // its directory is put in front of the old value.
      std::ofstream(bin.Path("xdg-open")) << "#!/bin/sh\nsleep 0.3\nprintf '%s' \"$1\" > '" << shown << "'\n"
                                          << c.opener << "\n";
      std::filesystem::permissions(bin.Path("xdg-open"), std::filesystem::perms::owner_all);
    }
    // Without one, PATH holds no other xdg-open either.
    const PathSet path(c.opener ? QByteArray::fromStdString(bin.Dir()) + ":" + qgetenv("PATH")
                                : QByteArray::fromStdString(bin.Dir()));
    warnings.clear();
    answer = Path("graph");
    ActionOf(win, "savePdfAction")->trigger();
    ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
    // Had the action waited for the script, the sleep would be over and the file would exist by
    // now.
    EXPECT_FALSE(std::filesystem::exists(shown));  // the window went on at once
    const QString expected = "Saved \"" + Path("graph.pdf") + "\". No PDF viewer could be started.";
    if (c.fails) {
      // Waiting this way runs the event loop, which lets the opener's end be noticed and the
      // warning arrive.
      EXPECT_TRUE(QTest::qWaitFor([&] { return !warnings.empty(); }, 10000));
      EXPECT_EQ(warnings, std::vector<QString>{expected});
    } else {
      EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(shown); }, 10000));
      // The file is written just before the script exits, so its existence alone does not prove
      // that the exit status has been handled.
      QTest::qWait(300);  // time for a report that must not come
      EXPECT_TRUE(warnings.empty());
    }
    if (c.opener) {
      std::ifstream in(shown);
      // printf '%s' adds no newline, so the content must equal the path exactly.
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), dir.Path("graph.pdf"));
    }
    // Objects passed to deleteLater wait for an event loop that this test does not return to
    // between cases, so their deletion is forced here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the opener, done
  }
}

TEST_F(MainExports, WriteFailuresShowTheMessageAndStartNothing)
{
  struct Case {
    QAction* action;
    const char* name;
  };
  // The directory "missing" does not exist, so creating either file fails. The names carry their
  // extensions, which lets the expected message quote answer unchanged.
  for (const Case c : {Case{ActionOf(win, "saveImageAction"), "missing/pic.jpg"},
                       Case{ActionOf(win, "savePdfAction"), "missing/graph.pdf"}}) {
    errors.clear();
    answer = Path(c.name);
    c.action->trigger();
    // The count is asserted first because errors[0] needs an element.
    ASSERT_EQ(errors.size(), 1u) << c.name;
    EXPECT_EQ(errors[0], "Cannot create file \"" + answer + "\". No such file or directory");
  }
  EXPECT_TRUE(opened.empty());
  // The failed exports must not create the missing directory either.
  EXPECT_TRUE(dir.List().empty());
}

TEST_F(MainExports, CopyAsImagePutsThePictureOnTheClipboard)
{
  G().AddVertex(100, 100);
  // Without this the copied picture would be plain white, as the clipboard takes what was last
  // painted.
  doc.scene().Draw();
  ActionOf(win, "copyImageAction")->trigger();
  const QImage got = QGuiApplication::clipboard()->image();
  ASSERT_EQ(got.size(), QSize(400, 300));
  EXPECT_EQ(got.pixel(100, 100) & 0xFFFFFF, Rgb(G().appearance.vertexFillColor));
}
