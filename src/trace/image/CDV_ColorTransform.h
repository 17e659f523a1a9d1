// Converting 8-bit grey, RGB or CMYK pixels to sRGB through an embedded ICC profile (Little
// CMS 2), with a built-in CMYK formula for pictures that bring no profile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The descriptive texts of a profile.
struct CDV_ColorProfileInfo
{
  std::string description;
  std::string manufacturer;
  std::string model;
  std::string copyright;
};

class CDV_ColorTransform
{
public:
  // Pixel kinds: 0 grey (1 byte), 1 RGB (3 bytes), 2 CMYK (4 bytes); others count as RGB.
  enum PixelKind
  {
    kGrey = 0,
    kRgb = 1,
    kCmyk = 2
  };

  CDV_ColorTransform();
  ~CDV_ColorTransform();
  CDV_ColorTransform(const CDV_ColorTransform&) = delete;
  CDV_ColorTransform& operator=(const CDV_ColorTransform&) = delete;

  // Opens profile bytes as the input (picture's) profile; false when they are not a profile.
  bool OpenProfile(const uint8_t* bytes, size_t length);
  // The same for the output profile (the built-in sRGB one when none is opened).
  bool OpenOutputProfile(const uint8_t* bytes, size_t length);
  // Prepares the conversion from one pixel kind to another: through the profiles when an
  // input profile is open, else the CMYK-to-RGB formula; false for any other pair.
  bool CreateTransform(int inputKind, int outputKind);
  // Converts `count` pixels; false (nothing written) without a prepared conversion.
  bool Transform(const uint8_t* input, uint8_t* output, size_t count);
  // The input profile's texts (English, United States); texts it lacks stay as they were.
  bool ReadProfileInfo(CDV_ColorProfileInfo& info) const;
  // Closes the profiles and the transform; harmless when nothing is open.
  bool Close();

  // The built-in conversion: R = max(0, 255 - C - K), likewise G from M and B from Y.
  static void ConvertCmykToRgb(const uint8_t* cmyk, uint8_t* rgb, size_t count);

  // The names other callers use.
  bool OpenProfileFromMemory(const uint8_t* bytes, size_t length)
  {
    return OpenProfile(bytes, length);
  }
  bool Release() { return Close(); }

private:
  void* m_pInputProfile = nullptr;   // cmsHPROFILE
  void* m_pOutputProfile = nullptr;  // cmsHPROFILE
  void* m_pTransform = nullptr;      // cmsHTRANSFORM
  bool m_bFallback = false;          // the CMYK formula is in use
};

using CDV_ColorProfileConverter = CDV_ColorTransform;
using CDV_ColorProfileTransform = CDV_ColorTransform;
