// Helpers of the cutter tests: writing an element through the XML writer into a string, and
// reading an element back from a text.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <vector>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_XmlReader.h"
#include "support/TestSupport.h"
#include "foundation/CDV_XmlWriter.h"

namespace cuttertest {

// The bytes that `write` produced between the writer's first line and its closing text.
std::string WriteToString(const std::function<void(CDV_XmlWriter&)>& write);

// A parsed document; `Root()` is its outermost element, `First(name)` the first child of the root
// with that name (an empty handle when there is none).
class ParsedXml
{
public:
    explicit ParsedXml(const std::string& text);
    bool Ok() const { return m_bOk; }
    CDV_XmlNode Root() const;
    CDV_XmlNode First(const char* name) const;

private:
    std::string m_path;
    CDV_XmlReader m_reader;
    bool m_bOk = false;
};

// The value of the attribute of an element ("" when missing) and whether it is there.
std::string Attr(const CDV_XmlNode& element, const char* name, bool* present = nullptr);

// A preferences store of its own: the configuration folder points into a temporary folder
// while it lives, so that nothing reaches the user's preferences.
class ScopedPrefs
{
public:
    explicit ScopedPrefs(const char* applicationId);
    ~ScopedPrefs();
    CDV_PrefsManager& operator*() { return *m_pPrefs; }
    CDV_PrefsManager* operator->() { return m_pPrefs.get(); }

private:
    std::unique_ptr<vrimtest::TempDir> m_pFolder;
    std::unique_ptr<vrimtest::ScopedEnv> m_pConfig;
    std::unique_ptr<CDV_PrefsManager> m_pPrefs;
};

// A settings record with a mark set of its own when asked.
class FakeSettings : public CDV_VrimCutterSettings
{
public:
    FakeSettings(CDV_VrimCutter* cutter, const char* model, bool withMarks = false);
    CDV_VrimRegMarksBase* GetRegMarks() override { return m_pMarks.get(); }

    std::unique_ptr<CDV_VrimRegMarksBase> m_pMarks;
};

// A family with one record per model name, registered in order; the first record answers for
// an index outside them.
class FakeFamily : public CDV_VrimCutter
{
public:
    FakeFamily(const char* displayName, const char* key, const std::vector<std::string>& models,
               int32_t code = 1, bool withMarks = false);
    ~FakeFamily() override;
    int GetOriginCorner() override { return 3; }
    CDV_VrimDevice* CreateDevice() override;
    CDV_VrimCutterSettings* GetCurrentSettings() override;

    std::vector<FakeSettings*> m_records;  // owned
};

}  // namespace cuttertest
