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
  // Prepares the conversion of CMYK pixels to 4-byte R, G, B, 255 pixels, with the inks read
  // as 255 minus each byte when `invertedInks` (as Adobe files store them): through the
  // profiles when an input profile is open, else the CMYK formula. Each pixel comes out as
  // CreateTransform(kCmyk, kRgb) would convert the (inverted) inks, with alpha 255 added. False
  // when no conversion can be made.
  bool CreateCmykToRgbxTransform(bool invertedInks);
  // Converts `count` pixels; false (nothing written) without a prepared conversion.
  bool Transform(const uint8_t* input, uint8_t* output, size_t count);
  // The input profile's texts (English, United States); texts it lacks stay as they were.
  bool ReadProfileInfo(CDV_ColorProfileInfo& info) const;
  // Closes the profiles and the transform; harmless when nothing is open.
  bool Close();

  // The built-in conversion: R = max(0, 255 - C - K), likewise G from M and B from Y.
  static void ConvertCmykToRgb(const uint8_t* cmyk, uint8_t* rgb, size_t count);
  // The same formula writing R, G, B, 255, on inks inverted first when `invertedInks`. The
  // output may be the input itself.
  static void ConvertCmykToRgbx(const uint8_t* cmyk, uint8_t* rgbx, size_t count,
                                bool invertedInks);

  // The names other callers use.
  bool OpenProfileFromMemory(const uint8_t* bytes, size_t length)
  {
    return OpenProfile(bytes, length);
  }
  bool Release() { return Close(); }

private:
  // Which built-in conversion is in use when there is no Little CMS transform.
  enum Fallback
  {
    kNoFallback,
    kCmykToRgb,
    kCmykToRgbx,
    kInvertedCmykToRgbx
  };

  // Opens the output profile when needed and makes the Little CMS transform between the two
  // formats; false when either fails.
  bool CreateProfileTransform(uint32_t inputFormat, uint32_t outputFormat);
  // Closes the Little CMS transform and forgets its results.
  void DeleteTransform();
  // Converts CMYK to R, G, B, 255 through the transform, remembering results by their inks.
  void TransformCmykToRgbx(const uint8_t* cmyk, uint8_t* rgbx, size_t count);

  void* m_pInputProfile = nullptr;   // cmsHPROFILE
  void* m_pOutputProfile = nullptr;  // cmsHPROFILE
  void* m_pTransform = nullptr;      // cmsHTRANSFORM
  Fallback m_nFallback = kNoFallback;
  // For transforms from CMYK to R, G, B, 255: recent results, indexed by a hash of the inks.
  struct RgbxMemo;
  RgbxMemo* m_pRgbxMemo = nullptr;
};

using CDV_ColorProfileConverter = CDV_ColorTransform;
using CDV_ColorProfileTransform = CDV_ColorTransform;
