#include "ui/qt/window_style.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>

#include "ui/qt/picture_button.h"
#include "ui/qt/qt_label.h"
#include "ui/qt/qt_text_field.h"

namespace kelvora::ui {

void styleWindow(QWidget* window, const QColor& frameCaption) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, kWindowBackground);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->setStyleSheet(
        QStringLiteral(
            "#%1 { background: %2; }"
            "QGroupBox { background: %2; border: 1px solid rgb(150, 162, 196);"
            " border-radius: 3px; margin-top: 8px; }"
            "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; color: %3; }")
            .arg(window->objectName(), kWindowBackground.name(), frameCaption.name()));
}

QGroupBox* createFrame(QWidget* parent, const FrameSpec& spec) {
    auto* frame = new QGroupBox(QString::fromUtf8(spec.caption), parent);
    frame->setObjectName(QString::fromLatin1(spec.name));
    frame->setGeometry(spec.box.rect());
    frame->setFont(font(spec.font));
    return frame;
}

ClickLabel* createLabel(QWidget* parent, const LabelSpec& spec) {
    auto* label = new ClickLabel(QString::fromUtf8(spec.text), parent);
    label->setObjectName(QString::fromLatin1(spec.name));
    label->setGeometry(spec.box.rect());
    label->setAlignment(spec.alignment | Qt::AlignVCenter);
    styleLabel(label, spec.font, spec.colour);
    return label;
}

QtLabel* createContractLabel(QWidget* parent, const LabelSpec& spec) {
    auto* label = new QtLabel(parent, QString::fromLatin1(spec.name));
    ClickLabel* widget = label->widget();
    widget->setText(QString::fromUtf8(spec.text));
    widget->setGeometry(spec.box.rect());
    widget->setAlignment(spec.alignment | Qt::AlignVCenter);
    styleLabel(widget, spec.font, spec.colour);
    return label;
}

void styleLabel(QLabel* label, const FontSpec& spec, const QColor& colour) {
    label->setFont(font(spec));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
}

QRadioButton* createOption(QWidget* parent, const OptionSpec& spec) {
    auto* button = new QRadioButton(QString::fromUtf8(spec.caption), parent);
    button->setObjectName(QString::fromLatin1(spec.name));
    button->setGeometry(spec.box.rect());
    styleOption(button, spec.font, spec.colour);
    return button;
}

void styleOption(QRadioButton* button, const FontSpec& spec, const QColor& colour) {
    button->setFont(font(spec));
    button->setStyleSheet(QStringLiteral("QRadioButton { color: %1; background: %2; }")
                              .arg(colour.name(), kWindowBackground.name()));
}

namespace {

void placeField(QLineEdit* field, const FieldSpec& spec) {
    field->setObjectName(QString::fromLatin1(spec.name));
    field->setGeometry(spec.box.rect());
    field->setAlignment(spec.alignment | Qt::AlignVCenter);
    field->setFont(font(spec.font));
    field->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2;"
                                        " border: 1px solid rgb(128, 144, 176); padding: 0 3px; }")
                             .arg(spec.background.name(), spec.text.name()));
}

}  // namespace

QLineEdit* createField(QWidget* parent, const FieldSpec& spec) {
    auto* field = new QLineEdit(parent);
    placeField(field, spec);
    return field;
}

QtTextField* createContractField(QWidget* parent, const FieldSpec& spec) {
    auto* field = new QtTextField(parent, QString());
    placeField(field->widget(), spec);
    return field;
}

PictureButton* createPicture(QWidget* parent, const PictureSpec& spec) {
    auto* picture = new PictureButton(parent, QString::fromLatin1(spec.name),
                                      QString::fromLatin1(spec.resource));
    picture->setGeometry(spec.box.rect());
    picture->setToolTip(QString::fromUtf8(spec.toolTip));
    if (spec.acts) picture->setCursor(Qt::PointingHandCursor);
    return picture;
}

}  // namespace kelvora::ui
