#include "devices/hpgl/internal/CDV_CommandText.h"

#include <cstdio>

void CDV_CommandText::AppendV(const char* format, va_list args)
{
  char buffer[256];
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
  va_end(copy);
  if (n < 0)
    return;
  if (static_cast<size_t>(n) < sizeof buffer)
  {
    m_Text.append(buffer, static_cast<size_t>(n));
    return;
  }
  std::string big(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(big.data(), big.size(), format, args);
  m_Text.append(big.data(), static_cast<size_t>(n));
}

void CDV_CommandText::AppendFormat(const char* format, ...)
{
  va_list args;
  va_start(args, format);
  AppendV(format, args);
  va_end(args);
}

void CDV_CommandText::Format(const char* format, ...)
{
  clear();
  va_list args;
  va_start(args, format);
  AppendV(format, args);
  va_end(args);
}

void CDV_CommandText::EraseFront(size_t count)
{
  if (count >= size())
  {
    clear();
    return;
  }
  m_nStart += count;
  if (m_nStart > 4096 && m_nStart > m_Text.size() / 2)
  {
    m_Text.erase(0, m_nStart);
    m_nStart = 0;
  }
}

bool CDV_CommandText::ReplaceWord(const std::string& word, const std::string& by)
{
  if (word.empty())
    return false;
  const auto opens = [](char c) { return c == ' ' || c == ';' || c == ':'; };
  const auto closes = [](char c) { return c == ' ' || c == ';'; };
  bool replaced = false;
  for (size_t at = m_Text.find(word, m_nStart); at != std::string::npos; at = m_Text.find(word, at))
  {
    const size_t end = at + word.size();
    if ((at == m_nStart || opens(m_Text[at - 1])) && (end == m_Text.size() || closes(m_Text[end])))
    {
      m_Text.replace(at, word.size(), by);
      at += by.size();
      replaced = true;
    }
    else
      at = end;
  }
  return replaced;
}
