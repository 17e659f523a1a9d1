// The document: pages, mat and material, orientation, zoom, names and the autosave file.
#include "document/CDV_VrimDocument.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unistd.h>

#include "document/CDV_VrimCutMaterialPreset.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"

int64_t g_nMinMatWidth = 1000;
int64_t g_nMaxMatWidth = 1200000;
int64_t g_nMinMatHeight = 1000;
int64_t g_nMaxMatHeight = 1200000;
int64_t g_nLastDocumentNumber = 0;
CDV_VrimColorListOptions g_colorListOptionsDefaults;

namespace {

// The page-colour cycle: six opaque white entries, filled by the first document.
uint32_t s_pageColors[6];
int64_t s_nPageColorCount = 0;

void FillPageColorCycle()
{
    if (s_nPageColorCount != 0)
        return;
    for (uint32_t& c : s_pageColors)
        c = 0xFFFFFFFFu;
    s_nPageColorCount = 6;
}

// The zoom range, both bounds excluded.
const double kMinZoom = 0.01;
const double kMaxZoom = 100.0;

// The default mat and material size in thousandths (12 units).
const int64_t kDefaultMatSize = 12000;

// Rotation flag: store the rotation as the object's transform.
const int kOrientationRotateFlags = 4;

// Smallest material side in thousandths.
const int64_t kMinMaterialSize = 1000;

void CollectTreeIds(CDV_VrimObject* root, std::vector<uint32_t>& out, bool second)
{
    if (!root)
        return;
    if (second)
        root->CollectIdsB(out, true);
    else
        root->CollectIdsA(out, true);
}

void RefreshBindingsIn(CDV_VrimObject* object, bool dropAll, CDV_VrimTemplateDataSourceRegistry* sources)
{
    for (CDV_VrimObject* child : object->m_vecChildren)
        RefreshBindingsIn(child, dropAll, sources);
    if (!object->Rare().m_pDataSource)
        return;
    CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
    const bool keep =
        !dropAll && hooks.reapplyDataSource && hooks.reapplyDataSource(sources, object, object->Rare().m_pDataSource);
    if (!keep)
        object->EditRare().m_pDataSource = nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Cutter selection

CDV_VrimCutter* GetCurrentCutter()
{
    CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
    return hooks.getCurrentCutter ? hooks.getCurrentCutter() : nullptr;
}

CDV_VrimRegMarksBase* GetCurrentRegMarkSettings()
{
    CDV_VrimCutter* cutter = GetCurrentCutter();
    CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
    if (!cutter || !hooks.getRegMarkSettings)
        return nullptr;
    return hooks.getRegMarkSettings(cutter);
}

// ---------------------------------------------------------------------------------------------
// Construction and reset

CDV_VrimDocument::CDV_VrimDocument(CDV_VrimDataList* owner) : m_nNumber(++g_nLastDocumentNumber), m_pOwnerList(owner)
{
    FillPageColorCycle();
    CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
    if (hooks.newUndoManager)
        m_pUndoManager = hooks.newUndoManager(this);
    if (hooks.getShapeFileList)
        m_pShapeFileList = hooks.getShapeFileList();
    m_colorListOptions = g_colorListOptionsDefaults;
    ResetToDefaults();
    m_nAutosaveNumber = static_cast<int64_t>(getpid());
    char name[64];
    std::snprintf(name, sizeof(name), "_vrimauto_%lld_%lld", static_cast<long long>(m_nAutosaveNumber),
                  static_cast<long long>(m_nNumber));
    m_pathAutosave.SetInTempFolder(name, 1);
    m_strName.Assign("Untitled");
    if (hooks.createTemplateSources)
        m_pTemplateSources = hooks.createTemplateSources(m_nNumber);
}

CDV_VrimDocument::~CDV_VrimDocument()
{
    m_pCurrentPage = nullptr;
    DeleteAllPages();
    if (!m_pathAutosave.IsEmpty() && m_pathAutosave.FileExists())
        m_pathAutosave.DeleteFile();
    CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
    if (m_pTemplateSources && hooks.releaseTemplateSources)
        hooks.releaseTemplateSources(m_pTemplateSources);
    m_pTemplateSources = nullptr;
    if (m_pUndoManager && hooks.deleteUndoManager)
        hooks.deleteUndoManager(m_pUndoManager);
    m_pUndoManager = nullptr;
}

void CDV_VrimDocument::DeleteAllPages()
{
    std::vector<CDV_VrimPage*> pages;
    pages.swap(m_vecPages);
    m_pCurrentPage = nullptr;
    for (CDV_VrimPage* page : pages)
        delete page;
}

void CDV_VrimDocument::ResetToDefaults()
{
    m_nNextPageId = 1;
    m_nPageColorIndex = 0;
    m_nPageNameCounter = 1;
    if (!m_pathAutosave.IsEmpty() && m_pathAutosave.FileExists())
        m_pathAutosave.DeleteFile();
    m_nMatWidth = kDefaultMatSize;
    m_nMatHeight = kDefaultMatSize;
    m_nMatSizePreset = 1;
    m_nOrientation = kVrimOrientationVertical;
    m_nMatUnits = kVrimUnitsInches;
    m_nMaterialX = 0;
    m_nMaterialY = 0;
    m_nMaterialWidth = kDefaultMatSize;
    m_nMaterialHeight = kDefaultMatSize;
    m_toolData.ResetToolData();
    m_toolData.SetToolKind(kVrimToolArrow);
    UpdateCutArea();
    m_dInsertX = GetCutAreaLeft();
    m_dInsertY = GetCutAreaTop();
    m_pCurrentPage = nullptr;
    DeleteAllPages();
}

void CDV_VrimDocument::ClearContent()
{
    m_nNextPageId = 1;
    m_nPageColorIndex = 0;
    m_nPageNameCounter = 1;
    CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
    if (m_pShapeFileList && hooks.rewindShapeFileList)
        hooks.rewindShapeFileList(m_pShapeFileList);
    m_pCurrentPage = nullptr;
    DeleteAllPages();
    m_publishInfo.ClearPublishInfo();
}

int64_t CDV_VrimDocument::TakeNextPageId(bool advance)
{
    const int64_t id = m_nNextPageId;
    if (advance)
        ++m_nNextPageId;
    return id;
}

uint32_t CDV_VrimDocument::TakeNextPageColor(bool advance)
{
    const uint32_t color = s_pageColors[m_nPageColorIndex];
    if (advance) {
        ++m_nPageColorIndex;
        if (m_nPageColorIndex >= s_nPageColorCount)
            m_nPageColorIndex = 0;
    }
    return color;
}

void CDV_VrimDocument::MakePageName(CDV_String& out, bool advance)
{
    char name[64];
    std::snprintf(name, sizeof(name), "Page %lld", static_cast<long long>(m_nPageNameCounter));
    out.Assign(name);
    if (advance)
        ++m_nPageNameCounter;
}

void CDV_VrimDocument::SetAutosaveName(const CDV_Path& folder)
{
    m_nAutosaveNumber = static_cast<int64_t>(getpid());
    char name[64];
    std::snprintf(name, sizeof(name), "_vrimauto_%lld_%lld", static_cast<long long>(m_nAutosaveNumber),
                  static_cast<long long>(m_nNumber));
    m_pathAutosave.SetChildPath(name, folder);
}

// ---------------------------------------------------------------------------------------------
// Mat and material geometry

double CDV_VrimDocument::ThousandthsToUnits(int64_t n)
{
    return static_cast<double>(n / 1000) + static_cast<double>(n % 1000) / 1000.0;
}

int64_t CDV_VrimDocument::UnitsToThousandths(double x)
{
    const double t = std::trunc(x * 1000.0);
    if (!(t == t))
        return 0;
    if (t >= 9.2e18)
        return INT64_MAX;
    if (t <= -9.2e18)
        return INT64_MIN;
    return static_cast<int64_t>(t);
}

void CDV_VrimDocument::GetMatSizeRaw(int64_t* w, int64_t* h) const
{
    if (w)
        *w = m_nMatWidth;
    if (h)
        *h = m_nMatHeight;
}

void CDV_VrimDocument::GetMatSize(double* w, double* h) const
{
    if (w)
        *w = ThousandthsToUnits(m_nMatWidth);
    if (h)
        *h = ThousandthsToUnits(m_nMatHeight);
}

void CDV_VrimDocument::GetMatHeightAndWidth(double* h, double* w) const
{
    GetMatSize(w, h);
}

void CDV_VrimDocument::GetOrientedMatSize(double* w, double* h) const
{
    if (m_nOrientation == kVrimOrientationVertical)
        GetMatSize(h, w);
    else
        GetMatSize(w, h);
}

void CDV_VrimDocument::GetMatCenter(double* x, double* y) const
{
    double w = 0.0, h = 0.0;
    GetMatSize(&w, &h);
    if (x)
        *x = w / 2.0;
    if (y)
        *y = h / 2.0;
}

void CDV_VrimDocument::GetMaterialSizeRaw(int64_t* w, int64_t* h) const
{
    if (w)
        *w = m_nMaterialWidth;
    if (h)
        *h = m_nMaterialHeight;
}

void CDV_VrimDocument::GetMaterialSizeRawHeightFirst(int64_t* h, int64_t* w) const
{
    GetMaterialSizeRaw(w, h);
}

void CDV_VrimDocument::GetMaterialSize(double* w, double* h) const
{
    if (w)
        *w = ThousandthsToUnits(m_nMaterialWidth);
    if (h)
        *h = ThousandthsToUnits(m_nMaterialHeight);
}

void CDV_VrimDocument::GetOrientedMaterialSize(double* w, double* h) const
{
    if (m_nOrientation == kVrimOrientationVertical)
        GetMaterialSize(h, w);
    else
        GetMaterialSize(w, h);
}

bool CDV_VrimDocument::SetMatSizeRaw(int64_t w, int64_t h)
{
    if (w < g_nMinMatWidth || w > g_nMaxMatWidth || h < g_nMinMatHeight || h > g_nMaxMatHeight)
        return false;
    m_nMatWidth = w;
    m_nMatHeight = h;
    m_nMaterialWidth = w;
    m_nMaterialHeight = h;
    UpdateCutArea();
    return true;
}

bool CDV_VrimDocument::SetMatSize(double w, double h)
{
    return SetMatSizeRaw(UnitsToThousandths(w), UnitsToThousandths(h));
}

bool CDV_VrimDocument::SetMatSizeHeightFirstRaw(int64_t h, int64_t w)
{
    return SetMatSizeRaw(w, h);
}

bool CDV_VrimDocument::SetMatSizeHeightFirst(double h, double w)
{
    return SetMatSize(w, h);
}

bool CDV_VrimDocument::SetMaterialSizeRaw(int64_t w, int64_t h)
{
    if (w < kMinMaterialSize || w > m_nMatWidth || h < kMinMaterialSize || h > m_nMatHeight)
        return false;
    m_nMaterialWidth = w;
    m_nMaterialHeight = h;
    return true;
}

void CDV_VrimDocument::GetInsertPoint(double* x, double* y) const
{
    if (x)
        *x = m_dInsertX;
    if (y)
        *y = m_dInsertY;
}

void CDV_VrimDocument::SetInsertPoint(double x, double y)
{
    m_dInsertX = x;
    m_dInsertY = y;
}

void CDV_VrimDocument::GetTextAnchor(double* x, double* y) const
{
    if (x)
        *x = m_dTextAnchorX;
    if (y)
        *y = m_dTextAnchorY;
}

void CDV_VrimDocument::SetTextAnchor(double x, double y)
{
    m_dTextAnchorX = x;
    m_dTextAnchorY = y;
}

void CDV_VrimDocument::SetViewPosition(double x, double y)
{
    m_dViewX = x;
    m_dViewY = y;
}

// ---------------------------------------------------------------------------------------------
// View, orientation, cut area

bool CDV_VrimDocument::SetZoom(double zoom)
{
    if (!(zoom > kMinZoom && zoom < kMaxZoom))
        return false;
    m_dZoom = zoom;
    CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
    if (hooks.setToolZoom)
        hooks.setToolZoom(zoom);
    return true;
}

void CDV_VrimDocument::SetOrientation(int orientation, bool rotateContent)
{
    const bool changed = orientation != m_nOrientation;
    double angle = 0.0;
    if (changed) {
        angle = orientation == kVrimOrientationVertical ? -90.0 : 90.0;
        if (CDV_VrimRegMarksBase* marks = GetCurrentRegMarkSettings()) {
            CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
            if (hooks.setRegMarksChanged)
                hooks.setRegMarksChanged(marks, 1);
        }
    }
    m_nOrientation = orientation;
    UpdateCutArea();
    if (!changed || !rotateContent)
        return;

    double matWidth = 0.0, matHeight = 0.0;
    GetMatSize(&matWidth, &matHeight);
    for (CDV_VrimPage* page : m_vecPages) {
        CDV_VrimObjectRoot* root = page->GetRoot();
        if (!root)
            continue;
        const std::vector<CDV_VrimObject*> layers = root->m_vecChildren;
        for (CDV_VrimObject* object : layers) {
            double left = 0.0, top = 0.0, w = 0.0, h = 0.0;
            object->GetPosition(&left, &top);
            object->GetSize(&w, &h);
            object->Rotate(kOrientationRotateFlags, angle, angle);
            if (angle > 0.0)
                object->SetPosition(top, matHeight - (left + w));
            else
                object->SetPosition(matHeight - (top + h), left);
        }
    }
}

void CDV_VrimDocument::UpdateCutArea()
{
    double margins[4] = {0.0, 0.0, 0.0, 0.0};  // left, right, top, bottom
    if (CDV_VrimCutter* cutter = GetCurrentCutter()) {
        CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
        if (hooks.getCutterMargins)
            hooks.getCutterMargins(cutter, margins);
    }
    double w = 0.0, h = 0.0;
    GetMatSize(&w, &h);
    m_rcCutArea[0] = margins[0];
    m_rcCutArea[1] = w - margins[1];
    m_rcCutArea[2] = margins[2];
    m_rcCutArea[3] = h - margins[3];
}

void CDV_VrimDocument::GetOrientedCutArea(double area[4]) const
{
    const bool vertical = m_nOrientation == kVrimOrientationVertical;
    area[0] = vertical ? GetCutAreaTop() : GetCutAreaLeft();
    area[1] = vertical ? GetCutAreaLeft() : GetCutAreaTop();
    area[2] = vertical ? GetCutAreaBottom() : GetCutAreaRight();
    area[3] = vertical ? GetCutAreaRight() : GetCutAreaBottom();
}

void CDV_VrimDocument::GetCutterOriginPoint(double* x, double* y) const
{
    double ox = 0.0, oy = 0.0;
    CDV_VrimCutter* cutter = GetCurrentCutter();
    CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
    if (cutter && hooks.getCutterOriginCorner) {
        double w = 0.0, h = 0.0;
        GetMatSize(&w, &h);
        const bool vertical = m_nOrientation == kVrimOrientationVertical;
        switch (hooks.getCutterOriginCorner(cutter)) {
        case 0:
            if (!vertical)
                oy = h;
            break;
        case 1:
            if (vertical)
                ox = h;
            break;
        case 2:
            if (vertical) {
                oy = w;
            } else {
                ox = w;
                oy = h;
            }
            break;
        case 3:
            if (vertical) {
                ox = h;
                oy = w;
            } else {
                ox = w;
            }
            break;
        default:
            break;
        }
    }
    if (x)
        *x = ox;
    if (y)
        *y = oy;
}

// ---------------------------------------------------------------------------------------------
// Name and file

void CDV_VrimDocument::SetName(const char* name)
{
    m_strName.Assign(name);
}

void CDV_VrimDocument::ResetNameAndPath()
{
    m_pathFile = CDV_Path();
    m_strName.Assign("Untitled");
}

void CDV_VrimDocument::SetFilePath(const CDV_Path& path)
{
    m_pathFile = path;
    m_strName.Assign(path.GetFileName(kDV_FileNameNoExtension).c_str());
}

void CDV_VrimDocument::SetCaptionSuffix(const char* suffix)
{
    m_strCaptionSuffix.Assign(suffix);
}

// ---------------------------------------------------------------------------------------------
// Pages

void CDV_VrimDocument::AddPage(CDV_VrimPage* page)
{
    if (!page)
        return;
    m_vecPages.push_back(page);
    m_pCurrentPage = page;
    ++g_nChangeCount;
}

void CDV_VrimDocument::PickCurrentAfterRemoval(int64_t i)
{
    if (m_vecPages.empty())
        m_pCurrentPage = nullptr;
    else if (i >= 2)
        m_pCurrentPage = m_vecPages[static_cast<size_t>(std::min<int64_t>(i - 1, GetPageCount() - 1))];
    else
        m_pCurrentPage = m_vecPages.front();
}

bool CDV_VrimDocument::DeletePage(CDV_VrimPage* page, CDV_UndoAction* action)
{
    if (m_vecPages.empty())
        return false;
    CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
    if (m_vecPages.size() == 1) {
        // Only the document's own page can be deleted.
        if (page != m_vecPages.front())
            return false;
        m_pCurrentPage = nullptr;
        m_vecPages.clear();
        if (action) {
            if (!(hooks.addUndoItem && hooks.addUndoItem(action, kVrimUndoDeletePage, page, nullptr)))
                delete page;
            CDV_VrimPage* fresh = new CDV_VrimPage(this);
            AddPage(fresh);
            if (hooks.addUndoItem)
                hooks.addUndoItem(action, kVrimUndoAddPage, fresh, nullptr);
        } else {
            delete page;
        }
        ++g_nChangeCount;
        return true;
    }
    const auto it = std::find(m_vecPages.begin(), m_vecPages.end(), page);
    if (it == m_vecPages.end())
        return false;
    const int64_t i = it - m_vecPages.begin();
    // The undo item is recorded while the page still holds its place in the list.
    const bool taken = action && hooks.addUndoItem && hooks.addUndoItem(action, kVrimUndoDeletePage, page, nullptr);
    m_pCurrentPage = nullptr;
    m_vecPages.erase(m_vecPages.begin() + i);
    if (!taken)
        delete page;
    PickCurrentAfterRemoval(i);
    ++g_nChangeCount;
    return true;
}

bool CDV_VrimDocument::DeletePageAt(int64_t index)
{
    if (index < 0 || index >= GetPageCount())
        return false;
    CDV_VrimPage* page = m_vecPages[static_cast<size_t>(index)];
    m_vecPages.erase(m_vecPages.begin() + index);
    // The current page is always one of the document's pages.
    if (m_pCurrentPage == page)
        PickCurrentAfterRemoval(index);
    delete page;
    return true;
}

bool CDV_VrimDocument::ReplacePageById(CDV_VrimPage* page, int64_t id)
{
    if (!page)
        return false;
    for (CDV_VrimPage*& slot : m_vecPages) {
        if (slot->GetId() != id)
            continue;
        CDV_VrimPage* old = slot;
        if (old == page)
            return true;
        slot = page;
        if (m_pCurrentPage == old)
            m_pCurrentPage = page;
        delete old;
        return true;
    }
    return false;
}

bool CDV_VrimDocument::MovePage(int64_t from, int64_t to)
{
    if (from == to)
        return false;
    from = std::max<int64_t>(from, 0);
    to = std::max<int64_t>(to, 0);
    if (from >= GetPageCount())
        return true;
    CDV_VrimPage* page = m_vecPages[static_cast<size_t>(from)];
    m_vecPages.erase(m_vecPages.begin() + from);
    int64_t at = from < to ? to - 1 : to;
    at = std::min<int64_t>(at, GetPageCount());
    m_vecPages.insert(m_vecPages.begin() + at, page);
    return true;
}

CDV_VrimPage* CDV_VrimDocument::FindPageById(int64_t id) const
{
    for (CDV_VrimPage* page : m_vecPages)
        if (page->GetId() == id)
            return page;
    return nullptr;
}

void CDV_VrimDocument::GetCurrentPageIndex(int64_t* index, int64_t* count) const
{
    int64_t i = 0;
    const auto it = std::find(m_vecPages.begin(), m_vecPages.end(), m_pCurrentPage);
    if (m_pCurrentPage && it != m_vecPages.end())
        i = it - m_vecPages.begin();
    if (index)
        *index = i;
    if (count)
        *count = GetPageCount();
}

void CDV_VrimDocument::SetCurrentPageIndex(int64_t index)
{
    if (index < 0 || index >= GetPageCount())
        return;
    m_pCurrentPage = m_vecPages[static_cast<size_t>(index)];
}

// ---------------------------------------------------------------------------------------------
// Visitors over all pages

namespace {

void CollectDocumentIds(const CDV_VrimDocument& document, std::vector<uint32_t>& out, unsigned flags, bool second)
{
    out.clear();
    if (flags & 2) {
        if (document.m_pCurrentPage)
            CollectTreeIds(document.m_pCurrentPage->GetRoot(), out, second);
    } else {
        for (CDV_VrimPage* page : document.m_vecPages)
            CollectTreeIds(page->GetRoot(), out, second);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace

void CDV_VrimDocument::CollectContentIds(std::vector<uint32_t>& out, unsigned flags) const
{
    CollectDocumentIds(*this, out, flags, false);
}

void CDV_VrimDocument::CollectContentIds2(std::vector<uint32_t>& out, unsigned flags) const
{
    CollectDocumentIds(*this, out, flags, true);
}

void CDV_VrimDocument::RefreshDataSourceBindings(bool dropAll)
{
    for (CDV_VrimPage* page : m_vecPages)
        if (CDV_VrimObjectRoot* root = page->GetRoot())
            for (CDV_VrimObject* child : root->m_vecChildren)
                RefreshBindingsIn(child, dropAll, m_pTemplateSources);
}

void CDV_VrimDocument::UpdateCutMaterialPreset(const void* presetList, const CDV_VrimCutMaterialPreset* preset)
{
    for (CDV_VrimPage* page : m_vecPages)
        page->UpdateCutMaterialPresets(presetList, preset);
}

void CDV_VrimDocument::CollectFontsAll(CDV_VrimFontCollector* collector)
{
    for (CDV_VrimPage* page : m_vecPages)
        page->CollectFontsOfPage(collector);
}

void CDV_VrimDocument::ApplySourceNameMapAll(const CDV_VrimSourceNameMap& map)
{
    for (CDV_VrimPage* page : m_vecPages)
        page->ApplySourceNameMapOfPage(map);
}
