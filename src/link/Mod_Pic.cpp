/*
 * Converts between BGR pixel bytes of any size and the radio's 160 x 128 RGB565 picture.
 * ScalePicToBin gives each target pixel the overlap-area-weighted mean of its window of source
 * pixels and fills both the preview bytes and gPicBin. ShowBinToPic unpacks gPicBin back into
 * preview bytes. Both validate and zero-fill the preview through beginPreview and set gPicLoaded
 * only on success.
 */
#include "link/Mod_Pic.h"

#include <algorithm>
#include <cmath>

std::array<uint8_t, Mod_Pic::PicBytes> gPicBin{};
bool gPicLoaded = false;
PicBitmapInfo gPicPreviewInfo;
std::vector<uint8_t> gPicPreviewBits;

namespace Mod_Pic {

namespace {

// Describes the preview and zero-fills its bytes; false for an unusable layout.
bool beginPreview(const PicBitmapInfo& preview, int* b)
{
    *b = BytesPerPixel(preview.bitsPerPixel);
    // Needs at least 3 bytes per pixel and room for 160 x 128 pixels; at 24 bits, bytesPerRow must
    // be at least 480.
    if (*b < 3 || preview.width < PicWidth || preview.height < PicHeight
        || preview.bytesPerRow < PicWidth * *b)
        return false;
    gPicPreviewInfo = preview;
    // ShowBinToPic writes three bytes per pixel, so a fourth byte and any row padding stay zero.
    gPicPreviewBits.assign(static_cast<size_t>(preview.bytesPerRow) * static_cast<size_t>(preview.height), 0);
    return true;
}

void storePixel(int x, int y, uint16_t v)
{
    const int at = PixelOffset(x, y);
    // High byte first: 0x1234 is stored as 0x12, then 0x34.
    gPicBin[static_cast<size_t>(at)] = static_cast<uint8_t>(v >> 8);
    gPicBin[static_cast<size_t>(at) + 1] = static_cast<uint8_t>(v & 0xFF);
}

} // namespace

int BytesPerPixel(int bitsPerPixel)
{
    // 24 gives 3 and 32 gives 4; 16 gives 2, which both callers reject.
    return static_cast<int>(std::rint(bitsPerPixel / 8.0));
}

double GetOverlapArea(double px, double py, double x0, double x1, double y0, double y1)
{
    // Uses the unit square [px-0.5, px+0.5] around the pixel's centre; squares that only touch the
    // window give zero.
    if (px - 0.5 >= x1 || px + 0.5 <= x0 || py - 0.5 >= y1 || py + 0.5 <= y0)
        return 0.0;
    return (std::min(px + 0.5, x1) - std::max(px - 0.5, x0)) * (std::min(py + 0.5, y1) - std::max(py - 0.5, y0));
}

bool ScalePicToBin(const PicSource& source, const PicBitmapInfo& preview)
{
    const int W = source.info.width;
    const int H = source.info.height;
    const int b = BytesPerPixel(source.info.bitsPerPixel);
    if (W <= 0 || H <= 0 || b < 3 || b > 4 || !source.bits || source.info.bytesPerRow < W * b)
        return false;
    int pb = 0;
    if (BytesPerPixel(preview.bitsPerPixel) != b)
        return false; // the preview uses the source's pixel layout
    if (!beginPreview(preview, &pb))
        return false;

    const uint8_t* S = source.bits;
    const size_t srcRow = static_cast<size_t>(source.info.bytesPerRow);
    const size_t dstRow = static_cast<size_t>(preview.bytesPerRow);
    // Source pixels per target pixel: a 320 x 256 source gives sx = sy = 2.
    const double sx = static_cast<double>(W) / PicWidth;
    const double sy = static_cast<double>(H) / PicHeight;

    for (int x = 0; x < PicWidth; ++x) {
        // This is target column x's window in source coordinates; x = 0 with sx = 2 spans -1 to 1.
        const double x0 = (x - 0.5) * sx, x1 = (x + 0.5) * sx;
        const int c0 = std::max(0, static_cast<int>(std::trunc(x0)));
        // The candidate columns reach one past the window, clamped to the image; columns of zero
        // area are skipped below.
        const int c1 = std::min(W - 1, static_cast<int>(std::trunc(x1)) + 1);
        for (int y = 0; y < PicHeight; ++y) {
            const double y0 = (y - 0.5) * sy, y1 = (y + 0.5) * sy;
            const int r0 = std::max(0, static_cast<int>(std::trunc(y0)));
            const int r1 = std::min(H - 1, static_cast<int>(std::trunc(y1)) + 1);
            double acc[4] = {0, 0, 0, 0};
            double wsum = 0;
            for (int c = c0; c <= c1; ++c) {
                for (int r = r0; r <= r1; ++r) {
                    // Source pixel c is centred at c. For x = 0 and sx = 2, column 0 overlaps by
                    // 1, column 1 by 0.5 ([0.5, 1]) and column 2 by 0.
                    const double w = GetOverlapArea(c, r, x0, x1, y0, y1);
                    if (w == 0.0)
                        continue;
                    wsum += w;
                    const uint8_t* p = S + srcRow * static_cast<size_t>(r) + static_cast<size_t>(b * c);
                    for (int k = 0; k < b; ++k)
                        acc[k] += p[k] * w;
                }
            }
            uint8_t* out = gPicPreviewBits.data() + dstRow * static_cast<size_t>(y) + static_cast<size_t>(b * x);
            // Takes the weighted mean per channel, rounded and clamped to 0 to 255.
            if (wsum > 0) {
                for (int k = 0; k < b; ++k)
                    out[k] = static_cast<uint8_t>(std::clamp(std::rint(acc[k] / wsum), 0.0, 255.0));
            } else {
                // A window that meets no source pixel (tiny sources): the nearest source pixel.
                const int c = std::clamp(static_cast<int>(std::lround(x * sx)), 0, W - 1);
                const int r = std::clamp(static_cast<int>(std::lround(y * sy)), 0, H - 1);
                const uint8_t* p = S + srcRow * static_cast<size_t>(r) + static_cast<size_t>(b * c);
                std::copy(p, p + b, out);
            }
            // Packs from the preview bytes just written, so gPicBin matches the preview; out[0..2]
            // are blue, green and red.
            storePixel(x, y, Pack565(out[0], out[1], out[2]));
        }
    }
    gPicLoaded = true;
    return true;
}

bool ShowBinToPic(const PicBitmapInfo& preview)
{
    int b = 0;
    if (!beginPreview(preview, &b))
        return false;
    const size_t dstRow = static_cast<size_t>(preview.bytesPerRow);
    for (int x = 0; x < PicWidth; ++x) {
        for (int y = 0; y < PicHeight; ++y) {
            const int at = PixelOffset(x, y);
            const unsigned v = gPicBin[static_cast<size_t>(at)] * 256u + gPicBin[static_cast<size_t>(at) + 1];
            uint8_t* out = gPicPreviewBits.data() + dstRow * static_cast<size_t>(y) + static_cast<size_t>(b * x);
            // The low 5 bits are blue, the next 6 green and the top 5 red: 0xFFFF gives 248, 252,
            // 248.
            out[0] = static_cast<uint8_t>((v % 32) * 8);
            out[1] = static_cast<uint8_t>(((v / 32) % 64) * 4);
            out[2] = static_cast<uint8_t>((v / 2048) * 8);
        }
    }
    gPicLoaded = true;
    return true;
}

} // namespace Mod_Pic
