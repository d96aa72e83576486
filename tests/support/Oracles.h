// Outside checks of exported files: libjpeg's decoder and the poppler tools.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A JPEG file as libjpeg's decoder reads it.
struct DecodedJpeg {
  int width = 0;
  int height = 0;
  int components = 0;
  bool progressive = false;
  bool baseline = false;                        // 8-bit quantisation and Huffman tables only
  std::vector<std::array<uint16_t, 64>> quant;  // natural order, per table in use
  std::vector<uint8_t> rgb;                     // width * height * 3

  // The pixel at (x, y) as 0x00RRGGBB.
  uint32_t At(int x, int y) const;
};

// Decodes filename; fails the current test (and returns an empty result) if it
// is not a readable JPEG.
DecodedJpeg DecodeJpeg(const std::string& filename);

// The standard luminance (0) or chrominance (1) table scaled to a quality as the
// IJG encoder does, in natural order.
std::array<uint16_t, 64> StandardQuantTable(int which, int quality);

// Runs a shell command; its standard output, and its exit status in status.
std::string RunCommand(const std::string& command, int* status = nullptr);

// A PPM (P6) picture, as pdftoppm writes it.
struct Ppm {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
  uint32_t At(int x, int y) const;  // 0x00RRGGBB
};
Ppm ReadPpm(const std::string& filename);

// A fresh empty folder under the build's temporary area, removed at destruction.
class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string Path(const std::string& name) const { return dir + "/" + name; }
  const std::string& Dir() const { return dir; }
  // Names in the folder, sorted.
  std::vector<std::string> List() const;

private:
  std::string dir;
};

// Quotes a text for the shell.
std::string ShellQuote(const std::string& s);
