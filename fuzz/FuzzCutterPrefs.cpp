// Per-cutter preferences files are read back into a family of three sub-models (one with a mark
// set and two tools), so that the "cutter_prefs" frame, the model elements and their settings,
// tool, regmarks and connection children all see the input.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FuzzInputFile.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"

namespace {

// Settings of one sub-model, which own their mark set; without the marks flag the pointer stays
// null and GetRegMarks returns null.
class FuzzSettings : public CDV_VrimCutterSettings
{
public:
    FuzzSettings(CDV_VrimCutter* cutter, const char* model, bool marks) : CDV_VrimCutterSettings(cutter, model)
    {
        if (marks)
            m_pMarks = std::make_unique<CDV_VrimRegMarksBase>(cutter);
    }
    void SetDefaults(uint64_t flags) override
    {
        // The base runs first so that its defaults cannot overwrite the two values set below.
        CDV_VrimCutterSettings::SetDefaults(flags);
        m_nConnectionKinds = 0x7ff;
        m_nToolCount = 2;
    }
    CDV_VrimRegMarksBase* GetRegMarks() override { return m_pMarks.get(); }

private:
    std::unique_ptr<CDV_VrimRegMarksBase> m_pMarks;
};

// Holds its three settings records by value and registers their addresses, so the records live
// exactly as long as the family.
class FuzzFamily : public CDV_VrimCutter
{
public:
    FuzzFamily() : m_A(this, "A", true), m_B(this, "B", false), m_C(this, "C/D", false)
    {
        m_strDisplayName = "Fuzz";
        m_strKey = "fuzz";
        AddSettings(&m_A);
        AddSettings(&m_B);
        AddSettings(&m_C);
    }
    int GetOriginCorner() override { return 0; }
    CDV_VrimDevice* CreateDevice() override { return nullptr; }
    // Index 1 gives B and 2 gives C; every other value, even one out of range, falls back to A, so
    // the result is never null.
    CDV_VrimCutterSettings* GetCurrentSettings() override
    {
        switch (m_nSubModelIndex) {
        case 1: return &m_B;
        case 2: return &m_C;
        default: return &m_A;
        }
    }

private:
    FuzzSettings m_A, m_B, m_C;
};

const std::string& PrefsFolder()
{
    // Set up on the first call and kept for the whole process; later inputs reuse the folder,
    // which is /tmp if no private root is available.
    static std::string folder;
    if (folder.empty()) {
        const std::string& root = UsePrivateFuzzTempRoot("cutterprefs");
        folder = root.empty() ? std::string("/tmp") : root;
        SetCutterPrefsFolder(CDV_Path(folder));
    }
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = PrefsFolder() + "/Fuzz.dat";
    {
        // Truncation drops the bytes of a longer earlier input, and the inner scope closes the
        // stream before LoadPrefs runs.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // A new family for each input keeps settings loaded from one input out of the next.
    FuzzFamily family;
    family.LoadPrefs(true);
    double x = 0, y = 0;
    family.TransformToDevice(96.0, 48.0, x, y);
    family.FlipOrigin(x, y);
    return 0;
}
