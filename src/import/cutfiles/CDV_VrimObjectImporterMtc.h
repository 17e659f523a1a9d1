// The MTC design importer: one page of an MTC file as a group of document objects, a group per
// named layer and a shape per MTC shape with its outline, fill colour, texture (a pattern fill)
// and dash pattern. Groups list their children in the reverse of the file's order (each new one
// goes first).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "import/CDV_MtcReader.h"
#include "import/CDV_VrimObjectImporter.h"

class CDV_VrimObjectGroup;

class CDV_VrimObjectImporterMtc : public CDV_VrimObjectImporter
{
public:
  CDV_VrimObjectImporterMtc();
  ~CDV_VrimObjectImporterMtc() override;

  // ImportPage with page 0.
  CDV_VrimObject* ImportFile(const CDV_Path& path, uint64_t flags) override;
  // A new group named after the file (without extension); null only when the file cannot be
  // opened. A wrong signature or no pages give an empty group. The flags are not used.
  CDV_VrimObject* ImportPage(const CDV_Path& path, int64_t page, uint64_t flags) override;
  // 1 to 100, or 0 for a file that cannot be read as MTC.
  virtual int GetPageCount(const CDV_Path& path);

  // The reader's callbacks (inches); r = m_dScale.
  virtual void AddCircle(double radius, double x, double y);
  virtual void MoveTo(double x, double y);
  virtual void LineTo(double x, double y);
  virtual void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3);
  virtual void SetPosition(double x, double y);
  virtual void SetSize(double w, double h);
  virtual void Rotate(double angle);
  // A new group (named when a name is given; flags bit 0 hidden, bit 1 locked), first child of
  // the current group, becomes current.
  virtual void BeginLayer(const char* name, int flags);
  virtual void EndLayer();
  // A new named shape, first child of the current group, becomes the current object.
  virtual void BeginShape(const char* name);
  virtual void EndSubpath(int closed);
  virtual void SetFillRgb(int64_t zero, int64_t color);
  // A line style of the lengths (each at least one drawing unit; the first ten are kept), the
  // registered equal one when the global list has it.
  virtual void SetDash(const double* lengths, int count);
  // The texture the reader wrote becomes the current object's pattern fill (fill type 2).
  virtual void SetTextureFill(const SDV_MtcTexture& texture);

  std::vector<CDV_VrimObjectGroup*> m_Groups;  // open groups; the first is the result
  CDV_VrimObjectGroup* m_pGroup = nullptr;     // the current group
  CDV_VrimObject* m_pCurrent = nullptr;        // the last shape made
  std::string m_BaseName;
  int64_t m_nImageCounter = 0;

private:
  // A new shape joins its group once complete (or when another object follows), so that
  // drawing into it does not bring the group's bounds up to date at every step.
  void SettleCurrent();
  bool m_bCurrentInGroup = false;
};
