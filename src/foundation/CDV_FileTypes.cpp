/*
 * Answers questions about file-type patterns such as "*.png" from two constant tables: one for
 * patterns that expand to several extensions, one for descriptions and type identifiers. The work
 * is done in the std::string forms; the char buffer forms call them and copy the result only if it
 * fits whole, never cut short. A pattern missing from the first table falls back to plain
 * stripping, while one missing from the second gives a failure or null.
 */
#include "foundation/CDV_FileTypes.h"

#include "foundation/CDV_String.h"
#include <cstring>

namespace {

// Copies a text into a bounded buffer; an empty text and false when it does not fit.
bool CopyBounded(const std::string& text, char* out, size_t outSize)
{
  if (!out || outSize == 0)
    return false;
  // The terminator needs a byte too: a buffer of 4 holds "jpg" but not "jpeg".
  if (text.size() >= outSize)
  {
    out[0] = '\0';
    return false;
  }
  std::memcpy(out, text.c_str(), text.size() + 1);
  return true;
}

// The bounded-buffer form of a lookup: its text when it succeeded, else an empty buffer and false.
bool CopyBoundedResult(bool found, const std::string& text, char* out, size_t outSize)
{
  if (!found)
  {
    CopyBounded(std::string(), out, outSize);
    return false;
  }
  return CopyBounded(text, out, outSize);
}

// The expansion loop stops at a null, so a row can name at most three extensions and must keep the
// last slot null.
struct MultiExtension
{
  const char* pattern;
  const char* extensions[4];
};

// Patterns that stand for several extensions.
const MultiExtension kMultiExtensions[] = {
    {"*.aiff", {"aiff", "aif", nullptr}}, {"*.html", {"htm", "html", nullptr}},
    {"*.jpg", {"jpg", "jpeg", nullptr}},  {"*.mpg", {"mpg", "mpeg", "mp3", nullptr}},
    {"*.pct", {"pct", "pict", nullptr}},  {"*.tiff", {"tif", "tiff", nullptr}},
    {"*.tga", {"tga", "targa", nullptr}},
};

struct FileTypeInfo
{
  const char* pattern;
  const char* name;  // description without the pattern
  const char* uti;   // null when the type has none
};

// Known file types. The descriptions name the type and are followed by the pattern.
const FileTypeInfo kFileTypes[] = {
    {"*.*", "All Files", "public.item"},
    {"*.png", "PNG Files", "public.png"},
    {"*.jpg", "JPEG Files", "public.jpeg"},
    {"*.jpeg", "JPEG Files", "public.jpeg"},
    {"*.tif", "TIFF Files", "public.tiff"},
    {"*.tiff", "TIFF Files", "public.tiff"},
    {"*.gif", "GIF Files", "com.compuserve.gif"},
    {"*.bmp", "BMP Files", "com.microsoft.bmp"},
    {"*.pdf", "PDF Files", "com.adobe.pdf"},
    {"*.svg", "SVG Files", "public.svg-image"},
    {"*.eps", "EPS Files", "com.adobe.encapsulated-postscript"},
    {"*.ps", "PostScript Files", "com.adobe.postscript"},
    {"*.ai", "Adobe Illustrator Files", "com.adobe.illustrator.ai-image"},
    {"*.txt", "Text Files", "public.plain-text"},
    {"*.htm", "HTML Files", "public.html"},
    {"*.html", "HTML Files", "public.html"},
    {"*.xml", "XML Files", "public.xml"},
    {"*.zip", "Zip Files", "com.pkware.zip-archive"},
    {"*.ttf", "TrueType Font Files", "public.truetype-ttf-font"},
    {"*.otf", "OpenType Font Files", "public.opentype-font"},
    {"*.dxf", "DXF Files", nullptr},
    {"*.plt", "HP-GL Files", nullptr},
    {"*.hpgl", "HP-GL Files", nullptr},
    {"*.hpg", "HP-GL Files", nullptr},
    {"*.fcm", "ScanNCut FCM Files", nullptr},
    {"*.nc", "G-code Files", nullptr},
};

// The pattern is compared whole, star and dot included, so "png" finds nothing. The pointer is
// into the constant table.
const FileTypeInfo* FindFileType(const char* pattern)
{
  if (!pattern)
    return nullptr;
  for (const FileTypeInfo& info : kFileTypes)
  {
    if (AsciiEqualNoCase(info.pattern, pattern))
      return &info;
  }
  return nullptr;
}

}  // namespace

bool FileTypePatternToExtension(const char* pattern, std::string& out, bool patternForm)
{
  out.clear();
  if (!pattern)
    return false;
  // The star and the dot are each optional: "*.png", ".png" and "png" all give "png", and "*.*"
  // gives "*". An empty pattern succeeds with no extension.
  if (*pattern == '*')
    ++pattern;
  if (*pattern == '.')
    ++pattern;
  if (patternForm)
    out = "*.";
  out += pattern;
  return true;
}

bool FileTypePatternToExtension(const char* pattern, char* out, size_t outSize, bool patternForm)
{
  std::string text;
  const bool found = FileTypePatternToExtension(pattern, text, patternForm);
  return CopyBoundedResult(found, text, out, outSize);
}

bool ExpandFileTypePattern(const char* pattern, std::string& out, bool patternForm)
{
  out.clear();
  if (!pattern)
    return false;
  // "*.jpg" gives "jpg;jpeg", or "*.jpg;*.jpeg" in pattern form. Only the listed spelling expands:
  // "*.tiff" gives "tif;tiff", but "*.tif" gives just "tif".
  for (const MultiExtension& multi : kMultiExtensions)
  {
    if (!AsciiEqualNoCase(multi.pattern, pattern))
      continue;
    for (int i = 0; multi.extensions[i]; ++i)
    {
      if (i > 0)
        out += ';';
      if (patternForm)
        out += "*.";
      out += multi.extensions[i];
    }
    return true;
  }
  return FileTypePatternToExtension(pattern, out, patternForm);
}

bool ExpandFileTypePattern(const char* pattern, char* out, size_t outSize, bool patternForm)
{
  std::string text;
  const bool found = ExpandFileTypePattern(pattern, text, patternForm);
  return CopyBoundedResult(found, text, out, outSize);
}

bool GetFileTypeDescription(const char* pattern, std::string& out)
{
  const FileTypeInfo* info = FindFileType(pattern);
  if (!info)
    return false;
  // The caller's own spelling of the pattern goes in the brackets: "*.png" gives "PNG Files
  // (*.png)". For an unknown type out keeps its old text.
  out = std::string(info->name) + " (" + pattern + ")";
  return true;
}

bool GetFileTypeDescription(const char* pattern, char* out, size_t outSize)
{
  std::string text;
  // The size is tested before CopyBounded, which would empty the buffer; here a failure leaves it
  // as it was, unlike in the other buffer forms.
  if (!GetFileTypeDescription(pattern, text) || !out || text.size() >= outSize)
    return false;
  return CopyBounded(text, out, outSize);
}

const char* GetFileTypeUTI(const char* pattern)
{
  const FileTypeInfo* info = FindFileType(pattern);
  // Null means either an unknown pattern or a known type without an identifier, such as "*.dxf".
  // The text is a literal, so the caller must not free it.
  return info ? info->uti : nullptr;
}
