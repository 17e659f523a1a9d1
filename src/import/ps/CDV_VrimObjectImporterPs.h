// The importer of EPS, PostScript and Illustrator files. It runs the PostScript interpreter over
// the file and turns what the program paints into one group: filled and stroked shapes, clipped
// groups ("<clipped>" with its "<ClipMask>" folder), gradient fills and pictures. The result is
// scaled from points to design units, turned the right way up and moved so that its top-left
// corner lies at the origin.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "import/CDV_VrimObjectImporter.h"
#include "import/postscript/CDV_PostscriptPaintClient.h"
#include "import/postscript/CDV_PostscriptVM_Limits.h"

class CDV_VrimObjectShape;
class CDV_VrimPathPointBlocks;
struct CDV_PostscriptVM;

class CDV_VrimObjectImporterPs : public CDV_VrimObjectImporter, public CDV_PostscriptPaintClient
{
public:
  CDV_VrimObjectImporterPs();
  ~CDV_VrimObjectImporterPs() override;

  // Runs the file; the group (owned by the caller) or null with the interpreter's error in
  // m_nError. A run that fails after painting keeps what was painted. A program of several
  // pages gives its first (the others are noted in m_vLeftOut); one without a bounding box is
  // laid out on the system's default paper (libpaper: PAPERSIZE, /etc/papersize).
  CDV_VrimObject* ImportFile(const CDV_Path& path, uint64_t flags) override;
  // Any file is offered to the interpreter, which decides by its header.
  bool CanImportFile(const CDV_Path& path) override;

  // The interpreter's painting.
  void SetPaintColor(double red, double green, double blue) override;
  void FillPath(CDV_PostscriptVM_Path* path) override;
  void StrokePath(CDV_PostscriptVM_Path* path) override;
  void ClipPath(CDV_PostscriptVM_Path* path) override;
  void BeginPatternCells() override {}
  void EndPatternCells() override;
  void SetPendingGradient(CDV_PostscriptParser_Gradient* gradient) override;
  void PaintShading(CDV_PostscriptParser_Gradient* gradient) override;
  void PaintImage(CDV_PostscriptParser_Image* image) override;
  // The first page is the design: the pages after it are counted and left out.
  bool ShowPage() override;

  // The packed colour of the painting that follows: 0xFFBBGGRR, each channel the integer part
  // of the component × 255, held to 0..255.
  static uint32_t PackColor(double red, double green, double blue);
  uint32_t GetCurrentColor() const { return m_nCurrentColor; }
  // Whether the last run ended before the end of the program (its objects were kept).
  bool IsPartial() const { return m_bPartial; }
  // How many lines after the signature line the scanner had read when a failed run stopped
  // (blank lines not counted); 0 after a successful run.
  int64_t GetStopLine() const { return m_nStopLine; }
  // The operator whose error ended the last run, and the first name it executed that no
  // dictionary held (each empty when there was none).
  const std::string& GetFailedOperator() const { return m_strFailedOperator; }
  const std::string& GetFirstUndefinedName() const { return m_strFirstUndefinedName; }

  // The limits of the interpreter's run (the interpreter's defaults unless a caller lowers them).
  CDV_PostscriptVM_Limits m_Limits;

  // Path points a run may hand over in all before the rest of its painting is skipped.
  static constexpr int64_t kMaxPathPoints = 10 * 1000 * 1000;

private:
  // The painted path as a shape in the target group (or in the compound path's shape); false
  // when the path has nothing to draw. A filled or clipping path closes every subpath, as the
  // painting does; a stroked one keeps open subpaths open unless their ends meet.
  bool BuildShapeFromPath(CDV_PostscriptVM_Path* path, bool closeSubpaths);
  // Moves a finished shape into the clip group in force, before its mask.
  void AttachShape(CDV_VrimObjectShape* shape);
  CDV_VrimObject* TargetGroup();
  CDV_VrimObject* ClipGroup();

  CDV_PostscriptVM* m_pVM = nullptr;
  CDV_VrimPathPointBlocks* m_pPointBlocks = nullptr;  // the run's, while it lasts
  CDV_VrimObject* m_pResult = nullptr;
  CDV_VrimObjectShape* m_pCurrentShape = nullptr;
  CDV_VrimObjectShape* m_pSharedShape = nullptr;
  CDV_PostscriptParser_Gradient* m_pPendingGradient = nullptr;  // owned
  uint32_t m_nCurrentColor = 0;
  int64_t m_nLastPaintedSerial = 0;
  int64_t m_nPathPoints = 0;
  bool m_bPartial = false;
  int64_t m_nPagesShown = 0;  // showpage met so far in the run
  int64_t m_nStopLine = 0;
  std::string m_strFailedOperator;
  std::string m_strFirstUndefinedName;
  // The clip groups of rectclip (those that cut nothing are dropped after the run).
  std::set<CDV_VrimObject*> m_RectangleClips;
};
