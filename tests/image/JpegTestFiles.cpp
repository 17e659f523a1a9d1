/*
 * Encodes four-channel JPEGs into memory with libjpeg and builds a CMYK profile with Little CMS.
 * WriteCmykJpeg asks its painter for one row at a time, from row 0 down, the order that a painter
 * from SeededInks depends on. CmykProfile fills its table by having SampleInks called for each
 * grid point, with the sRGB to Lab transform as cargo.
 */
#include "JpegTestFiles.h"

// libjpeg's header needs the standard I/O declarations first.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <lcms2.h>

namespace jpeg_test_files {

std::vector<uint8_t> WriteCmykJpeg(int64_t width, int64_t height, bool ycck, bool adobeMarker,
                                   const std::vector<uint8_t>& icc, int quality,
                                   const CmykRowPainter& paint)
{
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &out, &size);
  cinfo.image_width = static_cast<JDIMENSION>(width);
  cinfo.image_height = static_cast<JDIMENSION>(height);
  cinfo.input_components = 4;
  cinfo.in_color_space = JCS_CMYK;
  jpeg_set_defaults(&cinfo);
  jpeg_set_colorspace(&cinfo, ycck ? JCS_YCCK : JCS_CMYK);
  jpeg_set_quality(&cinfo, quality, TRUE);
  // Must follow jpeg_set_colorspace, which turns the Adobe marker on for both CMYK and YCCK.
  cinfo.write_Adobe_marker = adobeMarker ? TRUE : FALSE;
  jpeg_start_compress(&cinfo, TRUE);
  // The profile's markers have to go between jpeg_start_compress and the first scanline.
  if (!icc.empty())
    jpeg_write_icc_profile(&cinfo, icc.data(), static_cast<unsigned>(icc.size()));
  std::vector<uint8_t> row(static_cast<size_t>(width) * 4);
  while (cinfo.next_scanline < cinfo.image_height)
  {
    paint(cinfo.next_scanline, row.data());
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::vector<uint8_t> bytes(out, out + size);
  // The buffer from jpeg_mem_dest belongs to the caller; destroying the compressor does not free
  // it.
  std::free(out);
  return bytes;
}

// The seed lives on between calls, so a row's bytes depend on the rows painted before it. With
// seed 0, row 0 first makes it 1, then the first step gives 1103527590, whose bits 16 to 23 are
// the byte 198.
CmykRowPainter SeededInks(int64_t width, uint32_t seed)
{
  return [width, seed](int64_t y, uint8_t* row) mutable {
    if (y == 0)
      seed = seed * 2654435761u + 1u;
    for (int64_t i = 0; i < width * 4; ++i)
    {
      seed = seed * 1103515245u + 12345u;
      row[i] = static_cast<uint8_t>(seed >> 16);
    }
  };
}

namespace {

// Inks (16-bit) to Lab (version 2 encoding) through the plain ink model and the sRGB profile.
cmsInt32Number SampleInks(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo)
{
  double rgb[3];
  const double k = in[3] / 65535.0;
  for (int i = 0; i < 3; ++i)
  {
    const double ink = in[i] / 65535.0;
    // No ink gives 1.0, white; full black alone gives 0.1 to the power 1.1, about 0.08.
    rgb[i] = std::pow((1.0 - ink) * (1.0 - 0.9 * k), 1.1);
  }
  cmsCIELab lab;
  cmsDoTransform(static_cast<cmsHTRANSFORM>(cargo), rgb, &lab, 1);
  cmsFloat2LabEncodedV2(out, &lab);
  return TRUE;
}

}  // namespace

std::vector<uint8_t> CmykProfile()
{
  cmsHPROFILE srgb = cmsCreate_sRGBProfile();
  cmsHPROFILE labProfile = cmsCreateLab4Profile(nullptr);
  cmsHTRANSFORM toLab =
      cmsCreateTransform(srgb, TYPE_RGB_DBL, labProfile, TYPE_Lab_DBL, INTENT_PERCEPTUAL, 0);
  cmsHPROFILE profile = cmsCreateProfilePlaceholder(nullptr);
  // A version below 4 makes Little CMS write the AToB0 tag as lut16, which matches the Lab
  // encoding of SampleInks.
  cmsSetProfileVersion(profile, 2.1);
  cmsSetDeviceClass(profile, cmsSigOutputClass);
  cmsSetColorSpace(profile, cmsSigCmykData);
  cmsSetPCS(profile, cmsSigLabData);
  cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, 4, 3);
  cmsStage* table = cmsStageAllocCLut16bit(nullptr, 9, 4, 3, nullptr);
  cmsStageSampleCLut16bit(table, SampleInks, toLab, 0);
  // The pipeline owns the table from here on, so cmsPipelineFree releases both.
  cmsPipelineInsertStage(pipeline, cmsAT_BEGIN, table);
  cmsWriteTag(profile, cmsSigAToB0Tag, pipeline);
  cmsWriteTag(profile, cmsSigMediaWhitePointTag, cmsD50_XYZ());
  cmsUInt32Number size = 0;
  cmsSaveProfileToMem(profile, nullptr, &size);
  std::vector<uint8_t> bytes(size);
  cmsSaveProfileToMem(profile, bytes.data(), &size);
  cmsPipelineFree(pipeline);
  cmsCloseProfile(profile);
  cmsDeleteTransform(toLab);
  cmsCloseProfile(labProfile);
  cmsCloseProfile(srgb);
  return bytes;
}

}  // namespace jpeg_test_files
