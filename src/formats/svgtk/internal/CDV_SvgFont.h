// The SVG font elements: font, font-face, missing-glyph and glyph.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/svgtk/internal/CDV_SvgObj.h"
#include "formats/svgtk/CDV_SvgPath.h"

namespace svgtk {

// A font: its metrics and its elements (face, glyphs). The elements are not owned: the
// producer deletes them after the font is written.
class CDV_SvgFont : public CDV_SvgObj
{
public:
  void Write(CDV_SvgWriter* writer) override;
  void AddElement(CDV_SvgObj* element)
  {
    if (element && element != this)
      m_Elements.push_back(element);
  }
  // Empties the list (without deleting the elements) and zeroes the metrics.
  void Clear();
  const std::vector<CDV_SvgObj*>& GetElements() const { return m_Elements; }

  int64_t m_nHorizOriginX = 0;
  int64_t m_nHorizOriginY = 0;
  int64_t m_nVertOriginX = 0;
  int64_t m_nVertOriginY = 0;
  int64_t m_nHorizAdvX = 0;
  int64_t m_nVertAdvY = 0;

private:
  std::vector<CDV_SvgObj*> m_Elements;
};

class CDV_SvgFontFace : public CDV_SvgObj
{
public:
  explicit CDV_SvgFontFace(const char* family = nullptr) : m_FontFamily(family ? family : "") {}
  void Write(CDV_SvgWriter* writer) override;
  // Metrics to 0 and units per em to 1000; the family stays.
  void Reset()
  {
    m_nUnitsPerEm = 1000;
    m_nAscent = 0;
    m_nDescent = 0;
  }

  std::string m_FontFamily;
  int64_t m_nUnitsPerEm = 1000;
  int64_t m_nAscent = 0;
  int64_t m_nDescent = 0;
};

class CDV_SvgMissingGlyph : public CDV_SvgObj
{
public:
  void Write(CDV_SvgWriter* writer) override;
};

// A glyph: the characters it stands for, its advance and its outline (path data, owned).
class CDV_SvgGlyph : public CDV_SvgObj
{
public:
  explicit CDV_SvgGlyph(const char* unicode = nullptr) : m_Unicode(unicode ? unicode : "") {}
  void Write(CDV_SvgWriter* writer) override;
  // Advance 1000, the other metrics 0.
  void Reset()
  {
    m_nHorizAdvX = 1000;
    m_nVertOriginX = 0;
    m_nVertOriginY = 0;
    m_nVertAdvY = 0;
  }
  // Path data as for a path element.
  void AddCommand(CDV_SvgPathCommand* command) { m_Commands.AddCommand(command); }
  const std::vector<CDV_SvgPathCommand*>& GetCommands() const { return m_Commands.GetCommands(); }

  std::string m_Unicode;
  int64_t m_nHorizAdvX = 1000;
  // Kept for producers, not written.
  int64_t m_nVertOriginX = 0;
  int64_t m_nVertOriginY = 0;
  int64_t m_nVertAdvY = 0;

private:
  CDV_SvgPathData m_Commands;
};

}  // namespace svgtk
