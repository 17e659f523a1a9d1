// The library entry of an SVG or gzip-compressed SVG design. Title, artist, category,
// description and keywords travel inside the file in a "vrim_meta" element of the root.
#pragma once

#include "library/entries/CDV_VrimFileEntry.h"

class CDV_VrimObject;

class CDV_VrimFileEntrySvg : public CDV_VrimFileEntry
{
public:
  CDV_VrimFileEntrySvg();
  ~CDV_VrimFileEntrySvg() override;

  // Title from the name without its extension; bit 0 reads "vrim_meta", bit 1 imports the
  // design. Always true.
  bool SetFromFile(const CDV_Path& path, unsigned flags) override;
  // Writes the file with a fresh "vrim_meta" to `target` (replaced through a temporary file);
  // everything else of the document is kept. False when the source cannot be parsed or the
  // target cannot be written.
  bool SaveInfo(const CDV_Path& target) override;
  bool IsPreviewLoaded() override;
  bool LoadPreview() override;
  bool UnloadPreview() override;
  bool DrawThumbnail(CDV_DrawContext& context, const DV_RECT& rect, unsigned flags) override;
  bool DrawPreview(CDV_DrawContext& context, const DV_RECT& rect) override;
  CDV_Icon* CreateIcon(int64_t size) override;
  void* GetPreviewObject(bool load) override;

  // Reads the texts of "vrim_meta"; false when the file cannot be read or parsed.
  bool ReadInfo();
  // The scale at which an object of w x h inches fits a W x H pixel box at 96 pixels an inch
  // (zero sizes taken as 1).
  static double FitScale(double boxWidth, double boxHeight, double width, double height);

  CDV_VrimObject* m_pPreviewObject = nullptr;

private:
  bool ImportPreview();
};
