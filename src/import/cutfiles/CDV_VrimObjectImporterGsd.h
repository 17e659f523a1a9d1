// The Graphtec GSD importer: runs the GSD record reader with its own operations as callbacks.
// Every shape of the file becomes a shape, every text a text of glyphs, every image an image,
// all children of one folder named after the file (or that folder's only child).
#pragma once

#include <cstdint>
#include <vector>

#include "import/CDV_VrimObjectImporter.h"

class CDV_FileGraphtecGsd_Image;
class CDV_FileGraphtecGsd_Text;
class CDV_VrimObjectGroupFolder;

class CDV_VrimObjectImporterGsd : public CDV_VrimObjectImporter
{
public:
  CDV_VrimObjectImporterGsd();
  ~CDV_VrimObjectImporterGsd() override;

  // The folder or its only child; null when the file cannot be opened, is too large, does not
  // begin with the GSD signature (m_nError holds the reader's status) or draws more than the
  // reader allows ("too complex", status 5). The flags are not used.
  CDV_VrimObject* ImportFile(const CDV_Path& path, uint64_t flags) override;

  // The reader's callbacks (file millimetres, y already turned); s = m_dScale.
  virtual void MoveTo(double x, double y);
  virtual void LineTo(double x, double y);
  virtual void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3);
  // Deletes the current object when it has no subpath, then starts a new shape of the folder.
  virtual void BeginObject();
  virtual void EndOpenPath();
  virtual void ClosePath();
  virtual void SetStrokeColor(int64_t value);
  virtual void SetFillColor(int64_t value);
  virtual void AddEllipse(double cx, double cy, double rx, double ry);
  // A circular arc of radius r from a0 to a1 (radians, counter-clockwise with y up) in pieces of
  // at most a quarter turn, as one open subpath; ry and ratio are not used.
  virtual void AddArc(double cx, double cy, double r, double ry, double a0, double a1, double ratio);
  virtual void AddText(const CDV_FileGraphtecGsd_Text& text);
  virtual void AddImage(const CDV_FileGraphtecGsd_Image& image);

  std::vector<CDV_VrimObjectGroupFolder*> m_Folders;  // made by this importer (owned by results)
  CDV_VrimObjectGroupFolder* m_pFolder = nullptr;     // where new objects go
  CDV_VrimObject* m_pCurrent = nullptr;               // what the path operations draw into

private:
  // The current shape joins the folder only once it is complete (or another object follows),
  // so that drawing into it does not bring the folder's bounds up to date at every step. With
  // `dropEmpty` a current shape without subpaths is deleted instead.
  void SettleCurrent(bool dropEmpty);

  bool m_bCurrentInFolder = false;
};
