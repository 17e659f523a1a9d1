// The output buffer of a device: command text that is appended at the back and taken from the
// front as the port accepts it. Taking from the front only moves a start index; the text is
// compacted when the taken part outgrows the rest, so a long job never copies its whole pending
// text for every packet.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>

class CDV_CommandText
{
public:
  CDV_CommandText& operator=(const char* text)
  {
    Assign(text);
    return *this;
  }
  CDV_CommandText& operator+=(const char* text)
  {
    m_Text.append(text);
    return *this;
  }
  CDV_CommandText& operator+=(const std::string& text)
  {
    m_Text.append(text);
    return *this;
  }
  void Assign(const char* text)
  {
    m_Text.assign(text);
    m_nStart = 0;
  }
  void Append(const char* bytes, size_t length) { m_Text.append(bytes, length); }
  // Appends a printf-formatted text.
  void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Replaces the text by a printf-formatted one.
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

  size_t size() const { return m_Text.size() - m_nStart; }
  bool empty() const { return size() == 0; }
  const char* data() const { return m_Text.data() + m_nStart; }
  std::string str() const { return std::string(data(), size()); }
  void clear()
  {
    m_Text.clear();
    m_nStart = 0;
  }
  // Drops the first `count` bytes (all of them when fewer remain).
  void EraseFront(size_t count);
  // Replaces, in the pending text, every command word `word` standing on its own (after the
  // start, a blank, ";" or ":" and before the end, a blank or ";") by `by`; whether any was.
  bool ReplaceWord(const std::string& word, const std::string& by);

private:
  void AppendV(const char* format, va_list args);

  std::string m_Text;
  size_t m_nStart = 0;
};
