// The file objects of the content kinds that are not designs: each knows its signature, and the
// canvas and monogram kinds keep their object in a slot of their own.
#pragma once

#include "projectfile/digi/CDV_VrimDigiFile.h"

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
};

// Kind 3, "FVRIM".
class CDV_VrimDigiFont : public CDV_VrimDigiFileExactSignature
{
public:
    CDV_VrimDigiFont() : CDV_VrimDigiFileExactSignature("FVRIM") { m_nKind = kDigiKindFont; }
};

// Kind 5, "MVRIM": the object in the canvas slot.
class CDV_VrimDigiCanvas : public CDV_VrimDigiFileExactSignature
{
public:
    CDV_VrimDigiCanvas() : CDV_VrimDigiFileExactSignature("MVRIM") { m_nKind = kDigiKindCanvas; }
    // Deletes the general contents tag and keeps the tag in the canvas slot.
    void SetContents(CDV_VrimDigiFile_TagContents* tag) override;
    CDV_VrimDigiFile_TagContents* GetContents() override { return m_pCanvas; }
};

// Kind 6, "MVRIM": the object in the monogram frame slot.
class CDV_VrimDigiMonogramFrame : public CDV_VrimDigiFileExactSignature
{
public:
    CDV_VrimDigiMonogramFrame() : CDV_VrimDigiFileExactSignature("MVRIM") { m_nKind = kDigiKindMonogramFrame; }
    void SetContents(CDV_VrimDigiFile_TagContents* tag) override;
    CDV_VrimDigiFile_TagContents* GetContents() override { return m_pMonogramFrame; }
};

// Kind 7, "MVRIM": the object in the monogram text slot.
class CDV_VrimDigiMonogramText : public CDV_VrimDigiFileExactSignature
{
public:
    CDV_VrimDigiMonogramText() : CDV_VrimDigiFileExactSignature("MVRIM") { m_nKind = kDigiKindMonogramText; }
    void SetContents(CDV_VrimDigiFile_TagContents* tag) override;
    CDV_VrimDigiFile_TagContents* GetContents() override { return m_pMonogramText; }
};
