#include "render/JpegWriter.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include "base/Errors.h"
#include "base/SafeFile.h"
#include "render/Picture.h"

namespace {

// libjpeg reports fatal errors through error_exit, which must not return; we
// jump back to the one frame that called into the library. That frame holds
// only trivially destructible objects, so the jump skips no destructor.
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void ErrorExit(j_common_ptr cinfo)
{
  JpegError* err = reinterpret_cast<JpegError*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

void OutputMessage(j_common_ptr) {}  // warnings are not shown

// The compressor, destroyed on every way out.
struct Compressor {
  jpeg_compress_struct cinfo;
  JpegError err;
  bool created = false;
  unsigned char* out = nullptr;  // the encoded file, allocated by the library
  unsigned long outSize = 0;
  ~Compressor()
  {
    if (created)
      jpeg_destroy_compress(&cinfo);
    std::free(out);
  }
};

// One 24-bit RGB row from a row of 32-bit ARGB words.
void ToRgb(const unsigned char* src, int32_t width, JSAMPLE* dst)
{
  for (int32_t x = 0; x < width; ++x) {
    uint32_t p;
    std::memcpy(&p, src + 4 * static_cast<size_t>(x), 4);
    dst[0] = static_cast<JSAMPLE>(p >> 16);
    dst[1] = static_cast<JSAMPLE>(p >> 8);
    dst[2] = static_cast<JSAMPLE>(p);
    dst += 3;
  }
}

// The library calls; false with c.err.message set when libjpeg gave up.
bool Compress(Compressor& c, const unsigned char* data, int32_t width, int32_t height, int32_t stride, int quality,
              JSAMPLE* row)
{
  c.cinfo.err = jpeg_std_error(&c.err.mgr);
  c.err.mgr.error_exit = ErrorExit;
  c.err.mgr.output_message = OutputMessage;
  if (setjmp(c.err.jump))
    return false;

  jpeg_create_compress(&c.cinfo);
  c.created = true;
  jpeg_mem_dest(&c.cinfo, &c.out, &c.outSize);
  c.cinfo.image_width = static_cast<JDIMENSION>(width);
  c.cinfo.image_height = static_cast<JDIMENSION>(height);
  c.cinfo.input_components = 3;
  c.cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c.cinfo);
  jpeg_set_quality(&c.cinfo, quality, TRUE);
  jpeg_start_compress(&c.cinfo, TRUE);
  while (c.cinfo.next_scanline < c.cinfo.image_height) {
    ToRgb(data + static_cast<size_t>(c.cinfo.next_scanline) * static_cast<size_t>(stride), width, row);
    JSAMPROW rows[1] = {row};
    jpeg_write_scanlines(&c.cinfo, rows, 1);
  }
  jpeg_finish_compress(&c.cinfo);
  return true;
}

}  // namespace

void WriteJpeg(const std::string& filename, const unsigned char* data, int32_t width, int32_t height, int32_t stride,
               int quality)
{
  if (width <= 0 || height <= 0 || !data || stride < 4 * width)
    throw FileWriteError(CreateFileMessage(filename, "Invalid image size"));
  // Encoded in memory first, so that the file is only touched once all is ready.
  std::vector<JSAMPLE> row(3 * static_cast<size_t>(width));
  Compressor c;
  if (!Compress(c, data, width, height, stride, quality, row.data()))
    throw FileWriteError(CreateFileMessage(filename, c.err.message));
  SafeFile file(filename);
  file.Write(std::string_view(reinterpret_cast<const char*>(c.out), c.outSize));
  file.Commit();
}

void SaveImageJpeg(Picture& image, const std::string& filename)
{
  image.canvas();  // makes the white picture if nothing has been painted yet
  WriteJpeg(filename, image.Data(), image.PictureWidth(), image.PictureHeight(), image.Stride());
}
