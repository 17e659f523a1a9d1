#include "image/CDV_ColorTransform.h"

#include <lcms2.h>

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Results of a CMYK to R, G, B, 255 transform by their inks (4 bytes read as one word): a
// direct-mapped table, since photos repeat many inks and Little CMS takes far longer for a pixel
// than a look-up. The word 0 starts out holding its real result, so that no entry is ever wrong.
struct CDV_ColorTransform::RgbxMemo
{
  static constexpr int kBits = 16;
  std::vector<uint32_t> inks = std::vector<uint32_t>(size_t(1) << kBits, 0);
  std::vector<uint32_t> results = std::vector<uint32_t>(size_t(1) << kBits, 0);
  // The pixels of one call that were not found: where they are, their inks, their results.
  std::vector<size_t> missAt;
  std::vector<uint32_t> missInks;
  std::vector<uint32_t> missResults;

  static size_t Slot(uint32_t word) { return (word * 2654435761u) >> (32 - kBits); }
};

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

void CDV_ColorTransform::DeleteTransform()
{
  if (m_pTransform)
    cmsDeleteTransform(m_pTransform);
  m_pTransform = nullptr;
  delete m_pRgbxMemo;
  m_pRgbxMemo = nullptr;
}

bool CDV_ColorTransform::CreateProfileTransform(uint32_t inputFormat, uint32_t outputFormat)
{
  if (!m_pOutputProfile)
    m_pOutputProfile = cmsCreate_sRGBProfile();
  if (!m_pOutputProfile)
    return false;
  m_pTransform = cmsCreateTransform(m_pInputProfile, inputFormat, m_pOutputProfile, outputFormat,
                                    INTENT_PERCEPTUAL, 0);
  return m_pTransform != nullptr;
}

bool CDV_ColorTransform::CreateTransform(int inputKind, int outputKind)
{
  m_nFallback = kNoFallback;
  DeleteTransform();
  if (m_pInputProfile)
  {
    if (CreateProfileTransform(FormatOf(inputKind), FormatOf(outputKind)))
      return true;
    if (!m_pOutputProfile)
      return false;
  }
  if (inputKind == kCmyk && outputKind == kRgb)
  {
    m_nFallback = kCmykToRgb;
    return true;
  }
  return false;
}

bool CDV_ColorTransform::CreateCmykToRgbxTransform(bool invertedInks)
{
  m_nFallback = kNoFallback;
  DeleteTransform();
  if (m_pInputProfile)
  {
    // Little CMS reads reversed inks as 255 minus each byte, exactly as inverting them first;
    // the fourth output byte is skipped, so results start out with alpha 255.
    if (CreateProfileTransform(invertedInks ? TYPE_CMYK_8_REV : TYPE_CMYK_8, TYPE_RGBA_8))
    {
      m_pRgbxMemo = new RgbxMemo;
      const uint32_t noInk = 0;
      uint32_t result = 0xFFFFFFFFu;
      cmsDoTransform(m_pTransform, &noInk, &result, 1);
      m_pRgbxMemo->results[RgbxMemo::Slot(0)] = result;
      return true;
    }
    if (!m_pOutputProfile)
      return false;
  }
  m_nFallback = invertedInks ? kInvertedCmykToRgbx : kCmykToRgbx;
  return true;
}

void CDV_ColorTransform::TransformCmykToRgbx(const uint8_t* cmyk, uint8_t* rgbx, size_t count)
{
  RgbxMemo& memo = *m_pRgbxMemo;
  memo.missAt.clear();
  memo.missInks.clear();
  uint32_t* const memoInks = memo.inks.data();
  const uint32_t* const memoResults = memo.results.data();
  for (size_t i = 0; i < count; ++i)
  {
    uint32_t word;
    std::memcpy(&word, cmyk + i * 4, 4);
    const size_t slot = RgbxMemo::Slot(word);
    if (memoInks[slot] == word)
    {
      std::memcpy(rgbx + i * 4, &memoResults[slot], 4);
    }
    else
    {
      memo.missAt.push_back(i);
      memo.missInks.push_back(word);
    }
  }
  const size_t misses = memo.missAt.size();
  memo.missResults.assign(misses, 0xFFFFFFFFu);
  // Little CMS takes 32-bit counts; larger runs go in pieces.
  for (size_t done = 0; done < misses;)
  {
    const size_t part = std::min<size_t>(misses - done, 0x10000000u);
    cmsDoTransform(m_pTransform, memo.missInks.data() + done, memo.missResults.data() + done,
                   static_cast<cmsUInt32Number>(part));
    done += part;
  }
  for (size_t j = 0; j < misses; ++j)
  {
    const size_t slot = RgbxMemo::Slot(memo.missInks[j]);
    memoInks[slot] = memo.missInks[j];
    memo.results[slot] = memo.missResults[j];
    std::memcpy(rgbx + memo.missAt[j] * 4, &memo.missResults[j], 4);
  }
}

bool CDV_ColorTransform::Transform(const uint8_t* input, uint8_t* output, size_t count)
{
  if (m_pRgbxMemo)
  {
    TransformCmykToRgbx(input, output, count);
    return true;
  }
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
  switch (m_nFallback)
  {
    case kCmykToRgb:
      ConvertCmykToRgb(input, output, count);
      return true;
    case kCmykToRgbx:
    case kInvertedCmykToRgbx:
      ConvertCmykToRgbx(input, output, count, m_nFallback == kInvertedCmykToRgbx);
      return true;
    case kNoFallback:
      break;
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

void CDV_ColorTransform::ConvertCmykToRgbx(const uint8_t* cmyk, uint8_t* rgbx, size_t count,
                                           bool invertedInks)
{
  // max(0, 255 - c - k) is 255 - c less k, saturated at 0; with inverted inks (c = 255 - C)
  // it is C less 255 - K. Either way one unsigned saturating subtraction a colour.
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i all = _mm_set1_epi32(-1);
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i flipColours = invertedInks ? _mm_setzero_si128() : all;
  const __m128i flipBlack = invertedInks ? all : _mm_setzero_si128();
  for (; i + 4 <= count; i += 4)
  {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cmyk + i * 4));
    const __m128i colours = _mm_xor_si128(v, flipColours);
    __m128i black = _mm_srli_epi32(_mm_xor_si128(v, flipBlack), 24);
    black = _mm_or_si128(black, _mm_or_si128(_mm_slli_epi32(black, 8), _mm_slli_epi32(black, 16)));
    const __m128i rgb = _mm_subs_epu8(colours, black);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(rgbx + i * 4), _mm_or_si128(rgb, alpha));
  }
#endif
  const int flip = invertedInks ? 255 : 0;
  for (; i < count; ++i)
  {
    const int c = cmyk[i * 4] ^ flip, m = cmyk[i * 4 + 1] ^ flip, y = cmyk[i * 4 + 2] ^ flip,
              k = cmyk[i * 4 + 3] ^ flip;
    rgbx[i * 4] = static_cast<uint8_t>(std::max(0, 255 - c - k));
    rgbx[i * 4 + 1] = static_cast<uint8_t>(std::max(0, 255 - m - k));
    rgbx[i * 4 + 2] = static_cast<uint8_t>(std::max(0, 255 - y - k));
    rgbx[i * 4 + 3] = 255;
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
  DeleteTransform();
  if (m_pInputProfile)
    cmsCloseProfile(m_pInputProfile);
  if (m_pOutputProfile)
    cmsCloseProfile(m_pOutputProfile);
  m_pInputProfile = nullptr;
  m_pOutputProfile = nullptr;
  m_nFallback = kNoFallback;
  return true;
}
