#include "formats/svgtk/CDV_SvgImage.h"

#include <memory>
#include <utility>

#include "formats/svgtk/CDV_SvgWriter.h"
#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_FileTypeRegistration.h"
#include "foundation/CDV_Path.h"
#include "image/CDV_ImagePng.h"

namespace svgtk {

CDV_SvgImage::~CDV_SvgImage()
{
  DropData();
  delete m_pTransform;
}

void CDV_SvgImage::DropData()
{
  delete[] m_pPngData;
  m_pPngData = nullptr;
  m_nPngLength = 0;
}

void CDV_SvgImage::SetTransform(CDV_SvgTransform* transform)
{
  if (transform == m_pTransform)
    return;
  delete m_pTransform;
  m_pTransform = transform;
}

bool CDV_SvgImage::SetFromImage(const CDV_Image& bitmap)
{
  m_dWidth = static_cast<double>(bitmap.GetWidth());
  m_dHeight = static_cast<double>(bitmap.GetHeight());
  DropData();
  CDV_ImagePng png;
  if (!png.CopyFrom(bitmap))
    return false;
  size_t length = 0;
  uint8_t* data = png.SaveToMemory(&length);
  if (!data || length == 0) {
    delete[] data;
    return false;
  }
  m_pPngData = data;
  m_nPngLength = length;
  return true;
}

bool CDV_SvgImage::SetFromFile(const CDV_Path& path, bool embed)
{
  m_Reference = path.GetPathString();
  if (!embed)
    return true;
  DropData();
  CDV_FileTypeRegistration* registration = FindFileTypeRegistration(nullptr);
  if (!registration)
    return true;
  std::unique_ptr<CDV_FileImporter> importer(
      registration->FindImporterForFile(path, CDV_ImporterInstance::Fresh));
  if (!importer)
    return true;
  if (!importer->LoadFile(path))
    return false;
  CDV_Image picture;
  if (!importer->CopyToImage(&picture, nullptr, 32))
    return false;
  return SetFromImage(picture);
}

void CDV_SvgImage::Write(CDV_SvgWriter* writer)
{
  CDV_SvgWriter& w = *writer;
  // "<image " and the references without a space after the last, so that an image without
  // them begins with "<image" and two spaces.
  w << "<image ";
  const char* separator = "";
  for (const auto& [name, element] : {std::pair<const char*, const CDV_SvgObj*>{"clip-path", m_pClipPath},
                                      std::pair<const char*, const CDV_SvgObj*>{"mask", m_pMask}}) {
    if (!element)
      continue;
    w << separator << name << "=\"url(#";
    w.WriteEscaped(element->GetId());
    w << ")\"";
    separator = " ";
  }
  w << " x=\"" << m_dX << "\" y=\"" << m_dY << "\" width=\"" << m_dWidth << "\" height=\""
    << m_dHeight << "\" preserveAspectRatio=\"none\" ";
  if (m_pTransform)
    m_pTransform->Write(writer);
  if (m_pPngData) {
    w << " xlink:href=\"data:image/png;base64,"
      << Base64EncodeToString(m_pPngData, m_nPngLength);
  } else {
    w << " xlink:href=\"";
    w.WriteEscaped(m_Reference);
  }
  w << "\"/>\n";
}

}  // namespace svgtk
