#pragma once

#include <QLineEdit>

#include "ui/controls.h"

namespace kelvora::ui {

// A QLineEdit that reports a mouse click; keyboard focus alone reports nothing.
class FieldEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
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
