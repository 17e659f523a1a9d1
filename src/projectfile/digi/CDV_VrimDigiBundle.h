// CDV_VrimDigiBundle: several content files of one kind delivered as one file ("BVRIM"): a
// 26-byte header, a member directory and the member files one after another.
//
// Layout (little-endian): "BVRIM", version major and minor (u16), value 1 (u32), kind code
// (u8), values 2 to 4 (u32), then at byte 26 the directory length D = 4 + 9 × n (u16), the
// member count n (u16) and n entries of (u8 kind code, u32 offset, u32 length); offsets count
// from the bundle's first byte and the first member starts at byte 26 + D.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/CDV_Path.h"

class CDV_VrimDigiFile;

// Where the directory of a bundle starts.
constexpr int64_t kDigiBundleDirectoryPosition = 26;

// One member: where it lies in the bundle, and either its loaded file object or the content file
// it is copied from.
struct CDV_VrimDigiBundleMember
{
    CDV_VrimDigiBundleMember();
    ~CDV_VrimDigiBundleMember();

    // Hands the loaded file object to the caller (null when none or already taken).
    CDV_VrimDigiFile* TakeFile() { return m_pFile.release(); }
    CDV_VrimDigiFile* GetFile() const { return m_pFile.get(); }

    uint64_t m_nOffset = 0;
    uint64_t m_nLength = 0;
    uint8_t m_nKind = 0;
    std::unique_ptr<CDV_VrimDigiFile> m_pFile;  // null for a member given by path
    CDV_Path m_source;
};

class CDV_VrimDigiBundle
{
public:
    explicit CDV_VrimDigiBundle(int kind);
    CDV_VrimDigiBundle(const CDV_VrimDigiBundle&) = delete;
    CDV_VrimDigiBundle& operator=(const CDV_VrimDigiBundle&) = delete;

    // Deletes the member records (with the file objects no caller took).
    virtual ~CDV_VrimDigiBundle();
    // A new empty file object of the members' kind.
    virtual CDV_VrimDigiFile* NewFile();

    // Appends a member copied from the content file; false when the file does not exist.
    bool AddMemberPath(const CDV_Path& path);
    // Appends a member written from the file object, which the bundle takes; false for null.
    bool AddMemberFile(CDV_VrimDigiFile* file);
    // Reads the directory and loads every member with the load options. False when the file
    // cannot be opened, is not a bundle (the members then stay as they were) or a member fails
    // to load (the members before it stay loaded).
    bool Load(const CDV_Path& path, uint32_t options);
    // Writes the bundle under a temporary name beside the path and renames it into place; true
    // when every member was copied. The members' own files are never deleted.
    bool Save(const CDV_Path& path, uint32_t options);
    void ClearMembers();

    int64_t GetMemberCount() const { return static_cast<int64_t>(m_vecMembers.size()); }
    CDV_VrimDigiBundleMember* GetMember(int64_t index) const;

    uint16_t m_nVersionMajor = 1;
    uint16_t m_nVersionMinor = 0;
    int64_t m_nDirectoryPosition = 0;
    uint16_t m_nDirectoryLength = 0;
    uint16_t m_nMemberCount = 0;
    uint32_t m_nValue1 = 0;
    uint32_t m_nValue2 = 0;
    uint32_t m_nValue3 = 0;
    uint32_t m_nValue4 = 0;
    int m_nKind = 0;

protected:
    std::vector<std::unique_ptr<CDV_VrimDigiBundleMember>> m_vecMembers;
};

// Bundles of canvases and of monogram texts and frames.
class CDV_VrimDigiBundleCanvas : public CDV_VrimDigiBundle
{
public:
    using CDV_VrimDigiBundle::CDV_VrimDigiBundle;
    CDV_VrimDigiFile* NewFile() override;
};

class CDV_VrimDigiBundleMonogramText : public CDV_VrimDigiBundle
{
public:
    using CDV_VrimDigiBundle::CDV_VrimDigiBundle;
    CDV_VrimDigiFile* NewFile() override;
};

class CDV_VrimDigiBundleMonogramFrame : public CDV_VrimDigiBundle
{
public:
    using CDV_VrimDigiBundle::CDV_VrimDigiBundle;
    CDV_VrimDigiFile* NewFile() override;
};
