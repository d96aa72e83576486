// The JPEG writer checked against libjpeg's decoder and the standard tables.
#include <gtest/gtest.h>

#include <cairo.h>
#include <signal.h>
#include <sys/resource.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "Oracles.h"
#include "base/Errors.h"
#include "render/JpegWriter.h"

namespace {

// Owns the cairo surface and frees it at the end of the scope, so a pointer from Data() is good
// only while the object lives.
struct Surface {
  cairo_surface_t* s;
  explicit Surface(int w, int h) : s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)) {}
  ~Surface() { cairo_surface_destroy(s); }
  const unsigned char* Data() const
  {
    // cairo may hold drawing back; the flush finishes it before the pixels are read directly.
    cairo_surface_flush(s);
    return cairo_image_surface_get_data(s);
  }
  int Stride() const { return cairo_image_surface_get_stride(s); }
};

// Splits 0xRRGGBB into cairo's channels from 0 to 1: 0x3C0077 gives 60/255, 0 and 119/255.
// Rectangles on whole pixels have sharp edges, so nothing blends at their borders.
void Fill(cairo_surface_t* s, double x, double y, double w, double h, uint32_t rgb)
{
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  cairo_destroy(cr);
}

// The largest difference in one channel, not a sum: 0x3C0077 against 0x400070 differs by 4, 0 and
// 7 and gives 7. The top byte is left out.
int ChannelDiff(uint32_t a, uint32_t b)
{
  int worst = 0;
  for (int shift = 0; shift <= 16; shift += 8)
    worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)));
  return worst;
}

std::string Contents(const std::string& name)
{
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(Jpeg, BaselineQuality90ThreeComponentsAtThePictureSize)
{
  TempDir dir;
  // An odd size: no multiple of the 16-pixel blocks.
  Surface pic(317, 203);
  Fill(pic.s, 0, 0, 317, 203, 0xFFFFFF);
  Fill(pic.s, 32, 32, 96, 96, 0x3C0077);    // dark violet
  Fill(pic.s, 160, 32, 96, 96, 0x00FF00);   // bright green
  Fill(pic.s, 32, 144, 240, 48, 0xFF0000);  // red
  const std::string name = dir.Path("pic.jpg");
  WriteJpeg(name, pic.Data(), 317, 203, pic.Stride());

  const DecodedJpeg j = DecodeJpeg(name);
  EXPECT_EQ(j.width, 317);
  EXPECT_EQ(j.height, 203);
  EXPECT_EQ(j.components, 3);
  EXPECT_FALSE(j.progressive);
  EXPECT_TRUE(j.baseline);
  // Asserted, since the next two lines index the tables.
  ASSERT_EQ(j.quant.size(), 2u);
  EXPECT_EQ(j.quant[0], StandardQuantTable(0, 90));
  EXPECT_EQ(j.quant[1], StandardQuantTable(1, 90));

  // Inside the blocks, away from the edges where the compression rings.
  struct Probe {
    int x, y;
    uint32_t rgb;
  };
  // The first three points lie at or near the middle of their rectangles: violet covers 32 to 128,
  // so (80, 80) has 48 pixels on each side. JPEG is lossy, hence the allowance of 8 per channel.
  for (const Probe& p : {Probe{80, 80, 0x3C0077}, Probe{208, 80, 0x00FF00}, Probe{150, 168, 0xFF0000},
                         Probe{5, 5, 0xFFFFFF}, Probe{300, 190, 0xFFFFFF}})
    EXPECT_LE(ChannelDiff(j.At(p.x, p.y), p.rgb), 8) << p.x << "," << p.y;
  EXPECT_EQ(dir.List(), std::vector<std::string>{"pic.jpg"});
}

TEST(Jpeg, ReplacesAnExistingFile)
{
  TempDir dir;
  const std::string name = dir.Path("old.jpg");
  // The unnamed stream closes at the end of the statement, so the old text is in the file before
  // the writer runs.
  std::ofstream(name) << "old contents";
  Surface pic(40, 30);
  Fill(pic.s, 0, 0, 40, 30, 0x0000FF);
  WriteJpeg(name, pic.Data(), 40, 30, pic.Stride());
  const DecodedJpeg j = DecodeJpeg(name);
  EXPECT_EQ(j.width, 40);
  EXPECT_LE(ChannelDiff(j.At(20, 15), 0x0000FF), 8);
  EXPECT_EQ(dir.List(), std::vector<std::string>{"old.jpg"});
}

TEST(Jpeg, MissingFolderGivesTheCreateMessageAndWritesNothing)
{
  TempDir dir;
  Surface pic(10, 10);
  const std::string name = dir.Path("missing/pic.jpg");
  try {
    WriteJpeg(name, pic.Data(), 10, 10, pic.Stride());
    FAIL() << "no error";
  } catch (const FileWriteError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + name + "\". No such file or directory");
  }
  EXPECT_TRUE(dir.List().empty());
}

TEST(Jpeg, AFolderOfTheNameIsNotReplaced)
{
  TempDir dir;
  const std::string name = dir.Path("pic.jpg");
  std::filesystem::create_directory(name);
  Surface pic(10, 10);
  EXPECT_THROW(WriteJpeg(name, pic.Data(), 10, 10, pic.Stride()), FileWriteError);
  EXPECT_TRUE(std::filesystem::is_directory(name));
  EXPECT_EQ(dir.List(), std::vector<std::string>{"pic.jpg"});
}

TEST(Jpeg, WriteFailureHalfwayKeepsTheOldFile)
{
  TempDir dir;
  const std::string name = dir.Path("pic.jpg");
  std::ofstream(name) << "old contents";
  // Noise compresses badly, so the file runs into the size limit.
  Surface pic(400, 400);
  cairo_surface_flush(pic.s);
  unsigned char* px = cairo_image_surface_get_data(pic.s);
  uint32_t seed = 12345;
  // The fixed seed gives the same noise on every run. The top byte is taken because the low bits
  // of such a generator repeat after short cycles.
  for (int i = 0; i < pic.Stride() * 400; ++i) {
    seed = seed * 1103515245u + 12345u;
    px[i] = static_cast<unsigned char>(seed >> 24);
  }
  cairo_surface_mark_dirty(pic.s);

  // By default this signal ends the process when a write passes the limit. Ignored, it lets the
  // write fail with an error instead.
  signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  // Only the soft limit drops, so it can be raised again below without privileges. 4096 bytes are
  // far too few for 160,000 pixels of noise.
  small.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &small);
  std::string message;
  try {
    WriteJpeg(name, pic.Data(), 400, 400, pic.Stride());
  } catch (const FileWriteError& e) {
    message = e.what();
  }
  // Restored before the checks, so that they and later tests write under the usual limit.
  setrlimit(RLIMIT_FSIZE, &old);

  // Compares only the beginning, as the reason for the failure follows it. The message stays empty
  // if nothing was thrown, and this check then fails.
  EXPECT_EQ(message.rfind("Cannot create file \"" + name + "\". ", 0), 0u) << message;
  EXPECT_EQ(Contents(name), "old contents");
  EXPECT_EQ(dir.List(), std::vector<std::string>{"pic.jpg"});
}

TEST(Jpeg, ReadOnlyFileIsNotReplaced)
{
  if (geteuid() == 0)
    GTEST_SKIP() << "permissions do not bind root";
  TempDir dir;
  const std::string name = dir.Path("pic.jpg");
  std::ofstream(name) << "old contents";
  // Reading stays allowed, so Contents can still compare the text below. Renaming over a file
  // needs rights on the folder and not on the file, so a plain rename would succeed here.
  std::filesystem::permissions(name, std::filesystem::perms::owner_read);
  Surface pic(10, 10);
  EXPECT_THROW(WriteJpeg(name, pic.Data(), 10, 10, pic.Stride()), FileWriteError);
  EXPECT_EQ(Contents(name), "old contents");
}
