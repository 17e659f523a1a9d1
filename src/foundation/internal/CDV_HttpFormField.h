// The fields of a multipart form that the online services post: each a name and either a text
// value or a file to upload, kept in an owning list that builds the libcurl MIME body.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <curl/curl.h>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

// Kinds of a form field.
constexpr int64_t kHttpFormFieldText = 0;
constexpr int64_t kHttpFormFieldFile = 1;

class HttpFormField
{
public:
  // Empty name and value, the empty path, kind 0.
  HttpFormField();

  CDV_String m_strName;   // the form field's name
  CDV_String m_strValue;  // the text sent, or for a file field the POSIX path of the file
  CDV_Path m_Path;        // the file to upload (set beside the value for file fields)
  int64_t m_nKind;        // 1 a file field; any other value a text field
};

class CDV_HttpFormFieldList
{
public:
  CDV_HttpFormFieldList() = default;
  // Destroys every record.
  ~CDV_HttpFormFieldList();
  CDV_HttpFormFieldList(const CDV_HttpFormFieldList&) = delete;
  CDV_HttpFormFieldList& operator=(const CDV_HttpFormFieldList&) = delete;

  // Takes the record over; null is ignored.
  void Add(HttpFormField* field);
  // Destroys every record and empties the list.
  void Clear();
  size_t GetCount() const { return m_vFields.size(); }
  const HttpFormField* Get(size_t index) const;

  // The multipart body for `curl`: one part per record in order, named by the record's name:
  // kind 1 a file part with the contents of the file its value names, otherwise a part holding
  // a copy of the value's text. The caller frees it with curl_mime_free. Null when the body
  // cannot be made, among others when a file part's file cannot be read.
  curl_mime* BuildMime(CURL* curl) const;

private:
  std::vector<HttpFormField*> m_vFields;  // owned
};

// Destroys every record of the list and empties it.
void ClearFormFields(CDV_HttpFormFieldList& list);
