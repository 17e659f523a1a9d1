// The PDF page-content interpreter: loads a page with PoDoFo and walks its content stream
// operator by operator. It builds no geometry itself: every drawing event goes out through the
// sink, a record of one user pointer and its callbacks (an absent callback drops its event).
// Form XObjects, soft-mask groups and tiling-pattern cells re-enter RunPdfContentStream on the
// same interpreter.
//
// A PDF is outside input: decoded streams are capped, operators per page are counted, nesting
// is limited, and a deadline and a cancel flag end a run early (what was built stays).
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "import/pdf/internal/CDV_PdfOptionalContent.h"

namespace PoDoFo {
class PdfContentsTokenizer;
class PdfMemDocument;
class PdfObject;
class PdfPage;
class PdfVariant;
class PdfVecObjects;
}  // namespace PoDoFo

class CDV_PDFParser_ColorSpace;
class CDV_PDFParser_ColorStateStack;
class CDV_PDFParser_Font;
class CDV_PDFParser_Form;
class CDV_PDFParser_Gradient;
class CDV_PDFParser_Image;
class CDV_PDFParser_Pattern;
class CDV_PDFParser_Resources;
class CDV_PDFParser_SoftMask;
struct PdfFontEntry;
struct PdfTextState;

// The operand stack of one content stream: its back is the top.
using PdfOperandStack = std::deque<PoDoFo::PdfVariant>;

// The callbacks, in this order. `user` is the sink's user pointer.
struct PdfInterpreterSink
{
  void* m_pUser = nullptr;
  // The part of the page viewers show (its CropBox within its MediaBox): left, top, right, bottom.
  void (*OnPageBox)(void* user, const double box[4]) = nullptr;
  void (*OnMoveTo)(void* user, double x, double y) = nullptr;
  void (*OnLineTo)(void* user, double x, double y) = nullptr;
  void (*OnCurveTo)(void* user, double x1, double y1, double x2, double y2, double x3, double y3) = nullptr;
  void (*OnRectangle)(void* user, double x, double y, double width, double height) = nullptr;
  void (*OnClosePath)(void* user) = nullptr;
  void (*OnStroke)(void* user) = nullptr;
  void (*OnClip)(void* user) = nullptr;
  // An ExtGState's soft mask: OnBeginMask, the content of its group (a form, as Do draws one),
  // OnEndMaskContent; what is painted after it belongs to the mask until the state that set it
  // is restored (OnEndMask, before OnRestoreState) or an SMask of None clears it (OnClearMask).
  void (*OnBeginMask)(void* user, CDV_PDFParser_SoftMask* mask) = nullptr;
  void (*OnEndMaskContent)(void* user) = nullptr;
  void (*OnEndMask)(void* user) = nullptr;
  void (*OnClearMask)(void* user) = nullptr;
  void (*OnFill)(void* user, int evenOdd) = nullptr;
  void (*OnFinishPath)(void* user) = nullptr;
  void (*OnEndPath)(void* user) = nullptr;
  // The path ends unpainted and leaves no shape (content of a hidden layer); a clip set on it
  // (W) still applies. Without it the interpreter calls OnEndPath.
  void (*OnDiscardPath)(void* user) = nullptr;
  void (*OnFillStroke)(void* user, int evenOdd) = nullptr;
  void (*OnCloseFillStroke)(void* user, int evenOdd) = nullptr;
  void (*OnBlendMode)(void* user, int64_t mode) = nullptr;
  void (*OnDash)(void* user, const int64_t* lengths, int64_t count) = nullptr;
  void (*OnStrokeAlpha)(void* user, double alpha) = nullptr;
  void (*OnFillAlpha)(void* user, double alpha) = nullptr;
  void (*OnMiterLimit)(void* user, double limit) = nullptr;
  void (*OnLineCap)(void* user, int64_t cap) = nullptr;
  void (*OnLineJoin)(void* user, int64_t join) = nullptr;
  void (*OnLineWidth)(void* user, double width) = nullptr;
  void (*OnStrokeColor)(void* user, double red, double green, double blue) = nullptr;
  void (*OnFillColor)(void* user, double red, double green, double blue) = nullptr;
  void (*OnConcatMatrix)(void* user, double a, double b, double c, double d, double e, double f) = nullptr;
  void (*OnSaveState)(void* user) = nullptr;
  void (*OnRestoreState)(void* user) = nullptr;
  void (*OnBeginCompat)(void* user) = nullptr;
  void (*OnEndCompat)(void* user) = nullptr;
  void (*OnShading)(void* user, CDV_PDFParser_Gradient* gradient) = nullptr;  // valid during the call
  void (*OnPattern)(CDV_PDFParser_Pattern* pattern, void* user) = nullptr;   // the sink takes it
  void (*OnImage)(CDV_PDFParser_Image* image, void* user) = nullptr;
  void (*OnBeginText)(void* user) = nullptr;
  void (*OnEndText)(void* user) = nullptr;
  void (*OnShowText)(void* user, PdfTextState* state) = nullptr;
  // A content stream of a form, pattern cell, soft mask, glyph or appearance begins and ends
  // (not the page's own): a path the stream leaves unpainted ends with it, and the path begun
  // before it goes on after it.
  void (*OnBeginStream)(void* user) = nullptr;
  void (*OnEndStream)(void* user) = nullptr;
};

// One content stream being read: its tokenizer (not owned) and its operands.
struct PdfContentFrame
{
  PoDoFo::PdfContentsTokenizer* m_pTokenizer = nullptr;
  PdfOperandStack m_Operands;
  // The states saved (q) before the stream began: its Q restores none of them (a Q with
  // nothing of its own to restore ends the stream), and what it saves and leaves open is
  // restored at its end. The same for its text objects.
  int64_t m_nSavesBefore = 0;
  size_t m_nTextObjectsBefore = 0;
};

// Where a content stream draws: pattern cells pass the cell origin; forms pass their record.
struct PdfOffsetRecord
{
  double m_dX = 0.0;
  double m_dY = 0.0;
  CDV_PDFParser_Form* m_pForm = nullptr;
  bool m_bPage = false;  // the page's own content: a path it leaves open is kept as drawn
};

// The limits of one page run (outside input).
struct PdfImportLimits
{
  uint64_t m_nMaxStreamBytes = 256ull << 20;   // one decoded stream
  uint64_t m_nMaxPageBytes = 1ull << 30;       // all decoded streams of a page
  uint64_t m_nMaxOperators = 50000000;         // operators of a page, nested streams included
  int64_t m_nMaxDepth = 32;                    // forms, soft masks and pattern cells
  int64_t m_nMaxImagePixels = 100000000;       // one image
  int64_t m_nMaxPatternCells = 10000;          // cells of one pattern paint
  double m_dSeconds = 60.0;                    // wall clock of a page
  const std::atomic<bool>* m_pCancel = nullptr;  // set by another thread to stop the run
};

enum class PdfOpenResult
{
  NotTried,
  Opened,          // the document loaded and the page exists
  Unreadable,      // no PDF file, or one the library cannot load
  NeedsPassword,   // the document opens only with a password
  NoSuchPage,
};

struct PdfPageInterpreter
{
  PdfPageInterpreter();
  ~PdfPageInterpreter();
  PdfPageInterpreter(const PdfPageInterpreter&) = delete;
  PdfPageInterpreter& operator=(const PdfPageInterpreter&) = delete;

  // Whether a text object is open (BT without its ET).
  bool InTextObject() const { return !m_vecTextStates.empty(); }
  // False once the run must stop: operator budget, deadline, cancel flag or page byte budget.
  bool MayGoOn();
  // Counts decoded bytes against the page's budget; false when the budget is spent.
  bool ChargeDecodedBytes(uint64_t bytes);
  // Nesting guard of forms, soft masks and pattern cells: false (and nothing entered) when the
  // depth limit is reached or `object` is already being drawn.
  bool EnterNested(const PoDoFo::PdfObject* object);
  void LeaveNested(const PoDoFo::PdfObject* object);

  PdfInterpreterSink m_sink;

  std::vector<PdfContentFrame*> m_vecFrames;
  PoDoFo::PdfMemDocument* m_pDocument = nullptr;  // owned by OpenPdfPage during its run
  // The document's object list (null without a document).
  PoDoFo::PdfVecObjects* GetObjects();
  PoDoFo::PdfPage* m_pPage = nullptr;
  double m_pageBox[4] = {0.0, 0.0, 0.0, 0.0};               // left, top, right, bottom: what viewers show
  CDV_PDFParser_ColorStateStack* m_pColorStates = nullptr;  // owned
  CDV_PDFParser_Resources* m_pResources = nullptr;          // owned
  std::vector<PdfTextState*> m_vecTextStates;                // owned, one per open text object
  // The text shown outside a text object, as viewers show it: its text state is open (the top of
  // the text states) from a text operator on up to the next operator of another kind, and kept
  // here for the next such text (owned while not open) until a BT.
  PdfTextState* m_pLooseText = nullptr;
  bool m_bLooseTextOpen = false;
  PoDoFo::PdfObject* m_pLastFont = nullptr;                  // the font dictionary of the last Tf
  int64_t m_nLastFontSize = 12;
  std::vector<PdfFontEntry*> m_vecFontEntries;  // owned: fonts set by Tf outside a text object
  // The fonts of the page as read, by their dictionary: Tf takes a copy of the one read before
  // instead of decoding the font program again.
  std::map<const PoDoFo::PdfObject*, std::shared_ptr<CDV_PDFParser_Font>> m_mapLoadedFonts;
  int64_t m_nXObjectDepth = 0;
  int64_t m_nFormDepth = 0;
  int64_t m_nOpenSaves = 0;                     // q operators without their Q yet, of all streams being run
  double m_dRotation = 0.0;                     // the page's /Rotate, degrees
  double m_currentPoint[2] = {0.0, 0.0};        // the last point of m, l, c, v, y or re
  // The layers the document's default configuration hides, and the marked content open now
  // (BMC and BDC up to their EMC): an entry for each, true for content of a hidden layer.
  CDV_PdfOptionalContent m_optionalContent;
  std::vector<bool> m_vecMarkedContent;
  int64_t m_nHiddenMarks = 0;  // the true entries: while there is one, nothing is drawn

  // Run limits and their counters.
  PdfImportLimits m_limits;
  uint64_t m_nOperatorCount = 0;
  uint64_t m_nTokenCount = 0;  // operands and operators, for the clock
  uint64_t m_nDecodedBytes = 0;
  int64_t m_nNestingDepth = 0;
  std::set<const PoDoFo::PdfObject*> m_setInProgress;
  std::chrono::steady_clock::time_point m_deadline = std::chrono::steady_clock::time_point::max();
  bool m_bStopped = false;  // a limit ended the run
  int64_t m_nUnreadPictures = 0;  // image XObjects drawn that gave no picture (damaged, unknown format)
  // How the document opened (set by OpenPdfPage and OpenPdfPageFromBuffer).
  PdfOpenResult m_nOpenResult = PdfOpenResult::NotTried;
};

// The number of pages of the file that PoDoFo really returns; 0 when it cannot be loaded.
int CountPdfPages(const char* path);
// Loads the file (up to seven junk bytes before "%PDF-" are skipped), selects the page (from 0)
// and runs it. False when the file cannot be read, the page does not exist, or the content
// stopped on an error (the callbacks already made stand).
bool OpenPdfPage(PdfPageInterpreter& interpreter, const char* path, int64_t pageIndex);
// The same over a document already in memory (the bytes must start with the header).
bool OpenPdfPageFromBuffer(PdfPageInterpreter& interpreter, const char* bytes, size_t length, int64_t pageIndex);
// Runs one content stream on the prepared interpreter. False when an ExtGState failed to apply.
bool RunPdfContentStream(PdfPageInterpreter& interpreter, PoDoFo::PdfContentsTokenizer* tokenizer,
                         const PdfOffsetRecord& offsets);
// Runs a content stream given as bytes (the tokenizer made here reads them in place).
bool RunPdfContentBytes(PdfPageInterpreter& interpreter, const std::string& bytes, const PdfOffsetRecord& offsets);

// Where the interpreter hands over to the text, shading, ExtGState and form readers.
// True when `op` is a text operator (it has been run).
bool RunPdfTextOperator(PdfPageInterpreter& interpreter, const std::string& op, PdfOperandStack& operands);
// Inside a text object: the colour of a colour operator, taken by the text state. True when
// taken (the interpreter then reports nothing). `which` is 1 stroking, 2 non-stroking.
bool TakePdfTextColor(PdfPageInterpreter& interpreter, int which, double red, double green, double blue);
// Reports a colour set by a colour space (1 stroking, 2 non-stroking): to the text state inside
// a text object when it takes it, else to OnStrokeColor or OnFillColor.
void ReportPdfColor(PdfPageInterpreter& interpreter, int which, double red, double green, double blue);
// The named colour spaces of the form being run (null when none).
const std::map<std::string, CDV_PDFParser_ColorSpace*>* GetPdfFormColorSpaces(const CDV_PDFParser_Form* form);
// Frees the text states and font entries of the interpreter.
void FreePdfTextRecords(PdfPageInterpreter& interpreter);
// Before each operator: a text operator outside a text object opens the loose text state, any
// other operator (and BT) closes it. `op` is the operator.
void KeepPdfLooseText(PdfPageInterpreter& interpreter, const std::string& op);
// Ends the loose text state when it is open (the end of its content stream).
void ClosePdfLooseText(PdfPageInterpreter& interpreter);
// sh: loads the shading dictionary and raises OnShading. False when it could not be loaded.
bool PaintPdfShading(PdfPageInterpreter& interpreter, PoDoFo::PdfObject* shading);
// gs: applies the ExtGState dictionary to the current colour state. False on failure.
bool ApplyPdfExtGState(PdfPageInterpreter& interpreter, PoDoFo::PdfObject* extGState);
// A tiling pattern loaded from its dictionary (the sink takes it), or null.
CDV_PDFParser_Pattern* LoadPdfPattern(PdfPageInterpreter& interpreter, PoDoFo::PdfObject* pattern);
// Frees a tiling pattern record.
void DeletePdfPattern(CDV_PDFParser_Pattern* pattern);
// Do on a form XObject: reads it and runs its content (with `appearance`, an annotation's
// appearance stream, which may lack its Subtype). False when it was skipped.
bool RunPdfFormXObject(PdfPageInterpreter& interpreter, PoDoFo::PdfObject* form, bool appearance = false);
