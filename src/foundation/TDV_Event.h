// Multicast events: an ordered list of handler objects called with one argument.
//
// An event owns its handlers: removing them with the delete flag, and destroying the event,
// deletes the handler objects. Handlers are called in the order they were added; adding a handler
// that is already there is ignored. Events belong to one thread (the main thread for everything
// that touches windows).
//
// Changes during Fire:
// - A handler may add or remove handlers (itself included) while the event fires. Handlers added
//   during a Fire are first called by the next Fire. A handler removed during a Fire is not called
//   any more by that Fire; when it is removed with the delete flag, the object is deleted after the
//   walk has finished (so a handler may remove and delete itself).
// - A handler may destroy the event itself (for instance by destroying the window that owns it).
//   The walk then stops at once, no further handler is called, and Fire returns true without
//   touching the event again. The destructor deletes every handler object, including the running
//   one if the event owned it: such a handler must not touch its own members once the call that
//   destroyed the event has returned (the handlers made by TDV_EventHandler::Bind never do).
// - A Fire of the same event from inside a handler does nothing and answers false (no re-entry).
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

template <typename T>
class TDV_Event;

// One handler of a TDV_Event<T>. Subclasses implement Invoke; Bind makes the usual kinds.
template <typename T>
class TDV_EventHandler
{
public:
    TDV_EventHandler() = default;
    TDV_EventHandler(const TDV_EventHandler&) = delete;
    TDV_EventHandler& operator=(const TDV_EventHandler&) = delete;
    virtual ~TDV_EventHandler() = default;

    // Called by TDV_Event::Fire with the event's argument.
    virtual void Invoke(T argument) = 0;

    // A new handler that calls `member` on `object` with the argument (also virtual and const
    // member functions; any result is ignored). The object is not owned. Null for a null object
    // or member.
    template <typename O, typename M>
        requires std::is_member_function_pointer_v<M> && std::invocable<M, O*, T>
    static TDV_EventHandler* Bind(O* object, M member);

    // A new handler that calls a plain function with the argument. Null for a null function.
    template <typename R>
    static TDV_EventHandler* Bind(R (*function)(T));

    // The call a member-function handler makes: `member` on `object` with the arguments, in their
    // order, answering the member's result unchanged. A virtual member reaches the override of
    // the object's dynamic class; a member of a second base class is called on that base.
    template <typename O, typename M, typename... A>
        requires std::is_member_function_pointer_v<M> && std::invocable<M, O*, A...>
    static decltype(auto) InvokeMember(O* object, M member, A&&... arguments)
    {
        return std::invoke(member, object, std::forward<A>(arguments)...);
    }
};

// The handler made by Bind for an object and one of its member functions.
template <typename T, typename O, typename M>
class TDV_MemberEventHandler final : public TDV_EventHandler<T>
{
public:
    TDV_MemberEventHandler(O* object, M member) : m_pObject(object), m_member(member) {}

    void Invoke(T argument) override
    {
        // Copies first: the call may delete this handler (it may destroy the event that owns it).
        O* object = m_pObject;
        M member = m_member;
        TDV_EventHandler<T>::InvokeMember(object, member, std::forward<T>(argument));
    }

    O* GetObject() const { return m_pObject; }

private:
    O* m_pObject;
    M m_member;
};

// The handler made by Bind for a plain function.
template <typename T, typename R>
class TDV_FunctionEventHandler final : public TDV_EventHandler<T>
{
public:
    explicit TDV_FunctionEventHandler(R (*function)(T)) : m_pFunction(function) {}

    void Invoke(T argument) override
    {
        R (*function)(T) = m_pFunction;
        function(std::forward<T>(argument));
    }

private:
    R (*m_pFunction)(T);
};

template <typename T>
template <typename O, typename M>
    requires std::is_member_function_pointer_v<M> && std::invocable<M, O*, T>
TDV_EventHandler<T>* TDV_EventHandler<T>::Bind(O* object, M member)
{
    if (object == nullptr || member == nullptr)
        return nullptr;
    return new TDV_MemberEventHandler<T, O, M>(object, member);
}

template <typename T>
template <typename R>
TDV_EventHandler<T>* TDV_EventHandler<T>::Bind(R (*function)(T))
{
    if (function == nullptr)
        return nullptr;
    return new TDV_FunctionEventHandler<T, R>(function);
}

template <typename T>
class TDV_Event
{
public:
    using Handler = TDV_EventHandler<T>;

    TDV_Event() = default;
    TDV_Event(const TDV_Event&) = delete;
    TDV_Event& operator=(const TDV_Event&) = delete;

    // Removes every handler, deleting the handler objects.
    virtual ~TDV_Event()
    {
        if (m_pDestroyedDuringFire != nullptr)
            *m_pDestroyedDuringFire = true;
        for (Handler* handler : m_handlers)
            delete handler;
        for (Handler* handler : m_pendingDelete)
            delete handler;
    }

    // Adds a handler at the end; the event takes ownership. False (and nothing changes) for a
    // null handler or one that is already there.
    bool AddHandler(Handler* handler)
    {
        if (handler == nullptr || HasHandler(handler))
            return false;
        m_handlers.push_back(handler);
        return true;
    }

    // Removes one handler, deleting it when `deleteHandler` is set (after the walk when the event
    // is firing). False when the handler is not there.
    bool RemoveHandler(Handler* handler, bool deleteHandler)
    {
        if (handler == nullptr)
            return false;
        auto it = std::find(m_handlers.begin(), m_handlers.end(), handler);
        if (it == m_handlers.end())
            return false;
        if (m_bFiring)
            *it = nullptr;  // the walk skips it; the list is compacted when the walk ends
        else
            m_handlers.erase(it);
        Dispose(handler, deleteHandler);
        return true;
    }

    // Removes every handler, deleting the handler objects when `deleteHandlers` is set.
    void RemoveAllHandlers(bool deleteHandlers)
    {
        if (m_bFiring) {
            // Keep the slots so that the running walk stays in step; it skips empty ones.
            for (Handler*& handler : m_handlers) {
                if (handler != nullptr)
                    Dispose(handler, deleteHandlers);
                handler = nullptr;
            }
            return;
        }
        std::vector<Handler*> removed;
        removed.swap(m_handlers);
        for (Handler* handler : removed)
            Dispose(handler, deleteHandlers);
    }

    bool HasHandler(const Handler* handler) const
    {
        return handler != nullptr && std::find(m_handlers.begin(), m_handlers.end(), handler) != m_handlers.end();
    }

    size_t GetHandlerCount() const
    {
        return static_cast<size_t>(std::count_if(m_handlers.begin(), m_handlers.end(),
                                                 [](const Handler* handler) { return handler != nullptr; }));
    }

    void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    bool IsEnabled() const { return m_bEnabled; }
    bool IsFiring() const { return m_bFiring; }

    // Calls every handler, in order, with the argument. Answers false without calling anything
    // when the event is already firing, is disabled or has no handler; otherwise true.
    bool Fire(T argument)
    {
        if (m_bFiring || !m_bEnabled || GetHandlerCount() == 0)
            return false;
        bool destroyed = false;
        m_bFiring = true;
        m_pDestroyedDuringFire = &destroyed;
        // Handlers added during the walk land after `count` and wait for the next Fire.
        const size_t count = m_handlers.size();
        for (size_t i = 0; i < count && i < m_handlers.size(); ++i) {
            Handler* handler = m_handlers[i];
            if (handler == nullptr)
                continue;
            handler->Invoke(argument);
            if (destroyed)
                return true;  // the event no longer exists: touch nothing
        }
        m_pDestroyedDuringFire = nullptr;
        m_bFiring = false;
        m_handlers.erase(std::remove(m_handlers.begin(), m_handlers.end(), nullptr), m_handlers.end());
        std::vector<Handler*> pending;
        pending.swap(m_pendingDelete);
        for (Handler* handler : pending)
            delete handler;
        return true;
    }

private:
    void Dispose(Handler* handler, bool deleteHandler)
    {
        if (!deleteHandler)
            return;
        if (m_bFiring)
            m_pendingDelete.push_back(handler);
        else
            delete handler;
    }

    std::vector<Handler*> m_handlers;       // in the order they were added; null = removed while firing
    std::vector<Handler*> m_pendingDelete;  // removed with the delete flag while firing
    bool* m_pDestroyedDuringFire = nullptr;  // set by the destructor while a Fire is walking
    bool m_bEnabled = true;
    bool m_bFiring = false;
};
