/*
 * Decodes JPEG and PPM files into plain RGB bytes, computes expected quantisation tables, and
 * provides shell commands and temporary folders for tests. DecodeJpeg owns the file and the
 * decoder structures while Decode makes the library calls, because a libjpeg error leaves those
 * calls by a long jump. The readers report a bad file as a non-fatal test failure and still return
 * a value, so the caller goes on after it.
 */
#include "Oracles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include <jpeglib.h>

namespace {

// mgr must stay the first member: libjpeg hands back only a pointer to it, which DecodeErrorExit
// casts to the whole struct.
struct DecodeError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

// libjpeg's default handler ends the process, and error_exit must not return, so control jumps
// back to the setjmp in Decode.
void DecodeErrorExit(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<DecodeError*>(cinfo->err)->jump, 1); }

struct FileClose {
  void operator()(FILE* f) const { std::fclose(f); }
};

// Holds no object with a destructor between setjmp and the library calls.
bool Decode(jpeg_decompress_struct* d, DecodeError* err, FILE* f, DecodedJpeg* out)
{
  d->err = jpeg_std_error(&err->mgr);
  err->mgr.error_exit = DecodeErrorExit;
  if (setjmp(err->jump)) {
    jpeg_destroy_decompress(d);
    return false;
  }
  jpeg_create_decompress(d);
  jpeg_stdio_src(d, f);
  jpeg_read_header(d, TRUE);
  out->width = static_cast<int>(d->image_width);
  out->height = static_cast<int>(d->image_height);
  out->components = d->num_components;
  out->progressive = d->progressive_mode != 0;
  bool eight = true;
  for (int i = 0; i < NUM_QUANT_TBLS; ++i) {
    if (!d->quant_tbl_ptrs[i])
      continue;
    std::array<uint16_t, 64> t{};
    for (int k = 0; k < 64; ++k) {
      t[static_cast<size_t>(k)] = d->quant_tbl_ptrs[i]->quantval[k];
      // One entry above 255 in any table needs 16-bit storage, which baseline does not allow.
      eight = eight && t[static_cast<size_t>(k)] <= 255;
    }
    out->quant.push_back(t);
  }
  out->baseline = eight && !out->progressive && d->data_precision == 8 && !d->arith_code;
  // Asking for RGB makes a grey file also yield three bytes per pixel, as the size of rgb assumes.
  d->out_color_space = JCS_RGB;
  jpeg_start_decompress(d);
  out->rgb.resize(static_cast<size_t>(out->width) * static_cast<size_t>(out->height) * 3);
  while (d->output_scanline < d->output_height) {
    JSAMPROW row = out->rgb.data() + static_cast<size_t>(d->output_scanline) * static_cast<size_t>(out->width) * 3;
    jpeg_read_scanlines(d, &row, 1);
  }
  jpeg_finish_decompress(d);
  jpeg_destroy_decompress(d);
  return true;
}

}  // namespace

uint32_t DecodedJpeg::At(int x, int y) const
{
  // Three bytes per pixel, row by row: with width 10, pixel (3, 2) starts at (2 * 10 + 3) * 3 =
  // 69.
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
  return (uint32_t{rgb[i]} << 16) | (uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
}

DecodedJpeg DecodeJpeg(const std::string& filename)
{
  DecodedJpeg out;
  std::unique_ptr<FILE, FileClose> f(std::fopen(filename.c_str(), "rb"));
  if (!f) {
    ADD_FAILURE() << "cannot open " << filename;
    return out;
  }
  jpeg_decompress_struct d{};
  DecodeError err{};
  if (!Decode(&d, &err, f.get(), &out)) {
    ADD_FAILURE() << "not a readable JPEG: " << filename;
    // out may hold the header's values from before the error, so an empty result is returned
    // instead.
    return DecodedJpeg{};
  }
  return out;
}

std::array<uint16_t, 64> StandardQuantTable(int which, int quality)
{
  // ITU-T T.81 Annex K, tables K.1 and K.2, in natural order.
  static const uint16_t luminance[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                         14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                         18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                         49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
  static const uint16_t chrominance[64] = {17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
                                           24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
                                           99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                                           99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
  // Quality 50 leaves the tables as they are (scale 100). Quality 75 gives scale 50, so 16 becomes
  // (16 * 50 + 50) / 100 = 8; quality 100 gives scale 0, and the clamp lifts each entry to 1.
  // Quality must not be 0, as it is a divisor here.
  const int scale = quality < 50 ? 5000 / quality : 200 - quality * 2;
  std::array<uint16_t, 64> t{};
  for (size_t k = 0; k < 64; ++k) {
    const int base = which == 0 ? luminance[k] : chrominance[k];
    t[k] = static_cast<uint16_t>(std::clamp((base * scale + 50) / 100, 1, 255));
  }
  return t;
}

std::string RunCommand(const std::string& command, int* status)
{
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) {
    if (status)
      *status = -1;
    return out;
  }
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
    out.append(buf, n);
  const int rc = pclose(p);
  if (status)
    *status = rc;
  return out;
}

uint32_t Ppm::At(int x, int y) const
{
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
  return (uint32_t{rgb[i]} << 16) | (uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
}

Ppm ReadPpm(const std::string& filename)
{
  Ppm p;
  std::ifstream in(filename, std::ios::binary);
  std::string magic;
  int maxval = 0;
  in >> magic >> p.width >> p.height >> maxval;
  // Takes just the one whitespace byte after maxval; skipping more could swallow pixel bytes that
  // look like spaces.
  in.get();
  if (!in || magic != "P6" || maxval != 255) {
    ADD_FAILURE() << "not a P6 picture: " << filename;
    return Ppm{};
  }
  p.rgb.resize(static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 3);
  in.read(reinterpret_cast<char*>(p.rgb.data()), static_cast<std::streamsize>(p.rgb.size()));
  if (!in)
    ADD_FAILURE() << "short picture: " << filename;
  return p;
}

TempDir::TempDir()
{
  // mkdtemp writes the chosen name over the X's, so pattern is read back afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "nodwright-XXXXXX").string();
  if (!mkdtemp(pattern.data()))
    ADD_FAILURE() << "cannot make a temporary folder";
  dir = pattern;
}

TempDir::~TempDir()
{
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

std::vector<std::string> TempDir::List() const
{
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string ShellQuote(const std::string& s)
{
  std::string q = "'";
  for (char c : s) {
    // A single-quoted text cannot hold a single quote, so the quoting is closed, the quote escaped
    // and the quoting reopened: it's becomes 'it'\''s'.
    if (c == '\'')
      q += "'\\''";
    else
      q += c;
  }
  return q + "'";
}
