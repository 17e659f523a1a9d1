// The fonts of the system for PostScript text: a PostScript font name is looked up through
// fontconfig (its PostScript name exactly, else its family and style, which fontconfig's
// aliases bring to the metric-compatible design), and each glyph's outline and width are read
// with FreeType in the font's own units, unhinted. The TrueType programs of a file's Type 42
// fonts are read by FreeType from memory the same way.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "import/postscript/CDV_PostscriptFontProvider.h"

class CDV_PsHostFonts : public CDV_PostscriptFontProvider
{
public:
  CDV_PsHostFonts();
  ~CDV_PsHostFonts() override;
  CDV_PsHostFonts(const CDV_PsHostFonts&) = delete;
  CDV_PsHostFonts& operator=(const CDV_PsHostFonts&) = delete;

  int64_t FindFont(const std::string& postscriptName) override;
  bool GetGlyph(int64_t font, const std::string& glyphName, uint32_t unicode,
                std::vector<CDV_PostscriptGlyphSegment>& outline, double& advance) override;
  bool GetFontBox(int64_t font, double box[4]) override;
  int64_t LoadFontProgram(const std::vector<uint8_t>& program) override;
  bool ReloadFontProgram(int64_t font, const std::vector<uint8_t>& program) override;
  bool GetGlyphByIndex(int64_t font, uint32_t glyph, std::vector<CDV_PostscriptGlyphSegment>& outline,
                       double& advance) override;

  // The file fontconfig chose for the font (empty for an unknown handle).
  std::string GetFontFile(int64_t font) const;

  // Fonts one import opens at most (the system's and the file's together).
  static constexpr size_t kMaxFonts = 64;

private:
  struct SDV_Face;
  int64_t AddFace(std::unique_ptr<SDV_Face> face);
  // The face of a TrueType program, or null when FreeType cannot read it as outlines.
  std::unique_ptr<SDV_Face> ProgramFace(const std::vector<uint8_t>& program);
  std::vector<std::unique_ptr<SDV_Face>> m_Faces;  // handle - 1
  std::map<std::string, int64_t> m_Names;
  void* m_pLibrary = nullptr;  // the FreeType library of this provider
};
