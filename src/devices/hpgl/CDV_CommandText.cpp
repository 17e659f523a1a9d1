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
