// Fakes of the registries that the cutter families reach by class name: a mark-set registry
// that records each class asked for and the calls its sets receive, a device registry that
// records the device class a family asks for, and a drop list that keeps its selection.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "ui/CDV_ControlDropList.h"

namespace cuttertest {

// A mark set that knows the class it was made for and counts its SetDefaults calls.
class RecordingMarks : public CDV_VrimRegMarksBase
{
public:
    RecordingMarks(CDV_VrimCutter* cutter, std::string className)
        : CDV_VrimRegMarksBase(cutter), m_strClass(std::move(className))
    {
    }
    void SetDefaults() override
    {
        ++m_nDefaultsCalls;
        CDV_VrimRegMarksBase::SetDefaults();
    }

    std::string m_strClass;
    int m_nDefaultsCalls = 0;
};

// The mark sets a record asked for, in order: each set's class and how often its defaults ran.
inline void ExpectMarkSetsMade(const std::vector<RecordingMarks*>& made, const std::vector<std::string>& classes,
                               const std::vector<int>& defaultsRun)
{
    ASSERT_EQ(made.size(), classes.size());
    ASSERT_EQ(defaultsRun.size(), classes.size());
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i]->m_strClass, classes[i]) << i;
        EXPECT_EQ(made[i]->m_nDefaultsCalls, defaultsRun[i]) << i;
    }
}

// While it lives, the mark-set classes and the device classes given are registered with
// recording factories; every registration is removed afterwards.
class RecordingRegistries
{
public:
    RecordingRegistries(const std::vector<std::string>& markClasses, const std::vector<std::string>& deviceClasses);
    ~RecordingRegistries();

    // The mark-set classes asked for, in order.
    static std::vector<std::string>& MarkClassesAsked();
    // The device classes asked for with the cutter of each request.
    static std::vector<std::pair<std::string, CDV_VrimCutter*>>& DevicesAsked();
};

// A drop list without a window that keeps its items and its selection.
class SelectingDropList : public CDV_ControlDropListDummy
{
public:
    bool SetCurSel(int64_t index) override
    {
        if (index < 0 || index >= GetCount())
            return false;
        m_nSelected = index;
        return true;
    }
    int64_t GetCurSel(CDV_String* title = nullptr) override { return m_nSelected; }

    int64_t m_nSelected = -1;
};

// A maker of a family of class T, for the golden rows.
template <class T>
std::function<CDV_VrimCutter*()> MakeFamily()
{
    return [] { return new T(); };
}

// The classes of a row's records, in order.
template <class... T>
std::vector<const std::type_info*> ClassesOf()
{
    return {&typeid(T)...};
}

// The mark set as a recording set (null for none or another kind).
inline RecordingMarks* AsRecording(CDV_VrimRegMarksBase* marks) { return dynamic_cast<RecordingMarks*>(marks); }

}  // namespace cuttertest
