// The file objects of the content kinds that are not designs: each knows its signature, and the
// canvas and monogram kinds keep their object in a slot of their own.
#pragma once

#include "projectfile/digi/CDV_VrimDigiFile.h"

#include <cstdint>
#include <vector>

class CDV_ContentKey;
class CDV_Image;
class CDV_VrimFont;

// A file object whose signature is exactly five given bytes.
class CDV_VrimDigiFileExactSignature : public CDV_VrimDigiFile
{
public:
    explicit CDV_VrimDigiFileExactSignature(const char* signature) : m_pszSignature(signature) {}
    bool CheckSignature(CDV_BitReader& reader) override;
    void WriteSignature(CDV_BitStream& stream) override;

private:
    const char* m_pszSignature;
};

// Kind 2, "PVRIM".
class CDV_VrimDigiPattern : public CDV_VrimDigiFileExactSignature
{
public:
    CDV_VrimDigiPattern() : CDV_VrimDigiFileExactSignature("PVRIM") { m_nKind = kDigiKindPattern; }
    ~CDV_VrimDigiPattern() override;
    // The pattern picture of the content file decoded (a new JPEG or PNG bitmap owned by the
    // caller), or null when the file, its pattern tag or the decoding fails.
    static CDV_Image* LoadPatternImage(const CDV_Path& path);
};

// Kind 3, "FVRIM".
class CDV_VrimDigiFont : public CDV_VrimDigiFileExactSignature
{
public:
    CDV_VrimDigiFont() : CDV_VrimDigiFileExactSignature("FVRIM") { m_nKind = kDigiKindFont; }
    ~CDV_VrimDigiFont() override;
    // The font record of the loaded file, handed to the caller with the file's content id and
    // the header's artist and category; null when there is none.
    CDV_VrimFont* TakeFont();
    CDV_VrimFont* CreateFontRecord() { return TakeFont(); }

    // A content font file read for one purpose. The content key must be given: without it no
    // content file is opened. The stored sample picture (owned by the caller) or null; the font
    // bytes (false when the file, its font tag or the bytes are missing, or they exceed the font
    // size limit); a new font record of kind 3 or null.
    static CDV_Image* LoadPreviewImage(const CDV_Path& path, const CDV_ContentKey* key);
    static bool LoadFontData(const CDV_Path& path, const CDV_ContentKey* key, std::vector<uint8_t>& data);
    static CDV_VrimFont* LoadFontRecord(const CDV_Path& path, const CDV_ContentKey* key);
};

// Fills the text library's services for content fonts (their bytes, records and sample pictures)
// with the readers above.
void InstallDigiFontServices();

// Kind 5, "MVRIM": the object in the canvas slot.
class CDV_VrimDigiCanvas : public CDV_VrimDigiFileExactSignature
{
public:
    CDV_VrimDigiCanvas() : CDV_VrimDigiFileExactSignature("MVRIM") { m_nKind = kDigiKindCanvas; }
    // Deletes the general contents tag and keeps the tag in the canvas slot.
    ~CDV_VrimDigiCanvas() override;
    void SetContents(CDV_VrimDigiFile_TagContents* tag) override;
    CDV_VrimDigiFile_TagContents* GetContents() override { return m_pCanvas; }
};

// Kind 6, "MVRIM": the object in the monogram frame slot.
class CDV_VrimDigiMonogramFrame : public CDV_VrimDigiFileExactSignature
{
public:
    CDV_VrimDigiMonogramFrame() : CDV_VrimDigiFileExactSignature("MVRIM") { m_nKind = kDigiKindMonogramFrame; }
    ~CDV_VrimDigiMonogramFrame() override;
    void SetContents(CDV_VrimDigiFile_TagContents* tag) override;
    CDV_VrimDigiFile_TagContents* GetContents() override { return m_pMonogramFrame; }
};

// Kind 7, "MVRIM": the object in the monogram text slot.
class CDV_VrimDigiMonogramText : public CDV_VrimDigiFileExactSignature
{
public:
    CDV_VrimDigiMonogramText() : CDV_VrimDigiFileExactSignature("MVRIM") { m_nKind = kDigiKindMonogramText; }
    ~CDV_VrimDigiMonogramText() override;
    void SetContents(CDV_VrimDigiFile_TagContents* tag) override;
    CDV_VrimDigiFile_TagContents* GetContents() override { return m_pMonogramText; }
};
