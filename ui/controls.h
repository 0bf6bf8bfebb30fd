// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The controls a controller sees. The windows bind them to Qt widgets (ui/qt); the tests and
// the command-line tool bind them to plain in-memory objects (ui/memory).
namespace kelvora::ui {

using Handler = std::function<void()>;
using IndexHandler = std::function<void(int)>;

// Single-line text field. A write from code runs the change handlers before it returns, just
// as an edit by the user does; a write of the text already held runs nothing. Only a mouse
// click runs the click handlers, never a focus change.
class TextField {
public:
    virtual ~TextField() = default;
    virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;

    void onChange(Handler handler) { m_changeHandlers.push_back(std::move(handler)); }
    void onClick(Handler handler) { m_clickHandlers.push_back(std::move(handler)); }

protected:
    void raiseChange();
    void raiseClick();

private:
    std::vector<Handler> m_changeHandlers;
    std::vector<Handler> m_clickHandlers;
};

// Drop-down list whose text cannot be typed. Selecting from code may or may not run the click
// handlers; a user's choice always does.
class ChoiceList {
public:
    virtual ~ChoiceList() = default;
    virtual void clear() = 0;
    virtual void addItem(std::string_view item) = 0;
    virtual int count() const = 0;
    virtual std::string item(int index) const = 0;
    virtual int currentIndex() const = 0;
    virtual void setCurrentIndex(int index) = 0;

    std::string text() const;
    void onClick(Handler handler) { m_clickHandlers.push_back(std::move(handler)); }

protected:
    void raiseClick();

private:
    std::vector<Handler> m_clickHandlers;
};

// Array of option buttons sharing one click handler, which receives the button's index.
class OptionGroup {
public:
    virtual ~OptionGroup() = default;
    virtual int count() const = 0;
    virtual std::string caption(int index) const = 0;
    virtual int selected() const = 0;  // -1 when none is
    virtual void select(int index) = 0;

    void onClick(IndexHandler handler) { m_clickHandlers.push_back(std::move(handler)); }

protected:
    void raiseClick(int index);

private:
    std::vector<IndexHandler> m_clickHandlers;
};

// Check box. Setting it from code runs nothing; a user's click toggles it and then runs the
// click handlers.
class CheckBox {
public:
    virtual ~CheckBox() = default;
    virtual bool isChecked() const = 0;
    virtual void setChecked(bool checked) = 0;

    void onClick(Handler handler) { m_clickHandlers.push_back(std::move(handler)); }

protected:
    void raiseClick();

private:
    std::vector<Handler> m_clickHandlers;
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
