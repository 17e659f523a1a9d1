/*
 * Turns PDF colour spaces, given by name or array, into a family, a kind and their data, and turns
 * the operands of colour operators into colours. Parse and its readers (ICC, Indexed, Separation)
 * fill these fields, and SetColor and SetColorN branch on them, so a space is parsed or copied
 * before it takes a colour. A space owns its palette, its spot colours and its alternate, which is
 * a further space made for the same interpreter and the same stroking or filling role. Colours go
 * out through Report, except that a pattern space hands its patterns and plain number operands
 * straight to the sink.
 */
#include "import/pdf/CDV_PDFParser_ColorSpace.h"

#include <podofo/podofo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "import/pdf/CDV_PDFParser_Function.h"
#include "import/pdf/internal/CDV_PDFParser_Gradient.h"
#include "import/pdf/internal/CDV_PDFParser_Resources.h"
#include "import/pdf/internal/CDV_PdfStreams.h"

using namespace PoDoFo;

namespace {

// An ICC profile or a lookup table beyond this is refused.
constexpr uint64_t kMaxTableBytes = 16u << 20;
// One-entry dictionaries wrapping one another.
constexpr int kMaxWrappers = 8;



// Exactly `n` numbers of an array into `out`; false (nothing written) otherwise.
bool ReadNumbers(PdfObject* array, size_t n, double* out)
{
  if (!array || !array->IsArray() || array->GetArray().size() != n)
    return false;
  // All items are checked before the first is written, so a caller's defaults survive a bad array
  // whole: a WhitePoint with one item that is not a number leaves m_whitePoint as it was.
  for (size_t i = 0; i < n; ++i)
    if (!IsPdfNumber(array->GetArray()[i]))
      return false;
  for (size_t i = 0; i < n; ++i)
    out[i] = PdfReal(array->GetArray()[i]);
  return true;
}

// Items that are not numbers are left out and the rest move up, so the size of the result counts
// usable numbers, not array items. ParseSeparation chooses its path by that size.
std::vector<double> NumbersOf(PdfObject* array)
{
  std::vector<double> values;
  if (array && array->IsArray())
    for (const PdfObject& item : array->GetArray())
      if (IsPdfNumber(item))
        values.push_back(PdfReal(item));
  return values;
}

double Unit(double v)
{
  // The finite test comes first because clamp passes NaN through, and casting NaN to a byte has no
  // defined result.
  return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0;
}

uint8_t ComponentByte(double v)
{
  // The value is clamped before the cast, which is undefined for a double outside the byte's
  // range. The cast cuts the fraction off: 0.5 gives 127.5 and so 127.
  return static_cast<uint8_t>(std::clamp(v * 255.0, 0.0, 255.0));
}

}  // namespace

// ---------------------------------------------------------------- spot colours

void CDV_PDFParser_SpotColor::SetName(const std::string& text)
{
  // Reads the colour out of a name made of key=value words, the values in percent: "C=100 M=50 Y=0
  // K=0" gives CMYK 1.0, 0.5, 0, 0. A name without such words ends as CMYK with all four at zero,
  // the same as an empty name.
  m_strName = text;
  m_color = CDV_Color();
  if (text.empty())
  {
    m_color.SetModel(kDV_ColorModelCMYK);
    m_color.SetCMYK(0, 0, 0, 0);
    return;
  }
  double cmyk[4] = {0, 0, 0, 0}, rgb[3] = {0, 0, 0};
  bool rgbLast = false;
  size_t i = 0;
  const size_t n = text.size();
  while (i < n)
  {
    while (i < n && std::isspace(static_cast<unsigned char>(text[i])))
      ++i;
    std::string key;
    while (i < n && text[i] != '=' && !std::isspace(static_cast<unsigned char>(text[i])))
      key += text[i++];
    // A word without "=" is dropped whole. The loop still moves on, since the key loop stopped at
    // a space or at the end of the text.
    if (i >= n || text[i] != '=')
      continue;
    ++i;
    std::string value;
    while (i < n && !std::isspace(static_cast<unsigned char>(text[i])))
      value += text[i++];
    // atoi reads whole percents and gives 0 for text that is no number: "12.5" becomes 0.12.
    const double v = std::atoi(value.c_str()) / 100.0;
    if (key.size() != 1)
      continue;
    // The last key recognised decides the model: after "R=10 C=20" the colour is CMYK and the red
    // value is not used.
    switch (std::toupper(static_cast<unsigned char>(key[0])))
    {
      case 'C': cmyk[0] = v, rgbLast = false; break;
      case 'M': cmyk[1] = v, rgbLast = false; break;
      case 'Y': cmyk[2] = v, rgbLast = false; break;
      case 'K': cmyk[3] = v, rgbLast = false; break;
      case 'R': rgb[0] = v, rgbLast = true; break;
      case 'G': rgb[1] = v, rgbLast = true; break;
      case 'B': rgb[2] = v, rgbLast = true; break;
      default: break;
    }
  }
  if (rgbLast)
  {
    m_color.SetModel(kDV_ColorModelRGB);
    m_color.SetRGBComponents(rgb[0], rgb[1], rgb[2]);
  }
  else
  {
    m_color.SetModel(kDV_ColorModelCMYK);
    m_color.SetCMYK(cmyk[0], cmyk[1], cmyk[2], cmyk[3]);
  }
}

// ---------------------------------------------------------------- the space

CDV_PDFParser_ColorSpace::CDV_PDFParser_ColorSpace(PdfPageInterpreter* owner, int32_t which)
    : m_nWhich(which), m_pOwner(owner)
{
}

// Deleting the alternate runs this destructor on it in turn, so a whole chain of alternates goes
// with its first space.
CDV_PDFParser_ColorSpace::~CDV_PDFParser_ColorSpace()
{
  delete[] m_pLookup;
  delete m_pAlternate;
  ClearSpotColors();
  m_profile.Close();
}

// The map owns its spot colours. Parse calls this as well as the destructor, so a space parsed
// again does not keep the inks of its former definition.
void CDV_PDFParser_ColorSpace::ClearSpotColors()
{
  for (auto& entry : m_mapSpotColors)
    delete entry.second;
  m_mapSpotColors.clear();
}

bool CDV_PDFParser_ColorSpace::Parse(PdfObject* object, PdfVecObjects* objects)
{
  if (!object)
    return false;
  // Each pass either opens one wrapping dictionary or returns. Nine passes open up to eight
  // wrappers and leave the last one for the space itself, which also ends a chain of dictionaries
  // that leads back to itself.
  for (int wrap = 0; wrap <= kMaxWrappers; ++wrap)
  {
    m_vecColorants.clear();
    ClearSpotColors();
    if (object->IsReference())
    {
      // A reference must lead to a name or an array. A dictionary is unwrapped only where it is
      // written directly.
      object = ResolvePdfObject(object, objects);
      if (!object || !(object->IsName() || object->IsArray()))
        return false;
    }
    if (object->IsDictionary())
    {
      const TKeyMap& keys = object->GetDictionary().GetKeys();
      if (keys.size() != 1)
        return false;
      // With nested wrappers the innermost key stays as the name.
      m_strName = keys.begin()->first.GetName();
      object = keys.begin()->second;
      continue;
    }
    if (object->IsName())
      return ParseNamed(object->GetName().GetName(), objects, nullptr);
    if (!object->IsArray() || object->GetArray().empty() || !object->GetArray()[0].IsName())
      return false;
    const std::string kind = object->GetArray()[0].GetName().GetName();
    if (kind == "DeviceN")
    {
      m_nFamily = kPdfFamilySpecial;
      m_nSpecialKind = 4;
      const PdfArray& array = object->GetArray();
      if (array.size() < 2 || !array[1].IsArray())
        return true;
      int64_t index = 0;
      for (const PdfObject& name : array[1].GetArray())
      {
        // An item that is not a name counts as a spot colour with an empty name, so positions in
        // m_vecColorants still match the positions of the operands.
        const std::string colorant = name.IsName() ? name.GetName().GetName() : std::string();
        static const char* const kProcess[] = {"Cyan", "Magenta", "Yellow", "Black"};
        int kind4 = 4;
        for (int i = 0; i < 4; ++i)
          if (colorant == kProcess[i])
            kind4 = i;
        // 0 to 3 stand for cyan, magenta, yellow and black, and 4 for a spot colour. The names
        // Cyan, Orange, Black give 0, 4, 3 and one spot colour stored under index 1. SetComponent
        // maps its index through this list.
        m_vecColorants.push_back(kind4);
        if (kind4 == 4)
        {
          auto* spot = new CDV_PDFParser_SpotColor();
          spot->SetName(colorant);
          m_mapSpotColors[index] = spot;
        }
        ++index;
      }
      return true;
    }
    if (kind == "ICCBased")
    {
      m_nFamily = kPdfFamilyCIE;
      m_nCIEKind = 4;
      return ParseICCBased(object, objects);
    }
    // The calibrated spaces as the device spaces of as many components (as viewers show them when
    // the calibration leaves the colours near).
    if (kind == "CalGray" || kind == "CalRGB")
    {
      m_nFamily = kPdfFamilyDevice;
      m_nDeviceKind = kind == "CalGray" ? 1 : 2;
      return true;
    }
    if (kind == "Indexed")
    {
      m_nFamily = kPdfFamilySpecial;
      m_nSpecialKind = 2;
      return ParseIndexed(object, objects);
    }
    if (kind == "Pattern")
    {
      m_nFamily = kPdfFamilySpecial;
      // SetPatternColor reads plain number operands by this kind: 2 means red, green and blue.
      m_nDeviceKind = 2;
      m_nSpecialKind = 1;
      // The space of an uncoloured pattern's colour.
      if (object->GetArray().size() >= 2 && m_nDepth < 8)
      {
        delete m_pAlternate;
        m_pAlternate = new CDV_PDFParser_ColorSpace(m_pOwner, m_nWhich);
        // The depth is handed down and grows by one for each level, so Pattern spaces nested in
        // one another stop at eight.
        m_pAlternate->m_nDepth = m_nDepth + 1;
        if (!m_pAlternate->Parse(&object->GetArray()[1], objects))
        {
          // A half-read alternate is removed because SetPatternColor takes a non-null one as able
          // to read the pattern's colour operands.
          delete m_pAlternate;
          m_pAlternate = nullptr;
        }
      }
      return false;
    }
    if (kind == "Separation")
    {
      m_nFamily = kPdfFamilySpecial;
      m_nSpecialKind = 3;
      return ParseSeparation(object, objects);
    }
    // An array holding nothing but a name, such as [/DeviceRGB], is read as that name.
    if (object->GetArray().size() == 1)
      return ParseNamed(kind, objects, nullptr);
    return false;
  }
  return false;
}

bool CDV_PDFParser_ColorSpace::ParseNamed(const std::string& name, PdfVecObjects* objects,
                                          const std::map<std::string, CDV_PDFParser_ColorSpace*>* named)
{
  // Device names are matched before the resources are searched, so an entry of the same name in
  // the ColorSpace dictionary does not replace them.
  if (name == "DeviceGray" || name == "DeviceRGB" || name == "DeviceCMYK")
  {
    m_nFamily = kPdfFamilyDevice;
    m_nDeviceKind = name == "DeviceGray" ? 1 : name == "DeviceRGB" ? 2 : 3;
    return true;
  }
  if (name == "Pattern")
  {
    // The Pattern space named as it is: coloured patterns, and uncoloured ones with no space for
    // their colour.
    m_nFamily = kPdfFamilySpecial;
    m_nDeviceKind = 2;
    m_nSpecialKind = 1;
    // An alternate left from an earlier parse would otherwise colour uncoloured patterns in a
    // space that no longer applies.
    delete m_pAlternate;
    m_pAlternate = nullptr;
    return true;
  }
  // An entry by reference or written into the ColorSpace dictionary as an array, as viewers read
  // both (a name there would name a space again, which is not followed).
  if (m_pOwner && m_pOwner->m_pResources)
    if (PdfObject* entry = m_pOwner->m_pResources->FindColorSpace(name, objects))
      if (entry->IsReference() || entry->IsArray())
        return Parse(entry, objects);
  // `named` is searched only when the resources hold no reference or array under this name. An
  // entry found there decides the result, even when it fails to parse.
  if (named)
  {
    auto it = named->find(name);
    if (it != named->end() && it->second)
    {
      // The space in the map belongs to someone else, so its data is copied and not shared.
      CopyFrom(*it->second);
      return true;
    }
  }
  return false;
}

// Builds the profile's transform to RGB for 1, 3 or 4 components. For any other count none is made
// and m_bTransform keeps its value. The profile must be open by then.
void CDV_PDFParser_ColorSpace::CreateTransform(int64_t components)
{
  const int input = components == 1 ? CDV_ColorTransform::kGrey
                    : components == 3 ? CDV_ColorTransform::kRgb
                    : components == 4 ? CDV_ColorTransform::kCmyk
                                      : -1;
  if (input >= 0)
    m_bTransform = m_profile.CreateTransform(input, CDV_ColorTransform::kRgb);
}

bool CDV_PDFParser_ColorSpace::ParseICCBased(PdfObject* array, PdfVecObjects* objects)
{
  if (!array->IsArray() || array->GetArray().size() < 2)
    return false;
  PdfArray& items = array->GetArray();
  for (size_t i = 1; i < items.size(); ++i)
  {
    if (!items[i].IsReference())
      continue;
    PdfObject* stream = ResolvePdfObject(&items[i], objects);
    if (!stream)
      return false;
    std::string profile;
    DecodePdfStream(stream, profile, kMaxTableBytes, m_pOwner);
    // A profile that decodes to nothing fails the whole space, before its N and Alternate are
    // read.
    if (profile.empty())
      return false;
    m_profile.OpenProfile(reinterpret_cast<const uint8_t*>(profile.data()), profile.size());
    if (stream->IsDictionary())
    {
      if (PdfObject* n = PdfDictKey(stream, "N"); n && n->IsNumber())
      {
        // N tells SetICCColorN how many operands to take, and it picks the transform's input
        // model. It is read after OpenProfile because CreateTransform works on the opened profile.
        m_nComponents = n->GetNumber();
        CreateTransform(m_nComponents);
      }
      if (PdfObject* alternate = PdfDictKey(stream, "Alternate"); alternate && m_nDepth < kMaxAlternateDepth)
      {
        delete m_pAlternate;
        m_pAlternate = new CDV_PDFParser_ColorSpace(m_pOwner, m_nWhich);
        // An Alternate may be an ICC space with an Alternate of its own, even itself. The growing
        // depth ends such a chain.
        m_pAlternate->m_nDepth = m_nDepth + 1;
        m_pAlternate->Parse(alternate, objects);
      }
      if (PdfObject* filter = PdfDictKey(stream, "Filter"); filter && filter->IsName())
        m_strFilter = filter->GetName().GetName();
    }
  }
  return true;
}

bool CDV_PDFParser_ColorSpace::ParseIndexed(PdfObject* array, PdfVecObjects* objects)
{
  if (!array->IsArray() || array->GetArray().size() != 4)
    return false;
  PdfArray& items = array->GetArray();
  std::string baseName;
  bool iccBase = false;
  if (items[1].IsReference())
  {
    // A base given by reference is searched item by item: the name ICCBased marks the kind, and N
    // of a referenced stream gives the number of components.
    PdfObject* base = ResolvePdfObject(&items[1], objects);
    if (base && base->IsArray())
      for (PdfObject& item : base->GetArray())
      {
        if (item.IsName() && item.GetName().GetName() == "ICCBased")
          iccBase = true, m_nCIEKind = 4;
        else if (item.IsReference())
        {
          PdfObject* dict = ResolvePdfObject(&item, objects);
          if (PdfObject* n = PdfDictKey(dict, "N"); n && n->IsNumber())
            m_nComponents = n->GetNumber();
        }
      }
  }
  else if (items[1].IsName())
    baseName = items[1].GetName().GetName();
  else if (items[1].IsArray() && !items[1].GetArray().empty() && items[1].GetArray()[0].IsName())
  {
    // An inline base: [/ICCBased ref] or a device name in an array.
    const PdfArray& base = items[1].GetArray();
    if (base[0].GetName().GetName() == "ICCBased")
    {
      iccBase = true, m_nCIEKind = 4;
      for (size_t i = 1; i < base.size(); ++i)
        if (base[i].IsReference())
          if (PdfObject* n = PdfDictKey(ResolvePdfObject(const_cast<PdfObject*>(&base[i]), objects), "N"); n && n->IsNumber())
            m_nComponents = n->GetNumber();
    }
  }
  // hival is at most 255 by the PDF rule.
  int64_t hival = items[2].IsNumber() ? items[2].GetNumber() : 0;
  // The count is the highest index plus one: 15 gives 16 entries, and 300 is cut to 255 and gives
  // 256. It is at least 1, which the index clamp in SetColor needs.
  hival = std::clamp<int64_t>(hival, 0, 255);
  m_nLookupCount = items[2].IsNumber() ? hival + 1 : 1;
  delete[] m_pLookup;
  // The entries start at zero, so those the table data does not reach keep the value 0.
  m_pLookup = new uint64_t[static_cast<size_t>(m_nLookupCount)]();
  std::string bytes;
  if (items[3].IsString() || items[3].IsHexString())
  {
    const PdfString& s = items[3].GetString();
    // The length is passed on because palette bytes may be zero, which would end a plain C string
    // early.
    bytes.assign(s.GetString(), s.GetLength());
  }
  else if (items[3].IsReference())
    DecodePdfStream(ResolvePdfObject(&items[3], objects), bytes, kMaxTableBytes, m_pOwner);

  // Bytes per palette entry, from the base space. With an unknown base only a palette of a single
  // entry goes on, read as one grey byte. A larger one is refused, as its bytes could not be
  // divided into entries.
  int per = 0;
  if ((iccBase && m_nComponents == 1) || baseName == "DeviceGray")
    per = 1;
  else if ((iccBase && m_nComponents == 3) || baseName == "DeviceRGB")
    per = 3;
  else if ((iccBase && m_nComponents == 4) || baseName == "DeviceCMYK")
    per = 4;
  else if (m_nLookupCount == 1)
    per = 1;
  else
    return false;
  m_nDeviceKind = per == 1 ? 1 : per == 3 ? 2 : 3;
  const auto* b = reinterpret_cast<const uint8_t*>(bytes.data());
  // The division drops an incomplete last entry: 10 bytes at 3 per entry fill 3 entries.
  const int64_t available = static_cast<int64_t>(bytes.size()) / per;
  const int64_t count = std::min(m_nLookupCount, available);
  for (int64_t i = 0; i < count; ++i)
  {
    const uint8_t* e = b + i * per;
    if (per == 1)
      m_pLookup[i] = 0xFF000000u | (e[0] * 0x010101u);
    else if (per == 3)
      m_pLookup[i] = 0xFF000000u | (uint32_t(e[2]) << 16) | (uint32_t(e[1]) << 8) | e[0];
    else
    {
      CDV_Color c;
      c.SetModel(kDV_ColorModelCMYK);
      c.SetCMYK(e[0] / 255.0, e[1] / 255.0, e[2] / 255.0, e[3] / 255.0);
      m_pLookup[i] = c.ToARGB();
    }
  }
  return true;
}

// Works out one colour, that of the full tint, and keeps it in m_color. It comes from a calculator
// function, from C1 as CMYK, or from C1 as Lab values, and is black when there are none.
bool CDV_PDFParser_ColorSpace::ParseSeparation(PdfObject* array, PdfVecObjects* objects)
{
  if (!array->IsArray() || array->GetArray().size() < 4)
    return false;
  PdfArray& items = array->GetArray();
  if (items[1].IsName())
    m_strColorant = items[1].GetName().GetName();
  PdfObject& alternate = items[2];
  if (alternate.IsName() && alternate.GetName().GetName() == "DeviceCMYK")
    m_nDeviceKind = 3;
  else if (alternate.IsReference())
  {
    PdfObject* lab = ResolvePdfObject(&alternate, objects);
    if (lab && lab->IsArray() && !lab->GetArray().empty() && lab->GetArray()[0].IsName() &&
        lab->GetArray()[0].GetName().GetName() == "Lab")
    {
      m_nCIEKind = 3;
      if (lab->GetArray().size() > 1)
      {
        PdfObject* dict = ResolvePdfObject(&lab->GetArray()[1], objects);
        ReadNumbers(PdfDictKey(dict, "WhitePoint"), 3, m_whitePoint);
        // A missing black point or range gets its default here, while a missing white point leaves
        // the member's former value.
        if (!ReadNumbers(PdfDictKey(dict, "BlackPoint"), 3, m_blackPoint))
          std::fill(m_blackPoint, m_blackPoint + 3, 0.0);
        if (!ReadNumbers(PdfDictKey(dict, "Range"), 4, m_range))
        {
          const double defaults[4] = {-100, 100, -100, 100};
          std::copy(defaults, defaults + 4, m_range);
        }
      }
    }
  }

  PdfObject& tint = items[3];
  if (tint.IsReference())
  {
    PdfObject* function = ResolvePdfObject(&tint, objects);
    if (function && function->IsDictionary())
    {
      if (PdfObject* filter = PdfDictKey(function, "Filter"); filter && filter->IsName())
        m_strFilter = filter->GetName().GetName();
      if (PdfDictKey(function, "FunctionType"))
      {
        std::unique_ptr<CDV_PDFParser_Function> made(CDV_PDFParser_Function::Create(function, objects, m_pOwner));
        // Only a type 4 function over CMYK is run here. Kind 3 was set above from the alternate's
        // name, so its four results can be taken as C, M, Y and K, and the cast below relies on
        // this type check.
        if (made && made->GetFunctionType() == 4 && m_strFilter == "FlateDecode" && m_nDeviceKind == 3)
        {
          std::string program;
          DecodePdfStream(function, program, kMaxTableBytes, m_pOwner);
          auto* calculator = static_cast<CDV_PDFParser_FunctionPostscript*>(made.get());
          if (calculator->LoadProgram(function, objects, program.data(), program.size()) &&
              calculator->m_vecResults.size() == 4)
          {
            const std::vector<double>& r = calculator->m_vecResults;
            m_color.SetModel(kDV_ColorModelCMYK);
            m_color.SetCMYK(r[0], r[1], r[2], r[3]);
            return true;
          }
        }
      }
      double range[4];
      if (ReadNumbers(PdfDictKey(function, "Range"), 4, range))
        std::copy(range, range + 4, m_range);
    }
  }
  else if (tint.IsDictionary())
  {
    // Points into the array that was parsed, so it is not owned and is valid only as long as that
    // array stays in place.
    m_pTintDict = &tint;
    m_vecC0 = NumbersOf(PdfDictKey(&tint, "C0"));
    m_vecC1 = NumbersOf(PdfDictKey(&tint, "C1"));
    if (PdfObject* n = PdfDictKey(&tint, "N"); n && IsPdfNumber(*n))
      m_nExponent = PdfWhole(*n);
  }

  if (m_nDeviceKind == 3 && m_vecC1.size() == 4)
  {
    m_color.SetModel(kDV_ColorModelCMYK);
    m_color.SetCMYK(m_vecC1[0], m_vecC1[1], m_vecC1[2], m_vecC1[3]);
    return true;
  }
  if (m_vecC1.size() < 3)
  {
    // No usable full-tint values: black.
    m_color = CDV_Color();
    return true;
  }
  // C1 is taken as L, a and b and goes through XYZ to RGB. L = 100 with a = b = 0 makes all three
  // of f equal to 1, so XYZ is the white point itself.
  const double fy = (m_vecC1[0] + 16.0) / 116.0;
  const double f[3] = {m_vecC1[1] / 500.0 + fy, fy, fy - m_vecC1[2] / 200.0};
  double xyz[3];
  for (int i = 0; i < 3; ++i)
  {
    // Near black the cube gives way to a straight line. At L = 0, f is 16/116, its cube of about
    // 0.0026 lies under the limit, and the line gives exactly 0.
    const double cube = f[i] * f[i] * f[i];
    xyz[i] = (cube > 0.008856 ? cube : (f[i] - 16.0 / 116.0) / 7.787) * m_whitePoint[i];
  }
  double rgb[3] = {3.240479 * xyz[0] - 1.53715 * xyz[1] - 0.498535 * xyz[2],
                   -0.969256 * xyz[0] + 1.875992 * xyz[1] + 0.041556 * xyz[2],
                   0.055648 * xyz[0] - 0.204043 * xyz[1] + 1.057311 * xyz[2]};
  // The sRGB curve: 0.5 becomes about 0.735. Colours outside the RGB gamut can be negative here.
  // They take the linear branch, since pow of a negative base with this exponent is NaN.
  for (double& c : rgb)
    c = c > 0.0031308 ? 1.055 * std::pow(c, 1.0 / 2.4) - 0.055 : 12.92 * c;
  m_colorLab.SetRGBComponents(rgb[0], rgb[1], rgb[2]);
  m_color.Assign(m_colorLab);
  return true;
}

// ---------------------------------------------------------------- colours

void CDV_PDFParser_ColorSpace::Report()
{
  // Without an interpreter, or in a role other than stroking (1) or non-stroking (2), the colour
  // is only kept in m_color.
  if (!m_pOwner || (m_nWhich != 1 && m_nWhich != 2))
    return;
  double r = 0, g = 0, b = 0;
  m_color.GetRGB(r, g, b, 0);
  ReportPdfColor(*m_pOwner, m_nWhich, r, g, b);
}

// The operands are read from the top of the stack but left on it, unlike in SetICCColorN. With too
// few of them the colour stays and nothing is reported.
bool CDV_PDFParser_ColorSpace::SetDeviceColor(PdfOperandStack& operands)
{
  const size_t n = m_nDeviceKind == 1 ? 1 : m_nDeviceKind == 2 ? 3 : m_nDeviceKind == 3 ? 4 : 0;
  if (n == 0 || operands.size() < n)
    return false;
  double c[4] = {0, 0, 0, 0};
  // The last n operands count, in the order written: with 0.1 0.2 0.3 0.4 on the stack and n = 3,
  // positions 1 to 3 give 0.2, 0.3, 0.4.
  for (size_t i = 0; i < n; ++i)
    c[i] = PdfReal(operands[operands.size() - n + i]);
  if (n == 1)
  {
    m_color.SetModel(kDV_ColorModelRGB);
    m_color.SetRGBComponents(c[0], c[0], c[0]);
  }
  else if (n == 3)
  {
    m_color.SetModel(kDV_ColorModelRGB);
    m_color.SetRGBComponents(c[0], c[1], c[2]);
  }
  else
  {
    m_color.SetModel(kDV_ColorModelCMYK);
    m_color.SetCMYK(c[0], c[1], c[2], c[3]);
  }
  Report();
  return true;
}

bool CDV_PDFParser_ColorSpace::SetColor(PdfOperandStack& operands)
{
  if (m_nFamily == kPdfFamilyDevice)
    return SetDeviceColor(operands);
  if (m_nFamily == kPdfFamilyCIE && m_nCIEKind == 4 && m_pAlternate)
  {
    // The alternate has the same interpreter and role and reports the colour itself. Here it is
    // only copied, as a Report would send it twice.
    if (!m_pAlternate->SetColor(operands))
      return false;
    m_color.Assign(m_pAlternate->m_color);
    return true;
  }
  if (m_nFamily == kPdfFamilyCIE && m_nCIEKind == 4)
    return SetICCColorN(operands);
  if (m_nFamily == kPdfFamilySpecial && m_nSpecialKind == 2 && m_pLookup && !operands.empty() &&
      IsPdfNumber(operands.back()))
  {
    // An Indexed colour: the palette entry, the index clamped to the palette.
    const int64_t index = std::clamp<int64_t>(PdfWhole(operands.back()), 0, m_nLookupCount - 1);
    const uint64_t e = m_pLookup[index];
    m_color.SetModel(kDV_ColorModelRGB);
    m_color.SetRGBComponents((e & 0xFF) / 255.0, ((e >> 8) & 0xFF) / 255.0, ((e >> 16) & 0xFF) / 255.0);
    Report();
    return true;
  }
  return false;
}

// Unlike SetColor, this reads ICC operands by the space's own component count and profile even
// when there is an alternate. For Separation and DeviceN spaces it returns false and leaves
// operands and colour alone.
bool CDV_PDFParser_ColorSpace::SetColorN(PdfOperandStack& operands, PdfVecObjects* objects)
{
  if (m_nFamily == kPdfFamilyDevice)
    return SetDeviceColor(operands);
  if (m_nFamily == kPdfFamilyCIE && m_nCIEKind == 4)
    return SetICCColorN(operands);
  if (m_nFamily == kPdfFamilySpecial && m_nSpecialKind == 1)
    return SetPatternColor(operands, objects);
  if (m_nFamily == kPdfFamilySpecial && m_nSpecialKind == 2)
    return SetColor(operands);
  return false;
}

bool CDV_PDFParser_ColorSpace::SetICCColorN(PdfOperandStack& operands)
{
  const int64_t n = m_nComponents;
  // N comes from the file. This check keeps the loop below within v and makes the cast to size_t
  // harmless for negative values.
  if (n != 1 && n != 3 && n != 4)
    return false;
  // Too few operands: the operator is skipped and the colour stays.
  if (operands.size() < static_cast<size_t>(n))
    return false;
  double v[4] = {0, 0, 0, 0};
  // The top of the stack is the last component, so the values are filled in from the end.
  for (int64_t i = n - 1; i >= 0; --i)
  {
    v[i] = PdfReal(operands.back());
    operands.pop_back();
  }
  // Grey is used as it stands, without the profile's transform.
  if (n == 1)
  {
    m_color.SetModel(kDV_ColorModelRGB);
    m_color.SetRGBComponents(v[0], v[0], v[0]);
    Report();
    return true;
  }
  uint8_t in[4] = {0, 0, 0, 0}, out[3] = {0, 0, 0};
  if (n == 3)
  {
    m_color.SetModel(kDV_ColorModelRGB);
    m_color.SetRGBComponents(v[0], v[1], v[2]);
    for (int i = 0; i < 3; ++i)
      in[i] = static_cast<uint8_t>(Unit(v[i]) * 255);
  }
  else
  {
    m_color.SetModel(kDV_ColorModelCMYK);
    m_color.SetCMYK(v[0], v[1], v[2], v[3]);
    for (int i = 0; i < 4; ++i)
      in[i] = ComponentByte(v[i]);
  }
  // The transform handles one pixel of bytes, and its result replaces the plain values set above.
  // Without a transform, three components stay as the RGB given.
  if (m_bTransform && m_profile.Transform(in, out, 1))
    m_color.SetRGBComponents(out[0] / 255.0, out[1] / 255.0, out[2] / 255.0);
  else if (n == 4)
  {
    double r, g, b;
    m_color.GetRGB(r, g, b, 1);
  }
  m_color.SetModel(kDV_ColorModelRGB);
  Report();
  return true;
}

bool CDV_PDFParser_ColorSpace::SetPatternColor(PdfOperandStack& operands, PdfVecObjects* objects)
{
  if (operands.empty())
    return false;
  PdfVariant& top = operands.back();
  if (top.IsName())
  {
    PdfObject* entry = m_pOwner && m_pOwner->m_pResources
                           ? m_pOwner->m_pResources->FindPattern(top.GetName().GetName(), objects)
                           : nullptr;
    // A tiling pattern is a stream, so an object of its own; a shading pattern may be written
    // into the resources.
    PdfObject* pattern =
        entry && (entry->IsReference() || entry->IsDictionary()) ? ResolvePdfObject(entry, objects) : nullptr;
    // A loaded pattern belongs to this method until the sink takes it, so each path below either
    // hands it over or deletes it. It is non-null only with an interpreter, which is why m_pOwner
    // is used unchecked from here on.
    CDV_PDFParser_Pattern* loaded = pattern && m_pOwner ? LoadPdfPattern(*m_pOwner, pattern) : nullptr;
    if (!loaded)
    {
      operands.pop_back();
      return false;
    }
    if (m_nWhich == 2 && m_pOwner->m_sink.OnPattern)
    {
      // An uncoloured pattern paints its cells in the colour its operands give in the pattern
      // space's underlying space: that colour becomes the fill colour first.
      if (loaded->m_nPaintType == 2 && m_pAlternate)
      {
        // The name must go first, as the alternate reads its numbers from the top: in "0.2 0.5 0.1
        // /P1" they lie under P1.
        operands.pop_back();
        m_pAlternate->SetColorN(operands, objects);
      }
      m_pOwner->m_sink.OnPattern(loaded, m_pOwner->m_sink.m_pUser);
      return true;
    }
    // For stroking, or without a callback, the pattern is dropped without an event and the
    // operator still counts as done.
    DeletePdfPattern(loaded);
    operands.pop_back();
    return true;
  }
  if (IsPdfNumber(top))
  {
    if (m_nWhich == 2 && m_pOwner && m_pOwner->m_sink.OnFillColor)
    {
      auto take = [&]() {
        if (operands.empty() || !IsPdfNumber(operands.back()))
          return 0.0;
        const double v = PdfReal(operands.back());
        operands.pop_back();
        return v;
      };
      if (m_nDeviceKind == 2 && operands.size() >= 3)
      {
        // The top operand is blue, so the values are taken in reverse. The declarators are
        // evaluated from left to right, which fixes that order.
        const double b = take(), g = take(), r = take();
        m_pOwner->m_sink.OnFillColor(m_pOwner->m_sink.m_pUser, r, g, b);
      }
      else if (m_nDeviceKind == 1)
      {
        const double g = take();
        m_pOwner->m_sink.OnFillColor(m_pOwner->m_sink.m_pUser, g, g, g);
      }
    }
    return true;
  }
  operands.pop_back();
  return false;
}

// Replaces one component in m_color and reports nothing. An index outside the model's components
// changes nothing, except that a grey space ignores the index and sets all three to the value.
void CDV_PDFParser_ColorSpace::SetComponent(int64_t index, double value)
{
  auto rgb = [&]() {
    double r, g, b;
    m_color.GetRGB(r, g, b, 0);
    if (index == 0)
      r = value;
    else if (index == 1)
      g = value;
    else if (index == 2)
      b = value;
    else
      return;
    m_color.SetModel(kDV_ColorModelRGB);
    m_color.SetRGBComponents(r, g, b);
  };
  auto cmyk = [&](int64_t i) {
    if (i < 0 || i > 3)
      return;
    double c[4];
    m_color.GetCMYK(c[0], c[1], c[2], c[3]);
    c[i] = value;
    m_color.SetModel(kDV_ColorModelCMYK);
    m_color.SetCMYK(c[0], c[1], c[2], c[3]);
  };
  if (m_nFamily == kPdfFamilyDevice)
  {
    if (m_nDeviceKind == 1)
    {
      m_color.SetModel(kDV_ColorModelRGB);
      m_color.SetRGBComponents(value, value, value);
    }
    else if (m_nDeviceKind == 2)
      rgb();
    else if (m_nDeviceKind == 3)
      cmyk(index);
  }
  else if (m_nFamily == kPdfFamilyCIE)
  {
    if (m_nComponents == 3)
      rgb();
    else if (m_nComponents == 4)
      cmyk(index);
  }
  else if (m_nFamily == kPdfFamilySpecial && m_nSpecialKind == 4)
  {
    // The index counts the inks of the DeviceN array, not C, M, Y, K: with the list 0, 4, 3, index
    // 2 sets black, and index 1, a spot colour, changes nothing.
    if (index >= 0 && index < static_cast<int64_t>(m_vecColorants.size()) && m_vecColorants[index] < 4)
      cmyk(m_vecColorants[index]);
  }
}

void CDV_PDFParser_ColorSpace::ResetColor()
{
  m_color.SetRGBComponents(0, 0, 0);
  m_color.SetCMYK(0, 0, 0, 0);
}

uint64_t CDV_PDFParser_ColorSpace::GetARGB()
{
  return m_color.ToARGB();
}

void CDV_PDFParser_ColorSpace::CopyFrom(const CDV_PDFParser_ColorSpace& other)
{
  // Copying a space onto itself would free its palette and alternate before they are read.
  if (&other == this)
    return;
  m_color.Assign(other.m_color);
  m_nFamily = other.m_nFamily;
  m_nDeviceKind = other.m_nDeviceKind;
  m_nCIEKind = other.m_nCIEKind;
  m_nSpecialKind = other.m_nSpecialKind;
  // The count goes with the palette, since SetColor clamps its index by it.
  m_nLookupCount = other.m_nLookupCount;
  delete[] m_pLookup;
  m_pLookup = nullptr;
  if (other.m_pLookup && other.m_nLookupCount > 0)
  {
    // Palette and alternate are copied in depth because each space frees its own, and shared
    // pointers would be freed twice.
    m_pLookup = new uint64_t[static_cast<size_t>(other.m_nLookupCount)];
    std::memcpy(m_pLookup, other.m_pLookup, sizeof(uint64_t) * static_cast<size_t>(other.m_nLookupCount));
  }
  m_nComponents = other.m_nComponents;
  delete m_pAlternate;
  m_pAlternate = nullptr;
  if (other.m_pAlternate)
  {
    // The new alternate gets this space's interpreter and role, not the source's, so the colours
    // it reports go where this space's own colours go.
    m_pAlternate = new CDV_PDFParser_ColorSpace(m_pOwner, m_nWhich);
    m_pAlternate->CopyFrom(*other.m_pAlternate);
  }
}
