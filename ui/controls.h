// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The controls a controller sees. The windows bind them to Qt widgets (ui/qt); the tests and
// the command-line tool bind them to plain in-memory objects (ui/memory).
namespace kelvora::ui {

using Handler = std::function<void()>;
using IndexHandler = std::function<void(int)>;

namespace detail {
// What a registration refers back to, so that it can take its handler off the list.
class HandlerRegistry {
public:
    virtual ~HandlerRegistry() = default;
    virtual void remove(std::uint64_t id) = 0;
};
}  // namespace detail

// What registering a handler returns: the handler stays registered while this lives and goes
// with it, so a handler never outlives what it captures. Whichever goes first, the control or
// its subscriber, nothing dangles.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::HandlerRegistry> registry, std::uint64_t id)
        : m_registry(std::move(registry)), m_id(id) {}
    Subscription(Subscription&& other) noexcept
        : m_registry(std::move(other.m_registry)), m_id(other.m_id) {}
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { end(); }

    void end();  // takes the handler off its control now

private:
    std::weak_ptr<detail::HandlerRegistry> m_registry;
    std::uint64_t m_id = 0;
};

// The registrations a panel or a window holds: they all end with it.
class Subscriptions {
public:
    Subscriptions& operator+=(Subscription subscription) {
        m_held.push_back(std::move(subscription));
        return *this;
    }

private:
    std::vector<Subscription> m_held;
};

// A control's handlers of one kind. A handler may close the window of its control, so running
// them neither needs the control to stay alive nor runs a handler taken off meanwhile; one
// added meanwhile waits for the next run.
template <typename... Args>
class HandlerList {
public:
    HandlerList() = default;
    HandlerList(const HandlerList&) = delete;  // a copy would share the handlers
    HandlerList& operator=(const HandlerList&) = delete;

    Subscription add(std::function<void(Args...)> handler) {
        const std::uint64_t id = ++m_registry->lastId;
        m_registry->entries.push_back(
            {id, std::make_shared<const std::function<void(Args...)>>(std::move(handler))});
        return {m_registry, id};
    }

    void run(Args... args) const {
        const std::shared_ptr<Registry> registry = m_registry;  // the control may go in a handler
        const Running running(*registry);
        const std::size_t count = registry->entries.size();
        for (std::size_t i = 0; i < count; ++i)
            if (const auto handler = registry->entries[i].handler) (*handler)(args...);
    }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<const std::function<void(Args...)>> handler;  // null once taken off
    };
    struct Registry : detail::HandlerRegistry {
        void remove(std::uint64_t id) override {
            // What the handler holds goes only once the list is in order again: its end may
            // end another subscription of this control.
            std::shared_ptr<const std::function<void(Args...)>> removed;
            for (Entry& entry : entries)
                if (entry.id == id) removed = std::move(entry.handler);
            if (running == 0) compact();
        }
        void compact() {
            std::erase_if(entries, [](const Entry& e) { return !e.handler; });
        }

        std::vector<Entry> entries;
        std::uint64_t lastId = 0;
        int running = 0;  // nested runs: entries are only blanked meanwhile, not erased
    };
    // A run under way, ended however the handlers end.
    struct Running {
        explicit Running(Registry& registry) : registry(registry) { ++registry.running; }
        ~Running() {
            if (--registry.running == 0) registry.compact();
        }
        Registry& registry;
    };

    std::shared_ptr<Registry> m_registry = std::make_shared<Registry>();
};

// Single-line text field. A write from code runs the change handlers before it returns, just
// as an edit by the user does; a write of the text already held runs nothing. Only a mouse
// click runs the click handlers, never a focus change.
class TextField {
public:
    virtual ~TextField() = default;
    virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;

    Subscription onChange(Handler handler) { return m_changeHandlers.add(std::move(handler)); }
    Subscription onClick(Handler handler) { return m_clickHandlers.add(std::move(handler)); }

protected:
    void raiseChange() { m_changeHandlers.run(); }
    void raiseClick() { m_clickHandlers.run(); }

private:
    HandlerList<> m_changeHandlers;
    HandlerList<> m_clickHandlers;
};

// Drop-down list whose text cannot be typed. Selecting from code may or may not run the click
// handlers; a user's choice always does.
class ChoiceList {
public:
    virtual ~ChoiceList() = default;
    virtual void clear() = 0;
    virtual void addItem(std::string_view item) = 0;
    // A heading over the entries added after it: shown, never chosen, and no entry: the
    // indices and count() are the entries' alone.
    virtual void addHeading(std::string_view heading) = 0;
    virtual int count() const = 0;
    virtual std::string item(int index) const = 0;
    virtual int currentIndex() const = 0;
    virtual void setCurrentIndex(int index) = 0;

    std::string text() const;
    Subscription onClick(Handler handler) { return m_clickHandlers.add(std::move(handler)); }

protected:
    void raiseClick() { m_clickHandlers.run(); }

private:
    HandlerList<> m_clickHandlers;
};

// Array of option buttons sharing one click handler, which receives the button's index.
class OptionGroup {
public:
    virtual ~OptionGroup() = default;
    virtual int count() const = 0;
    virtual std::string caption(int index) const = 0;
    virtual int selected() const = 0;  // -1 when none is
    virtual void select(int index) = 0;

    Subscription onClick(IndexHandler handler) { return m_clickHandlers.add(std::move(handler)); }

protected:
    void raiseClick(int index) { m_clickHandlers.run(index); }

private:
    HandlerList<int> m_clickHandlers;
};

// Check box. Setting it from code runs nothing; a user's click toggles it and then runs the
// click handlers.
class CheckBox {
public:
    virtual ~CheckBox() = default;
    virtual bool isChecked() const = 0;
    virtual void setChecked(bool checked) = 0;

    Subscription onClick(Handler handler) { return m_clickHandlers.add(std::move(handler)); }

protected:
    void raiseClick() { m_clickHandlers.run(); }

private:
    HandlerList<> m_clickHandlers;
};

class Label {
public:
    virtual ~Label() = default;
    virtual std::string caption() const = 0;
    virtual void setCaption(std::string_view caption) = 0;
    virtual std::string toolTip() const = 0;
    virtual void setToolTip(std::string_view toolTip) = 0;
};

// Modal box with a message, a title, one OK button and no icon; returns when closed.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(std::string_view message, std::string_view title) = 0;
};

}  // namespace kelvora::ui
