// The reader of Studio documents of both generations (format versions 1 to 4, and the Studio 3
// documents of version 5). The reader walks the little-endian stream of nested, length-prefixed
// chunks and reports what it finds through a table of callbacks: group structure and names,
// path geometry in millimetres, stroke and fill records, object matrices and the embedded
// pattern images (written to files first). It builds no document objects.
//
// Outside input: the file is capped in size, every count is checked against the bytes left
// before looping, group bodies nest at most kDV_StudioMaxDepth deep and a document may hold at
// most kDV_StudioMaxObjects entries ("too complex": error 5). Embedded images are written only
// into the image folder the caller sets, under a plain file name, never over an existing file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CDV_BitStream.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"

class CDV_FileStudio;

// Error codes of CDV_FileStudio.
constexpr int64_t kDV_StudioErrorOpen = 2;         // the file cannot be opened
constexpr int64_t kDV_StudioErrorMismatch = 4;     // a chunk's length did not match its content
constexpr int64_t kDV_StudioErrorTooComplex = 5;   // nesting or object count beyond the limits

// Limits on outside input.
constexpr int64_t kDV_StudioMaxFileBytes = 512ll * 1024 * 1024;
constexpr int kDV_StudioMaxDepth = 64;
constexpr int64_t kDV_StudioMaxObjects = 1000000;
// Longest text taken from a string field.
constexpr int64_t kDV_StudioMaxString = 300;

// The stroke of one style block.
struct CDV_FileStudioStroke
{
  int64_t m_nType = 1;  // 0 none, 1 coloured, others kept
  CDV_Color m_Color;
  double m_dOpacity = 1.0;
  double m_dWidth = 1.0;  // millimetres
  int64_t m_nJoin = 0;    // 0 corner, 1 rounded, 2 bevel
  int64_t m_nCap = 0;     // 0 flat, 1 rounded, 2 square
  std::vector<double> m_vDash;  // millimetres; empty for a solid line
};

// One colour stop of a gradient fill.
struct CDV_FileStudioStop
{
  double m_dRed = 0, m_dGreen = 0, m_dBlue = 0, m_dOpacity = 1, m_dPosition = 0;
};

// The fill of one style block.
struct CDV_FileStudioFill
{
  int64_t m_nTextMarker = 0;  // 1 for the style of a text line's glyphs
  int64_t m_nType = 1;        // 0 none, 1 colour, 2 gradient, 3 and 5 pattern, others kept
  CDV_Color m_Color;
  double m_dOpacity = 1.0;
  std::vector<CDV_FileStudioStop> m_vStops;
  double m_matGradient[9] = {};
  double m_matPattern[3][9] = {};
  uint8_t m_bTile = 0;
  std::string m_strPatternName;
  std::string m_strEffect;
  double m_dRhinestoneRadius = 0.0;  // millimetres
  double m_dRhinestoneGap = 0.0;     // millimetres
  std::string m_strRhinestoneStyle;
  std::string m_strRhinestoneTypeId;
};

// The header record of one object entry.
struct CDV_FileStudio_Layer
{
  int64_t m_nKind = 0;
  int64_t m_nSubKind = 0;
  uint8_t m_bHasPath = 0;
};

// The callbacks through which a read hands on what it finds. Coordinates are millimetres; the
// matrix is (a, b, 0; c, d, 0; tx, ty, 1). Every entry may be null.
struct CDV_FileStudioCallbacks
{
  void (*OnBeginGroup)(const char* name, int64_t isGroup, void* user) = nullptr;
  void (*OnEndGroup)(void* user) = nullptr;
  void (*OnEndShape)(const char* name, int64_t unused, void* user) = nullptr;
  void (*OnEndSubpath)(int64_t closed, void* user) = nullptr;
  void (*OnTransform)(const double matrix[9], void* user) = nullptr;
  void (*OnMoveTo)(void* user, double x, double y) = nullptr;
  void (*OnLineTo)(void* user, double x, double y) = nullptr;
  void (*OnCurveTo)(void* user, double c1x, double c1y, double c2x, double c2y, double x, double y) = nullptr;
  void (*OnStroke)(const CDV_FileStudioStroke* stroke, void* user) = nullptr;
  void (*OnFill)(const CDV_FileStudioFill* fill, void* user) = nullptr;
  void (*OnImage)(const char* imageName, const CDV_Path& file, void* user) = nullptr;
};

// The per-record reading operations of the earlier documents.
class CDV_FileStudio_Doc
{
public:
  virtual ~CDV_FileStudio_Doc();

  // The signature, then the body; true when the signature was accepted.
  virtual bool Read(CDV_FileStudio& file, int64_t flags);
  // The version the signature names; 0 when the signature is wrong.
  virtual int64_t ReadSignature(CDV_FileStudio& file);
  virtual bool ReadBody(CDV_FileStudio& file);
  virtual bool ReadHeaderA(CDV_FileStudio& file);
  virtual bool ReadHeaderB(CDV_FileStudio& file);
  virtual bool ReadHeaderC(CDV_FileStudio& file);
  virtual bool ReadHeaderD(CDV_FileStudio& file);
  virtual bool ReadObjectEntry(CDV_FileStudio& file, CDV_BitReader& reader);
  virtual bool ReadEntryChunk(CDV_FileStudio& file, CDV_BitReader& reader);
  virtual bool ReadPlainEntry(CDV_FileStudio& file, CDV_BitReader& reader);
  virtual bool ReadTextEntry(CDV_FileStudio& file, CDV_BitReader& reader);
  virtual bool ReadObjectHeader(CDV_FileStudio_Layer& header, CDV_FileStudio& file, CDV_BitReader& reader);
  virtual bool ReadStyleChunk(CDV_FileStudio& file, CDV_BitReader& reader);
  virtual bool ReadStyleBlock(CDV_FileStudio& file, CDV_BitReader& reader);
  virtual bool ParseEffectString(const std::string& text, CDV_FileStudioFill& fill);
  virtual bool ReadTextStyleChunk(CDV_FileStudio_Layer& header, CDV_FileStudio& file, CDV_BitReader& reader);
  virtual bool ReadTextBlock(CDV_FileStudio_Layer& header, CDV_FileStudio& file, CDV_BitReader& reader);
  virtual bool ReadTextLine(CDV_FileStudio_Layer& header, CDV_FileStudio& file, CDV_BitReader& reader);
  virtual bool ReadObjectBody(CDV_FileStudio_Layer& header, CDV_FileStudio& file, CDV_BitReader& reader);
  virtual bool ReadPointList(CDV_FileStudio_Layer& header, CDV_FileStudio& file, CDV_BitReader& reader);
  virtual bool ReadObjectGeometry(CDV_FileStudio_Layer& header, CDV_FileStudio& file, CDV_BitReader& reader);
  virtual bool ReadImageSection(CDV_FileStudio& file);
  virtual bool ReadImageRecord(CDV_FileStudio& file, CDV_BitReader& reader);

  int64_t m_nVersion = 0;
  int64_t m_nPatternFills = 0;  // style blocks read with fill type 3 or 5

protected:
  // Hands the entry's end on: a shape end, a group start or a group end.
  void FinishEntry(CDV_FileStudio& file, bool shape, const std::string& name, int64_t groupFlag);
  // An entry's geometry and trailer, then its end handed on; false when the geometry failed.
  bool ReadEntryEnd(CDV_FileStudio_Layer& layer, CDV_FileStudio& file, CDV_BitReader& reader);
  // Str name; i32 group flag; Str; 5 x i32; Str.
  void ReadEntryTrailer(CDV_BitReader& reader, std::string& name, int64_t& groupFlag);
  // Counts an entry against the limits; false (error 5) beyond them.
  bool CountObject(CDV_FileStudio& file);
  // Writes an embedded image into the image folder and calls OnImage.
  void WriteImage(CDV_FileStudio& file, const std::string& imageName, std::string fileName,
                  const uint8_t* data, int64_t size, bool detectType);

  int m_nDepth = 0;
  int64_t m_nObjects = 0;
  bool m_bTooComplex = false;
};

// The Studio 3 forms of the operations that differ.
class CDV_FileStudio3_Doc : public CDV_FileStudio_Doc
{
public:
  bool Read(CDV_FileStudio& file, int64_t flags) override;
  bool ReadHeaderB(CDV_FileStudio& file) override;
  bool ReadImageSection(CDV_FileStudio& file) override;
  bool ReadImageRecord(CDV_FileStudio& file, CDV_BitReader& reader) override;
};

class CDV_FileStudio
{
public:
  CDV_FileStudio();
  virtual ~CDV_FileStudio();
  CDV_FileStudio(const CDV_FileStudio&) = delete;
  CDV_FileStudio& operator=(const CDV_FileStudio&) = delete;

  virtual bool Reset();
  // Reads the file whole and walks it; false only when the file cannot be opened (error 2).
  virtual bool Open(const CDV_Path& path, int64_t flags);
  virtual bool IsAvailable() { return true; }
  virtual int64_t GetError() { return m_nError; }
  virtual void SetError(int64_t code) { m_nError = code; }
  virtual CDV_FileStudio_Doc* GetDoc() { return m_pDoc.get(); }

  // The same walk over bytes held in memory.
  bool OpenMemory(const void* bytes, size_t size, int64_t flags);

  // The current style records (the last read); null before the first style block.
  CDV_FileStudioStroke* CurrentStroke() { return m_vStrokes.empty() ? nullptr : m_vStrokes.back().get(); }
  CDV_FileStudioFill* CurrentFill() { return m_vFills.empty() ? nullptr : m_vFills.back().get(); }

  CDV_Path m_Path;
  void* m_pUserData = nullptr;
  CDV_FileStudioCallbacks m_Callbacks;
  std::unique_ptr<CDV_FileStudio_Doc> m_pDoc;
  std::vector<std::unique_ptr<CDV_FileStudioStroke>> m_vStrokes;
  std::vector<std::unique_ptr<CDV_FileStudioFill>> m_vFills;
  CDV_BitReaderLittleEndian m_Reader;
  CDV_Path m_ImageFolder;  // where embedded images go; nothing is written while it is empty
  int64_t m_nError = 0;

protected:
  virtual std::unique_ptr<CDV_FileStudio_Doc> NewDoc();
  bool Walk(int64_t flags);
};

class CDV_FileStudio3 : public CDV_FileStudio
{
protected:
  std::unique_ptr<CDV_FileStudio_Doc> NewDoc() override;
};

// The file an earlier document's embedded image is written as: the name without its last "_"
// and what follows, an extension "00000" becoming "jpg". Empty when nothing usable is left.
std::string StudioImageFileName(const std::string& imageName);
// Creates an empty file of the name in the folder (a number added before the extension while
// the name is taken; never an existing file) and answers its path; empty when none can be made.
std::string CreateUniqueStudioFile(const std::string& folder, const std::string& name);
// A name that can be used as one file inside a folder: the last component of `name` (after
// "/" or "\"), at most 200 bytes; empty for "", ".", ".." or a name holding a NUL or a control
// character.
std::string SanitizeStudioFileName(const std::string& name);
