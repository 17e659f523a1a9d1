// Plain records that a document holds for other subsystems: the active tool, the published-project
// notes, the colour-list options of the project information window and the template data-source
// settings. The document only makes, resets, clears and destroys them; their owners fill them.
#pragma once

#include <cstdint>

#include "foundation/CDV_String.h"

// Tool kinds as the project files name them; the arrow (selection) tool is 0.
constexpr int32_t kVrimToolArrow = 0;

class CDV_VrimObject;

// The tool state a document keeps: the current tool kind and what a tool must keep across undo.
// The document only makes, resets and destroys it; the tools fill it. No pointer here is owned.
class CDV_VrimToolData
{
public:
    CDV_VrimToolData() = default;
    virtual ~CDV_VrimToolData() = default;

    // Forgets the objects the tools were working on and the tool steps (the kind stays).
    void ResetToolData()
    {
        m_bForgetOnResume = 0;
        m_pEditObject = nullptr;
        m_nToolSteps = 0;
        m_pShapeObject = nullptr;
        m_nShapeObjectId = 0;
    }
    // Back to the arrow tool with nothing kept.
    void Reset()
    {
        ResetToolData();
        m_pNodeEditState = nullptr;
        m_nToolKind = kVrimToolArrow;
    }
    void SetToolKind(int32_t kind) { m_nToolKind = kind; }
    int32_t GetToolKind() const { return m_nToolKind; }
    void SetKind(int32_t kind) { SetToolKind(kind); }
    int32_t GetKind() const { return m_nToolKind; }

    // The shape a shape tool drags or last added, remembered with its id: a tool that rebuilds
    // it later finds it again by id on the current page and drops the link when it is gone.
    void SetShapeObject(CDV_VrimObject* object, int64_t id)
    {
        m_pShapeObject = object;
        m_nShapeObjectId = object ? id : 0;
    }

    int32_t m_nToolKind = kVrimToolArrow;
    CDV_VrimObject* m_pEditObject = nullptr;   // the path the Bezier and path text tools build
    void* m_pNodeEditState = nullptr;          // cleared by the node-editing tool
    int64_t m_nToolSteps = 0;                  // tool-level steps (the Bezier tool's segments)
    uint8_t m_bForgetOnResume = 0;             // the Bezier tool forgets its object on Resume
    CDV_VrimObject* m_pShapeObject = nullptr;  // the shape being dragged or last added
    int64_t m_nShapeObjectId = 0;              // its id (0: none)
};

// The published-project record: title, author, notes, keywords and further notes.
class CDV_VrimPublishInfo
{
public:
    CDV_VrimPublishInfo() = default;
    void ClearPublishInfo()
    {
        m_strTitle.Empty();
        m_strAuthor.Empty();
        m_strNotes.Empty();
        m_strKeywords.Empty();
        m_strOther.Empty();
        m_strEmail.Empty();
        m_strWebsite.Empty();
    }

    CDV_String m_strTitle;
    CDV_String m_strAuthor;
    CDV_String m_strNotes;
    CDV_String m_strKeywords;
    CDV_String m_strOther;
    CDV_String m_strEmail;
    CDV_String m_strWebsite;
};

// Options of the colour list of the project information window: a type, a value and six flags.
class CDV_VrimColorListOptions
{
public:
    CDV_VrimColorListOptions() = default;

    int32_t m_nType = 0;
    double m_dValue = 0.0;
    uint8_t m_bFlags[6] = {0, 0, 0, 0, 0, 0};
};

// The process-wide defaults that a new document copies.
extern CDV_VrimColorListOptions g_colorListOptionsDefaults;

// The template data-source settings of a design.
class CDV_VrimTemplateDataSourceSettings
{
public:
    CDV_VrimTemplateDataSourceSettings() = default;

    uint8_t m_bEnabled = 0;

    // Page generation: every setter answers whether it took the value.
    bool SetPageCount(int64_t n);
    bool SetStartRecord(int64_t n);
    bool SetCopiesPerPage(int64_t n);
    bool SetColumns(int64_t n);
    bool SetRows(int64_t n);
    bool SetHorizontalSpacing(double x) { m_dHorizontalSpacing = x; return true; }
    bool SetVerticalSpacing(double x) { m_dVerticalSpacing = x; return true; }
    bool SetRangeMode(int32_t mode);
    bool SetRangeFrom(int64_t n);
    bool SetRangeTo(int64_t n);
    // Range to - range from + 1 in mode 2, 1 in mode 1, the page count in mode 0.
    int64_t GetPagesToGenerate() const;
    int64_t m_nPageCount = 1;
    int64_t m_nStartRecord = 1;
    int64_t m_nEndRecord = 1;
    int64_t m_nCopiesPerPage = 1;
    int64_t m_nColumns = 1;
    int64_t m_nRows = 1;
    double m_dHorizontalSpacing = 0.5;  // inches
    double m_dVerticalSpacing = 0.5;    // inches
    int32_t m_nRangeMode = 0;           // 0 all pages, 1 one page, 2 a range
    int64_t m_nRangeFrom = 0;           // counted from 0
    int64_t m_nRangeTo = 0;
};
