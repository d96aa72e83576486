// Our JPEG writer over libjpeg: baseline, 24-bit RGB, the library's defaults at a
// given quality.
#pragma once

#include <cstdint>
#include <string>

// Writes width x height pixels of 32-bit premultiplied ARGB (native byte order,
// rows stride bytes apart, taken as opaque) to filename. The file appears only
// when it is complete: a failure leaves any old file as it was and raises
// FileWriteError "Cannot create file "NAME". REASON".
void WriteJpeg(const std::string& filename, const unsigned char* data, int32_t width, int32_t height, int32_t stride,
               int quality = 90);

class Picture;

// The picture as last painted, at its own size; a picture not yet made is made
// first, white at the control's size.
void SaveImageJpeg(Picture& image, const std::string& filename);
