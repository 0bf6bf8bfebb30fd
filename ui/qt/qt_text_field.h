// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

#include "ui/controls.h"

namespace kelvora::ui {

// A flat single-line field in the program's look, a 1 px edge around its colours, that
// reports a mouse click; keyboard focus alone reports nothing.
class FieldEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FieldEdit(QWidget* parent);

    static constexpr int kEdge = 1;     // px
    static constexpr int kPadding = 3;  // px of field colour between the edge and the text

    int textWidth() const;  // px the text may take without being scrolled

signals:
    void clicked();

protected:
    // A key that is one of its window's own shortcuts (the window's children) is the window's:
    // on X11 a line edit would take Ctrl+E (end of line) and Ctrl+D (delete) for itself.
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The contract's text field on a FieldEdit: typing and writes from code both run the change
// handlers synchronously, through textChanged; an unchanged write runs nothing. It creates
// its FieldEdit on `parent` and lives as the edit's child, so it goes when the edit goes.
class QtTextField : public QObject, public TextField {
public:
    QtTextField(QWidget* parent, const QString& objectName);

    std::string text() const override;
    void setText(std::string_view text) override;

    FieldEdit* widget() const { return m_edit; }

private:
    FieldEdit* m_edit;
};

}  // namespace kelvora::ui
