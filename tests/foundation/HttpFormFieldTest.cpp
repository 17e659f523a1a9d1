// Multipart forms built from form-field records, posted to a loopback server the test runs.
#include "foundation/internal/CDV_HttpFormField.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>

#include "support/LoopbackHttpServer.h"
#include "support/TestSupport.h"

namespace http_form_field_test {

namespace {

// Filled by the server's handler while the test thread waits in the post, hence the mutex. The
// maps are keyed by field name, so a repeated name would overwrite its entry while count still
// includes both parts.
struct Received
{
  std::mutex mutex;
  std::map<std::string, std::string> contents;
  std::map<std::string, std::string> filenames;
  size_t count = 0;
};

// Posts the list's body to the server's "/upload" and answers whether the post succeeded.
bool Post(vrimtest::LoopbackServer& server, const CDV_HttpFormFieldList& list)
{
  CURL* curl = curl_easy_init();
  if (curl == nullptr)
    return false;
  curl_mime* mime = list.BuildMime(curl);
  bool ok = mime != nullptr;
  if (ok)
  {
    const std::string url = server.Url("/upload");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
    // Keeps a proxy set in the environment from taking the loopback request.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1");
    using Sink = size_t (*)(char*, size_t, size_t, void*);
    // Curl takes the callback through a variadic call, where a lambda would not turn into a
    // function pointer by itself; the typed variable does that. Returning less than size * count
    // would abort the transfer.
    Sink discard = [](char*, size_t size, size_t count, void*) { return size * count; };
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard);
    long status = 0;
    ok = curl_easy_perform(curl) == CURLE_OK &&
         curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status == 200;
  }
  // Freed only after the transfer, which reads from it. Null is allowed here, as when no body
  // could be built.
  curl_mime_free(mime);
  curl_easy_cleanup(curl);
  return ok;
}

// The record is allocated here and ownership passes to the list it is added to. Its path stays
// empty until the caller sets it.
HttpFormField* Field(const char* name, const char* value, int64_t kind)
{
  auto* field = new HttpFormField;
  field->m_strName = name;
  field->m_strValue = value;
  field->m_nKind = kind;
  return field;
}

}  // namespace

TEST(HttpFormField, ANewRecordIsAnEmptyTextField)
{
  HttpFormField field;
  EXPECT_STREQ(field.m_strName.GetBuffer(), "");
  EXPECT_STREQ(field.m_strValue.GetBuffer(), "");
  EXPECT_TRUE(field.m_Path.IsEmpty());
  EXPECT_EQ(field.m_nKind, 0);
}

TEST(HttpFormField, TextAndFileFieldsArePostedInOrderAndNullIsIgnored)
{
  vrimtest::TempDir dir;
  const std::string file = dir.File("design.fcm");
  // The length is given because the zero byte would otherwise end the text. The visible characters
  // make 12 bytes; the 13th is the literal's own terminator.
  const std::string bytes("FCM\0\x01\x02 bytes", 13);
  ASSERT_TRUE(vrimtest::WriteBytes(file, bytes));

  Received received;
  vrimtest::LoopbackServer server;
  server.Server().Post("/upload", [&received](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard<std::mutex> lock(received.mutex);
    received.count = request.files.size();
    for (const auto& [name, part] : request.files)
    {
      received.contents[name] = part.content;
      received.filenames[name] = part.filename;
    }
    response.set_content("ok", "text/plain");
  });

  CDV_HttpFormFieldList list;
  list.Add(Field("userid", "42", 0));
  list.Add(nullptr);
  // Kind 2 is a text field even with a file location set.
  HttpFormField* replace = Field("replace", file.c_str(), 2);
  replace->m_Path = CDV_Path(file);
  list.Add(replace);
  HttpFormField* upload = Field("upload_file1", file.c_str(), 1);
  upload->m_Path = CDV_Path(file);
  list.Add(upload);
  list.Add(Field("submit", "send", 0));
  // Five additions, one of them null, leave four records.
  ASSERT_EQ(list.GetCount(), 4u);
  EXPECT_EQ(list.Get(4), nullptr);

  ASSERT_TRUE(Post(server, list));
  std::lock_guard<std::mutex> lock(received.mutex);
  EXPECT_EQ(received.count, 4u);
  EXPECT_EQ(received.contents["userid"], "42");
  // For kind 2 the path itself is sent as text, without a file name, whereas kind 1 sends the
  // file's bytes.
  EXPECT_EQ(received.contents["replace"], file);
  EXPECT_EQ(received.filenames["replace"], "");
  EXPECT_EQ(received.contents["upload_file1"], bytes);
  EXPECT_EQ(received.filenames["upload_file1"], "design.fcm");
  EXPECT_EQ(received.contents["submit"], "send");
}

TEST(HttpFormField, AMissingFileMakesNoBodyAndClearEmptiesTheList)
{
  vrimtest::TempDir dir;
  CDV_HttpFormFieldList list;
  // Only the value names the file here; the record's path is left empty.
  list.Add(Field("upload_file1", dir.File("gone.bin").c_str(), 1));
  CURL* curl = curl_easy_init();
  ASSERT_NE(curl, nullptr);
  // One unreadable file makes the whole build fail instead of producing a body without that part.
  EXPECT_EQ(list.BuildMime(curl), nullptr);
  EXPECT_EQ(list.BuildMime(nullptr), nullptr);
  curl_easy_cleanup(curl);
  list.Clear();
  EXPECT_EQ(list.GetCount(), 0u);
}

}  // namespace http_form_field_test
