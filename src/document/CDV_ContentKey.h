// The key that opens digital content files. Readers of content files take it as the caller's
// leave to open them (nothing is opened without one) and hand it on unchanged; the program holds
// one default key for everything it opens itself.
#pragma once

class CDV_ContentKey
{
public:
  CDV_ContentKey() = default;
  virtual ~CDV_ContentKey() = default;
  CDV_ContentKey(const CDV_ContentKey&) = delete;
  CDV_ContentKey& operator=(const CDV_ContentKey&) = delete;
};

// The program's default content key (never null).
const CDV_ContentKey* GetDefaultContentKey();
