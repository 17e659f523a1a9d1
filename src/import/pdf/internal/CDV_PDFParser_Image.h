// An image XObject of a PDF page: its dictionary, colour space and soft mask read, its samples
// converted into a picture of 8, 24 or 32 bits a pixel, and handed to the interpreter's
// OnImage. Sizes, decoded lengths, palette indexes and soft-mask sizes are checked.
//
// A Decode array maps the samples before conversion (so [1 0] images are not shown inverted);
// a colour-key Mask array makes the matching pixels of gray, RGB and palette images transparent
// (the picture gets an alpha channel as with a soft mask). A stencil mask makes a black picture,
// opaque where it paints (the importer colours it with the fill colour). JBIG2 and JPEG 2000
// data are decoded by jbig2dec and openjpeg; JPEG 2000 brings its own colour space and alpha.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "import/pdf/CDV_PDFParser_ColorSpace.h"

class CDV_Image;

class CDV_PDFParser_Image : public CDV_PDFParser_ColorSpace
{
public:
  explicit CDV_PDFParser_Image(PdfPageInterpreter* owner);
  ~CDV_PDFParser_Image();

  // Reads the image stream; with `softMask` the picture becomes m_pSoftMask and no callback is
  // made. False when no picture results.
  bool Parse(PoDoFo::PdfObject* stream, PoDoFo::PdfObject* dictionary, PoDoFo::PdfVecObjects* objects, bool softMask);
  // Converts 8-bit samples into a picture by the colour space (null when none can be made).
  CDV_Image* ConvertSamples(const uint8_t* samples, size_t length, bool softMask);
  // Samples of 1, 2, 4 or 16 bits a component widened (or narrowed) to one byte each.
  void UnpackSamples(std::string& samples) const;
  // The colour components a sample has (1 for palette and separation images).
  int64_t GetSampleComponents() const;
  // Applies m_vecDecode to byte samples (components as UnpackSamples leaves them).
  void ApplyDecode(std::string& samples) const;
  // The 8-bit mask of m_vecColorKey over byte samples: 0 where every component of the pixel's
  // original sample lies in its key range, else 255. Null without a usable key.
  CDV_Image* MakeColorKeyMask(const std::string& samples) const;

  PdfPageInterpreter* m_pImageOwner = nullptr;
  int64_t m_nWidth = 0;
  int64_t m_nHeight = 0;
  int64_t m_nBitsPerComponent = 0;
  bool m_bImageMask = false;
  std::string m_strImageName;
  std::string m_strIntent;
  std::vector<std::string> m_vecFilters;
  std::vector<double> m_vecDecode;     // Decode: a low and a high value a component
  std::vector<int64_t> m_vecColorKey;  // Mask as an array: a lowest and a highest sample a component
  CDV_Image* m_pImage = nullptr;     // owned
  CDV_Image* m_pSoftMask = nullptr;  // owned, 8 bits a pixel
  void* m_pGroup = nullptr;          // the transparency group in force, not owned
};
