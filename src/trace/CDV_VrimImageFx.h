// The print image effects: black and white, grey levels, halftone, brightness and contrast.
//
// An effect collects the image objects of a selection (searching groups to any depth), runs its
// filter on each object's picture into a new picture shown by a new, unplaced image object that
// a preview draws in place of the input, and on confirmation gives each input its new picture.
// The settings record of each effect is edited by its dialog; it is written to no file.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CDV_DrawContext;
class CDV_Image;
class CDV_UndoAction;
class CDV_VrimObject;
class CDV_VrimObjectImage;

// ----------------------------------------------------------------------------- settings

class CDV_VrimImageFxSettings
{
public:
  virtual ~CDV_VrimImageFxSettings() = default;
};

// Dither method (0 none, 1 ordered, 2 Floyd, 3 Jarvis, 4 Stucki), matrix size in cells (2, 4 or
// 8 for the ordered patterns) and pattern kind (0 dot, 1 Bayer, 2 corner, 3 45 degree).
class CDV_VrimImageFxDitherBaseSettings : public CDV_VrimImageFxSettings
{
public:
  int64_t m_nDitherMethod = 0;
  int64_t m_nMatrixSize = 8;
  int64_t m_nPatternKind = 1;
};

class CDV_VrimImageFxBlackWhiteSettings : public CDV_VrimImageFxDitherBaseSettings
{
public:
  // Stores a threshold in 0..255; false, with the value kept, otherwise.
  bool SetThreshold(int64_t value);

  int64_t m_nThreshold = 128;
};

class CDV_VrimImageFxGrayscaleSettings : public CDV_VrimImageFxDitherBaseSettings
{
public:
  bool SetMode(int64_t value)
  {
    m_nMode = value;
    return true;
  }
  // Stores a level count in 2..255; false, with the value kept, otherwise.
  bool SetLevels(int64_t value);

  int64_t m_nMode = 0;
  int64_t m_nLevels = 255;
};

// Type 0 ordered dithering with the matrix size and pattern kind, 1 error diffusion with the
// kernel (0 Floyd, 1 Stucki, 2 Jarvis).
class CDV_VrimImageFxHalftoneSettings : public CDV_VrimImageFxSettings
{
public:
  int64_t m_nType = 0;
  int64_t m_nKernel = 0;
  int64_t m_nMatrixSize = 8;
  int64_t m_nPatternKind = 1;
};

class CDV_VrimImageFxBrightnessSettings : public CDV_VrimImageFxSettings
{
public:
  // Store a value in -100..100; false, with the value kept, otherwise.
  bool SetBrightness(int64_t value);
  bool SetContrast(int64_t value);

  int64_t m_nBrightness = 0;
  int64_t m_nContrast = 0;
};

// ------------------------------------------------------------------------------ effects

// What an effect made of one input: the new picture and the object that shows it, both owned.
struct CDV_VrimImageFxResult
{
  CDV_VrimImageFxResult();
  ~CDV_VrimImageFxResult();
  CDV_VrimImageFxResult(const CDV_VrimImageFxResult&) = delete;
  CDV_VrimImageFxResult& operator=(const CDV_VrimImageFxResult&) = delete;
  void Clear();

  std::unique_ptr<CDV_Image> m_pImage;
  std::unique_ptr<CDV_VrimObjectImage> m_pObject;
};

class CDV_VrimImageFx
{
public:
  CDV_VrimImageFx();
  virtual ~CDV_VrimImageFx();
  CDV_VrimImageFx(const CDV_VrimImageFx&) = delete;
  CDV_VrimImageFx& operator=(const CDV_VrimImageFx&) = delete;

  // AddInput for each object in order; the flag has no effect. True.
  virtual bool AddInputs(const std::vector<CDV_VrimObject*>& objects, int flag);
  // An image object becomes an input (a fresh record replacing any it had) and widens the
  // bounds; any other object passes the call to its children.
  void AddInput(CDV_VrimObject* object);
  // Drops every result, then makes a new one for each input in object order. True.
  virtual bool Process();
  // Gives every input that has a result picture that picture as its stored PNG. The undo step
  // is recorded by the caller around this call; the stored files of the old and the new
  // pictures are kept for the rest of the run, since the undo snapshots name them. True.
  virtual bool Commit(CDV_UndoAction* undoAction);
  virtual CDV_VrimImageFxSettings* GetSettings() = 0;

  // Deletes every result picture and result object.
  void ClearResults();
  // Draws every input's result object, or the input itself where it has none.
  void DrawResults(CDV_DrawContext* context);

  // The inputs' united bounds in inches: left, top, right, bottom (all 0 without inputs).
  void GetBounds(double& left, double& top, double& right, double& bottom) const;
  size_t GetInputCount() const { return m_mapInputs.size(); }
  // The record of an input, or null.
  const CDV_VrimImageFxResult* GetResult(CDV_VrimObject* object) const;

protected:
  // Loads the object's picture, runs RunFilter into a new picture of the same size and depth
  // and, when it succeeds, wraps the picture in a new image object over the input. False, with
  // the record unchanged, when the picture cannot be loaded or the filter fails.
  virtual bool ProcessImage(CDV_VrimObjectImage* object, CDV_VrimImageFxResult& record);
  // Runs the effect's filter from the loaded picture into the result (created with the
  // picture's size and depth, holding a copy of its pixels).
  virtual bool RunFilter(const CDV_Image& source, CDV_Image& result) = 0;

private:
  std::map<CDV_VrimObject*, std::unique_ptr<CDV_VrimImageFxResult>> m_mapInputs;
  bool m_bHasBounds = false;
  double m_dLeft = 0.0;
  double m_dTop = 0.0;
  double m_dRight = 0.0;
  double m_dBottom = 0.0;
};

class CDV_VrimImageFxBlackWhite : public CDV_VrimImageFx
{
public:
  CDV_VrimImageFxSettings* GetSettings() override { return &m_Settings; }
  CDV_VrimImageFxBlackWhiteSettings m_Settings;

protected:
  bool RunFilter(const CDV_Image& source, CDV_Image& result) override;
};

class CDV_VrimImageFxGrayscale : public CDV_VrimImageFx
{
public:
  CDV_VrimImageFxSettings* GetSettings() override { return &m_Settings; }
  CDV_VrimImageFxGrayscaleSettings m_Settings;

protected:
  bool RunFilter(const CDV_Image& source, CDV_Image& result) override;
};

class CDV_VrimImageFxHalftone : public CDV_VrimImageFx
{
public:
  CDV_VrimImageFxSettings* GetSettings() override { return &m_Settings; }
  CDV_VrimImageFxHalftoneSettings m_Settings;

protected:
  bool RunFilter(const CDV_Image& source, CDV_Image& result) override;
};

class CDV_VrimImageFxBrightness : public CDV_VrimImageFx
{
public:
  CDV_VrimImageFxSettings* GetSettings() override { return &m_Settings; }
  CDV_VrimImageFxBrightnessSettings m_Settings;

protected:
  bool RunFilter(const CDV_Image& source, CDV_Image& result) override;
};
