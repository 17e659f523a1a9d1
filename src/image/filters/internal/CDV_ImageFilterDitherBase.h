// The dithering half of the grey-level, black-and-white and halftone filters.
//
// The engine holds the dither settings (method, pattern kind, matrix size) and, for one run over
// a picture, either the selected ordered pattern set or an error-diffusion kernel and its error
// rows. A filter runs its own conversion loop and asks the engine per pixel:
//
//   BeginRun(width, height);             // Configure, error rows
//   ordered:  on = IsOrderedOn(g, x, y)
//   diffused: v = TakeDiffusedValue(g, x, y); q = rule(v); DiffuseError(x, y, v - q)
//   EndRun();
//
// Pixels are visited row by row from the top, each row from the left.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "image/filters/internal/CDV_DitherPatternSet.h"

enum DitherMethod : int32_t
{
  kDitherNone = 0,
  kDitherOrdered = 1,
  kDitherFloydSteinberg = 2,
  kDitherJarvisJudiceNinke = 3,
  kDitherStucki = 4,
};

// Row 0 holds the weights of the pixels to the right in the same row (entry k for column
// x + 1 + k); row r (1 or 2) those of row y + r (entry l for column x + left + l). The weights
// include the kernel's divisor.
struct ErrorKernel
{
  int64_t left = 0;
  int64_t right = 0;
  int64_t rows = 0;
  double weights[16][16] = {};
};

class CDV_ImageFilterDitherBase
{
public:
  CDV_ImageFilterDitherBase();
  virtual ~CDV_ImageFilterDitherBase();

  // Store the value only.
  virtual void SetMethod(int32_t method) { m_nMethod = method; }
  virtual void SetMatrixSize(int64_t size) { m_nMatrixSize = size; }
  virtual void SetPatternKind(int32_t kind) { m_nPatternKind = kind; }
  // Loads the pattern set (method 1) or the kernel (methods 2 to 4) of the settings. A kind and
  // size that name no set select none.
  virtual void Configure();

  int32_t GetMethod() const { return m_nMethod; }
  int64_t GetMatrixSize() const { return m_nMatrixSize; }
  int32_t GetPatternKind() const { return m_nPatternKind; }
  int64_t GetPatternLevelCount() const { return m_nPatternLevels; }
  const CDV_DitherPatternSet* GetPatternSet() const { return m_pPatternSet; }
  const ErrorKernel& GetKernel() const { return m_Kernel; }

  // What a run of the current settings does: kDitherNone when the method is 0 or unknown, or
  // when the ordered method finds no pattern set (the filter then thresholds plainly).
  // Valid after BeginRun.
  int32_t GetRunMethod() const { return m_nRunMethod; }

  // Starts a run over a picture: Configure, then the error rows of a diffusion run (all 0).
  // False (and no run) when the error rows would exceed the image size limit.
  bool BeginRun(int64_t width, int64_t height);
  // Ordered: on (white) for the grey value g (0 .. 255) at pixel (x, y) during an ordered run;
  // without a pattern set, on above 127.
  bool IsOrderedOn(int64_t grey, int64_t x, int64_t y) const
  {
    if (m_pPatternSet == nullptr || m_nRunMethod != kDitherOrdered)
      return grey > 127;
    const uint32_t n = m_nCellSize;
    const uint32_t column = static_cast<uint32_t>(x) % n;
    const uint32_t row = static_cast<uint32_t>(y) % n;
    return m_orderedCells[(static_cast<size_t>(m_orderedLevel[grey & 0xFF]) * n + row) * n + column] != 0;
  }
  // Diffusion: trunc(g + error of the pixel) clamped to 0 .. 255.
  int64_t TakeDiffusedValue(int64_t grey, int64_t x, int64_t y)
  {
    if (m_errors.empty() || x < 0 || x >= m_nRunWidth || y < 0)
      return grey < 0 ? 0 : grey > 255 ? 255 : grey;
    if (y != m_nCurrentRow)
      AdvanceToRow(y);
    const float sum = static_cast<float>(grey) + m_pRows[0][x];
    if (!(sum > 0.0f))
      return 0;
    if (sum >= 255.0f)
      return 255;
    return static_cast<int64_t>(sum);
  }
  // Diffusion: spreads the error e of pixel (x, y) over its neighbours with the kernel.
  void DiffuseError(int64_t x, int64_t y, int64_t error);
  // Ends the run and frees the error rows.
  void EndRun();

protected:
  const CDV_DitherPatternSet* m_pPatternSet = nullptr;
  int32_t m_nMethod = kDitherNone;
  int32_t m_nPatternKind = kDitherPatternBayer;
  int64_t m_nMatrixSize = 8;
  ErrorKernel m_Kernel;
  int64_t m_nPatternLevels = 5;

private:
  void AdvanceToRow(int64_t y);
  // Points m_pRows at the error rows of the current row and those below it.
  void PointRows();
  // The error rows of a run: rows + 1 rows of width floats used as a ring, row y in y mod
  // (rows + 1).
  float* ErrorRow(int64_t y) { return m_errors.data() + (y % m_nErrorRows) * m_nRunWidth; }

  std::vector<float> m_errors;
  int64_t m_nErrorRows = 0;
  int64_t m_nRunWidth = 0;
  int64_t m_nRunHeight = 0;
  int64_t m_nCurrentRow = 0;  // the row TakeDiffusedValue last visited
  float* m_pRows[3] = {};     // error rows of the current row and the rows below it
  int32_t m_nRunMethod = kDitherNone;
  int64_t m_orderedLevel[256] = {};  // pattern level of each grey value in an ordered run
  std::vector<uint8_t> m_orderedCells;  // on flags of the run's set by level, row, column
  uint32_t m_nCellSize = 1;
};
