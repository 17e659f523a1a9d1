// Ties an object to the native peer that calls it back: the owner (not owned) and the peer
// (owned, made later by the owner). Releasing stops the peer first.
#pragma once

// What a held peer must answer: a stop before it goes.
class CDV_HeldPeer
{
public:
  virtual ~CDV_HeldPeer() = default;
  virtual void Stop() = 0;
};

class CocoaPeerHolder
{
public:
  explicit CocoaPeerHolder(void* owner) : m_pOwner(owner) {}
  ~CocoaPeerHolder() { Release(); }
  CocoaPeerHolder(const CocoaPeerHolder&) = delete;
  CocoaPeerHolder& operator=(const CocoaPeerHolder&) = delete;

  // Takes the peer (an earlier one is released first).
  void SetPeer(CDV_HeldPeer* peer)
  {
    Release();
    m_pPeer = peer;
  }
  // Stops and frees the peer; nothing without one.
  void Release()
  {
    if (m_pPeer == nullptr)
      return;
    m_pPeer->Stop();
    delete m_pPeer;
    m_pPeer = nullptr;
  }

  void* GetOwner() const { return m_pOwner; }
  CDV_HeldPeer* GetPeer() const { return m_pPeer; }

private:
  void* m_pOwner;
  CDV_HeldPeer* m_pPeer = nullptr;
};
