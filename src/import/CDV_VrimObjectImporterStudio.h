// The importers of Studio documents: the earlier generation (CDV_VrimObjectImporterStudio) and
// Studio 3 (CDV_VrimObjectImporterStudio3). The importer runs the document reader over the file
// and builds groups, folders and shapes from its callbacks: geometry, stroke, fill (colour,
// gradient, pattern image), dash patterns and rhinestone fills. Embedded pattern images go to a
// fresh folder of this import only.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/fills/CDV_VrimFillSettings.h"
#include "import/CDV_FileStudio.h"
#include "import/CDV_VrimObjectImporter.h"

class CDV_Image;
class CDV_VrimLineStyle;

// Limits of a pattern fill's picture: the pixels of the painted pattern and the tiles laid.
constexpr int64_t kDV_StudioMaxPatternPixels = 16ll * 1024 * 1024;
constexpr int64_t kDV_StudioMaxPatternTiles = 100000;

// Paints the pattern of a fill over a rectangle of widthIn x heightIn inches: the picture (32
// bits a pixel, dpiX x dpiY dots an inch) at its natural size times the scale of the fill's
// second pattern matrix (both sides by the larger scale for a tiled fill), then turned, skewed
// and scaled by the linear part of the first pattern matrix, its first tile at that matrix's
// translation (millimetres), repeated in both directions until the rectangle is covered (a text's fill: the picture once, stretched over the larger side). The
// result has the picture's resolution, scaled down to stay within
// kDV_StudioMaxPatternPixels. False for an empty rectangle or picture, a tile smaller than one
// pixel, or more tiles than kDV_StudioMaxPatternTiles.
bool PaintStudioPattern(const CDV_Image& picture, double dpiX, double dpiY, const CDV_FileStudioFill& fill,
                        double widthIn, double heightIn, CDV_Image& out);

// Places a pattern on its shape: the first pattern matrix of the fill becomes that matrix
// followed by the shape's recorded matrix (null: the identity), both in row form (a b tx; c d ty)
// with translations in millimetres, its translation then made relative to the corner (left, top,
// millimetres) of the rectangle painted. A linear part without area counts as the identity.
void PlaceStudioPattern(CDV_FileStudioFill& fill, const double* shapeMatrix, double leftMm, double topMm);

// The rhinestone fill a Studio fill record asks for ("effect=rhinestone"): the style "edge" lays
// outline stones only, "lfill" and "fill" fill stones only (fill modes 4 and 0, spacing
// adjusted tighter by up to 15 percent). Stones are 2 x radius across with the gap between them
// (millimetres as read, brought into the record's ranges); the stone picture is the first entry
// of the stone template list. False (`out` unchanged) when the record asks for no rhinestones.
bool BuildStudioRhinestoneFill(const CDV_FileStudioFill& fill, CDV_VrimRhinestoneSettings& out);

// The dash lengths in document units of a Studio dash list in millimetres: each
// max(1, length / 25.4 * 96), at most as many as a line style holds.
std::vector<double> StudioDashLengths(const std::vector<double>& millimetres);

class CDV_VrimObjectImporterStudio : public CDV_VrimObjectImporter
{
public:
  CDV_VrimObjectImporterStudio();
  ~CDV_VrimObjectImporterStudio() override;

  // ImportPage (path, 0, flags).
  CDV_VrimObject* ImportFile(const CDV_Path& path, uint64_t flags) override;
  // The root group named after the file (empty when the file is not a document of this
  // generation); null when the file cannot be opened or the document is too complex (error 5).
  CDV_VrimObject* ImportPage(const CDV_Path& path, int64_t page, uint64_t flags) override;

  virtual std::unique_ptr<CDV_FileStudio> NewReader();

  // The reader's callbacks.
  virtual void OnMoveTo(double x, double y);
  virtual void OnLineTo(double x, double y);
  virtual void OnCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  virtual void OnEndSubpath(int64_t closed);
  virtual void OnBeginGroup(const char* name, int64_t isGroup);
  virtual void OnEndGroup();
  virtual void OnEndShape(const char* name);
  virtual void OnStroke(const CDV_FileStudioStroke* stroke);
  virtual void OnFill(const CDV_FileStudioFill* fill);
  virtual void OnImage(const char* imageName, const CDV_Path& file);
  virtual void OnTransform(const double matrix[9]);

protected:
  // The shape under construction joins the current group (or is dropped without one).
  void AttachCurrentShape();
  // Drops what the maps hold of an object about to go.
  void ForgetObject(CDV_VrimObject* object);

  std::map<CDV_VrimObject*, std::array<double, 9>> m_mapTransforms;
  // Pattern fills waiting for their image, in reading order.
  std::vector<std::pair<const CDV_FileStudioFill*, CDV_VrimObject*>> m_vPendingPatterns;
  std::vector<CDV_VrimObject*> m_vGroupStack;  // the root first
  CDV_VrimObject* m_pCurrentGroup = nullptr;
  CDV_VrimObject* m_pCurrentShape = nullptr;
  std::string m_strBaseName;
  std::vector<CDV_VrimLineStyle*> m_vLineStyles;  // the dash styles this import made (pending)
  std::string m_strImageFolder;  // the folder of this import's pictures
};

class CDV_VrimObjectImporterStudio3 : public CDV_VrimObjectImporterStudio
{
public:
  std::unique_ptr<CDV_FileStudio> NewReader() override;
};
