// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "ui/controls.h"

// Plain in-memory controls for the tests and the command-line tool. Each also offers what a
// user does to it (click, choose, type), so a scenario reads like a session at the screen.
namespace kelvora::ui {

class MemoryTextField : public TextField {
public:
    std::string text() const override { return m_text; }
    void setText(std::string_view text) override;

    void click() { raiseClick(); }
    // Types `keys` one character at a time at the end of the text, a change per key.
    void type(std::string_view keys);

private:
    std::string m_text;
};

class MemoryChoiceList : public ChoiceList {
public:
    void clear() override;
    void addItem(std::string_view item) override { m_items.emplace_back(item); }
    void addHeading(std::string_view heading) override;
    int count() const override { return static_cast<int>(m_items.size()); }
    std::string item(int index) const override { return m_items.at(index); }
    int currentIndex() const override { return m_current; }
    void setCurrentIndex(int index) override { m_current = index; }

    // The user picks entry `index` from the list.
    void choose(int index);
    // The headings, each before the entry of its index.
    const std::vector<std::pair<int, std::string>>& headings() const { return m_headings; }

private:
    std::vector<std::string> m_items;
    std::vector<std::pair<int, std::string>> m_headings;
    int m_current = -1;
};

class MemoryOptionGroup : public OptionGroup {
public:
    explicit MemoryOptionGroup(std::vector<std::string> captions)
        : m_captions(std::move(captions)) {}
    int count() const override { return static_cast<int>(m_captions.size()); }
    std::string caption(int index) const override { return m_captions.at(index); }
    int selected() const override { return m_selected; }
    void select(int index) override { m_selected = index; }

    // The user clicks button `index`.
    void click(int index);

private:
    std::vector<std::string> m_captions;
    int m_selected = -1;
};

class MemoryCheckBox : public CheckBox {
public:
    bool isChecked() const override { return m_checked; }
    void setChecked(bool checked) override { m_checked = checked; }

    // The user clicks it.
    void click();

private:
    bool m_checked = false;
};

class MemoryLabel : public Label {
public:
    std::string caption() const override { return m_caption; }
    void setCaption(std::string_view caption) override { m_caption = caption; }
    std::string toolTip() const override { return m_toolTip; }
    void setToolTip(std::string_view toolTip) override { m_toolTip = toolTip; }

private:
    std::string m_caption;
    std::string m_toolTip;
};

// Records every box shown, in order; closing is immediate.
class RecordingMessageBox : public MessageBox {
public:
    struct Shown {
        std::string message;
        std::string title;
        bool operator==(const Shown&) const = default;
    };
    void show(std::string_view message, std::string_view title) override;
    const std::vector<Shown>& shown() const { return m_shown; }
    void forget() { m_shown.clear(); }

private:
    std::vector<Shown> m_shown;
};

}  // namespace kelvora::ui
