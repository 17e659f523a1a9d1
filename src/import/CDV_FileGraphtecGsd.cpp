/*
 * Opens a GSD file, checks its header and lets an installed callback read the page records.
 * OpenAndParse opens the byte reader, then the document's ReadHeader tests the signature, creates
 * the page and starts its record callback. That callback runs inside OpenAndParse while the reader
 * is still open, so it and the user data must be set beforehand.
 */
#include "import/CDV_FileGraphtecGsd.h"

#include "foundation/CDV_Path.h"

#include <filesystem>
#include <system_error>

CDV_FileGraphtecGsd_Page::CDV_FileGraphtecGsd_Page(CDV_FileGraphtecGsd_Document* document)
    : m_pDocument(document)
{
}

bool CDV_FileGraphtecGsd_Page::ReadRecords(CDV_FileGraphtecGsd_Reader& reader)
{
    m_dScaleX = 1.0;
    m_dScaleY = 1.0;
    if (reader.m_pfnReadPageRecords)
        reader.m_pfnReadPageRecords(reader.m_pUserData, *this, reader);
    return true;
}

void CDV_FileGraphtecGsd_Document::Init()
{
    // The list is emptied without deleting, so this suits a document that owns no pages; Release
    // frees them.
    m_Pages.clear();
    m_pCurrentPage = nullptr;
    m_Name.Empty();
    m_nCount = 0;
}

void CDV_FileGraphtecGsd_Document::Release()
{
    for (CDV_FileGraphtecGsd_Page* page : m_Pages)
        delete page;
    m_Pages.clear();
    m_pCurrentPage = nullptr;
    m_Name.Empty();
}

bool CDV_FileGraphtecGsd_Document::ReadHeader(CDV_FileGraphtecGsd_Reader& reader)
{
    CDV_BitReaderLittleEndian& bytes = reader.m_Reader;
    for (int i = 0; i < kDV_GsdSignatureLength; ++i)
    {
        if (bytes.ReadByte() != static_cast<uint8_t>(kDV_GsdSignature[i]))
            return false;
    }
    for (int i = 0; i < kDV_GsdHeaderWords; ++i)
        bytes.ReadInt32();
    CDV_FileGraphtecGsd_Page* page = reader.CreatePage(*this);
    if (!page)
        return false;
    // Listed and made current first, so the record callback already finds the page in the
    // document.
    m_Pages.push_back(page);
    m_pCurrentPage = page;
    page->ReadRecords(reader);
    return true;
}

CDV_FileGraphtecGsd_Page* CDV_FileGraphtecGsd_Reader::CreatePage(
    CDV_FileGraphtecGsd_Document& document)
{
    return new CDV_FileGraphtecGsd_Page(&document);
}

bool CDV_FileGraphtecGsd_Reader::OpenAndParse(const CDV_Path& path)
{
    m_nStatus = kDV_GsdStatusOk;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path.GetPathString(), error);
    // A failed size query is not reported here; the open below then decides the status.
    if (!error && size > static_cast<std::uintmax_t>(kDV_GsdMaxFileBytes))
    {
        m_nStatus = kDV_GsdStatusTooLarge;
        return false;
    }
    if (!m_Reader.OpenFile(path, kDV_BitReaderWhole))
    {
        m_nStatus = kDV_GsdStatusCannotOpen;
        return false;
    }
    const bool recognised = m_Document.ReadHeader(*this);
    m_Reader.Close();
    if (!recognised)
    {
        m_nStatus = kDV_GsdStatusNotGsd;
        return false;
    }
    return true;
}
