// The PostScript interpreter record and its run loop. A record serves one run: the host calls
// InitInterpreter, sets the user pointer and the painting callbacks, runs a stream or a file and
// reads m_nErrorCode when the run fails, then calls DestroyInterpreter. Every interpreter object
// a run makes belongs to the record: DestroyInterpreter frees those still alive, so nothing the
// host keeps may hold one past it.
//
// A program from outside runs within the record's limits (m_Limits): executed objects, a
// deadline on the record's clock, execution and section depth, stack sizes. A limit ends the
// run with kPostscriptErrorLimit and a log line naming it. The interpreter reads only the
// stream it is given; nothing it runs reaches files, processes or devices.
#pragma once

#include "import/postscript/internal/CDV_PostscriptVM_Dict.h"
#include "import/postscript/internal/CDV_PostscriptVM_DocumentHeader.h"
#include "import/postscript/internal/CDV_PostscriptVM_GState.h"
#include "import/postscript/CDV_PostscriptVM_Limits.h"
#include "import/postscript/CDV_PostscriptVM_RecordAccess.h"
#include "import/postscript/CDV_PostscriptVM_Scanner.h"
#include "import/postscript/internal/CDV_PostscriptVM_Stack.h"

#include <atomic>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

class CDV_PostscriptFontProvider;
class CDV_PostscriptParser_Gradient;
class CDV_PostscriptParser_Image;

// Error codes of a run (plain integers; 1, 4 and 5 are not used).
enum : int64_t
{
  kErrorType = 2,
  kErrorStackUnderflow = 3,
  kErrorRange = 6,
  kErrorUndefined = 7,
  kErrorQuit = 8,
  kErrorExit = 9,
  kErrorStop = 10,
  kErrorNotPostScript = 11,
  kErrorIsPdf = 12,
  kErrorLimit = kPostscriptErrorLimit,
};

// Bit 0 of the run flags: no document header is read.
constexpr int kPostscriptRunSkipHeader = 1;

using CDV_PostscriptVM_GradientCallback = void (*)(CDV_PostscriptParser_Gradient* gradient, void* user);
using CDV_PostscriptVM_ColorCallback = void (*)(void* user, double red, double green, double blue);
using CDV_PostscriptVM_PathCallback = void (*)(CDV_PostscriptVM_Path* path, void* user);
using CDV_PostscriptVM_ImageCallback = void (*)(CDV_PostscriptParser_Image* image, void* user);
using CDV_PostscriptVM_SpareCallback = void (*)(void* user);

struct CDV_PostscriptVM
{
  // The objects the run made; first, so that it frees them after every other member let go.
  CDV_PostscriptVM_ObjectOwner m_Objects;
  void* m_pUserData = nullptr;
  CDV_PostscriptVM_GradientCallback m_pfnGradient = nullptr;
  CDV_PostscriptVM_GradientCallback m_pfnShading = nullptr;
  CDV_PostscriptVM_ColorCallback m_pfnSetColor = nullptr;
  CDV_PostscriptVM_PathCallback m_pfnStrokePath = nullptr;
  CDV_PostscriptVM_PathCallback m_pfnFillPath = nullptr;
  CDV_PostscriptVM_SpareCallback m_pfnSpare1 = nullptr;
  CDV_PostscriptVM_SpareCallback m_pfnSpare2 = nullptr;
  CDV_PostscriptVM_PathCallback m_pfnClipPath = nullptr;
  CDV_PostscriptVM_ImageCallback m_pfnImage = nullptr;
  // Around the cells of a tiling pattern's fill: after the clip of the shape they fill (handed to
  // m_pfnClipPath) and after its last cell, while the clip still holds.
  CDV_PostscriptVM_SpareCallback m_pfnBeginPatternCells = nullptr;
  CDV_PostscriptVM_SpareCallback m_pfnEndPatternCells = nullptr;
  int64_t m_nPatternDepth = 0;
  // While charpath runs a Type 3 glyph's procedure: what its fills add to the text's path
  // (device space), which they do instead of painting.
  CDV_PostscriptVM_Path* m_pGlyphPathSink = nullptr;
  // showpage: false from the host ends the painting (the callbacks above are cleared; the
  // program runs on).
  bool (*m_pfnShowPage)(void* user) = nullptr;
  int64_t m_nCacheLimit = 13003;
  CDV_PostscriptVM_Stack m_OperandStack;
  CDV_PostscriptVM_Stack m_FileStack;
  CDV_PostscriptVM_DictStack m_DictStack;
  CDV_PostscriptVM_GStateStack m_GStateStack;
  // The graphics state the operators work on.
  CDV_PostscriptVM_Object_GState* CurrentGState() { return m_GStateStack.GetCurrentGState(); }
  CDV_PostscriptVM_HalftoneStack m_HalftoneStack;
  // Resource category name to category dictionary (each an owned reference).
  std::map<std::string, CDV_PostscriptVM_Object_Dict*> m_Resources;
  CDV_PostscriptVM_Scanner m_Tokenizer;
  CDV_PostscriptVM_DocumentHeader* m_pHeader = nullptr;  // owned
  bool m_bRunning = false;
  bool m_bStopFlag = false;
  bool m_bExitFlag = false;
  int64_t m_nErrorCode = 0;

  // The global-allocation flag of setglobal/currentglobal (0 at the start of a run).
  uint8_t m_bGlobal = 0;
  // The packing flag of setpacking/currentpacking (0 at the start of a run).
  uint8_t m_bPacking = 0;
  // The generator of rand/srand/rrand (Ghostscript's: 16807 x mod 2^31 - 1, from 1); each
  // record has its own.
  std::minstd_rand0 m_Random;

  // Limits of a run; a host may lower (or raise) them before running.
  CDV_PostscriptVM_Limits m_Limits;
  // Milliseconds on a monotonic clock; tests replace it. Empty: the steady clock.
  std::function<int64_t()> m_fnClock;
  // Set by the importing thread to end the run early (may be null).
  const std::atomic<bool>* m_pCancel = nullptr;

  // Run-time counters.
  int64_t m_nExecutedObjects = 0;
  int64_t m_nExecutionDepth = 0;
  int64_t m_nSectionDepth = 0;
  int64_t m_nDeadline = 0;
  int64_t m_nLiveObjectsAtStart = 0;
  int64_t m_nLiveBytesAtStart = 0;
  // Path points copied with graphics states (gsave, gstate, currentgstate, setgstate) so far;
  // held to m_Limits.m_nMaxPathPoints.
  int64_t m_nCopiedPathPoints = 0;
  // Executable names already looked up: the entry's value slot in the dictionary that holds it
  // (null for names found nowhere), valid while no key is added to or removed from any
  // dictionary and the dictionary stack holds the same dictionaries.
  std::unordered_map<std::string, CDV_PostscriptVM_Object* const*> m_NameCache;
  uint64_t m_nNameCacheGeneration = 0;
  std::vector<CDV_PostscriptVM_Object*> m_NameCacheStack;
  // The host's fonts (may be null) and the fonts of the run by name (defined ones and those
  // findfont made of the host's; owned references).
  CDV_PostscriptFontProvider* m_pFontProvider = nullptr;
  std::map<std::string, CDV_PostscriptVM_Object*> m_Fonts;
  // The width setcachedevice (or setcharwidth) gave the Type 3 glyph being built.
  double m_GlyphWidth[2] = {0.0, 0.0};
  bool m_bGlyphWidthSet = false;
  // Text shown from inside glyph procedures.
  int m_nShowDepth = 0;
  // Strings shown (or added to the path) in fonts whose glyphs cannot be drawn.
  int64_t m_nTextsLeftOut = 0;
  // The page of a program whose header gives no bounding box (width and height in points;
  // the host sets its default paper).
  double m_DefaultPage[2] = {612.0, 792.0};
  // Set while rectclip hands its clip over.
  bool m_bRectangleClip = false;
  // Set once a limit ended the run; names the limit.
  bool m_bLimitReached = false;
  std::string m_LimitName;
  // What a failed run met: the operator whose error ended it, and the first name the run
  // executed that no dictionary held (pushed as a name; empty while there is none).
  std::string m_FailedOperator;
  std::string m_FirstUndefinedName;
};

void InitInterpreter(CDV_PostscriptVM* vm);
void DestroyInterpreter(CDV_PostscriptVM* vm);
// Opens the file at path for binary reading; false (error code unchanged) when it cannot.
bool RunFile(CDV_PostscriptVM* vm, const char* path, int flags);
// Runs an open stream; see kPostscriptRunSkipHeader for the flags.
bool Run(CDV_PostscriptVM* vm, FILE* file, int flags);
// Runs program text from memory (through a memory stream).
bool RunText(CDV_PostscriptVM* vm, const std::string& text, int flags);
// Carries out a structured comment (and releases it); false ends the enclosing loop.
bool HandleStructuredComment(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object_CommentStructured* comment);
// Stores the error code (a limit code, once stored, stays).
void SetErrorCode(CDV_PostscriptVM* vm, int64_t code);
bool GetCorelPageSize(CDV_PostscriptVM* vm, double& width, double& height);
// The page in device space (left, bottom, right, top): the header's bounding box, or a letter
// page (612 x 792 points) without one.
void GetPostscriptPageBox(CDV_PostscriptVM* vm, double box[4]);

// Counts one executed object against the run's budget and checks the deadline, the cancel
// flag and the live-object cap now and then; false (the run ended at a limit) when one is spent.
bool CountExecution(CDV_PostscriptVM* vm);
// Ends the run at a limit: stores kErrorLimit, clears m_bRunning, logs the limit's name.
// Answers false so callers can return it.
bool ReachLimit(CDV_PostscriptVM* vm, const char* limitName);
// Pushes the current graphics state, or ends the run at the gsave limit.
bool GSaveChecked(CDV_PostscriptVM* vm);
// The record's clock in milliseconds.
int64_t CurrentClockMs(CDV_PostscriptVM* vm);

// The same record and operations under the names the scanner's and importer's side uses.
using CDV_PostscriptVM_Interpreter = CDV_PostscriptVM;
inline bool ExecuteToken(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object* object)
{
  return ExecuteObject(vm, object);
}
inline void SetError(CDV_PostscriptVM* vm, int64_t code)
{
  SetErrorCode(vm, code);
}
