// What the painting side of the PostScript interpreter hands to the program that imports the
// artwork. An importer derives from CDV_PostscriptPaintClient and attaches itself to a record
// before the run; the painting and clipping operators then reach it in program order:
//   - fill/eofill/stroke: SetPaintColor (or SetPendingGradient for eofill with a pattern), then FillPath or
//     StrokePath with the current path; the operator clears the path afterwards.
//   - clip/eoclip: ClipPath with the current path; the operator clears it afterwards.
//   - fill/eofill with a tiling pattern: ClipPath with the current path, BeginPatternCells, the
//     paintings of the pattern's cells, EndPatternCells.
//   - shfill: PaintShading with a gradient painted at once.
//   - image/colorimage (dictionary form): PaintImage from the image parser.
//   - showpage: ShowPage, whose answer says whether the pages after it are painted.
// The paths are device-space records owned by the graphics state: a client reads them during
// the call and keeps nothing. Gradients are handed over: the client owns and deletes them (no
// operator does). An image record stays its maker's and is deleted after the call.
#pragma once

class CDV_PostscriptParser_Gradient;
class CDV_PostscriptParser_Image;
class CDV_PostscriptVM_Path;
struct CDV_PostscriptVM;

class CDV_PostscriptPaintClient
{
public:
  virtual ~CDV_PostscriptPaintClient() = default;

  // The colour of the fill or stroke that follows (red, green, blue, normally 0 to 1).
  virtual void SetPaintColor(double red, double green, double blue) = 0;
  virtual void FillPath(CDV_PostscriptVM_Path* path) = 0;
  virtual void StrokePath(CDV_PostscriptVM_Path* path) = 0;
  // The path becomes a clip that ends with the graphics state holding it (the client may
  // keep its own clip group in the current graphics state's host slots).
  virtual void ClipPath(CDV_PostscriptVM_Path* path) = 0;
  // The paint of the fill that follows (takes ownership).
  virtual void SetPendingGradient(CDV_PostscriptParser_Gradient* gradient) = 0;
  // A shading painted at once (takes ownership).
  virtual void PaintShading(CDV_PostscriptParser_Gradient* gradient) = 0;
  // A finished picture (the record stays the caller's).
  virtual void PaintImage(CDV_PostscriptParser_Image* image) = 0;
  // The cells of a tiling pattern's fill follow, within the clip of the shape they fill (just
  // handed to ClipPath); they end before that clip does.
  virtual void BeginPatternCells() {}
  virtual void EndPatternCells() {}
  // A page is finished (showpage); false: the pages after it are not painted.
  virtual bool ShowPage() { return true; }
};

// Installs the client as the record's user data and fills every painting callback with a call
// to it; null removes them. The client must outlive the run.
void AttachPostscriptPaintClient(CDV_PostscriptVM* vm, CDV_PostscriptPaintClient* client);
// The client attached to the record, or null.
CDV_PostscriptPaintClient* GetPostscriptPaintClient(CDV_PostscriptVM* vm);
