// SPDX-License-Identifier: MIT
#include "ui/qt/window_style.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "ui/qt/caption_frame.h"
#include "ui/qt/language.h"
#include "ui/qt/palette.h"
#include "ui/qt/picture_button.h"
#include "ui/qt/qt_check_box.h"
#include "ui/qt/qt_choice_list.h"
#include "ui/qt/qt_label.h"
#include "ui/qt/qt_text_field.h"
#include "ui/qt/said.h"

namespace kelvora::ui {
namespace {

// Builds a window's controls from spec records: texts are looked up in the installed language,
// boxes turned from twips into pixels, and fonts and colours applied. The plain and the contract
// forms of labels and fields share placeLabel() and placeField(), so both look alike; a contract
// form returns the wrapper, whose widget() is the control. The spec's box is only a start for
// labels and options, which grow to their text, and widenToTexts() and makeRoom() adjust a
// finished layout further. Text and font must be set before anything is measured.
void placeField(QLineEdit* field, const FieldSpec& spec) {
    field->setObjectName(QString::fromLatin1(spec.name));
    field->setGeometry(spec.box.rect());
    // The vertical centring is added here, so a spec needs to give only the horizontal alignment.
    field->setAlignment(spec.alignment | Qt::AlignVCenter);
    field->setFont(font(spec.font));
    field->setAccessibleName(said(spec.accessibleName));
    // FieldEdit fills itself with the Base role, so the background colour goes there and not to
    // Window.
    setColours(field, QPalette::Base, spec.background, QPalette::Text, spec.text);
}

// A control narrower than its text cuts the text off at its edge, visibly so at 2×, where the
// glyphs of a caption drawn up for the original fonts run past a box that just held them at 1×:
// it grows to the text's width, away from the side the text is aligned to.
void widenToText(QWidget* control, int textWidth, Qt::Alignment alignment) {
    QRect box = control->geometry();
    // Zero or less leaves the box alone, so no control is ever narrowed. With grow at 7, a centred
    // box gains 3 px on the left and 4 on the right, and the two parts still add up to 7.
    const int grow = textWidth - box.width();
    if (grow <= 0) return;
    if (alignment & Qt::AlignRight)
        box.setLeft(box.left() - grow);
    else if (alignment & Qt::AlignHCenter)
        box.adjust(-grow / 2, 0, grow - grow / 2, 0);
    else
        box.setRight(box.right() + grow);
    control->setGeometry(box);
}

// A label's text centred in its box; an underlined one whose font's line is taller than the
// box is set on the box's bottom instead: the CJK fonts' lines carry room above the glyphs, and
// centred the underline would fall below the box.
void placeLabel(QLabel* label, const LabelSpec& spec) {
    label->setObjectName(QString::fromLatin1(spec.name));
    label->setGeometry(spec.box.rect());
    styleLabel(label, spec.font, spec.colour);
    // After styleLabel(), so that the text is measured in the font it will be drawn in.
    widenToText(label, label->fontMetrics().horizontalAdvance(label->text()), spec.alignment);
    const bool underlineCut =
        spec.font.underline && label->fontMetrics().height() > label->height();
    label->setAlignment(spec.alignment | (underlineCut ? Qt::AlignBottom : Qt::AlignVCenter));
}

}  // namespace

// Makes room for the longest of the texts a label may show in turn, so that its box need not
// change with them. The font and the alignment are read from the label, so both must be set before
// the call.
void widenToTexts(QLabel* label, std::initializer_list<QString> texts) {
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(text));
    widenToText(label, widest, label->alignment());
}

// Keeps a control clear of the caption on its left by a gap of 60 twips, which is 4 px. With the
// caption's right() at 100 and the control at 98, the overlap is 6: Yield::Move shifts the whole
// control by 6, otherwise only its left edge moves and it becomes 6 px narrower. Both need the
// same parent, since geometry() counts from the parent's corner, and the caption must already have
// its final width.
void makeRoom(const QWidget* caption, QWidget* control, Yield yield) {
    constexpr int kGapTwips = 60;
    const int overlap = caption->geometry().right() + px(kGapTwips) - control->x();
    if (overlap <= 0) return;
    QRect box = control->geometry();
    if (yield == Yield::Move)
        box.translate(overlap, 0);
    else
        box.setLeft(box.left() + overlap);
    control->setGeometry(box);
}

// Works on a copy of the widget's palette and changes just the two roles named, so that calls for
// different roles add up, as createContractList() needs.
void setColours(QWidget* widget, QPalette::ColorRole backgroundRole, const QColor& background,
                QPalette::ColorRole textRole, const QColor& text) {
    QPalette palette = widget->palette();
    palette.setColor(backgroundRole, background);
    palette.setColor(textRole, text);
    widget->setPalette(palette);
}

void styleWindow(QWidget* window) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, kWindowBackground);
    window->setPalette(palette);
    // A widget that is not a top-level window does not paint its Window colour unless told to fill
    // its background.
    window->setAutoFillBackground(true);
}

CaptionFrame* createFrame(QWidget* parent, const FrameSpec& spec) {
    // The font before the caption: the frame measures its caption in whatever font it has.
    auto* frame = new CaptionFrame(spec.captionColour, parent);
    frame->setObjectName(QString::fromLatin1(spec.name));
    frame->setFont(font(spec.font));
    frame->setGeometry(spec.box.rect());
    frame->setTitle(said(spec.caption));
    frame->setAccessibleName(frame->title());
    return frame;
}

ClickLabel* createLabel(QWidget* parent, const LabelSpec& spec) {
    // The text goes in before placeLabel(), which measures it.
    auto* label = new ClickLabel(said(spec.text), parent);
    placeLabel(label, spec);
    return label;
}

QtLabel* createContractLabel(QWidget* parent, const LabelSpec& spec) {
    auto* label = new QtLabel(parent, QString::fromLatin1(spec.name));
    label->widget()->setText(said(spec.text));
    placeLabel(label->widget(), spec);
    return label;
}

// Leaves the geometry alone: a new font on a label already placed can need a wider box, which
// placeLabel() sees to after this call.
void styleLabel(QLabel* label, const FontSpec& spec, const QColor& colour) {
    label->setFont(font(spec));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QRadioButton* createOption(QWidget* parent, const OptionSpec& spec) {
    auto* button = new QRadioButton(said(spec.caption), parent);
    button->setObjectName(QString::fromLatin1(spec.name));
    button->setGeometry(spec.box.rect());
    styleOption(button, spec.font, spec.colour);
    // sizeHint() counts the round indicator and its spacing along with the caption; the text's
    // width alone would be too small.
    widenToText(button, button->sizeHint().width(), Qt::AlignLeft);
    return button;
}

// Copies the accessible name from the button's text, so the text must be set before this call and
// a later change of text does not reach the name.
void styleOption(QAbstractButton* button, const FontSpec& spec, const QColor& colour) {
    button->setFont(font(spec));
    button->setAccessibleName(button->text());
    setColours(button, QPalette::Button, kWindowBackground, QPalette::WindowText, colour);
}

QtCheckBox* createContractCheckBox(QWidget* parent, const OptionSpec& spec) {
    auto* box = new QtCheckBox(parent, QString::fromLatin1(spec.name));
    box->widget()->setText(said(spec.caption));
    box->widget()->setGeometry(spec.box.rect());
    styleOption(box->widget(), spec.font, spec.colour);
    return box;
}

QtChoiceList* createContractList(QWidget* parent, const ListSpec& spec) {
    auto* list = new QtChoiceList(parent, QString::fromLatin1(spec.name));
    ChoiceBox* box = list->widget();
    box->setGeometry(spec.box.rect());
    box->setFont(font(spec.font));
    box->setAccessibleName(said(spec.accessibleName));
    // Both pairs of roles get the same colours, so the parts of the box match whichever pair they
    // are painted with.
    setColours(box, QPalette::Button, spec.background, QPalette::ButtonText, spec.text);
    setColours(box, QPalette::Base, spec.background, QPalette::Text, spec.text);
    return list;
}

QPushButton* createButton(QWidget* parent, const ButtonSpec& spec) {
    auto* button = new QPushButton(said(spec.caption), parent);
    button->setObjectName(QString::fromLatin1(spec.name));
    button->setAccessibleName(button->text());
    button->setGeometry(spec.box.rect());
    button->setFont(font(spec.font));
    setColours(button, QPalette::Button, spec.background, QPalette::ButtonText, spec.text);
    return button;
}

// Returned as a QLineEdit but made as a FieldEdit, for the same edge and padding as the contract's
// field.
QLineEdit* createField(QWidget* parent, const FieldSpec& spec) {
    auto* field = new FieldEdit(parent);
    placeField(field, spec);
    return field;
}

QtTextField* createContractField(QWidget* parent, const FieldSpec& spec) {
    auto* field = new QtTextField(parent, QString());
    // Also gives the edit its object name, which the constructor call above leaves to it.
    placeField(field->widget(), spec);
    return field;
}

PictureButton* createPicture(QWidget* parent, const PictureSpec& spec) {
    auto* picture = new PictureButton(parent, QString::fromLatin1(spec.name),
                                      inLanguage(QString::fromLatin1(spec.resource)));
    picture->setGeometry(spec.box.rect());
    picture->setToolTip(said(spec.toolTip));
    // The tool tip doubles as the accessible name, so a spec has no separate text for it.
    picture->setAccessibleName(picture->toolTip());
    // A picture that does nothing keeps its ordinary cursor, so the hand marks those that act.
    if (spec.acts) picture->setCursor(Qt::PointingHandCursor);
    return picture;
}

}  // namespace kelvora::ui
