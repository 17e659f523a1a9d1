// A small PDF writer for the PDF exporter: one file with one page, the page's content operators,
// and the page resources the exporter needs (the "CutContour" spot colour, axial and radial
// shadings made from gradient stops, image XObjects, opacity graphics states, soft masks).
//
// The file is PDF 1.4 with Flate-compressed streams. Objects are written as they are defined;
// the page's resource dictionary, the page tree, the cross-reference table and the trailer are
// written when the page ends and the file closes. The output holds no date or random id, so the
// same calls give the same bytes. Coordinates reach this layer in PDF points.
//
// The bytes go to a temporary file beside the target which replaces it only when `Close`
// succeeds: a failed export never leaves a broken or half-written file behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/CDV_Color.h"

class CDV_FileReplacement;
class CDV_Image;
class CDV_Path;

// A spot colour. Only a separation (type 3) over DeviceCMYK (alternate 3) is defined; the
// colour's cyan, magenta, yellow and black give the full tint.
struct CDV_VrimPdfSpotColor
{
  int32_t m_nType = 3;           // 3: separation; anything else defines nothing
  int32_t m_nAlternate = 3;      // 3: DeviceCMYK
  int32_t m_nTintType = 3;       // must also be 3
  std::string m_strName;         // the colorant name
  CDV_Color m_color;
};

struct CDV_VrimPdfGradientStop
{
  double m_dPosition = 0.0;      // 0 to 1
  CDV_Color m_color;             // red, green and blue are written
  double m_dOpacity = 1.0;       // not written
};

// A shading in its own space: the unit axis (0, 0)-(1, 0) for the axial type, the unit circle
// about (0, 0) for the radial one.
struct CDV_VrimPdfShading
{
  CDV_VrimPdfShading() = default;
  ~CDV_VrimPdfShading();
  CDV_VrimPdfShading(const CDV_VrimPdfShading&) = delete;
  CDV_VrimPdfShading& operator=(const CDV_VrimPdfShading&) = delete;
  void AddStop(double position, const CDV_Color& color, double opacity);

  int64_t m_nType = 2;           // 2 axial, 3 radial
  uint8_t m_bAntiAlias = 0;
  std::vector<CDV_VrimPdfGradientStop*> m_vStops;  // owned
};

class CDV_VrimPdfDocument
{
public:
  CDV_VrimPdfDocument();
  // Ends an open file first (as Close).
  ~CDV_VrimPdfDocument();
  CDV_VrimPdfDocument(const CDV_VrimPdfDocument&) = delete;
  CDV_VrimPdfDocument& operator=(const CDV_VrimPdfDocument&) = delete;

  // Starts the file; the shading count goes back to 0. False when the file cannot be made.
  bool Open(const CDV_Path& path);
  // The page with the media box 0 0 width height; its content starts empty.
  bool BeginPage(double width, double height);
  // Writes the content stream and the page with its resources.
  bool EndPage();
  // Ends the page when still open, writes the page tree, the cross references and the trailer,
  // and puts the file in place. False when anything could not be written (the target is then
  // left as it was).
  bool Close();
  bool IsOpen() const { return m_pFile != nullptr; }

  // ---- Content operators (between BeginPage and EndPage) ----
  void SaveState();                                   // q
  void RestoreState();                                // Q
  void ClipToPath(bool evenOdd = false);              // W n, or W* n
  void FillAndStroke();                               // B*
  void Fill();                                        // f*
  void Stroke();                                      // S
  void EndPath();                                     // n
  void SetLineWidth(double width);                    // w
  void SetStrokeRGB(const CDV_Color& color);          // RG (the stored red, green and blue)
  void SetFillRGB(const CDV_Color& color);            // rg
  void SetStrokeColorSpace(const char* name);         // CS
  void SetStrokeOpacity(double alpha);                // gs with CA
  void SetFillOpacity(double alpha);                  // gs with ca
  void MoveTo(double x, double y);                    // m
  void LineTo(double x, double y);                    // l
  void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3);  // c
  void ClosePath();                                   // h
  // Clips to the path just built and paints the shading through the matrix:
  // "W n q a b c d e f cm /name sh Q".
  void FillShadingInPath(const char* name, const double matrix[6]);
  // "q a b c d e f cm /name Do Q".
  void DrawXObject(const char* name, const double matrix[6]);
  // "/name gs".
  void SetGraphicsState(const std::string& name);

  // ---- Soft masks ----
  // The content operators that follow draw a soft mask instead of the page, until EndSoftMask:
  // a luminosity group over the page box, black where nothing is drawn, that names no
  // resources (paths and colours only). False when a soft mask is being drawn already or no
  // page is open.
  bool BeginSoftMask();
  // Writes the mask drawn since BeginSoftMask and the graphics state that sets it, and gives the
  // state's name ("GS" k) for SetGraphicsState; the page's content continues. Empty when no mask
  // was begun.
  std::string EndSoftMask();

  // ---- Resources ----
  // The separation colour space; the first one is named "CS1". False when the description is
  // not a separation (nothing is written).
  bool DefineSpotColor(const CDV_VrimPdfSpotColor& spot);
  // The functions and the shading dictionary; gives the shading's number k (named "SH" k), or 0
  // when it has fewer than two stops (nothing is written: such a gradient is painted solid).
  int64_t DefineShading(const CDV_VrimPdfShading& shading);
  // An image XObject from a file: "jpg" or "jpeg" (any case) is embedded as it stands, any
  // other file is decoded as PNG. Its resource name goes into `name`. False when the file
  // cannot be read.
  bool CreateImageXObject(const CDV_Path& file, std::string& name);
  // A JPEG held in memory, embedded unchanged (DCTDecode).
  bool CreateJpegXObject(const uint8_t* bytes, size_t length, std::string& name);
  // A decoded picture (8-bit grey or palette, 24-bit RGB, 32-bit RGBA): Flate RGB samples and,
  // with an alpha channel, an 8-bit soft mask.
  bool CreateImageXObject(const CDV_Image& picture, std::string& name);

  // Pixel size of the last image XObject made (for the caller's placement).
  int64_t GetLastImageWidth() const { return m_nLastImageWidth; }
  int64_t GetLastImageHeight() const { return m_nLastImageHeight; }

  // The page's content stream as written so far (uncompressed); while a soft mask is drawn, the
  // mask's.
  const std::string& GetContent() const { return m_strContent; }

  int64_t m_nShadingCount = 0;

private:
  int64_t NewObject();
  void BeginObject(int64_t number);
  void Write(const std::string& text);
  void Write(const char* text);
  void WriteBytes(const void* bytes, size_t length);
  // "<< dictionary /Length n /Filter /FlateDecode >> stream … endstream endobj" (compressed
  // unless `filter` names the filter the bytes already carry).
  void WriteStreamObject(int64_t number, const std::string& dictionary, const uint8_t* bytes,
                         size_t length, const char* filter);
  void Flush();
  void Op(const char* op);
  void Numbers(const double* values, int count);
  void SetOpacity(const char* key, double alpha);
  std::string AddResource(std::vector<std::pair<std::string, int64_t>>& list, const char* prefix,
                          int64_t object);
  void Reset();

  std::unique_ptr<CDV_FileReplacement> m_pFile;
  std::string m_strBuffer;          // bytes not yet handed to the file
  uint64_t m_nWritten = 0;          // bytes of the file so far (buffer included)
  std::vector<uint64_t> m_vOffsets; // by object number (index 0 unused)
  bool m_bPageOpen = false;
  bool m_bPageWritten = false;
  int64_t m_nPageObject = 0;
  double m_dPageWidth = 0.0;
  double m_dPageHeight = 0.0;
  std::string m_strContent;
  std::string m_strPageContent;  // the page's content while a soft mask is drawn
  bool m_bSoftMaskOpen = false;
  std::vector<std::pair<std::string, int64_t>> m_vColorSpaces;
  std::vector<std::pair<std::string, int64_t>> m_vShadings;
  std::vector<std::pair<std::string, int64_t>> m_vXObjects;
  std::vector<std::pair<std::string, int64_t>> m_vGraphicStates;
  std::map<std::pair<char, double>, std::string> m_mapOpacity;  // ('S' CA / 'F' ca, value) -> name
  int64_t m_nLastImageWidth = 0;
  int64_t m_nLastImageHeight = 0;
};

// Appends a number as PDF writes it: C locale, at most four decimals, no trailing zeros.
void AppendPdfNumber(std::string& out, double value);
