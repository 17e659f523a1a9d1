// One open design: an ordered list of pages with one current page, the virtual cutting mat and the
// material on it, the mat's units and orientation, the view zoom, the active tool, the design's
// name and file, its undo manager and the records other subsystems attach to it.
//
// Mat and material lengths are stored as integer thousandths of a document unit (an inch);
// everything computed from them is a double in document units.
#pragma once

#include <cstdint>
#include <vector>

#include "document/CDV_VrimCutOrderSettings.h"
#include "document/CDV_VrimDocumentRecords.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

class CDV_UndoAction;
class CDV_UndoManager_Vrim;
class CDV_VrimCutMaterialPreset;
class CDV_VrimCutter;
class CDV_VrimDataList;
class CDV_VrimFontCollector;
class CDV_VrimPage;
class CDV_VrimRegMarksBase;
class CDV_VrimShapeFileList;
class CDV_VrimSourceNameMap;
class CDV_VrimTemplateDataSourceRegistry;

// The mat-size limits in thousandths (1 to 1200 units at start); the new-project dialog and the
// cutter code may change them.
extern int64_t g_nMinMatWidth;
extern int64_t g_nMaxMatWidth;
extern int64_t g_nMinMatHeight;
extern int64_t g_nMaxMatHeight;

// The number the last constructed document took (the first document gets 1).
extern int64_t g_nLastDocumentNumber;

// Orientation and unit numbers of a document.
constexpr int32_t kVrimOrientationHorizontal = 0;
constexpr int32_t kVrimOrientationVertical = 1;
constexpr int32_t kVrimUnitsInches = 0;
constexpr int32_t kVrimUnitsMillimetres = 1;
constexpr int32_t kVrimUnitsCentimetres = 2;

// The cutter chosen in the main cutter selection, or null.
CDV_VrimCutter* GetCurrentCutter();
// The registration-mark set of that cutter's current settings, or null.
CDV_VrimRegMarksBase* GetCurrentRegMarkSettings();

class CDV_VrimDocument
{
public:
    // A new, empty document of the list: the next document number, the defaults, no pages, the
    // name "Untitled" and its own autosave file name.
    explicit CDV_VrimDocument(CDV_VrimDataList* owner);
    // Deletes the pages and the autosave file.
    ~CDV_VrimDocument();
    CDV_VrimDocument(const CDV_VrimDocument&) = delete;
    CDV_VrimDocument& operator=(const CDV_VrimDocument&) = delete;

    // ---- Construction and reset ----
    // Counters back to the start, autosave file deleted, a 12 x 12 mat and material, vertical,
    // inches, the arrow tool, no pages.
    void ResetToDefaults();
    // Before a project is read in: counters back to the start, no pages, publishing notes
    // cleared; mat, material, units and orientation stay.
    void ClearContent();
    int64_t TakeNextPageId(bool advance);
    // The next packed colour (0xAABBGGRR) of the page-colour cycle.
    uint32_t TakeNextPageColor(bool advance);
    // "Page %d" with the page-name counter.
    void MakePageName(CDV_String& out, bool advance);
    // Points the autosave file at this document's name inside the folder. The name holds the
    // running program's process id and the document number, so that no other document and no
    // other running program shares it.
    void SetAutosaveName(const CDV_Path& folder);

    // ---- Mat and material geometry ----
    // n / 1000 (integer division) + (n mod 1000) / 1000.0.
    static double ThousandthsToUnits(int64_t n);
    // x × 1000, truncated towards zero.
    static int64_t UnitsToThousandths(double x);
    void GetMatSizeRaw(int64_t* w, int64_t* h) const;
    void GetMatSize(double* w, double* h) const;
    void GetMatHeightAndWidth(double* h, double* w) const;
    // Exchanged when the orientation is vertical.
    void GetOrientedMatSize(double* w, double* h) const;
    void GetMatCenter(double* x, double* y) const;
    void GetMaterialSizeRaw(int64_t* w, int64_t* h) const;
    void GetMaterialSizeRawHeightFirst(int64_t* h, int64_t* w) const;
    void GetMaterialSize(double* w, double* h) const;
    void GetOrientedMaterialSize(double* w, double* h) const;
    // Accepted within the mat-size limits; the material takes the mat size and the cut area is
    // recomputed. False (nothing changed) otherwise.
    bool SetMatSizeRaw(int64_t w, int64_t h);
    bool SetMatSize(double w, double h);
    bool SetMatSizeHeightFirstRaw(int64_t h, int64_t w);
    bool SetMatSizeHeightFirst(double h, double w);
    // Accepted when 1000 <= w <= mat width and 1000 <= h <= mat height.
    bool SetMaterialSizeRaw(int64_t w, int64_t h);
    double GetCutAreaLeft() const { return m_rcCutArea[0]; }
    double GetCutAreaRight() const { return m_rcCutArea[1]; }
    double GetCutAreaTop() const { return m_rcCutArea[2]; }
    double GetCutAreaBottom() const { return m_rcCutArea[3]; }
    void GetInsertPoint(double* x, double* y) const;
    void SetInsertPoint(double x, double y);
    void GetTextAnchor(double* x, double* y) const;
    void SetTextAnchor(double x, double y);
    void SetViewPosition(double x, double y);
    void SetMatUnits(int units) { m_nMatUnits = units; }
    void SetCutterAreaValue(int value) { m_nCutterAreaValue = value; }
    void SetToolKind(int kind) { m_toolData.SetKind(kind); }

    // ---- View, orientation, cut area ----
    // Accepted when 0.01 < zoom < 100; the zoom tool takes it too.
    bool SetZoom(double zoom);
    // Rotates the content by +90 degrees (to horizontal) or -90 degrees (to vertical) when asked
    // and the orientation changes.
    void SetOrientation(int orientation, bool rotateContent);
    // The cuttable part of the mat: the mat less the current cutter's margins.
    void UpdateCutArea();
    // The cut area as the design lies on the mat (inches: left, top, right, bottom): a vertical
    // mat shows the stored height across, so its first axis runs from the cut area's top to its
    // bottom and its second from its left to its right.
    void GetOrientedCutArea(double area[4]) const;
    // The mat corner of the cutter's origin (document units); (0, 0) without a cutter.
    void GetCutterOriginPoint(double* x, double* y) const;

    // ---- Name and file ----
    void SetName(const char* name);
    void ResetNameAndPath();
    // The name becomes the file's document name.
    void SetFilePath(const CDV_Path& path);
    void SetCaptionSuffix(const char* suffix);

    // ---- Pages ----
    // Appends the page, makes it current and counts a change.
    void AddPage(CDV_VrimPage* page);
    // Deletes a page of the document (with an undo action the action takes it over; deleting the
    // only page then leaves a new empty page). False for a page that is not in the document.
    bool DeletePage(CDV_VrimPage* page, CDV_UndoAction* action);
    // Deletes the page at a valid index without undo.
    bool DeletePageAt(int64_t index);
    // The page takes the place of the first page with the id, which is deleted.
    bool ReplacePageById(CDV_VrimPage* page, int64_t id);
    // Moves the page at from so that it lands just before the page that was at to; false when
    // from equals to.
    bool MovePage(int64_t from, int64_t to);
    CDV_VrimPage* FindPageById(int64_t id) const;
    void GetCurrentPageIndex(int64_t* index, int64_t* count) const;
    void SetCurrentPageIndex(int64_t index);
    CDV_VrimPage* GetCurrentPage() const { return m_pCurrentPage; }
    int64_t GetPageCount() const { return static_cast<int64_t>(m_vecPages.size()); }

    // ---- Visitors over all pages ----
    // The objects' content ids (flag 2: only the current page), sorted without duplicates.
    void CollectContentIds(std::vector<uint32_t>& out, unsigned flags) const;
    void CollectContentIds2(std::vector<uint32_t>& out, unsigned flags) const;
    // Keeps a template data-source binding only when the source applies to its object again.
    void RefreshDataSourceBindings(bool dropAll);
    void UpdateCutMaterialPreset(const void* presetList, const CDV_VrimCutMaterialPreset* preset);
    void CollectFontsAll(CDV_VrimFontCollector* collector);
    void ApplySourceNameMapAll(const CDV_VrimSourceNameMap& map);

    // ================= Fields =================
    std::vector<CDV_VrimPage*> m_vecPages;  // owned, in page order
    CDV_VrimPage* m_pCurrentPage = nullptr;
    CDV_VrimRegMarksBase* m_pDirectCutMarks = nullptr;  // not owned
    int64_t m_nNumber = 0;
    CDV_VrimShapeFileList* m_pShapeFileList = nullptr;  // not owned
    int32_t m_nMatSizePreset = 1;  // 0 = 12 x 6, 1 = 12 x 12, 2 = 24 x 12 units
    int64_t m_nMatWidth = 12000;
    int64_t m_nMatHeight = 12000;
    int64_t m_nMaterialX = 0;
    int64_t m_nMaterialY = 0;
    int64_t m_nMaterialWidth = 12000;
    int64_t m_nMaterialHeight = 12000;
    int32_t m_nOrientation = kVrimOrientationVertical;
    // Tiling of roll jobs: both switches on means that a job is cut in bands of the tile length
    // (inches).
    bool m_bTiling = false;
    bool m_bTilingEnabled = false;
    double m_dTileLength = 12.0;
    bool IsTilingOn() const { return m_bTiling && m_bTilingEnabled; }
    // The project is cut tile by tile, each page by its tiles (the cut window's "Cut by tiles"):
    // every open project has its own choice, off in a new or opened one.
    uint8_t m_bCutByTiles = 0;
    // Whether the marks of the document's mark set are read segment by segment.
    uint8_t m_bSegmentScan = 0;
    CDV_VrimCutOrderSettings m_cutOrderSettings = GetDefaultCutOrderSettings();  // from the defaults
    int32_t m_nMatUnits = kVrimUnitsInches;
    CDV_VrimToolData m_toolData;
    int32_t m_nCutterAreaValue = 0;
    CDV_Path m_pathAutosave;
    int64_t m_nAutosaveNumber = 0;
    CDV_VrimPublishInfo m_publishInfo;
    CDV_VrimColorListOptions m_colorListOptions;
    double m_dInsertX = 0.0;
    double m_dInsertY = 0.0;
    double m_rcCutArea[4] = {0.0, 1.0, 0.0, 1.0};  // left, right, top, bottom
    double m_dTextAnchorX = 0.0;
    double m_dTextAnchorY = 0.0;
    double m_dZoom = 1.0;
    double m_dViewX = 0.0;
    double m_dViewY = 0.0;
    bool m_bSpoolDirectCut = false;
    bool m_bSpoolSelection = false;
    CDV_String m_strCaptionSuffix;
    CDV_String m_strName;
    CDV_Path m_pathFile;
    CDV_String m_strApp;
    CDV_VrimDataList* m_pOwnerList = nullptr;  // not owned
    CDV_VrimTemplateDataSourceRegistry* m_pTemplateSources = nullptr;
    CDV_VrimTemplateDataSourceSettings m_templateSettings;
    CDV_UndoManager_Vrim* m_pUndoManager = nullptr;  // owned through the hooks
    int64_t m_nNextPageId = 1;
    // The project format of the file the document was opened from when a newer program wrote
    // it (what this one could not read is not in the document); 0 otherwise.
    int64_t m_nNewerFormatVersion = 0;
    // The "Reg. marks" switch of the Document panel while this document is shown, kept in its
    // project file and its recovery copies: 1 on, 0 off, -1 unknown (a file that does not say).
    int32_t m_nShowRegMarks = -1;
    int64_t m_nPageNameCounter = 1;
    int64_t m_nPageColorIndex = 0;

private:
    void DeleteAllPages();
    // The page that becomes current after the page at index i left the list.
    void PickCurrentAfterRemoval(int64_t i);
};
