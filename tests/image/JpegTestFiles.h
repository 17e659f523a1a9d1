// Test-side writers of JPEG pictures and colour profiles (also compiled into the image
// benchmark, so free of the test framework): CMYK and YCCK JPEGs written straight through
// libjpeg, with or without the Adobe marker and an embedded profile, and a CMYK input profile
// made with Little CMS.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace jpeg_test_files {

// Fills the 4 x width ink bytes of row y.
using CmykRowPainter = std::function<void(int64_t y, uint8_t* row)>;

// A CMYK picture encoded through libjpeg at the given quality, stored as YCCK (`ycck`) or as
// plain CMYK, with or without the Adobe marker, with `icc` embedded when it is not empty.
std::vector<uint8_t> WriteCmykJpeg(int64_t width, int64_t height, bool ycck, bool adobeMarker,
                                   const std::vector<uint8_t>& icc, int quality,
                                   const CmykRowPainter& paint);

// Ink rows from a linear congruential sequence started at `seed`.
CmykRowPainter SeededInks(int64_t width, uint32_t seed);

// A version 2 CMYK input profile: a lut16 table of 9 points an axis from the inks to Lab,
// through a plain ink model (each ink absorbs its own primary, black all three, with a slight
// curve), saved to bytes with Little CMS.
std::vector<uint8_t> CmykProfile();

}  // namespace jpeg_test_files
