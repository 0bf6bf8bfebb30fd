#pragma once

#include <QWidget>

#include "ui/controls.h"

namespace kelvora::ui {

// A modal box with the title, the text, one OK button and no icon.
class QtMessageBox : public MessageBox {
public:
    explicit QtMessageBox(QWidget* parent) : m_parent(parent) {}
    void show(std::string_view message, std::string_view title) override;

private:
    QWidget* m_parent;
};

}  // namespace kelvora::ui
