#include "trace/image/CDV_ColorTransform.h"

#include <lcms2.h>

#include <algorithm>
#include <vector>

namespace {

cmsUInt32Number FormatOf(int kind)
{
  switch (kind)
  {
    case CDV_ColorTransform::kGrey:
      return TYPE_GRAY_8;
    case CDV_ColorTransform::kCmyk:
      return TYPE_CMYK_8;
    default:
      return TYPE_RGB_8;
  }
}

void ReadText(cmsHPROFILE profile, cmsInfoType type, std::string& out)
{
  const cmsUInt32Number needed = cmsGetProfileInfoASCII(profile, type, "en", "US", nullptr, 0);
  if (needed == 0)
    return;
  std::vector<char> text(needed + 1, '\0');
  cmsGetProfileInfoASCII(profile, type, "en", "US", text.data(), needed);
  out.assign(text.data());
}

// Closes the profile held in `slot` and opens the bytes in its place; false when they are not a
// profile (the slot is then empty).
bool ReplaceProfile(void*& slot, const uint8_t* bytes, size_t length)
{
  if (slot)
    cmsCloseProfile(slot);
  slot = nullptr;
  if (!bytes || length == 0 || length > 0xFFFFFFFFu)
    return false;
  slot = cmsOpenProfileFromMem(bytes, static_cast<cmsUInt32Number>(length));
  return slot != nullptr;
}

}  // namespace

CDV_ColorTransform::CDV_ColorTransform() = default;

CDV_ColorTransform::~CDV_ColorTransform()
{
  Close();
}

bool CDV_ColorTransform::OpenProfile(const uint8_t* bytes, size_t length)
{
  return ReplaceProfile(m_pInputProfile, bytes, length);
}

bool CDV_ColorTransform::OpenOutputProfile(const uint8_t* bytes, size_t length)
{
  return ReplaceProfile(m_pOutputProfile, bytes, length);
}

bool CDV_ColorTransform::CreateTransform(int inputKind, int outputKind)
{
  m_bFallback = false;
  if (m_pTransform)
  {
    cmsDeleteTransform(m_pTransform);
    m_pTransform = nullptr;
  }
  if (m_pInputProfile)
  {
    if (!m_pOutputProfile)
      m_pOutputProfile = cmsCreate_sRGBProfile();
    if (!m_pOutputProfile)
      return false;
    m_pTransform = cmsCreateTransform(m_pInputProfile, FormatOf(inputKind), m_pOutputProfile,
                                      FormatOf(outputKind), INTENT_PERCEPTUAL, 0);
    if (m_pTransform)
      return true;
  }
  if (inputKind == kCmyk && outputKind == kRgb)
  {
    m_bFallback = true;
    return true;
  }
  return false;
}

bool CDV_ColorTransform::Transform(const uint8_t* input, uint8_t* output, size_t count)
{
  if (m_pTransform)
  {
    // Little CMS takes 32-bit counts; larger runs go in pieces.
    const size_t inSize = T_BYTES(cmsGetTransformInputFormat(m_pTransform)) *
                          (T_CHANNELS(cmsGetTransformInputFormat(m_pTransform)) +
                           T_EXTRA(cmsGetTransformInputFormat(m_pTransform)));
    const size_t outSize = T_BYTES(cmsGetTransformOutputFormat(m_pTransform)) *
                           (T_CHANNELS(cmsGetTransformOutputFormat(m_pTransform)) +
                            T_EXTRA(cmsGetTransformOutputFormat(m_pTransform)));
    while (count > 0)
    {
      const size_t part = std::min<size_t>(count, 0x10000000u);
      cmsDoTransform(m_pTransform, input, output, static_cast<cmsUInt32Number>(part));
      input += part * inSize;
      output += part * outSize;
      count -= part;
    }
    return true;
  }
  if (m_bFallback)
  {
    ConvertCmykToRgb(input, output, count);
    return true;
  }
  return false;
}

void CDV_ColorTransform::ConvertCmykToRgb(const uint8_t* cmyk, uint8_t* rgb, size_t count)
{
  for (size_t i = 0; i < count; ++i, cmyk += 4, rgb += 3)
  {
    // All four inks are read before the first store, which could otherwise alias them.
    const int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
    rgb[0] = static_cast<uint8_t>(std::max(0, 255 - c - k));
    rgb[1] = static_cast<uint8_t>(std::max(0, 255 - m - k));
    rgb[2] = static_cast<uint8_t>(std::max(0, 255 - y - k));
  }
}

bool CDV_ColorTransform::ReadProfileInfo(CDV_ColorProfileInfo& info) const
{
  if (!m_pInputProfile)
    return true;
  ReadText(m_pInputProfile, cmsInfoDescription, info.description);
  ReadText(m_pInputProfile, cmsInfoManufacturer, info.manufacturer);
  ReadText(m_pInputProfile, cmsInfoModel, info.model);
  ReadText(m_pInputProfile, cmsInfoCopyright, info.copyright);
  return true;
}

bool CDV_ColorTransform::Close()
{
  if (m_pTransform)
    cmsDeleteTransform(m_pTransform);
  if (m_pInputProfile)
    cmsCloseProfile(m_pInputProfile);
  if (m_pOutputProfile)
    cmsCloseProfile(m_pOutputProfile);
  m_pTransform = nullptr;
  m_pInputProfile = nullptr;
  m_pOutputProfile = nullptr;
  m_bFallback = false;
  return true;
}
