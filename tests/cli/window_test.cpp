// What starts the window, and what is answered before any window is tried:
// usage errors, and a window that no display could show.
#include <filesystem>
#include <map>
#include <utility>

#include "CliFixture.h"
#include "app/AreaSite.h"
#include "app/Display.h"
#include "paint/Scene.h"
#include "render/Picture.h"

// Without a command word the arguments are taken as a request for the window, and these must be
// refused before a display is looked for: the child has none, yet the answer is status 2 and not
// the display message.
TEST_F(CliTest, WordsAndOptionsNotForTheWindowAreUsageErrors)
{
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  // The wording depends on what stands around the bad word. Alone, frobnicate may be a mistyped
  // file or command; followed by g.csv it can only be an unknown command. Since g.csv exists, it
  // is accepted as the file, and what follows it is one argument too many.
  const Case cases[] = {
      {{"help"}, "nodwright: no such file or command \"help\""},
      {{"frobnicate"}, "nodwright: no such file or command \"frobnicate\""},
      {{"missing.csv"}, "nodwright: no such file or command \"missing.csv\""},
      {{"--bogus"}, "nodwright: unknown option --bogus"},
      {{"-x"}, "nodwright: unknown option -x"},
      {{"--bogus", "g.csv"}, "nodwright: unknown option --bogus"},
      {{"g.csv", "--bogus"}, "nodwright: the window takes at most a FILE"},
      {{"g.csv", "bad.csv"}, "nodwright: the window takes at most a FILE"},
      {{"--", "g.csv", "bad.csv"}, "nodwright: the window takes at most a FILE"},
      {{"frobnicate", "g.csv"}, "nodwright: unknown command \"frobnicate\""},
      {{"edit"}, "nodwright: edit takes one FILE"},
      {{"edit", "g.csv", "bad.csv"}, "nodwright: edit takes one FILE"},
      {{"edit", "--bogus"}, "nodwright: edit takes one FILE"},
      {{"edit", "--size", "g.csv"}, "nodwright: edit takes one FILE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ChildResult r = Run(c.args);
    EXPECT_EQ(r.status, 2);
    // Compares the first line alone, and the rest is left to ExpectUsageError. With no newline in
    // the text, find gives npos and the whole text is compared.
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.says);
    ExpectUsageError(r.err);
    EXPECT_EQ(r.out, "");
  }
}

// After two dashes a word is a file name, whatever it looks like. So missing.csv and --bogus,
// refused as usage errors without the dashes, get as far as the display check here.
TEST_F(CliTest, AWindowWithoutADisplaySaysSo)
{
  // The child runs without DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM.
  const std::vector<std::vector<std::string>> cases = {
      {}, {"g.csv"}, {"--"}, {"--", "g.csv"}, {"--", "missing.csv"}, {"--", "--bogus"}, {"edit", "g.csv"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const ChildResult r = Run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "nodwright: no display (DISPLAY is not set)\n");
    EXPECT_EQ(r.out, "");
  }
}

// With no display either, getting the file's error shows that edit reads the file before it looks
// for a display. The name is printed as typed, unlike convert's messages.
TEST_F(CliTest, EditOfAFileThatCannotBeReadSaysWhy)
{
  // A folder exists, so a mere test for existence would let it through.
  std::filesystem::create_directory(dir.Path("folder"));
  const std::pair<const char*, const char*> cases[] = {
      {"missing.graphml", "Cannot open file \"missing.graphml\". No such file or directory\n"},
      {"folder", "Cannot open file \"folder\". Is a directory\n"},
  };
  for (const auto& [file, says] : cases) {
    SCOPED_TRACE(file);
    const ChildResult r = Run({"edit", file});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, says);
    EXPECT_EQ(r.out, "");
  }
}

TEST_F(CliTest, TwoDashesEndTheOptions)
{
  WriteAll(dir.Path("-g.csv"), ReadAll(dir.Path("g.csv")));
  // The size before the dashes still counts as an option, while the two names after them are files
  // despite their leading dashes. The output must equal g.csv byte for byte, so that file has to
  // stay in the form the program itself writes.
  const ChildResult convert = Run({"convert", "--size", "640x480", "--", "-g.csv", "--labels.csv"});
  EXPECT_EQ(convert.status, 0) << convert.err;
  EXPECT_EQ(ReadAll(dir.Path("--labels.csv")), ReadAll(dir.Path("g.csv")));

  const ChildResult generate = Run({"generate", "cycle", "--", "5", "100", "-o", "c.csv"});
  EXPECT_EQ(generate.status, 2) << "-o after -- is a word";
  EXPECT_FALSE(std::filesystem::exists(dir.Path("c.csv")));

  const ChildResult info = Run({"info", "--", "-g.csv"});
  EXPECT_EQ(info.status, 0) << info.err;
  EXPECT_NE(info.out.find("vertices: 4\n"), std::string::npos) << info.out;
  // Equal output for both names also means that info does not print the name of the file.
  EXPECT_EQ(info.out, Run({"info", "g.csv"}).out);
}

// NoDisplay gets its environment through a lookup function, so the cases need not touch the
// variables of the test process.
TEST(Display, OnlyX11WithoutADisplayIsRefused)
{
  using Env = std::map<std::string, std::string>;
  struct Case {
    Env env;
    bool refused;
  };
  // An empty value counts as unset. A named platform outweighs WAYLAND_DISPLAY, so xcb still needs
  // DISPLAY. What follows a colon is an option of the platform, and in a list split by semicolons
  // one entry other than xcb is enough to go on.
  const Case cases[] = {
      {{}, true},
      {{{"DISPLAY", ""}}, true},
      {{{"DISPLAY", ":0"}}, false},
      {{{"WAYLAND_DISPLAY", "wayland-0"}}, false},
      {{{"QT_QPA_PLATFORM", "offscreen"}}, false},
      {{{"QT_QPA_PLATFORM", "minimal"}}, false},
      {{{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, false},
      {{{"QT_QPA_PLATFORM", ""}}, true},
      {{{"QT_QPA_PLATFORM", "xcb"}}, true},
      {{{"QT_QPA_PLATFORM", "xcb:nograb"}}, true},
      {{{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}}, true},
      {{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":1"}}, false},
      {{{"QT_QPA_PLATFORM", "xcb;offscreen"}}, false},
      {{{"QT_QPA_PLATFORM", "wayland;xcb"}}, false},
      {{{"QT_QPA_PLATFORM", ";"}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.env));
    // Answers as getenv does, with null for an unset name and a pointer to the text otherwise. The
    // pointer stays valid because the case outlives the call.
    const auto why = NoDisplay([&](const char* name) -> const char* {
      const auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    });
    EXPECT_EQ(why.has_value(), c.refused);
    // The expectation above does not stop the test, so the optional is checked again before it is
    // read.
    if (why) {
      EXPECT_EQ(*why, "DISPLAY is not set");
    }
  }
}

// AreaSite must give the same centre as a scene whose picture has that size, so a family generated
// without a window lands where the window would put it.
TEST(AreaSite, CentresAsTheWindowsViewAndPaintsNothing)
{
  // The sides 1 and 32767 are odd: half of 1 is 0 in integers and 0.5 in floating point, so a
  // different rounding on either side would show.
  for (const AreaSize area : {AreaSize{}, AreaSize{640, 480}, AreaSize{1, 32767}}) {
    SCOPED_TRACE(std::to_string(area.width) + "x" + std::to_string(area.height));
    Picture picture;
    picture.Width = area.width;
    picture.Height = area.height;
    Graph g;
    Scene scene(g);
    scene.picture = &picture;
    const Site window = scene.FamilySite();
    const Site site = AreaSite(area);
    EXPECT_EQ(site.cx, window.cx);
    EXPECT_EQ(site.cy, window.cy);
    // A picture nobody sees is never painted: the family is shown by nothing.
    EXPECT_FALSE(site.show);
    EXPECT_FALSE(site.showAgain);
    EXPECT_EQ(site.random, nullptr);
  }
}
