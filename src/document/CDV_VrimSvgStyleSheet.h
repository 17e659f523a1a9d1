// The CSS class rules of an SVG file's CDATA style sections: a map from class name (or other
// selector word) to the declaration text of its block, and the lookup that joins the
// declarations of a class attribute into one inline-style text.
#pragma once

#include "CDV_SvgPushParser.h"

#include <cstdint>
#include <map>
#include <string>

class CDV_VrimSvgStyleSheet : public CDV_SvgSaxStyleSheet
{
public:
    CDV_VrimSvgStyleSheet();
    ~CDV_VrimSvgStyleSheet() override;

    // No text, no rules, an empty result.
    void Init();
    // Parses the collected text into the class map and frees the text. Rules accumulate over
    // several texts; a later block for the same selector replaces the earlier one.
    void Parse();
    // The declarations of the class names in `classAttribute`, each followed by ";", or null
    // when none is known or the argument is null. The text stays valid until the next call.
    const char* GetClassStyle(const char* classAttribute);

    // Collection of the text (a fresh buffer of 512 characters; appending grows it).
    void BeginText(size_t capacity) override;
    void AppendText(const char* text, size_t length) override;
    void ParseText() override { Parse(); }

    bool HasText() const { return m_pText != nullptr; }
    int64_t GetCapacity() const { return m_nCapacity; }
    int64_t GetLength() const { return m_nLength; }
    const std::map<std::string, std::string>& GetClasses() const { return m_classes; }

private:
    // Cursor helpers over the text being parsed.
    void CssSkipWhiteSpace();
    // 1 when a comment was skipped, 0 when the cursor is at no comment, -1 when the comment
    // never ends.
    int CssSkipComment();
    void Advance();

    char* m_pText = nullptr;
    int64_t m_nCapacity = 0;
    int64_t m_nLength = 0;
    const char* m_pCursor = nullptr;
    int64_t m_nRemaining = 0;
    std::string m_result;
    std::map<std::string, std::string> m_classes;
};
