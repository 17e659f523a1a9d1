// The pattern object (kind 13): the pattern fill of an object whose fill type is 2. It never
// stands in the object tree; its owner holds it, positions it and has it draw the tiles clipped
// to the owner's paths. Its own path list holds one closed rectangle of one tile's size.
#pragma once

#include "document/objects/CDV_VrimObject.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "ui/CDV_DrawContext.h"

class CDV_Image;

class CDV_VrimObjectPattern : public CDV_VrimObject
{
public:
  CDV_VrimObjectPattern();
  ~CDV_VrimObjectPattern() override;

  bool CanBeCut() override { return false; }
  CDV_VrimObject* NewInstance() override;

  // Shares the fill's files and sizes the tile rectangle; true.
  bool InitFromFill(const CDV_VrimPatternFill& fill, CDV_VrimObject* owner);
  // Screen drawing from the thumbnail, reusing the last render while nothing changed, at the
  // screen's own resolution where it shows the owner larger (up to 4 times the render
  // resolution, 2 million pixels). The owner's fill opacity is applied once, by the render.
  void DrawTiles(CDV_DrawContext& ctx);
  // Full-quality drawing from the stored copy or the import copy, always rendered anew.
  void DrawTilesFull(CDV_DrawContext& ctx);
  // The tiles of the stored picture as a bitmap covering the owner's box exactly, at the render
  // resolution and at least 300 pixels an inch.
  void RenderToImage(CDV_Image& out);

  CDV_VrimPatternFill m_fill;
  CDV_DrawContext m_dcTiles;
  CDV_VrimObject* m_pOwner = nullptr;   // not owned
};

// Fills the pattern entries of the object hooks: pattern objects, their fills, copies,
// comparison and binary blocks.
void InstallPatternObjectHooks();
