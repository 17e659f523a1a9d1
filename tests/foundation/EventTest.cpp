#include "foundation/TDV_Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace event_test {

namespace {

// Records the calls it receives as "<name>:<argument>".
class Recorder
{
public:
    explicit Recorder(std::vector<std::string>* log, const char* name) : m_log(log), m_name(name) {}

    void OnFire(int value) { m_log->push_back(m_name + ":" + std::to_string(value)); }
    virtual void OnVirtual(int value) { m_log->push_back(m_name + ":base:" + std::to_string(value)); }
    int OnConst(int value) const
    {
        m_log->push_back(m_name + ":const:" + std::to_string(value));
        return value;
    }
    virtual ~Recorder() = default;

protected:
    std::vector<std::string>* m_log;
    std::string m_name;
};

class DerivedRecorder : public Recorder
{
public:
    using Recorder::Recorder;
    void OnVirtual(int value) override { m_log->push_back(m_name + ":derived:" + std::to_string(value)); }
};

std::vector<std::string>* g_plainLog = nullptr;

void PlainHandler(int value)
{
    g_plainLog->push_back("plain:" + std::to_string(value));
}

// A handler that counts its own destruction.
class SpyHandler : public TDV_EventHandler<int>
{
public:
    explicit SpyHandler(int* destroyed, int* calls = nullptr) : m_destroyed(destroyed), m_calls(calls) {}
    ~SpyHandler() override { ++*m_destroyed; }
    void Invoke(int) override
    {
        if (m_calls != nullptr)
            ++*m_calls;
    }

private:
    int* m_destroyed;
    int* m_calls;
};

// A handler that runs an action when called.
class ActionHandler : public TDV_EventHandler<int>
{
public:
    explicit ActionHandler(std::function<void(ActionHandler*)> action) : m_action(std::move(action)) {}
    void Invoke(int) override { m_action(this); }

private:
    std::function<void(ActionHandler*)> m_action;
};

}  // namespace

TEST(EventTest, AddingTheSameHandlerTwiceCallsItOnce)
{
    std::vector<std::string> log;
    Recorder a(&log, "a");
    TDV_Event<int> event;
    TDV_EventHandler<int>* handler = TDV_EventHandler<int>::Bind(&a, &Recorder::OnFire);
    EXPECT_TRUE(event.AddHandler(handler));
    EXPECT_FALSE(event.AddHandler(handler));
    EXPECT_EQ(event.GetHandlerCount(), 1u);
    EXPECT_TRUE(event.Fire(7));
    EXPECT_EQ(log, (std::vector<std::string>{"a:7"}));
}

TEST(EventTest, HandlersAreCalledInInsertionOrder)
{
    // Allocation order and address order differ from insertion order on purpose: the second
    // handler is made first.
    std::vector<std::string> log;
    g_plainLog = &log;
    Recorder a(&log, "a");
    DerivedRecorder b(&log, "b");
    auto* second = TDV_EventHandler<int>::Bind(&a, &Recorder::OnFire);
    auto* first = TDV_EventHandler<int>::Bind(&PlainHandler);
    auto* third = TDV_EventHandler<int>::Bind(static_cast<Recorder*>(&b), &Recorder::OnVirtual);
    auto* fourth = TDV_EventHandler<int>::Bind(&a, &Recorder::OnConst);
    TDV_Event<int> event;
    event.AddHandler(first);
    event.AddHandler(second);
    event.AddHandler(third);
    event.AddHandler(fourth);
    EXPECT_TRUE(event.Fire(3));
    EXPECT_EQ(log, (std::vector<std::string>{"plain:3", "a:3", "b:derived:3", "a:const:3"}));
    g_plainLog = nullptr;
}

TEST(EventTest, BindRefusesNullTargets)
{
    Recorder* none = nullptr;
    EXPECT_EQ(TDV_EventHandler<int>::Bind(none, &Recorder::OnFire), nullptr);
    void (*noFunction)(int) = nullptr;
    EXPECT_EQ(TDV_EventHandler<int>::Bind(noFunction), nullptr);
    TDV_Event<int> event;
    EXPECT_FALSE(event.AddHandler(nullptr));
    EXPECT_FALSE(event.Fire(1));  // no handler
}

TEST(EventTest, DisabledEventCallsNothing)
{
    for (int handlerCount : {1, 2}) {
        SCOPED_TRACE(handlerCount);
        std::vector<std::string> log;
        Recorder a(&log, "a");
        TDV_Event<int> event;
        for (int i = 0; i < handlerCount; ++i)
            event.AddHandler(TDV_EventHandler<int>::Bind(&a, &Recorder::OnFire));
        event.SetEnabled(false);
        EXPECT_FALSE(event.Fire(1));
        EXPECT_TRUE(log.empty());
        event.SetEnabled(true);
        EXPECT_TRUE(event.Fire(2));
        EXPECT_EQ(log.size(), static_cast<size_t>(handlerCount));
    }
}

TEST(EventTest, NestedFireOfTheSameEventDoesNothing)
{
    for (int extraHandlers : {0, 1}) {
        SCOPED_TRACE(extraHandlers);
        TDV_Event<int> event;
        int calls = 0;
        bool nestedResult = true;
        event.AddHandler(new ActionHandler([&](ActionHandler*) {
            ++calls;
            nestedResult = event.Fire(99);  // would recurse without bound
        }));
        int destroyed = 0;
        for (int i = 0; i < extraHandlers; ++i)
            event.AddHandler(new SpyHandler(&destroyed));
        EXPECT_TRUE(event.Fire(1));
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(nestedResult);
        EXPECT_FALSE(event.IsFiring());
        EXPECT_TRUE(event.Fire(2));  // usable again afterwards
        EXPECT_EQ(calls, 2);
    }
}

TEST(EventTest, HandlerRemovingItselfDuringFire)
{
    for (bool deleteIt : {false, true}) {
        SCOPED_TRACE(deleteIt);
        TDV_Event<int> event;
        int destroyed = 0;
        int otherCalls = 0;
        ActionHandler* self = nullptr;
        int selfCalls = 0;
        self = new ActionHandler([&](ActionHandler* me) {
            ++selfCalls;
            EXPECT_TRUE(event.RemoveHandler(me, deleteIt));
        });
        event.AddHandler(self);
        event.AddHandler(new SpyHandler(&destroyed, &otherCalls));
        EXPECT_TRUE(event.Fire(1));
        EXPECT_EQ(selfCalls, 1);
        EXPECT_EQ(otherCalls, 1);
        EXPECT_EQ(event.GetHandlerCount(), 1u);
        EXPECT_TRUE(event.Fire(2));
        EXPECT_EQ(selfCalls, 1);
        EXPECT_EQ(otherCalls, 2);
        if (!deleteIt)
            delete self;
    }
}

TEST(EventTest, HandlerRemovedByAnEarlierHandlerIsNotCalled)
{
    TDV_Event<int> event;
    int destroyed = 0;
    int laterCalls = 0;
    SpyHandler* later = new SpyHandler(&destroyed, &laterCalls);
    event.AddHandler(new ActionHandler([&](ActionHandler*) { event.RemoveHandler(later, true); }));
    event.AddHandler(later);
    EXPECT_TRUE(event.Fire(1));
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(destroyed, 1);  // deleted once the walk has finished
}

TEST(EventTest, HandlerAddedDuringFireWaitsForTheNextFire)
{
    TDV_Event<int> event;
    int destroyed = 0;
    int addedCalls = 0;
    bool added = false;
    event.AddHandler(new ActionHandler([&](ActionHandler*) {
        if (!added)
            event.AddHandler(new SpyHandler(&destroyed, &addedCalls));
        added = true;
    }));
    EXPECT_TRUE(event.Fire(1));
    EXPECT_EQ(addedCalls, 0);
    EXPECT_TRUE(event.Fire(2));
    EXPECT_EQ(addedCalls, 1);
}

TEST(EventTest, RemoveAllHandlersDuringFireStopsTheWalk)
{
    TDV_Event<int> event;
    int destroyed = 0;
    int laterCalls = 0;
    event.AddHandler(new ActionHandler([&](ActionHandler*) { event.RemoveAllHandlers(true); }));
    event.AddHandler(new SpyHandler(&destroyed, &laterCalls));
    EXPECT_TRUE(event.Fire(1));
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(event.GetHandlerCount(), 0u);
    EXPECT_FALSE(event.Fire(2));
}

// A window-like owner of an event whose handler closes (destroys) the owner.
struct ClosingOwner
{
    TDV_Event<int> closeEvent;
    bool* ownerDestroyed = nullptr;
    ~ClosingOwner() { *ownerDestroyed = true; }
    void OnClose(int) { delete this; }
};

TEST(EventTest, HandlerDestroyingTheEventOwnerEndsTheWalk)
{
    bool ownerDestroyed = false;
    int destroyed = 0;
    int laterCalls = 0;
    auto* owner = new ClosingOwner;
    owner->ownerDestroyed = &ownerDestroyed;
    owner->closeEvent.AddHandler(TDV_EventHandler<int>::Bind(owner, &ClosingOwner::OnClose));
    owner->closeEvent.AddHandler(new SpyHandler(&destroyed, &laterCalls));
    EXPECT_TRUE(owner->closeEvent.Fire(1));
    EXPECT_TRUE(ownerDestroyed);
    EXPECT_EQ(laterCalls, 0);  // the walk stopped with the event
    EXPECT_EQ(destroyed, 1);   // the destructor deleted the remaining handler
}

TEST(EventTest, RemoveAllHandlersDeletesOnlyWhenAsked)
{
    int destroyed = 0;
    TDV_Event<int> event;
    SpyHandler kept1(&destroyed);
    SpyHandler kept2(&destroyed);
    event.AddHandler(&kept1);
    event.AddHandler(&kept2);
    event.RemoveAllHandlers(false);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(event.GetHandlerCount(), 0u);

    event.AddHandler(new SpyHandler(&destroyed));
    event.AddHandler(new SpyHandler(&destroyed));
    event.RemoveAllHandlers(true);
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(event.Fire(1));
}

TEST(EventTest, DestructorDeletesTheHandlers)
{
    int destroyed = 0;
    {
        TDV_Event<int> event;
        event.AddHandler(new SpyHandler(&destroyed));
        event.AddHandler(new SpyHandler(&destroyed));
        event.AddHandler(new SpyHandler(&destroyed));
    }
    EXPECT_EQ(destroyed, 3);
}

TEST(EventTest, PointerArgumentsArePassedUnchanged)
{
    struct Target
    {
        void* seen = nullptr;
        void OnEvent(void* argument) { seen = argument; }
    } target;
    int payload = 0;
    TDV_Event<void*> event;
    event.AddHandler(TDV_EventHandler<void*>::Bind(&target, &Target::OnEvent));
    EXPECT_TRUE(event.Fire(&payload));
    EXPECT_EQ(target.seen, &payload);
}

}  // namespace event_test
