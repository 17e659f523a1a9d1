// The base of every vector importer, and the registry through which callers reach an importer
// by its kind.
//
// An importer reads one file and answers a new group of document objects (owned by the
// caller); it never touches a document, a selection or a window. Callers construct one object
// per import, call one entry once, take the group and delete the importer. Failure is a null
// answer, with the reason in `m_nError`.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"

class CDV_VrimObject;

class CDV_VrimObjectImporter
{
public:
  CDV_VrimObjectImporter();
  virtual ~CDV_VrimObjectImporter();
  CDV_VrimObjectImporter(const CDV_VrimObjectImporter&) = delete;
  CDV_VrimObjectImporter& operator=(const CDV_VrimObjectImporter&) = delete;

  // Imports the file into a new group (the caller owns it); null on failure. The bits of
  // `flags` are each importer's own. Base: null.
  virtual CDV_VrimObject* ImportFile(const CDV_Path& path, uint64_t flags);
  // The same for one page (0-based) of a file of several pages. Base: null.
  virtual CDV_VrimObject* ImportPage(const CDV_Path& path, int64_t page, uint64_t flags);
  // Whether the importer recognises the file. Base: false.
  virtual bool CanImportFile(const CDV_Path& path);
  // Turns shapes of the group that lie inside another shape of the group into holes of that
  // shape: the contained shape's subpaths are appended to the container's path list and the
  // contained shape is deleted. Images (kind 13) neither merge nor receive holes. Bounding
  // boxes decide; coinciding edges count as contained. False for a null group.
  virtual bool MergeContainedShapes(CDV_VrimObject* group);
  // Remembers the file being imported.
  virtual void SetSourcePath(const CDV_Path& path);

  int64_t GetError() const { return m_nError; }
  // Notes that the import left out `count` things of a kind the program does not import, named
  // by the string `oneId` or `manyId` as the user reads them ("1 text on a path", "2 texts on a
  // path"); 0 notes nothing.
  void NoteLeftOut(int64_t count, int oneId, int manyId);
  // Notes a part of the file left out that is not counted, named by the string `whatId`.
  void NoteLeftOut(int whatId);
  // Leaves out of the group every object whose numbers the page and the cutters cannot hold: a
  // coordinate, transform or stroke width that is infinite or not a number, a coordinate farther
  // than kDV_ObjectFarthestInches from the file's origin, or an object (or stroke) wider or
  // higher than kDV_ObjectWidestInches (CDV_VrimObjectRange), with the coordinates in units of
  // which `unitsPerInch` make an inch (0: the document's). Groups emptied by it go too.
  // Importers call it before they move their drawing to the origin, which would carry the far
  // objects' numbers into the rest.
  void LeaveOutOfRange(CDV_VrimObject* group, double unitsPerInch = 0.0);
  // The same for what an import answered, in document units, and the end of it: what was left
  // out (here and by LeaveOutOfRange before) is noted in m_vLeftOut; when it was everything the
  // answer is deleted and null comes back, with m_nError = kDV_ImportErrorOutOfRange. A null
  // answer stays null.
  CDV_VrimObject* KeepInRange(CDV_VrimObject* imported);
  // ImportFile (for a page below 0) or ImportPage, with the numbers the file's readers refuse
  // counted (CDV_RefusedNumbers) and noted in m_vLeftOut, and KeepInRange on the answer: the way
  // every import that reaches a page runs. An answer of nothing after refused numbers fails with
  // kDV_ImportErrorOutOfRange.
  CDV_VrimObject* ImportChecked(const CDV_Path& path, int64_t page, uint64_t flags);

  int64_t m_nError = 0;     // error code of the last import; 0 when none
  double m_dScale = 72.0;   // document units per file unit, set by each importer as it starts
  CDV_Path m_SourcePath;    // the file being imported
  uint64_t m_nImportFlags = 0;  // the flags of the running import (never shared with m_nError)
  // What the last import left out of the file, one entry a kind with its count ("3 texts on a
  // path", "2 pictures in a format that cannot be read"); empty when it left nothing out.
  std::vector<std::string> m_vLeftOut;
  // The objects LeaveOutOfRange left out that KeepInRange has not noted yet.
  int64_t m_nOutOfRange = 0;
  // The numbers the last ImportChecked's readers refused.
  int64_t m_nRefusedNumbers = 0;
};

// The count and name of a kind of thing left out, as the user reads it ("1 text on a path", "2
// texts on a path"), named by the string `oneId` or `manyId`.
std::string DescribeLeftOutCount(int64_t count, int oneId, int manyId);

// Names of what an import leaves out (string ids for NoteLeftOut), one and several.
constexpr int kDV_LeftOutPicture = 10553;  // "picture in a format that cannot be read"
constexpr int kDV_LeftOutPictures = 10554;
constexpr int kDV_LeftOutAfterLimits = 10555;  // what a page draws after its limits of size and time
constexpr int kDV_LeftOutTextOnPath = 10556;   // "text on a path"
constexpr int kDV_LeftOutTextsOnPath = 10557;
constexpr int kDV_LeftOutFilter = 10558;  // "filter effect"
constexpr int kDV_LeftOutFilters = 10559;
constexpr int kDV_LeftOutOutOfRange = 10560;  // "object with coordinates out of range"
constexpr int kDV_LeftOutOutOfRanges = 10561;
constexpr int kDV_LeftOutRefusedNumber = 10563;  // "number that is infinite or too large to read"
constexpr int kDV_LeftOutRefusedNumbers = 10564;
constexpr int kDV_LeftOutFontText = 10566;  // "text in a font that cannot be drawn"
constexpr int kDV_LeftOutFontTexts = 10567;
constexpr int kDV_LeftOutPage = 10568;  // "page after the first"
constexpr int kDV_LeftOutPages = 10569;

// Failures whose reason the user is told: the error codes are the ids of the messages.
constexpr int64_t kDV_ImportErrorUnreadable = 3096;      // "The file could not be imported."
constexpr int64_t kDV_ImportErrorNeedsPassword = 3246;   // the document opens only with a password
constexpr int64_t kDV_ImportErrorNothingToImport = 3247;  // the file was read but holds nothing to import
constexpr int64_t kDV_ImportErrorOutOfRange = 10562;      // every object of the file lies out of range
constexpr int64_t kDV_ImportErrorEntityBomb = 10573;      // its entities expand far beyond the file's size

// How the registry calls an importer of a kind: through ImportFile (path, flags) or through
// ImportPage (path, extra, flags) where `extra` is the page the caller asks for.
enum class EDV_ImporterEntry
{
  File,
  Page,
};

using FDV_ObjectImporterFactory = std::function<std::unique_ptr<CDV_VrimObjectImporter>()>;

// Registers the importer of a kind ("svg", "plt", "pdf", "postscript", "dxf", the embroidery
// formats ...), replacing an earlier one; an empty factory removes it. Safe from any thread.
void RegisterObjectImporter(const std::string& kind, FDV_ObjectImporterFactory factory,
                            EDV_ImporterEntry entry = EDV_ImporterEntry::File);
// The factory and entry registered for the kind; false, and both left as they are, when none is.
bool FindObjectImporter(const std::string& kind, FDV_ObjectImporterFactory& factory, EDV_ImporterEntry& entry);
// The kinds registered, in name order.
std::vector<std::string> GetObjectImporterKinds();
// A new importer of the kind; null when none is registered.
std::unique_ptr<CDV_VrimObjectImporter> CreateObjectImporter(const std::string& kind);
// Constructs the importer of the kind, runs its registered entry once and deletes it. The
// importer's error goes to `error` (0 on success, -1 when no importer of the kind exists). The
// caller owns the answer; null on failure. Nothing thrown inside an importer leaves here.
CDV_VrimObject* RunObjectImporter(const std::string& kind, const CDV_Path& path, uint64_t flags,
                                  int64_t extra, int64_t& error);
// The same, with what the import left out of the file (the importer's m_vLeftOut) in `leftOut`
// when it is not null.
CDV_VrimObject* RunObjectImporter(const std::string& kind, const CDV_Path& path, uint64_t flags, int64_t extra,
                                  int64_t& error, std::vector<std::string>* leftOut);
