// Plain records that a document holds for other subsystems: the active tool, the published-project
// notes, the colour-list options of the project information window and the template data-source
// settings. The document only makes, resets, clears and destroys them; their owners fill them.
#pragma once

#include <cstdint>

#include "foundation/CDV_String.h"

// Tool kinds as the project files name them; the arrow (selection) tool is 0.
constexpr int32_t kVrimToolArrow = 0;

// The tool that was active in a document.
class CDV_VrimToolData
{
public:
    CDV_VrimToolData() = default;
    // Back to the arrow tool with no options.
    void Reset()
    {
        m_nKind = kVrimToolArrow;
        m_nOptions = 0;
    }
    void SetKind(int32_t kind) { m_nKind = kind; }
    int32_t GetKind() const { return m_nKind; }

    int32_t m_nKind = kVrimToolArrow;
    int64_t m_nOptions = 0;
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
    }

    CDV_String m_strTitle;
    CDV_String m_strAuthor;
    CDV_String m_strNotes;
    CDV_String m_strKeywords;
    CDV_String m_strOther;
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
};
