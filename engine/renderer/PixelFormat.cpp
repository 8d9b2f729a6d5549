/*
 * Maps a pixel format to its GL description through a constant table. The lookup scans the rows in
 * order and returns a pointer into the table, which stays valid for the whole run and must not be
 * freed.
 */
#include "renderer/PixelFormat.h"

namespace gx {
namespace {

// GL enumerations, spelled out so this table needs no GL header.
constexpr uint32_t kRGBA = 0x1908, kRGB = 0x1907, kAlpha = 0x1906, kLuminance = 0x1909,
                   kLuminanceAlpha = 0x190A, kBGRA = 0x80E1, kUByte = 0x1401,
                   kUShort4444 = 0x8033, kUShort5551 = 0x8034, kUShort565 = 0x8363,
                   kPVRTC4 = 0x8C00, kPVRTC2 = 0x8C01, kPVRTC4A = 0x8C02, kPVRTC2A = 0x8C03,
                   kUnused = 0xFFFFFFFFu;

struct Row {
  PixelFormat format;
  PixelFormatEntry entry;
};

// The number in each row is the bits per pixel, such as 24 for RGB888. A GL compressed upload
// takes an internal format but no pixel format or type, so the PVRTC rows put kUnused in those two
// places.
constexpr Row kTable[] = {
    {PixelFormat::BGRA8888, {kBGRA, kBGRA, kUByte, 32, false, true}},
    {PixelFormat::RGBA8888, {kRGBA, kRGBA, kUByte, 32, false, true}},
    {PixelFormat::RGBA4444, {kRGBA, kRGBA, kUShort4444, 16, false, true}},
    {PixelFormat::RGB5A1, {kRGBA, kRGBA, kUShort5551, 16, false, true}},
    {PixelFormat::RGB565, {kRGB, kRGB, kUShort565, 16, false, false}},
    {PixelFormat::RGB888, {kRGB, kRGB, kUByte, 24, false, false}},
    {PixelFormat::A8, {kAlpha, kAlpha, kUByte, 8, false, false}},
    {PixelFormat::I8, {kLuminance, kLuminance, kUByte, 8, false, false}},
    {PixelFormat::AI88, {kLuminanceAlpha, kLuminanceAlpha, kUByte, 16, false, true}},
    {PixelFormat::PVRTC2, {kPVRTC2, kUnused, kUnused, 2, true, false}},
    {PixelFormat::PVRTC2A, {kPVRTC2A, kUnused, kUnused, 2, true, true}},
    {PixelFormat::PVRTC4, {kPVRTC4, kUnused, kUnused, 4, true, false}},
    {PixelFormat::PVRTC4A, {kPVRTC4A, kUnused, kUnused, 4, true, true}},
};

}  // namespace

const PixelFormatEntry* pixelFormatEntry(PixelFormat format) {
  for (const Row& row : kTable) {
    if (row.format == format) return &row.entry;
  }
  // A format without a row gives null, so callers must check before reading the entry.
  return nullptr;
}

}  // namespace gx
