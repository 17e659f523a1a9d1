#include <gtest/gtest.h>

#include <cstdint>

#include "foundation/TDV_Event.h"

namespace event_invoke_member_test {

namespace {

// An edit-box style owner: a virtual member that receives the event's two arguments.
class AngleOwner
{
public:
    virtual ~AngleOwner() = default;
    virtual int64_t OnAngle(int64_t first, int64_t second) { return first * 1000 + second; }
};

class AngleOwnerOverride : public AngleOwner
{
public:
    int64_t OnAngle(int64_t first, int64_t second) override { return -(first * 1000 + second); }
};

// A class whose second base carries its own data, so its members need a this-adjustment.
struct PaddingBase
{
    virtual ~PaddingBase() = default;
    int64_t padding[3] = {11, 22, 33};
};

struct CounterBase
{
    virtual ~CounterBase() = default;
    int64_t m_nBase = 7;
    int64_t Add(int64_t a, int64_t b) { return m_nBase + a - b; }
    virtual int64_t Scaled(int64_t a, int64_t b) { return m_nBase * a + b; }
};

struct Combined : PaddingBase, CounterBase
{
    Combined() { m_nBase = 40; }
    int64_t Scaled(int64_t a, int64_t b) override { return m_nBase * a * 2 + b; }
};

}  // namespace

TEST(EventInvokeMember, VirtualMemberReachesTheOverride)
{
    AngleOwnerOverride owner;
    AngleOwner* asBase = &owner;
    const int64_t result = TDV_EventHandler<int>::InvokeMember(asBase, &AngleOwner::OnAngle, int64_t{12}, int64_t{345});
    EXPECT_EQ(result, -12345);

    AngleOwner plain;
    EXPECT_EQ(TDV_EventHandler<int>::InvokeMember(&plain, &AngleOwner::OnAngle, int64_t{12}, int64_t{345}), 12345);
}

TEST(EventInvokeMember, ArgumentsKeepTheirOrder)
{
    AngleOwner owner;
    EXPECT_EQ(TDV_EventHandler<int>::InvokeMember(&owner, &AngleOwner::OnAngle, int64_t{-360}, int64_t{360}), -359640);
    EXPECT_EQ(TDV_EventHandler<int>::InvokeMember(&owner, &AngleOwner::OnAngle, int64_t{360}, int64_t{-360}), 359640);
}

TEST(EventInvokeMember, SecondBaseMemberIsCalledOnThatBase)
{
    Combined object;
    // A pointer to a member of the second base, used through the derived class: the call must
    // adjust `this` to the CounterBase part (m_nBase 40), not read the padding base.
    int64_t (Combined::*add)(int64_t, int64_t) = &CounterBase::Add;
    EXPECT_EQ(TDV_EventHandler<int>::InvokeMember(&object, add, int64_t{5}, int64_t{2}), 43);
    int64_t (Combined::*scaled)(int64_t, int64_t) = &CounterBase::Scaled;
    EXPECT_EQ(TDV_EventHandler<int>::InvokeMember(&object, scaled, int64_t{3}, int64_t{1}), 241);
    EXPECT_NE(static_cast<void*>(static_cast<CounterBase*>(&object)), static_cast<void*>(&object));
}

TEST(EventInvokeMember, BoundHandlersCallThroughIt)
{
    struct Sink
    {
        virtual ~Sink() = default;
        virtual void Take(int value) { got = value; }
        int got = 0;
    };
    struct SinkOverride : Sink
    {
        void Take(int value) override { got = value * 10; }
    };
    SinkOverride sink;
    TDV_Event<int> event;
    event.AddHandler(TDV_EventHandler<int>::Bind(static_cast<Sink*>(&sink), &Sink::Take));
    event.Fire(4);
    EXPECT_EQ(sink.got, 40);
}

}  // namespace event_invoke_member_test
