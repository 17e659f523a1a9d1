// The image element: a picture placed by position and size, either embedded as PNG data
// (written as a data URI) or referring to a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/svgtk/internal/CDV_SvgObj.h"

class CDV_Image;
class CDV_Path;

namespace svgtk {

class CDV_SvgImage : public CDV_SvgObj
{
public:
  CDV_SvgImage() = default;
  // Deletes the PNG data and the transform.
  ~CDV_SvgImage() override;

  void Write(CDV_SvgWriter* writer) override;

  void SetPosition(double x, double y)
  {
    m_dX = x;
    m_dY = y;
  }
  // Width and height become the bitmap's pixel size and the bitmap is embedded as PNG data
  // (replacing earlier data). False when the encoding gives nothing (the image then has no data
  // and writes its reference).
  bool SetFromImage(const CDV_Image& bitmap);
  // The name used by other callers for the same.
  bool SetImage(const CDV_Image& bitmap) { return SetFromImage(bitmap); }
  // The reference becomes the file's path. With `embed` the earlier data is dropped and the
  // file is read through the registered bitmap importers: width and height become its pixel
  // size and it is embedded as PNG data. False when an importer found cannot load the file or
  // the encoding fails; true otherwise, also when no importer reads the file (no data then).
  bool SetFromFile(const CDV_Path& path, bool embed);
  // Takes the transform over (a transform set before is deleted).
  void SetTransform(CDV_SvgTransform* transform);

  bool HasData() const { return m_pPngData != nullptr; }
  const uint8_t* GetPngData() const { return m_pPngData; }
  size_t GetPngLength() const { return m_nPngLength; }

  double m_dX = 0;
  double m_dY = 0;
  double m_dWidth = 100;
  double m_dHeight = 100;
  std::string m_Reference;

private:
  void DropData();

  uint8_t* m_pPngData = nullptr;  // new[]
  size_t m_nPngLength = 0;
  CDV_SvgTransform* m_pTransform = nullptr;
};

}  // namespace svgtk
