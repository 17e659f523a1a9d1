/*
 * Edits the document's template settings and shows what a run would make from them. LoadValues
 * copies the settings into the fields, OnEditEnd writes a field back when its editing ends, and
 * SaveValues writes the fields in one pass before a preview or a run. UpdatePreview builds a page
 * that this window owns and lends its objects to the preview control, while MakePages has the
 * pages generated in the document and the page bar refreshed. Changes go straight into the
 * document's settings, so closing the window does not undo them.
 */
#include "online/CDV_VrimTemplatePreviewSettingsDialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_Resources.h"
#include "online/CDV_VrimTemplateDataSource.h"
#include "online/CDV_VrimTemplateDataSourceUtils.h"
#include "online/CDV_VrimTemplateDialog.h"
#include "online/CDV_VrimTemplateHost.h"
#include "online/internal/CDV_VrimTemplateWindowUtils.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace
{
// These codes tie the controls of the window's layout to the members in AttachControls, and they
// come back as ids in OnCommand, OnEditEnd and OnStepper. A code changed here must change in the
// layout too.
constexpr int64_t kTagList = DV_FourCC("lvDs");
constexpr int64_t kPreviewTagStart = DV_FourCC("eStr");
constexpr int64_t kTagEnd = DV_FourCC("eEnd");
constexpr int64_t kTagCopies = DV_FourCC("eCop");
constexpr int64_t kTagColumns = DV_FourCC("eCol");
constexpr int64_t kTagRows = DV_FourCC("eRow");
constexpr int64_t kTagSpaceColumns = DV_FourCC("eSpC");
constexpr int64_t kTagSpaceRows = DV_FourCC("eSpR");
constexpr int64_t kTagPages = DV_FourCC("eTpg");
constexpr int64_t kTagRange = DV_FourCC("mMpr");
constexpr int64_t kTagRangeFrom = DV_FourCC("eMps");
constexpr int64_t kTagRangeText = DV_FourCC("sMpt");
constexpr int64_t kTagRangeTo = DV_FourCC("eMpe");
constexpr int64_t kTagPage = DV_FourCC("ePag");
constexpr int64_t kTagPageTotal = DV_FourCC("sPag");
constexpr int64_t kTagFirst = DV_FourCC("bPfs");
constexpr int64_t kTagPrevious = DV_FourCC("bPpv");
constexpr int64_t kTagNext = DV_FourCC("bPnx");
constexpr int64_t kTagLast = DV_FourCC("bPls");
constexpr int64_t kTagZoomIn = DV_FourCC("bZmi");
constexpr int64_t kTagZoomOut = DV_FourCC("bZmo");
constexpr int64_t kTagZoomPage = DV_FourCC("bZmp");
constexpr int64_t kTagZoomFit = DV_FourCC("bZms");
constexpr int64_t kTagPreview = DV_FourCC("uPrv");
constexpr int64_t kTagPreviewScroll = DV_FourCC("uPsv");
constexpr int64_t kPreviewTagUpdate = DV_FourCC("bUpd");
constexpr int64_t kTagMake = DV_FourCC("bMak");

// Display options: whole numbers and decimals.
constexpr int64_t kPreviewDigits = 4;
constexpr int64_t kPreviewDecimals = 6;
constexpr double kPreviewZoomStep = 0.1;

// A string that cannot be found gives an empty text, so a column just gets no title.
std::string PreviewStringText(int id)
{
    std::string text;
    if (!LookupLocalizedString(id, text))
        text.clear();
    return text;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// The window

bool DeclareTemplatePreviewWindowController()
{
    return DeclareNativeControllerClass(kVrimTemplatePreviewController, CDV_ControllerKind::Window);
}

int64_t RunTemplatePreviewSettingsDialog(CDV_VrimWorkspaceUI* workspace, CDV_VrimDocument* document, void* parent)
{
    // Without a current page there is no template to build from, so the window is not opened and
    // the answer is -1.
    if (!document || !document->GetCurrentPage())
        return -1;
    DeclareTemplatePreviewWindowController();
    CDV_VrimTemplatePreviewSettingsDialog dialog(workspace, document);
    return dialog.DoModal(GetAppInstance(), kVrimTemplatePreviewController, parent, kVrimTemplatePreviewDialogId,
                          nullptr);
}

CDV_VrimTemplatePreviewSettingsDialog::CDV_VrimTemplatePreviewSettingsDialog(CDV_VrimWorkspaceUI* workspace,
                                                                             CDV_VrimDocument* document)
    : m_pWorkspace(workspace), m_pDocument(document)
{
    m_controlPreview.AttachScrollView(&m_controlPreviewScrollView);
}

CDV_VrimTemplatePreviewSettingsDialog::~CDV_VrimTemplatePreviewSettingsDialog()
{
    // The preview forgets the page's objects without drawing again: the window is gone.
    m_controlPreview.m_pObjects = nullptr;
    // The preview page belongs to this window. m_pTemplatePage is one of the document's own pages
    // and must not be deleted here.
    delete m_pPreviewPage;
}

bool CDV_VrimTemplatePreviewSettingsDialog::OnInitDialog()
{
    // The order counts: the members need their controls before InitControls sets them up, and
    // LoadValues selects an entry in the range list that InitControls fills.
    AttachControls();
    InitControls();
    LoadValues();
    return true;
}

bool CDV_VrimTemplatePreviewSettingsDialog::AttachControls()
{
    AttachControl(kTagList, &m_lvDataSources);
    AttachControl(kPreviewTagStart, &m_editStart);
    AttachControl(kTagEnd, &m_editEnd);
    AttachControl(kTagCopies, &m_editCopies);
    AttachControl(kTagColumns, &m_editColumns);
    AttachControl(kTagRows, &m_editRows);
    AttachControl(kTagSpaceColumns, &m_editSpaceColumns);
    AttachControl(kTagSpaceRows, &m_editSpaceRows);
    AttachControl(kTagPages, &m_editPages);
    AttachControl(kTagRange, &m_listRange);
    AttachControl(kTagRangeFrom, &m_editRangeFrom);
    AttachControl(kTagRangeText, &m_staticRangeTo);
    AttachControl(kTagRangeTo, &m_editRangeTo);
    AttachControl(kTagPage, &m_editPage);
    AttachControl(kTagPageTotal, &m_staticPages);
    AttachControl(kTagPreviewScroll, &m_controlPreviewScrollView);
    AttachControl(kTagPreview, &m_controlPreview);
    m_controlPreviewScrollView.SetContent(&m_controlPreview);
    return true;
}

bool CDV_VrimTemplatePreviewSettingsDialog::InitControls()
{
    struct FieldRange
    {
        CDV_ControlEditBox* field;
        double minimum;
        double maximum;
        int64_t option;
    };
    // Each row gives a field its spin range and number format. A new field also needs its place in
    // AttachControls, LoadValues, SaveValues and OnEditEnd.
    const FieldRange fields[] = {
        {&m_editStart, 0, 1000, kPreviewDigits},          {&m_editEnd, 0, 1000, kPreviewDigits},
        {&m_editCopies, 0, 1000, kPreviewDigits},         {&m_editColumns, 1, 100, kPreviewDigits},
        {&m_editRows, 1, 100, kPreviewDigits},            {&m_editSpaceColumns, 0, 1000, kPreviewDecimals},
        {&m_editSpaceRows, 0, 1000, kPreviewDecimals},    {&m_editPages, 0, 1000, kPreviewDigits},
        {&m_editRangeFrom, 0, 1000, kPreviewDigits},      {&m_editRangeTo, 0, 1000, kPreviewDigits},
    };
    for (const FieldRange& row : fields)
    {
        row.field->SetDisplayOption(row.option);
        row.field->AttachSpinArrows(row.minimum, row.maximum, 1.0);
    }
    m_listRange.ResetContent();
    // The order of the entries is the range mode itself, because the selected index is stored as
    // the mode: 0 uses neither range field, 1 the first and 2 both.
    for (int id : {1143, 1499, 1500})
        m_listRange.AddStringId(id);
    m_lvDataSources.InsertColumn(0, PreviewStringText(1217).c_str(), 100, 0);
    m_lvDataSources.InsertColumn(1, PreviewStringText(1221).c_str(), 100, 0);
    m_lvDataSources.InsertColumn(2, PreviewStringText(1501).c_str(), 100, 0);
    m_editEnd.Show(false);
    return true;
}

void CDV_VrimTemplatePreviewSettingsDialog::FillDataSources()
{
    // Cleared before the sources are looked up, so a document without a list shows no rows left
    // from before.
    m_lvDataSources.DeleteAllItems();
    CDV_VrimTemplateDataSourceList* sources = VrimTemplateSourcesOf(m_pDocument);
    if (!sources)
        return;
    for (size_t i = 0; i < sources->m_vecSources.size(); ++i)
    {
        CDV_VrimTemplateDataSource* source = sources->m_vecSources[i];
        CDV_String description;
        source->GetDescription(description);
        CDV_ListViewItem item;
        item.m_nMask = kDV_ListItemText;
        item.m_nRow = static_cast<int64_t>(i);
        item.m_strText = source->GetName().GetBuffer();
        // InsertItem creates the row with its name; the same item is then reused with another
        // column number to fill the kind and description cells, so this call has to come first.
        m_lvDataSources.InsertItem(item);
        item.m_nColumn = 1;
        item.m_strText = VrimTemplateKindName(source->GetKind());
        m_lvDataSources.SetItem(item);
        item.m_nColumn = 2;
        item.m_strText = description.GetBuffer();
        m_lvDataSources.SetItem(item);
    }
}

void CDV_VrimTemplatePreviewSettingsDialog::ShowRange()
{
    const CDV_VrimTemplateDataSourceSettings& settings = m_pDocument->m_templateSettings;
    // The settings count range pages from 0 and the fields from 1: a stored 0 to 4 is shown as 1
    // to 5. SaveValues and OnEditEnd take the 1 off again.
    m_editRangeFrom.SetInt(settings.m_nRangeFrom + 1, false);
    m_editRangeTo.SetInt(settings.m_nRangeTo + 1, false);
}

void CDV_VrimTemplatePreviewSettingsDialog::EnableRange(int64_t mode)
{
    // A negative mode, as from a list without a selection, leaves the fields as they are.
    if (mode < 0 || mode > 2)
        return;
    m_editRangeFrom.Enable(mode >= 1);
    m_staticRangeTo.Show(mode == 2);
    m_editRangeTo.Enable(mode == 2);
}

void CDV_VrimTemplatePreviewSettingsDialog::ShowPageTotal()
{
    CDV_String text;
    text.Format("of %lld", static_cast<long long>(m_nPageTotal));
    m_staticPages.SetTextString(text, true);
}

void CDV_VrimTemplatePreviewSettingsDialog::LoadValues()
{
    if (!m_pDocument)
        return;
    const CDV_VrimTemplateDataSourceSettings& settings = m_pDocument->m_templateSettings;
    // The template is the page that is current when the values are loaded; MakePages goes back to
    // it before a run.
    m_pTemplatePage = m_pDocument->GetCurrentPage();
    m_editStart.SetInt(settings.m_nStartRecord, false);
    m_editEnd.SetInt(settings.m_nEndRecord, false);
    m_editCopies.SetInt(settings.m_nCopiesPerPage, false);
    m_editColumns.SetInt(settings.m_nColumns, false);
    m_editRows.SetInt(settings.m_nRows, false);
    // Must come before the spacing fields, as it sets the factor they are shown with. A stored
    // spacing of 0.5 inches appears as 0.5 * 25.4 = 12.7 in millimetres.
    SetUnits(m_pDocument->m_nMatUnits);
    m_editSpaceColumns.SetDouble(0, 2, settings.m_dHorizontalSpacing * m_dUnitFactor);
    m_editSpaceRows.SetDouble(0, 2, settings.m_dVerticalSpacing * m_dUnitFactor);
    m_editPage.SetInt(m_nPreviewPage, false);
    m_nPageTotal = settings.m_nPageCount;
    m_editPages.SetInt(m_nPageTotal, false);
    ShowPageTotal();
    m_listRange.SetCurSel(settings.m_nRangeMode);
    ShowRange();
    EnableRange(settings.m_nRangeMode);
    FillDataSources();
}

void CDV_VrimTemplatePreviewSettingsDialog::SetUnits(int64_t unit)
{
    // Indexed by the document's unit number. The factor is the number of those units in one inch,
    // the unit in which the settings keep the spacing.
    static const struct
    {
        double factor;
        int64_t fieldUnit;
    } units[] = {{1.0, kDV_MeasureInches}, {25.4, kDV_MeasureMillimetres}, {2.54, kDV_MeasureCentimetres}};
    if (unit < 0 || unit > 2)
    {
        m_editSpaceColumns.SetUnit(kDV_MeasureInches, false);
        m_editSpaceRows.SetUnit(kDV_MeasureInches, false);
        return;
    }
    m_dUnitFactor = units[unit].factor;
    m_editSpaceColumns.SetUnit(units[unit].fieldUnit, false);
    m_editSpaceRows.SetUnit(units[unit].fieldUnit, false);
}

// Writes the fields one after another and stops at the first value the settings refuse. Fields
// before it stay written, as nothing is rolled back. A field that yields no number is skipped and
// its setting keeps the old value.
bool CDV_VrimTemplatePreviewSettingsDialog::SaveValues()
{
    if (!m_pDocument)
        return false;
    CDV_VrimTemplateDataSourceSettings& settings = m_pDocument->m_templateSettings;
    int64_t n = 0;
    double x = 0;
    if (m_editStart.GetInt(n) && !settings.SetStartRecord(n))
        return false;
    if (m_editColumns.GetInt(n) && !settings.SetColumns(n))
        return false;
    if (m_editRows.GetInt(n) && !settings.SetRows(n))
        return false;
    if (m_editCopies.GetInt(n) && !settings.SetCopiesPerPage(n))
        return false;
    // Back to inches: 12.7 in millimetres is stored as 12.7 / 25.4 = 0.5.
    if (m_editSpaceColumns.GetDouble(x) && !settings.SetHorizontalSpacing(x / m_dUnitFactor))
        return false;
    if (m_editSpaceRows.GetDouble(x) && !settings.SetVerticalSpacing(x / m_dUnitFactor))
        return false;
    if (m_editPages.GetInt(n) && !settings.SetPageCount(n))
        return false;
    if (const int64_t mode = m_listRange.GetCurSel(); mode >= 0 && !settings.SetRangeMode(static_cast<int32_t>(mode)))
        return false;
    if (m_editRangeFrom.GetInt(n) && !settings.SetRangeFrom(n - 1))
        return false;
    if (m_editRangeTo.GetInt(n) && !settings.SetRangeTo(n - 1))
        return false;
    return true;
}

// Commits one field. True means that the id belongs to a field handled here, even if the settings
// refused the value; false means that the id is not one of them.
bool CDV_VrimTemplatePreviewSettingsDialog::OnEditEnd(int64_t id)
{
    if (!m_pDocument)
        return false;
    CDV_VrimTemplateDataSourceSettings& settings = m_pDocument->m_templateSettings;
    int64_t n = 0;
    double x = 0;
    switch (id)
    {
    case kPreviewTagStart:
        if (m_editStart.GetInt(n))
            settings.SetStartRecord(n);
        return true;
    case kTagColumns:
    case kTagRows:
    case kTagCopies:
        if (id == kTagColumns && m_editColumns.GetInt(n))
            settings.SetColumns(n);
        else if (id == kTagRows && m_editRows.GetInt(n))
            settings.SetRows(n);
        else if (id == kTagCopies && m_editCopies.GetInt(n))
            settings.SetCopiesPerPage(n);
        // Read back from the settings after any of the three edits, so the field shows the number
        // the settings really hold, not the one typed.
        m_editCopies.SetInt(settings.m_nCopiesPerPage, false);
        return true;
    case kTagSpaceColumns:
        if (m_editSpaceColumns.GetDouble(x))
            settings.SetHorizontalSpacing(x / m_dUnitFactor);
        m_editSpaceColumns.SetDouble(0, 3, settings.m_dHorizontalSpacing * m_dUnitFactor);
        return true;
    case kTagSpaceRows:
        if (m_editSpaceRows.GetDouble(x))
            settings.SetVerticalSpacing(x / m_dUnitFactor);
        m_editSpaceRows.SetDouble(0, 3, settings.m_dVerticalSpacing * m_dUnitFactor);
        return true;
    case kTagPages:
        if (m_editPages.GetInt(n))
            settings.SetPageCount(n);
        // The total is taken from the settings, not from the field, since the page buttons and
        // ShowPage's limit rely on m_nPageTotal.
        m_nPageTotal = settings.m_nPageCount;
        m_editPages.SetInt(m_nPageTotal, false);
        ShowPageTotal();
        ShowRange();
        return true;
    case kTagRangeFrom:
    case kTagRangeTo:
        if (id == kTagRangeFrom && m_editRangeFrom.GetInt(n))
            settings.SetRangeFrom(n - 1);
        else if (id == kTagRangeTo && m_editRangeTo.GetInt(n))
            settings.SetRangeTo(n - 1);
        ShowRange();
        return true;
    default:
        return false;
    }
}

int64_t CDV_VrimTemplatePreviewSettingsDialog::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
    // Finds the field behind the native control, then treats it like any other finished edit. An
    // unknown control or an id that OnEditEnd does not handle answers 0.
    CDV_ControlEditBox* field = VrimFindEditedField(*this, edited);
    return field && OnEditEnd(field->GetId()) ? 1 : 0;
}

int64_t CDV_VrimTemplatePreviewSettingsDialog::OnStepper(int64_t id, int64_t step)
{
    CDV_ControlEditBox* field = VrimFindFieldById(*this, id);
    if (!field)
        return 0;
    // The step changes the field first, and OnEditEnd then reads it from there, so an arrow click
    // is stored just like typed input.
    field->Step(step);
    return OnEditEnd(id) ? 1 : 0;
}

void CDV_VrimTemplatePreviewSettingsDialog::ShowPage(int64_t page)
{
    // Keeps the page between 1 and the total: with 5 pages, 7 becomes 5 and 0 becomes 1. The inner
    // max keeps the upper limit at 1 or more when there are no pages, because std::clamp needs a
    // lower limit that is not above the upper one.
    m_nPreviewPage = std::clamp<int64_t>(page, 1, std::max<int64_t>(m_nPageTotal, 1));
    m_editPage.SetInt(m_nPreviewPage, false);
    UpdatePreview();
}

int64_t CDV_VrimTemplatePreviewSettingsDialog::OnCommand(int64_t id, int64_t*)
{
    switch (id)
    {
    case kTagRange:
    {
        const int64_t mode = m_listRange.GetCurSel();
        if (m_pDocument && mode >= 0)
            m_pDocument->m_templateSettings.SetRangeMode(static_cast<int32_t>(mode));
        EnableRange(mode);
        return 1;
    }
    case kTagFirst: ShowPage(1); return 1;
    case kTagPrevious: ShowPage(m_nPreviewPage - 1); return 1;
    case kTagNext: ShowPage(m_nPreviewPage + 1); return 1;
    case kTagLast: ShowPage(m_nPageTotal); return 1;
    case kTagZoomIn: m_controlPreview.ZoomPreview(kVrimPreviewZoomIn, kPreviewZoomStep); return 1;
    case kTagZoomOut: m_controlPreview.ZoomPreview(kVrimPreviewZoomOut, kPreviewZoomStep); return 1;
    case kTagZoomPage: m_controlPreview.ZoomPreview(kVrimPreviewZoomPage, kPreviewZoomStep); return 1;
    case kTagZoomFit: m_controlPreview.ZoomPreview(kVrimPreviewZoomObjects, kPreviewZoomStep); return 1;
    case kPreviewTagUpdate: UpdatePreview(); return 1;
    case kTagMake: MakePages(); return 1;
    case kDV_EndOK: EndDialog(kDV_EndOK); return 1;
    default: return 0;
    }
}

void CDV_VrimTemplatePreviewSettingsDialog::UpdatePreview()
{
    // The page is built from the document's settings, so the fields go there first. If a value is
    // refused, the present preview stays.
    if (!SaveValues())
        return;
    CDV_VrimTemplateDataSourceUtils utils;
    // The window counts pages from 1 and the builder from 0, so page 1 asks for index 0.
    CDV_VrimPage* page = m_pTemplatePage ? utils.BuildPreviewPage(m_pDocument, m_nPreviewPage - 1) : nullptr;
    // The control points into the old page's objects, so its pointer is cleared before that page
    // is deleted; the new objects are set only afterwards.
    m_controlPreview.m_pObjects = nullptr;
    delete m_pPreviewPage;
    m_pPreviewPage = page;
    if (page && page->GetRoot())
    {
        // The page is shown on the document's mat, as it lies.
        double width = 0.0, height = 0.0;
        m_pDocument->GetOrientedMatSize(&width, &height);
        m_controlPreview.SetPageSize(width, height);
        m_controlPreview.SetObjects(&page->GetRoot()->m_vecChildren, kVrimPreviewPageMode);
    }
    else
    {
        // Without a page, or without a root in it, the preview is emptied.
        m_controlPreview.SetObjects(nullptr, 0);
    }
}

void CDV_VrimTemplatePreviewSettingsDialog::MakePages()
{
    if (!SaveValues() || !m_pDocument || !m_pTemplatePage)
        return;
    // Makes the template page current again before the run, in case another page was selected
    // since the values were loaded. If the page is no longer in the document, the current page
    // stays as it is.
    for (int64_t i = 0; i < m_pDocument->GetPageCount(); ++i)
        if (m_pDocument->m_vecPages[static_cast<size_t>(i)] == m_pTemplatePage)
            m_pDocument->SetCurrentPageIndex(i);
    CDV_VrimTemplateDataSourceUtils utils;
    // The page bar is refreshed only when the run reports success.
    if (utils.GeneratePages(m_pDocument))
        VrimTemplateRefreshPageBar(m_pWorkspace);
}
