#include "foundation/internal/CDV_HttpFormField.h"

HttpFormField::HttpFormField() : m_strName(""), m_strValue(""), m_Path(), m_nKind(kHttpFormFieldText) {}

CDV_HttpFormFieldList::~CDV_HttpFormFieldList()
{
  Clear();
}

void CDV_HttpFormFieldList::Add(HttpFormField* field)
{
  if (field != nullptr)
    m_vFields.push_back(field);
}

void CDV_HttpFormFieldList::Clear()
{
  for (HttpFormField* field : m_vFields)
    delete field;
  m_vFields.clear();
}

const HttpFormField* CDV_HttpFormFieldList::Get(size_t index) const
{
  return index < m_vFields.size() ? m_vFields[index] : nullptr;
}

curl_mime* CDV_HttpFormFieldList::BuildMime(CURL* curl) const
{
  if (curl == nullptr)
    return nullptr;
  curl_mime* mime = curl_mime_init(curl);
  if (mime == nullptr)
    return nullptr;
  for (const HttpFormField* field : m_vFields)
  {
    curl_mimepart* part = curl_mime_addpart(mime);
    bool ok = part != nullptr && curl_mime_name(part, field->m_strName.GetBuffer()) == CURLE_OK;
    if (ok && field->m_nKind == kHttpFormFieldFile)
    {
      // The file must be there and readable now; curl reads it while sending.
      FILE* probe = CDV_Path(field->m_strValue.GetBuffer()).OpenFile("rb");
      ok = probe != nullptr && curl_mime_filedata(part, field->m_strValue.GetBuffer()) == CURLE_OK;
      if (probe != nullptr)
        std::fclose(probe);
    }
    else if (ok)
    {
      ok = curl_mime_data(part, field->m_strValue.GetBuffer(), field->m_strValue.GetLength()) == CURLE_OK;
    }
    if (!ok)
    {
      curl_mime_free(mime);
      return nullptr;
    }
  }
  return mime;
}

void ClearFormFields(CDV_HttpFormFieldList& list)
{
  list.Clear();
}
