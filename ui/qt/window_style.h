#pragma once

#include <QColor>
#include <QString>

#include "ui/qt/fonts.h"
#include "ui/qt/twips.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

// The pieces every window is built from, in the program's one look. Each window lists its
// controls in constexpr tables of these descriptions and builds them with the functions below.
namespace kelvora::ui {

class ClickLabel;
class PictureButton;
class QtLabel;
class QtTextField;

// The window background and its frames' look, their captions drawn in `frameCaption`.
void styleWindow(QWidget* window, const QColor& frameCaption);

struct FrameSpec {
    const char* name;
    TwipsBox box;
    const char* caption = "";  // UTF-8, as every text in these descriptions
    FontSpec font{Face::Heiti, 9};
};
QGroupBox* createFrame(QWidget* parent, const FrameSpec& spec);

// A label with a transparent background; it reports clicks, for the labels that act.
struct LabelSpec {
    const char* name;
    TwipsBox box;
    const char* text;
    FontSpec font;
    QColor colour;
    Qt::Alignment alignment = Qt::AlignLeft;
};
ClickLabel* createLabel(QWidget* parent, const LabelSpec& spec);
// The same as the contract's label, for a converter to write.
QtLabel* createContractLabel(QWidget* parent, const LabelSpec& spec);
void styleLabel(QLabel* label, const FontSpec& font, const QColor& colour);

// An option button on the window colour.
struct OptionSpec {
    const char* name;
    TwipsBox box;
    const char* caption;
    FontSpec font;
    QColor colour;
};
QRadioButton* createOption(QWidget* parent, const OptionSpec& spec);
void styleOption(QRadioButton* button, const FontSpec& font, const QColor& colour);

// A single-line field: `text` on `background`.
struct FieldSpec {
    const char* name;
    TwipsBox box;
    FontSpec font;
    QColor background;
    QColor text;
    Qt::Alignment alignment = Qt::AlignLeft;
};
QLineEdit* createField(QWidget* parent, const FieldSpec& spec);
// The same as the contract's text field, for a converter to drive.
QtTextField* createContractField(QWidget* parent, const FieldSpec& spec);

// A picture from the program's resources; one that acts on a click shows the pointing hand.
struct PictureSpec {
    const char* name;
    TwipsBox box;
    const char* resource;
    bool acts = false;
    const char* toolTip = "";
};
PictureButton* createPicture(QWidget* parent, const PictureSpec& spec);

}  // namespace kelvora::ui
