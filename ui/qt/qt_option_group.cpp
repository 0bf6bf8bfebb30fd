// SPDX-License-Identifier: MIT
#include "ui/qt/qt_option_group.h"

#include "ui/qt/handler_scope.h"

namespace kelvora::ui {

// Builds one radio button per caption and reports a user's click with its index. A button's place
// in m_buttons is that index, and the selection is read from the buttons, not stored.
QtOptionGroup::QtOptionGroup(QWidget* parent, const QString& arrayName,
                             const std::vector<std::string>& captions)
    : QObject(parent) {
    for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
        auto* button = new QRadioButton(QString::fromStdString(captions[i]), parent);
        button->setObjectName(QStringLiteral("%1_%2").arg(arrayName).arg(i));
        // setChecked() does not emit clicked, so select() raises no click.
        connect(button, &QRadioButton::clicked, this,
                inHandlerScope(button, [this, i] { raiseClick(i); }));
        m_buttons.push_back(button);
    }
}

int QtOptionGroup::selected() const {
    for (int i = 0; i < count(); ++i)
        if (m_buttons[i]->isChecked()) return i;
    return -1;
}

}  // namespace kelvora::ui
