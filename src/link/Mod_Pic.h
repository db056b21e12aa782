#pragma once
// The radio's boot picture: 160 x 128 pixels in RGB565, held column by column, high byte first
// (gPicBin), its conversion from any picture (area-weighted resampling) and back to a preview.
// Pictures come and go as plain pixel bytes (rows top to bottom, blue, green, red per pixel) so
// this stays free of any image library.
#include <array>
#include <cstdint>
#include <vector>

namespace Mod_Pic {
constexpr int PicWidth = 160;
constexpr int PicHeight = 128;
constexpr int PicBytes = PicWidth * PicHeight * 2; // 40,960
}

// Description of a bitmap's pixel bytes.
struct PicBitmapInfo
{
    int32_t type = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t bytesPerRow = 0;
    int16_t planes = 1;
    int16_t bitsPerPixel = 32;
};

// A source picture's pixels, not owned: height rows of bytesPerRow bytes.
struct PicSource
{
    PicBitmapInfo info;
    const uint8_t* bits = nullptr;
};

extern std::array<uint8_t, Mod_Pic::PicBytes> gPicBin; // the picture in the radio's layout
extern bool gPicLoaded;                                // gPicBin holds a picture
extern PicBitmapInfo gPicPreviewInfo;                  // description of the last preview
extern std::vector<uint8_t> gPicPreviewBits;           // pixel bytes of the last preview

namespace Mod_Pic {

// Area of the unit square around source pixel (px, py) inside [x0, x1] x [y0, y1].
double GetOverlapArea(double px, double py, double x0, double x1, double y0, double y1);

// Resamples source to 160 x 128 into gPicBin and the preview bytes (preview describes the
// 160 x 128 preview bitmap: bytes per row and bits per pixel). False, nothing changed, for an
// empty source or a layout with fewer than 3 bytes per pixel.
bool ScalePicToBin(const PicSource& source, const PicBitmapInfo& preview);

// Expands gPicBin into the preview bytes (channels back to 8 bits, low bits 0).
bool ShowBinToPic(const PicBitmapInfo& preview);

// Bytes per pixel of a bits-per-pixel value (rounded half to even).
int BytesPerPixel(int bitsPerPixel);

// Offset of pixel (x, y) in gPicBin.
inline int PixelOffset(int x, int y) { return (x * PicHeight + y) * 2; }

// Packs blue, green, red bytes into the RGB565 value.
inline uint16_t Pack565(uint8_t b, uint8_t g, uint8_t r)
{
    return static_cast<uint16_t>(b / 8 + 32 * (g / 4) + 2048 * (r / 8));
}

} // namespace Mod_Pic
