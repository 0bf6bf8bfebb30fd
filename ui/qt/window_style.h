// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <initializer_list>

#include "common/phrase.h"
#include "ui/qt/fonts.h"
#include "ui/qt/twips.h"

class QGroupBox;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The pieces every window is built from, in the program's one look. Each window lists its
// controls in constexpr tables of these descriptions and builds them with the functions below.
// Every control gets an accessible name: its caption, a picture its tooltip, a field or list
// the name its description gives. The texts are phrases, shown in the windows' language.
namespace kelvora::ui {

class CaptionFrame;
class ClickLabel;
class PictureButton;
class QtCheckBox;
class QtChoiceList;
class QtLabel;
class QtTextField;

// The window background, which its frames and option buttons take too. Colours are set
// through palettes: style sheets cost start-up time and draw in the style's own gradients.
void styleWindow(QWidget* window);

struct FrameSpec {
    const char* name;
    TwipsBox box;
    Phrase caption{};
    FontSpec font{Face::Heiti, 9};
    QColor captionColour{0, 0, 0};
};
CaptionFrame* createFrame(QWidget* parent, const FrameSpec& spec);

// A label with a transparent background; it reports clicks, for the labels that act.
struct LabelSpec {
    const char* name;
    TwipsBox box;
    Phrase text;
    FontSpec font;
    QColor colour;
    Qt::Alignment alignment = Qt::AlignLeft;
};
ClickLabel* createLabel(QWidget* parent, const LabelSpec& spec);
// The same as the contract's label, for a converter to write.
QtLabel* createContractLabel(QWidget* parent, const LabelSpec& spec);
void styleLabel(QLabel* label, const FontSpec& font, const QColor& colour);

// An option button, or a check box, on the window colour.
struct OptionSpec {
    const char* name;
    TwipsBox box;
    Phrase caption;
    FontSpec font;
    QColor colour;
};
QRadioButton* createOption(QWidget* parent, const OptionSpec& spec);
void styleOption(QAbstractButton* button, const FontSpec& font, const QColor& colour);
// The contract's check box, for a controller to read.
QtCheckBox* createContractCheckBox(QWidget* parent, const OptionSpec& spec);

// A drop-down list without typing: `text` on `background`, closed and open alike.
struct ListSpec {
    const char* name;
    TwipsBox box;
    FontSpec font;
    QColor background;
    QColor text;
    Phrase accessibleName{};
};
QtChoiceList* createContractList(QWidget* parent, const ListSpec& spec);

// A push button: its caption in `text` on `background`.
struct ButtonSpec {
    const char* name;
    TwipsBox box;
    Phrase caption;
    FontSpec font;
    QColor background;
    QColor text;
};
QPushButton* createButton(QWidget* parent, const ButtonSpec& spec);

// Text in `colour` on `background`, through the palette roles the widget paints with.
void setColours(QWidget* widget, QPalette::ColorRole backgroundRole, const QColor& background,
                QPalette::ColorRole textRole, const QColor& text);

// A single-line field: `text` on `background`.
struct FieldSpec {
    const char* name;
    TwipsBox box;
    FontSpec font;
    QColor background;
    QColor text;
    Qt::Alignment alignment = Qt::AlignLeft;
    Phrase accessibleName{};
};
QLineEdit* createField(QWidget* parent, const FieldSpec& spec);
// The same as the contract's text field, for a converter to drive.
QtTextField* createContractField(QWidget* parent, const FieldSpec& spec);

// A caption that grew past its box (in a language with longer words than the layout was drawn
// for) takes the room it needs from the control right of it: the control's left edge moves,
// its right edge staying where more stands beside it (Yield::Narrow), or the whole control
// moves (Yield::Move). A caption that fits leaves the control as it is.
enum class Yield { Narrow, Move };
// A label a controller writes one of `texts` into, as wide as the widest.
void widenToTexts(QLabel* label, std::initializer_list<QString> texts);
void makeRoom(const QWidget* caption, QWidget* control, Yield yield);

// A picture from the program's resources; one that acts on a click shows the pointing hand.
struct PictureSpec {
    const char* name;
    TwipsBox box;
    const char* resource;
    bool acts = false;
    Phrase toolTip{};
};
PictureButton* createPicture(QWidget* parent, const PictureSpec& spec);

}  // namespace kelvora::ui
