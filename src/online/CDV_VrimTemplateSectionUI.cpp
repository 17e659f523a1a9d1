/*
 * Runs the panes in which one template data source is edited: a code, a text, a date or a cell of
 * a CSV file. DataToControls fills a pane from the source selected in the owner dialog, provided
 * its kind matches. The code, date and CSV panes keep a working copy that OnCommand and OnEditEnd
 * update while the user edits, whereas the text pane works straight from its field. ControlsToData
 * then reads the controls again and leaves a new source in m_pResult, or returns false where
 * something required is missing. The CSV pane also handles a loaded file that belongs to the pane
 * until the document's file list takes it.
 */
#include "online/internal/CDV_VrimTemplateSectionUI.h"

#include <cstdio>
#include <string>

#include "document/CDV_VrimDataSourceFileList.h"
#include "foundation/CDV_NumberText.h"
#include "online/CDV_VrimTemplateDialog.h"
#include "online/internal/CDV_VrimTemplateWindowUtils.h"
#include "ui/CDV_FileDialog.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace
{
// Tags need to be unique within one pane, not across panes: eTxt is the field of both the code and
// the text pane, cInc and eInc serve code, date and CSV, and mInc is the date unit in one pane and
// the row or column choice in another.
constexpr int64_t kTagText = DV_FourCC("eTxt");
constexpr int64_t kTagIncrement = DV_FourCC("cInc");
constexpr int64_t kTagStep = DV_FourCC("eInc");
constexpr int64_t kTagUnit = DV_FourCC("mInc");
constexpr int64_t kTagDateFormat = DV_FourCC("mDat");
constexpr int64_t kTagCustomFormat = DV_FourCC("eDat");
constexpr int64_t kSectionTagStart = DV_FourCC("mTim");
constexpr int64_t kTagYear = DV_FourCC("eDyr");
constexpr int64_t kTagMonth = DV_FourCC("mDMn");
constexpr int64_t kTagDay = DV_FourCC("mDDy");
constexpr int64_t kTagSample = DV_FourCC("mDsm");
constexpr int64_t kTagFiles = DV_FourCC("mChf");
constexpr int64_t kTagChoose = DV_FourCC("bChf");
constexpr int64_t kTagFileLabel = DV_FourCC("sFnm");
constexpr int64_t kTagViewWhole = DV_FourCC("bVwd");
constexpr int64_t kTagCsvList = DV_FourCC("lvCs");
constexpr int64_t kTagSeparator = DV_FourCC("mSep");
constexpr int64_t kTagCustomSeparator = DV_FourCC("eSep");
constexpr int64_t kTagTrim = DV_FourCC("cTrm");
constexpr int64_t kTagDataType = DV_FourCC("mDtp");
constexpr int64_t kTagColumnHeaders = DV_FourCC("mHdc");
constexpr int64_t kTagRowHeaders = DV_FourCC("mHdr");
constexpr int64_t kTagColumnBy = DV_FourCC("mCol");
constexpr int64_t kTagColumn = DV_FourCC("eCol");
constexpr int64_t kTagRowBy = DV_FourCC("mRow");
constexpr int64_t kTagRow = DV_FourCC("eRow");
constexpr int64_t kTagCase = DV_FourCC("cCas");
constexpr int64_t kTagCaseList = DV_FourCC("mCas");
constexpr int64_t kTagShadow = DV_FourCC("cSha");

// Display option of whole-number fields.
constexpr int64_t kSectionDigits = 4;

// The order of the items carries meaning, because callers store the selected index or compute the
// stored value from it. Clearing first lets a list be filled again without doubling its entries.
void FillSectionList(CDV_ControlDropList& list, std::initializer_list<const char*> items)
{
    list.ResetContent();
    for (const char* item : items)
        list.AddString(item);
}

bool IsChecked(CDV_ControlCheckBox& box)
{
    return box.GetCheck() != 0;
}

// The caller owns the new object. A kind without a case here gives null, and BuildResultFrom then
// ends with an empty result.
CDV_VrimTemplateDataSource* NewSourceOfKind(int32_t kind)
{
    switch (kind)
    {
    case kVrimSourceCode: return new CDV_VrimTemplateDataSourceCode;
    case kVrimSourceCsv: return new CDV_VrimTemplateDataSourceCsv;
    case kVrimSourceDate: return new CDV_VrimTemplateDataSourceDate;
    case kVrimSourceText: return new CDV_VrimTemplateDataSourceText;
    default: return nullptr;
    }
}
}  // namespace

// List order and stored kind differ, so an index must not be stored as it is: entry 0 (tab)
// becomes kind 3. A negative index, meaning no selection, would also come out as 0, the custom
// text, which is why callers test for entry >= 0 first.
int32_t VrimCsvSeparatorKindOfEntry(int64_t entry)
{
    switch (entry)
    {
    case 0: return 3;  // tab
    case 1: return 1;  // comma
    case 2: return 2;  // semicolon
    default: return 0;  // the custom text
    }
}

// Reverse of VrimCsvSeparatorKindOfEntry, and the two must change together. Kind 3 selects entry
// 0; kind 0 and any unknown kind select the custom entry.
int64_t VrimCsvSeparatorEntryOfKind(int32_t kind)
{
    switch (kind)
    {
    case 3: return 0;
    case 1: return 1;
    case 2: return 2;
    default: return kVrimCsvSeparatorEntryCustom;
    }
}

// Gives for example "people.csv (120 rows, 4 col)". The counts are cast because %d takes an int.
void VrimCsvFileLabel(const CDV_VrimTemplateDataSourceFileCsv& file, CDV_String& text)
{
    text.Format("%s (%d rows, %d col)", file.GetLocation().GetFileName().c_str(),
                static_cast<int>(file.GetRowCount()), static_cast<int>(file.GetColumnCount()));
}

bool DeclareTemplateSectionControllers()
{
    bool all = true;
    // The call stands before "&& all" so that a failed declaration does not stop the remaining
    // classes from being declared; the result still ends up false.
    for (const char* name : {kVrimTemplateSectionCodeView, kVrimTemplateSectionCsvView, kVrimTemplateSectionDateView,
                             kVrimTemplateSectionTextView})
        all = DeclareNativeControllerClass(name, CDV_ControllerKind::Pane) && all;
    return all;
}

// ---------------------------------------------------------------------------------------------
// The base

CDV_VrimTemplateSectionUI::CDV_VrimTemplateSectionUI(CDV_VrimTemplateDialog* owner) : m_pOwnerDialog(owner) {}

CDV_VrimTemplateSectionUI::~CDV_VrimTemplateSectionUI() = default;

// Attaching comes first, since InitControls fills and configures the controls that AttachControls
// has bound to their tags.
bool CDV_VrimTemplateSectionUI::OnInitDialog()
{
    AttachControls();
    InitControls();
    return true;
}

// 0 means the id was not handled; the panes return 1 for the ids they act on.
int64_t CDV_VrimTemplateSectionUI::OnCommand(int64_t, int64_t*)
{
    return 0;
}

bool CDV_VrimTemplateSectionUI::OnEditEnd(int64_t)
{
    return false;
}

// Maps the native control back to its field and hands the field's id to the virtual OnEditEnd, so
// typed values and arrow steps are stored by the same code. An unknown control gives 0.
int64_t CDV_VrimTemplateSectionUI::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
    CDV_ControlEditBox* field = VrimFindEditedField(*this, edited);
    return field && OnEditEnd(field->GetId()) ? 1 : 0;
}

int64_t CDV_VrimTemplateSectionUI::OnStepper(int64_t id, int64_t step)
{
    CDV_ControlEditBox* field = VrimFindFieldById(*this, id);
    if (!field)
        return 0;
    // The field has to change before OnEditEnd runs, because OnEditEnd reads the new value back
    // out of the field.
    field->Step(step);
    return OnEditEnd(id) ? 1 : 0;
}

// Accepts 1 to 1000, the same range as the arrows of the step fields. Unreadable text, 0 or 1500
// leaves the former step in place. The lower bound is tested before the cast, as a negative number
// would turn into a huge unsigned one.
void CDV_VrimTemplateSectionUI::StoreStep(CDV_ControlEditBox& field, CDV_VrimTemplateDataSource& working)
{
    int64_t step = 0;
    if (field.GetInt(step) && step >= 1 && step <= 1000)
        working.SetStep(static_cast<uint64_t>(step));
}

// Null without an owner, without a selection or when the selected source is of another kind. The
// kind test keeps a pane from copying settings out of a source that is not its own.
CDV_VrimTemplateDataSource* CDV_VrimTemplateSectionUI::GetSelectedOfKind() const
{
    CDV_VrimTemplateDataSource* selected = m_pOwnerDialog ? m_pOwnerDialog->GetSelectedSource() : nullptr;
    return selected && selected->GetKind() == GetSourceKind() ? selected : nullptr;
}

CDV_VrimTemplateDataSourceList* CDV_VrimTemplateSectionUI::GetSources() const
{
    return m_pOwnerDialog ? m_pOwnerDialog->GetDataSources() : nullptr;
}

// Creates a new object of the same kind and copies the settings into it, so the result is an
// object apart from the working copy. A result still held from an earlier call is replaced.
void CDV_VrimTemplateSectionUI::BuildResultFrom(const CDV_VrimTemplateDataSource& working)
{
    m_pResult.reset(NewSourceOfKind(working.GetKind()));
    if (m_pResult)
        m_pResult->CopySettings(&working);
}

// The CSV column and row fields can hold a name as well as a number, so their text is parsed here.
// On false the callers ignore the value.
bool CDV_VrimTemplateSectionUI::ReadWholeNumber(CDV_ControlEditBox& field, int64_t& value)
{
    CDV_String text;
    field.GetTextString(text);
    return ParseInt64Text(text.GetBuffer(), 0, value);
}

// ---------------------------------------------------------------------------------------------
// Code

CDV_VrimTemplateSectionUI_Code::CDV_VrimTemplateSectionUI_Code(CDV_VrimTemplateDialog* owner)
    : CDV_VrimTemplateSectionUI(owner)
{
}

bool CDV_VrimTemplateSectionUI_Code::AttachControls()
{
    AttachControl(kTagText, &m_editCode);
    AttachControl(kTagIncrement, &m_checkIncrement);
    AttachControl(kTagStep, &m_editStep);
    return true;
}

bool CDV_VrimTemplateSectionUI_Code::InitControls()
{
    m_editStep.SetDisplayOption(kSectionDigits);
    m_editStep.AttachSpinArrows(1.0, 1000.0, 1.0);
    return true;
}

// With no code source selected the working copy stays as it was, so the pane shows the last values
// again. The step has a meaning only with auto increment and is hidden otherwise.
void CDV_VrimTemplateSectionUI_Code::DataToControls()
{
    if (CDV_VrimTemplateDataSource* selected = GetSelectedOfKind())
        m_working.CopySettings(selected);
    m_editCode.SetTextString(m_working.m_code, false);
    m_checkIncrement.SetCheck(m_working.GetAutoIncrement());
    m_editStep.SetInt(static_cast<int64_t>(m_working.GetStep()), false);
    m_editStep.Show(m_working.GetAutoIncrement());
}

bool CDV_VrimTemplateSectionUI_Code::ControlsToData()
{
    CDV_String code;
    m_editCode.GetTextString(code);
    // An empty code is refused before the working copy or m_pResult is touched, so an earlier
    // result remains.
    if (code.IsEmpty())
        return false;
    m_working.m_code = code;
    m_working.SetAutoIncrement(IsChecked(m_checkIncrement));
    // Stores the step through the same range check as a finished edit; a refused value keeps the
    // former step.
    OnEditEnd(kTagStep);
    BuildResultFrom(m_working);
    return true;
}

int64_t CDV_VrimTemplateSectionUI_Code::OnCommand(int64_t id, int64_t*)
{
    if (id != kTagIncrement)
        return 0;
    m_working.SetAutoIncrement(IsChecked(m_checkIncrement));
    m_editStep.Show(m_working.GetAutoIncrement());
    return 1;
}

bool CDV_VrimTemplateSectionUI_Code::OnEditEnd(int64_t id)
{
    // An empty code is accepted here, in the middle of editing; ControlsToData is where it gets
    // refused.
    if (id == kTagText)
    {
        m_editCode.GetTextString(m_working.m_code);
        return true;
    }
    if (id == kTagStep)
    {
        StoreStep(m_editStep, m_working);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Text

CDV_VrimTemplateSectionUI_Text::CDV_VrimTemplateSectionUI_Text(CDV_VrimTemplateDialog* owner)
    : CDV_VrimTemplateSectionUI(owner)
{
}

bool CDV_VrimTemplateSectionUI_Text::AttachControls()
{
    AttachControl(kTagText, &m_editText);
    return true;
}

// This pane has no working copy. When the selection is not a text source, the field keeps what it
// shows.
void CDV_VrimTemplateSectionUI_Text::DataToControls()
{
    if (auto* selected = dynamic_cast<CDV_VrimTemplateDataSourceText*>(GetSelectedOfKind()))
        m_editText.SetTextString(selected->m_pattern, false);
}

// The text goes directly into the new source, which m_pResult then owns. Unlike the code pane, an
// empty text is accepted.
bool CDV_VrimTemplateSectionUI_Text::ControlsToData()
{
    auto* source = new CDV_VrimTemplateDataSourceText;
    m_editText.GetText(source->m_pattern);
    m_pResult.reset(source);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Date

CDV_VrimTemplateSectionUI_Date::CDV_VrimTemplateSectionUI_Date(CDV_VrimTemplateDialog* owner)
    : CDV_VrimTemplateSectionUI(owner)
{
}

bool CDV_VrimTemplateSectionUI_Date::AttachControls()
{
    AttachControl(kTagDateFormat, &m_listFormat);
    AttachControl(kTagCustomFormat, &m_editFormat);
    AttachControl(kSectionTagStart, &m_listStart);
    AttachControl(kTagYear, &m_editYear);
    AttachControl(kTagMonth, &m_listMonth);
    AttachControl(kTagDay, &m_listDay);
    AttachControl(kTagIncrement, &m_checkIncrement);
    AttachControl(kTagUnit, &m_listUnit);
    AttachControl(kTagStep, &m_editStep);
    AttachControl(kTagSample, &m_staticSample);
    return true;
}

bool CDV_VrimTemplateSectionUI_Date::InitControls()
{
    // The positions are the stored values: formats 0 to 6 go into m_nFormat, with 0 for the custom
    // text, and units 0, 1 and 2 into m_nAdvanceUnit. Reordering or inserting entries would change
    // the meaning of saved choices, and the range checks on the index (0 to 6, 0 to 2) have to
    // follow the number of entries.
    FillSectionList(m_listFormat, {"(Custom)", "{YYYY}-{MM}-{DD}", "{MM}-{DD}-{YYYY}", "{MM}/{DD}/{YYYY}",
                                   "{MM}-{DD}-{YY}", "{MM}-{YYYY}", "{mm} {DD} {YYYY}"});
    FillSectionList(m_listStart, {"Custom", "Now"});
    FillSectionList(m_listMonth, {"1 (jan)", "2 (feb)", "3 (mar)", "4 (apr)", "5 (may)", "6 (jun)", "7 (jul)",
                                  "8 (aug)", "9 (sep)", "10 (oct)", "11 (nov)", "12 (dec)"});
    FillSectionList(m_listUnit, {"Years", "Months", "Days"});
    m_editYear.SetDisplayOption(kSectionDigits);
    m_editYear.AttachSpinArrows(1.0, 3000.0, 1.0);
    m_editStep.SetDisplayOption(kSectionDigits);
    m_editStep.AttachSpinArrows(1.0, 1000.0, 1.0);
    return true;
}

// The day list is rebuilt each time because its length depends on month and year: February 2024
// gets 29 entries, February 2023 gets 28. List positions start at 0, so 15 March selects month 2
// and day 14. The day is selected last, after its entry exists.
void CDV_VrimTemplateSectionUI_Date::ShowDate(const CDV_DateTime& date)
{
    m_editYear.SetInt(date.GetYear(), false);
    m_listMonth.SetCurSel(date.GetMonth() - 1);
    m_listDay.ResetContent();
    const int days = CDV_DateTime::DaysInMonth(date.GetYear(), date.GetMonth());
    for (int day = 1; day <= days; ++day)
        m_listDay.AddString(std::to_string(day).c_str());
    m_listDay.SetCurSel(date.GetDay() - 1);
}

// The sample is made from the working copy, not from the controls, so a change must be stored
// before this is called.
void CDV_VrimTemplateSectionUI_Date::ShowSample()
{
    CDV_String sample;
    m_working.GetSample(sample);
    m_staticSample.SetTextString(sample, true);
}

void CDV_VrimTemplateSectionUI_Date::ShowIncrement()
{
    const bool on = m_working.GetAutoIncrement();
    m_listUnit.Show(on);
    m_listUnit.Enable(on);
    m_editStep.Show(on);
    m_editStep.Enable(on);
}

// Makes a valid date out of the three controls, stores it and writes it back to them. After 31
// January, choosing April still finds index 30 in the old day list, which means day 31; April has
// 30 days, so the date becomes 30 April and the day list shrinks to 30 entries.
void CDV_VrimTemplateSectionUI_Date::ApplyFixedDate()
{
    int64_t year = m_working.m_fixedDate.GetYear();
    // A failed or out-of-range read may have left another number in the variable, so the stored
    // year is fetched again.
    if (!m_editYear.GetInt(year) || year < 1 || year > 3000)
        year = m_working.m_fixedDate.GetYear();
    int64_t month = m_listMonth.GetCurSel() + 1;
    if (month < 1 || month > 12)
        month = 1;
    // No selection gives day 0, which is raised to 1 below; the upper limit needs year and month
    // to be settled first.
    int64_t day = m_listDay.GetCurSel() + 1;
    const int days = CDV_DateTime::DaysInMonth(year, month);
    if (day < 1)
        day = 1;
    if (day > days)
        day = days;
    m_working.m_fixedDate.SetDate(month, day, year);
    m_working.m_fixedDate.SetTime(0, 0, 0);
    ShowDate(m_working.m_fixedDate);
    ShowSample();
}

void CDV_VrimTemplateSectionUI_Date::DataToControls()
{
    if (CDV_VrimTemplateDataSource* selected = GetSelectedOfKind())
        m_working.CopySettings(selected);
    m_listFormat.SetCurSel(m_working.m_nFormat);
    m_editFormat.SetTextString(m_working.m_customFormat, false);
    m_editFormat.Show(m_working.m_nFormat == 0);
    m_listStart.SetCurSel(m_working.m_nStart == 1 ? 1 : 0);
    const bool fixed = m_working.m_nStart != 1;
    // With the start set to now, a default-constructed date is shown in disabled fields and
    // m_fixedDate stays untouched in the working copy.
    CDV_DateTime start;
    if (fixed)
        start = m_working.m_fixedDate;
    ShowDate(start);
    for (CDV_Control* control : {static_cast<CDV_Control*>(&m_editYear), static_cast<CDV_Control*>(&m_listMonth),
                                 static_cast<CDV_Control*>(&m_listDay)})
        control->Enable(fixed);
    m_checkIncrement.SetCheck(m_working.GetAutoIncrement());
    m_listUnit.SetCurSel(m_working.m_nAdvanceUnit);
    m_editStep.SetInt(static_cast<int64_t>(m_working.GetStep()), false);
    ShowIncrement();
    ShowSample();
}

// Reads the controls again rather than relying on the change events alone. Values that fail their
// check leave the former setting in the working copy, and the result is built in every case.
bool CDV_VrimTemplateSectionUI_Date::ControlsToData()
{
    const int64_t format = m_listFormat.GetCurSel();
    if (format >= 0 && format <= 6)
        m_working.m_nFormat = static_cast<int32_t>(format);
    if (m_working.m_nFormat == 0)
        m_editFormat.GetTextString(m_working.m_customFormat);
    m_working.m_nStart = m_listStart.GetCurSel() == 1 ? 1 : 0;
    if (m_working.m_nStart == 0)
    {
        int64_t year = 0;
        const int64_t month = m_listMonth.GetCurSel() + 1;
        const int64_t day = m_listDay.GetCurSel() + 1;
        // The order of the tests matters: year and month are known to be in range before
        // DaysInMonth is asked. Here a date is not corrected as in ApplyFixedDate: 31 with April
        // is refused as a whole and the former fixed date stays.
        if (m_editYear.GetInt(year) && year >= 1 && year <= 3000 && month >= 1 && month <= 12 && day >= 1 &&
            day <= CDV_DateTime::DaysInMonth(year, month))
        {
            m_working.m_fixedDate.SetDate(month, day, year);
            m_working.m_fixedDate.SetTime(0, 0, 0);
        }
    }
    m_working.SetAutoIncrement(IsChecked(m_checkIncrement));
    // With auto increment off, unit and step keep their former values in the working copy, so they
    // are still there when it is switched on again.
    if (m_working.GetAutoIncrement())
    {
        const int64_t unit = m_listUnit.GetCurSel();
        if (unit >= 0 && unit <= 2)
            m_working.m_nAdvanceUnit = static_cast<int32_t>(unit);
        OnEditEnd(kTagStep);
    }
    BuildResultFrom(m_working);
    return true;
}

int64_t CDV_VrimTemplateSectionUI_Date::OnCommand(int64_t id, int64_t*)
{
    if (id == kTagDateFormat)
    {
        const int64_t format = m_listFormat.GetCurSel();
        // A negative index, with nothing selected, keeps the former format, and the custom field
        // then follows that one.
        if (format >= 0 && format <= 6)
            m_working.m_nFormat = static_cast<int32_t>(format);
        m_editFormat.Show(m_working.m_nFormat == 0);
        ShowSample();
        return 1;
    }
    if (id == kSectionTagStart)
    {
        m_working.m_nStart = m_listStart.GetCurSel() == 1 ? 1 : 0;
        const bool fixed = m_working.m_nStart == 0;
        for (CDV_Control* control : {static_cast<CDV_Control*>(&m_editYear), static_cast<CDV_Control*>(&m_listMonth),
                                     static_cast<CDV_Control*>(&m_listDay)})
            control->Enable(fixed);
        if (!fixed)
        {
            // Changes what the fields show and not m_fixedDate. The start kind is already stored
            // above, so the sample is made with the new one.
            ShowDate(CDV_DateTime());
            ShowSample();
        }
        return 1;
    }
    // Either choice can make the day invalid or change the length of the day list, so both go
    // through the full correction.
    if (id == kTagMonth || id == kTagDay)
    {
        ApplyFixedDate();
        return 1;
    }
    if (id == kTagIncrement)
    {
        m_working.SetAutoIncrement(IsChecked(m_checkIncrement));
        ShowIncrement();
        return 1;
    }
    if (id == kTagUnit)
    {
        const int64_t unit = m_listUnit.GetCurSel();
        if (unit >= 0 && unit <= 2)
            m_working.m_nAdvanceUnit = static_cast<int32_t>(unit);
        return 1;
    }
    return 0;
}

bool CDV_VrimTemplateSectionUI_Date::OnEditEnd(int64_t id)
{
    if (id == kTagCustomFormat)
    {
        m_editFormat.GetTextString(m_working.m_customFormat);
        ShowSample();
        return true;
    }
    if (id == kTagYear)
    {
        int64_t year = 0;
        // Going from 29 February 2024 to 2023 ends on 28 February through ApplyFixedDate. A year
        // outside 1 to 3000 leaves the date alone, yet the edit still counts as handled.
        if (m_editYear.GetInt(year) && year >= 1 && year <= 3000)
            ApplyFixedDate();
        return true;
    }
    if (id == kTagStep)
    {
        StoreStep(m_editStep, m_working);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// CSV

CDV_VrimTemplateSectionUI_Csv::CDV_VrimTemplateSectionUI_Csv(CDV_VrimTemplateDialog* owner)
    : CDV_VrimTemplateSectionUI(owner)
{
}

// A file that was loaded but never entered in the document's list has no other owner, so it is
// released with the pane.
CDV_VrimTemplateSectionUI_Csv::~CDV_VrimTemplateSectionUI_Csv()
{
    DiscardUnlistedFile();
}

bool CDV_VrimTemplateSectionUI_Csv::AttachControls()
{
    AttachControl(kTagFiles, &m_listFiles);
    AttachControl(kTagChoose, &m_buttonChoose);
    AttachControl(kTagFileLabel, &m_staticFile);
    AttachControl(kTagViewWhole, &m_buttonView);
    AttachControl(kTagCsvList, &m_lvCsvDataSource);
    AttachControl(kTagSeparator, &m_listSeparator);
    AttachControl(kTagCustomSeparator, &m_editSeparator);
    AttachControl(kTagTrim, &m_checkTrim);
    AttachControl(kTagDataType, &m_listDataType);
    AttachControl(kTagColumnHeaders, &m_checkColumnHeaders);
    AttachControl(kTagRowHeaders, &m_checkRowHeaders);
    AttachControl(kTagColumnBy, &m_listColumnBy);
    AttachControl(kTagColumn, &m_editColumn);
    AttachControl(kTagRowBy, &m_listRowBy);
    AttachControl(kTagRow, &m_editRow);
    AttachControl(kTagIncrement, &m_checkIncrement);
    AttachControl(kTagUnit, &m_listAdvance);
    AttachControl(kTagStep, &m_editStep);
    AttachControl(kTagCase, &m_checkCase);
    AttachControl(kTagCaseList, &m_listCase);
    AttachControl(kTagShadow, &m_checkShadow);
    return true;
}

bool CDV_VrimTemplateSectionUI_Csv::InitControls()
{
    // The tab entry stands for the tab character; the last entry opens the custom separator.
    FillSectionList(m_listSeparator, {"<tab>", ", (comma)", "; (semi-colon)", "(Custom)"});
    FillSectionList(m_listDataType, {"Color", "Image", "Text"});
    FillSectionList(m_listColumnBy, {"#", "Name"});
    FillSectionList(m_listRowBy, {"#", "Name"});
    FillSectionList(m_listAdvance, {"Row", "Column"});
    FillSectionList(m_listCase, {"UPPERCASE", "lowercase"});
    m_editStep.SetDisplayOption(kSectionDigits);
    m_editStep.AttachSpinArrows(1.0, 1000.0, 1.0);
    RefreshFileList();
    return true;
}

// Compares addresses, not contents: a second object for the same file counts as unlisted. The
// answer decides ownership, as listed entries are never deleted by this pane. Without a file or a
// list it is false.
bool CDV_VrimTemplateSectionUI_Csv::IsListed(const CDV_VrimTemplateDataSourceFileCsv* file) const
{
    CDV_VrimTemplateDataSourceList* sources = GetSources();
    if (!file || !sources || !sources->m_pCsvFiles)
        return false;
    for (CDV_VrimTemplateDataSourceFile* each : sources->m_pCsvFiles->m_vecFiles)
        if (each == file)
            return true;
    return false;
}

// Deletes the current file if it is neither in the list nor referred to by the working copy, which
// would otherwise keep a dangling pointer. The pane's pointer is cleared in every case, so callers
// set the new file after this call and not before it.
void CDV_VrimTemplateSectionUI_Csv::DiscardUnlistedFile()
{
    if (m_pCsvFile && !IsListed(m_pCsvFile) && m_pCsvFile != m_working.m_pCsvFile)
        delete m_pCsvFile;
    m_pCsvFile = nullptr;
}

// Entry 0 is the fixed "Choose new file", so file i of the document's list stands at position i +
// 1. Refilling empties the list first; DataToControls and LoadChosenFile therefore call
// ShowChosenFile afterwards to select the right entry.
void CDV_VrimTemplateSectionUI_Csv::RefreshFileList()
{
    m_listFiles.ResetContent();
    m_listFiles.AddString("Choose new file");
    CDV_VrimTemplateDataSourceList* sources = GetSources();
    if (!sources || !sources->m_pCsvFiles)
        return;
    for (CDV_VrimTemplateDataSourceFile* file : sources->m_pCsvFiles->m_vecFiles)
        m_listFiles.AddString(file->GetLocation().GetFileName().c_str());
}

void CDV_VrimTemplateSectionUI_Csv::ShowChosenFile()
{
    if (!m_pCsvFile)
    {
        m_staticFile.SetText("", true);
        m_listFiles.SetCurSel(0);
        m_buttonChoose.Enable(true);
        m_buttonView.Enable(false);
        return;
    }
    CDV_String label;
    VrimCsvFileLabel(*m_pCsvFile, label);
    m_staticFile.SetTextString(label, true);
    // Stays 0 for a loaded file that is not in the list yet: the list then shows "Choose new
    // file", choosing another file remains possible and the whole file can be viewed. The third
    // listed file gives 3 and disables the choose button.
    int64_t index = 0;
    if (CDV_VrimTemplateDataSourceList* sources = GetSources(); sources && sources->m_pCsvFiles)
        for (size_t i = 0; i < sources->m_pCsvFiles->m_vecFiles.size(); ++i)
            if (sources->m_pCsvFiles->m_vecFiles[i] == m_pCsvFile)
                index = static_cast<int64_t>(i) + 1;
    m_listFiles.SetCurSel(index);
    m_buttonView.Enable(true);
    m_buttonChoose.Enable(index == 0);
}

void CDV_VrimTemplateSectionUI_Csv::DataToControls()
{
    if (CDV_VrimTemplateDataSource* selected = GetSelectedOfKind())
        m_working.CopySettings(selected);
    RefreshFileList();
    // The working copy decides which file is current. The old one is discarded while m_pCsvFile
    // still points to it; when both pointers are equal there is nothing to release.
    if (m_pCsvFile != m_working.m_pCsvFile)
    {
        DiscardUnlistedFile();
        m_pCsvFile = m_working.m_pCsvFile;
    }
    ShowChosenFile();
    m_checkTrim.SetCheck(m_working.m_bTrim != 0);
    m_checkColumnHeaders.SetCheck(m_working.m_bColumnHeaders != 0);
    m_checkRowHeaders.SetCheck(m_working.m_bRowHeaders != 0);
    m_listDataType.SetCurSel(m_working.m_nDataType);
    m_listSeparator.SetCurSel(VrimCsvSeparatorEntryOfKind(m_working.m_nSeparatorKind));
    m_editSeparator.SetTextString(m_working.m_customSeparator, false);
    m_editSeparator.Show(m_working.m_nSeparatorKind == 0);
    m_listColumnBy.SetCurSel(m_working.m_nStartColumnBy == 1 ? 1 : 0);
    // One field serves both ways of naming the start column, a name for 1 and a number otherwise;
    // the row field below works alike.
    if (m_working.m_nStartColumnBy == 1)
        m_editColumn.SetTextString(m_working.m_startColumnName, false);
    else
        m_editColumn.SetInt(static_cast<int64_t>(m_working.m_nStartColumnNumber), false);
    m_listRowBy.SetCurSel(m_working.m_nStartRowBy == 1 ? 1 : 0);
    if (m_working.m_nStartRowBy == 1)
        m_editRow.SetTextString(m_working.m_startRowName, false);
    else
        m_editRow.SetInt(static_cast<int64_t>(m_working.m_nStartRowNumber), false);
    const bool increment = m_working.GetAutoIncrement();
    m_checkIncrement.SetCheck(increment);
    m_listAdvance.SetCurSel(m_working.m_nAdvanceAlong == 1 ? 1 : 0);
    m_listAdvance.Enable(increment);
    m_editStep.SetInt(static_cast<int64_t>(m_working.GetStep()), false);
    m_editStep.Show(increment);
    // 0 means the case is left alone, 1 is uppercase and 2 lowercase, so the list position is the
    // value less one and is set for nonzero values.
    m_checkCase.SetCheck(m_working.m_nCase != 0);
    m_listCase.Enable(m_working.m_nCase != 0);
    if (m_working.m_nCase != 0)
        m_listCase.SetCurSel(m_working.m_nCase - 1);
    // The rows shown may come from a file viewed earlier, so they go whenever the pane is filled
    // anew.
    m_lvCsvDataSource.DeleteAllItems();
}

bool CDV_VrimTemplateSectionUI_Csv::ControlsToData()
{
    // A CSV source needs a file. Returning here leaves the working copy and any earlier result as
    // they were.
    if (!m_pCsvFile)
        return false;
    CDV_VrimTemplateDataSourceList* sources = GetSources();
    if (sources && sources->m_pCsvFiles && !IsListed(m_pCsvFile))
    {
        // An equal entry already listed serves instead of the new one.
        CDV_VrimTemplateDataSourceFile* held = AddDataSourceFile(sources->m_pCsvFiles, m_pCsvFile);
        // A different pointer means the list did not take this object, so the pane still owns it
        // and must delete it. When the pointers are equal, the list has the object and it must not
        // be deleted here.
        if (held != m_pCsvFile)
        {
            // Cleared before the delete so that the working copy does not refer to a freed object;
            // it receives the listed entry further down.
            if (m_working.m_pCsvFile == m_pCsvFile)
                m_working.m_pCsvFile = nullptr;
            delete m_pCsvFile;
        }
        m_pCsvFile = static_cast<CDV_VrimTemplateDataSourceFileCsv*>(held);
    }
    m_working.m_pCsvFile = m_pCsvFile;
    m_working.m_bTrim = IsChecked(m_checkTrim) ? 1 : 0;
    m_working.m_bColumnHeaders = IsChecked(m_checkColumnHeaders) ? 1 : 0;
    m_working.m_bRowHeaders = IsChecked(m_checkRowHeaders) ? 1 : 0;
    const int64_t type = m_listDataType.GetCurSel();
    if (type >= 0 && type <= 2)
        m_working.m_nDataType = static_cast<int32_t>(type);
    const int64_t separator = m_listSeparator.GetCurSel();
    if (separator >= 0)
        m_working.m_nSeparatorKind = VrimCsvSeparatorKindOfEntry(separator);
    if (m_working.m_nSeparatorKind == 0)
        m_editSeparator.GetTextString(m_working.m_customSeparator);
    // Shared by column and row, and used after a successful read alone. Text that is not a number,
    // or a negative number, keeps the former start; 0 is accepted.
    int64_t number = 0;
    m_working.m_nStartColumnBy = m_listColumnBy.GetCurSel() == 1 ? 1 : 0;
    if (m_working.m_nStartColumnBy == 1)
        m_editColumn.GetTextString(m_working.m_startColumnName);
    else if (ReadWholeNumber(m_editColumn, number) && number >= 0)
        m_working.m_nStartColumnNumber = static_cast<uint64_t>(number);
    m_working.m_nStartRowBy = m_listRowBy.GetCurSel() == 1 ? 1 : 0;
    if (m_working.m_nStartRowBy == 1)
        m_editRow.GetTextString(m_working.m_startRowName);
    else if (ReadWholeNumber(m_editRow, number) && number >= 0)
        m_working.m_nStartRowNumber = static_cast<uint64_t>(number);
    m_working.SetAutoIncrement(IsChecked(m_checkIncrement));
    if (m_working.GetAutoIncrement())
    {
        m_working.m_nAdvanceAlong = m_listAdvance.GetCurSel() == 1 ? 1 : 0;
        StoreStep(m_editStep, m_working);
    }
    // With the box checked and nothing selected in the list, the result is 1, uppercase.
    m_working.m_nCase = IsChecked(m_checkCase) ? static_cast<int32_t>(m_listCase.GetCurSel() == 1 ? 2 : 1) : 0;
    BuildResultFrom(m_working);
    return true;
}

// Loads into a new entry when there is no current file, otherwise into the current one, whose
// address and place in the list stay the same. A new entry becomes the current file after a
// successful load and is deleted on failure, so a failed first choice leaves the pane without a
// file.
bool CDV_VrimTemplateSectionUI_Csv::LoadChosenFile(const CDV_Path& location)
{
    const bool fresh = m_pCsvFile == nullptr;
    CDV_VrimTemplateDataSourceFileCsv* entry = fresh ? new CDV_VrimTemplateDataSourceFileCsv : m_pCsvFile;
    CDV_VrimCsvSeparator separator;
    // The separator comes from the working copy, so a changed choice must be stored there before
    // loading.
    m_working.GetSeparator(separator);
    if (!entry->Load(location, separator, false))
    {
        if (fresh)
            delete entry;
        return false;
    }
    m_pCsvFile = entry;
    RefreshFileList();
    m_lvCsvDataSource.DeleteAllItems();
    ShowChosenFile();
    return true;
}

void CDV_VrimTemplateSectionUI_Csv::ViewWholeFile()
{
    m_lvCsvDataSource.DeleteAllColumns();
    if (!m_pCsvFile)
        return;
    CDV_VrimCsvSeparator separator;
    m_working.GetSeparator(separator);
    // Reads the file again with the last argument true, after which its table is needed;
    // LoadChosenFile passes false and uses no table. The columns are already gone at this point,
    // so a failure leaves the view without any.
    if (!m_pCsvFile->Load(m_pCsvFile->GetLocation(), separator, true) || !m_pCsvFile->GetTable())
        return;
    const std::vector<std::vector<std::string>>& rows = m_pCsvFile->GetTable()->m_rows;
    // The first row sets the width. With 3 cells there are 4 columns titled 0 to 3, where column 0
    // holds the row number counted from 1. A later row with 2 cells gets an empty third one, and
    // of a row with 5 cells the last two are not shown.
    const size_t columns = rows.empty() ? 0 : rows.front().size();
    for (size_t column = 0; column <= columns; ++column)
        m_lvCsvDataSource.InsertColumn(static_cast<int64_t>(column), std::to_string(column).c_str(), 80, 0);
    for (size_t row = 0; row < rows.size(); ++row)
    {
        CDV_ListViewItem item;
        item.m_nMask = kDV_ListItemText;
        item.m_nRow = static_cast<int64_t>(row);
        item.m_nColumn = 0;
        item.m_strText = std::to_string(row + 1);
        // The row is inserted with its number first; the same item is then reused with a new
        // column and text to fill the other cells of that row.
        m_lvCsvDataSource.InsertItem(item);
        for (size_t column = 0; column < columns; ++column)
        {
            item.m_nColumn = static_cast<int64_t>(column) + 1;
            item.m_strText = column < rows[row].size() ? rows[row][column] : std::string();
            m_lvCsvDataSource.SetItem(item);
        }
    }
    // The load may have changed the row and column counts in the label.
    ShowChosenFile();
}

// The choice comes back through OnFileChosen, bound to this object, so the pane has to exist until
// the panel has reported.
void CDV_VrimTemplateSectionUI_Csv::ChooseFile()
{
    VrimShowTemplateFilePanel(false, "*.csv", nullptr, false, GetParentHandle(),
                              CDV_FileDialog::ResultHandler::Bind(this, &CDV_VrimTemplateSectionUI_Csv::OnFileChosen));
}

void CDV_VrimTemplateSectionUI_Csv::OnFileChosen(CDV_FileDialog* dialog)
{
    const CDV_Path chosen = VrimTakeChosenPath(dialog);
    // An empty path means no file was chosen, and the current file stays.
    if (!chosen.IsEmpty())
        LoadChosenFile(chosen);
}

int64_t CDV_VrimTemplateSectionUI_Csv::OnCommand(int64_t id, int64_t*)
{
    switch (id)
    {
    case kTagFiles:
    {
        const int64_t index = m_listFiles.GetCurSel();
        CDV_VrimTemplateDataSourceList* sources = GetSources();
        CDV_VrimTemplateDataSourceFileCsv* entry = nullptr;
        // Position 0 and positions beyond the list leave the entry null, which means no current
        // file; position 1 is the first listed file.
        if (index > 0 && sources && sources->m_pCsvFiles &&
            index <= static_cast<int64_t>(sources->m_pCsvFiles->m_vecFiles.size()))
            entry = dynamic_cast<CDV_VrimTemplateDataSourceFileCsv*>(sources->m_pCsvFiles->m_vecFiles[index - 1]);
        // Runs before the pointer is replaced, since it works on m_pCsvFile. Choosing the current
        // file again must not discard it.
        if (entry != m_pCsvFile)
            DiscardUnlistedFile();
        m_pCsvFile = entry;
        ShowChosenFile();
        return 1;
    }
    case kTagChoose:
        ChooseFile();
        return 1;
    case kTagSeparator:
        m_editSeparator.Show(m_listSeparator.GetCurSel() == kVrimCsvSeparatorEntryCustom);
        if (const int64_t entry = m_listSeparator.GetCurSel(); entry >= 0)
            m_working.m_nSeparatorKind = VrimCsvSeparatorKindOfEntry(entry);
        // The file has to be split anew with the other separator. ControlsToData first brings the
        // choice and the custom text into the working copy, where LoadChosenFile looks for them.
        // It also enters an unlisted file in the document's list and may swap it for an equal
        // entry, so m_pCsvFile is read again after the call.
        if (m_pCsvFile)
        {
            ControlsToData();
            LoadChosenFile(m_pCsvFile->GetLocation());
        }
        return 1;
    case kTagViewWhole:
        ViewWholeFile();
        return 1;
    case kTagTrim:
        m_working.m_bTrim = IsChecked(m_checkTrim) ? 1 : 0;
        return 1;
    case kTagColumnHeaders:
        m_working.m_bColumnHeaders = IsChecked(m_checkColumnHeaders) ? 1 : 0;
        return 1;
    case kTagRowHeaders:
        m_working.m_bRowHeaders = IsChecked(m_checkRowHeaders) ? 1 : 0;
        return 1;
    case kTagDataType:
        if (const int64_t type = m_listDataType.GetCurSel(); type >= 0 && type <= 2)
            m_working.m_nDataType = static_cast<int32_t>(type);
        return 1;
    // Stores the way of naming alone. The text in the field is read as a name or a number later,
    // in ControlsToData; the same holds for rows.
    case kTagColumnBy:
        m_working.m_nStartColumnBy = m_listColumnBy.GetCurSel() == 1 ? 1 : 0;
        return 1;
    case kTagRowBy:
        m_working.m_nStartRowBy = m_listRowBy.GetCurSel() == 1 ? 1 : 0;
        return 1;
    // Both controls decide the value together, so a change of either computes it again: unchecked
    // gives 0 whatever the list shows.
    case kTagCaseList:
    case kTagCase:
        m_listCase.Enable(IsChecked(m_checkCase));
        m_working.m_nCase = IsChecked(m_checkCase) ? static_cast<int32_t>(m_listCase.GetCurSel() == 1 ? 2 : 1) : 0;
        return 1;
    case kTagIncrement:
        m_working.SetAutoIncrement(IsChecked(m_checkIncrement));
        m_listAdvance.Enable(m_working.GetAutoIncrement());
        m_editStep.Show(m_working.GetAutoIncrement());
        return 1;
    default:
        return 0;
    }
}

bool CDV_VrimTemplateSectionUI_Csv::OnEditEnd(int64_t id)
{
    // The custom separator goes into the working copy at once. Column, row and step are just
    // reported as handled here, and ControlsToData reads their fields.
    if (id == kTagCustomSeparator)
    {
        m_editSeparator.GetTextString(m_working.m_customSeparator);
        return true;
    }
    return id == kTagColumn || id == kTagRow || id == kTagStep;
}

// The document's file list may have grown with the new source. DataToControls then shows the
// selected source, if it is a CSV one, and marks its file in the rebuilt list.
void CDV_VrimTemplateSectionUI_Csv::OnSourceAdded()
{
    RefreshFileList();
    DataToControls();
}
