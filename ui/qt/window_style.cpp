#include "ui/qt/window_style.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>

namespace kelvora::ui {

QString rgb(const QColor& colour) {
    return QStringLiteral("rgb(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

void styleWindow(QWidget* window, const QColor& frameCaption) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, kWindowBackground);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->setStyleSheet(
        QStringLiteral("#%1 { background: %2; }"
                       "QGroupBox { background: %2; border: 1px solid rgb(150, 162, 196);"
                       " border-radius: 3px; margin-top: 8px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; color: %3; }")
            .arg(window->objectName(), rgb(kWindowBackground), rgb(frameCaption)));
}

QGroupBox* createFrame(QWidget* parent, const QString& name, const QString& caption,
                       const TwipsBox& box, const QFont& captionFont) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setGeometry(box.rect());
    frame->setFont(captionFont);
    return frame;
}

QLabel* createCaption(QWidget* parent, const QString& name, const QString& text, const QRect& rect,
                      const QFont& font, const QColor& colour, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    label->setAlignment(alignment | Qt::AlignVCenter);
    styleLabel(label, font, colour);
    return label;
}

QRadioButton* createOption(QWidget* parent, const QString& name, const QString& caption,
                           const TwipsBox& box, const QFont& font, const QColor& colour) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(box.rect());
    styleOption(button, font, colour);
    return button;
}

void styleLabel(QLabel* label, const QFont& font, const QColor& colour) {
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(rgb(colour)));
}

void styleOption(QRadioButton* button, const QFont& font, const QColor& colour) {
    button->setFont(font);
    button->setStyleSheet(QStringLiteral("QRadioButton { color: %1; background: %2; }")
                              .arg(rgb(colour), rgb(kWindowBackground)));
}

void styleField(QLineEdit* field, const QColor& background, const QColor& text) {
    field->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2;"
                                        " border: 1px solid rgb(128, 144, 176); padding: 0 3px; }")
                             .arg(rgb(background), rgb(text)));
}

}  // namespace kelvora::ui
