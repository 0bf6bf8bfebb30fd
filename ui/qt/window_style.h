#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "ui/qt/twips.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

// The pieces every window is built from, in the program's one look.
namespace kelvora::ui {

QString rgb(const QColor& colour);  // "rgb(213, 222, 242)" for style sheets

// The window background and its frames' look, their captions drawn in `frameCaption`.
void styleWindow(QWidget* window, const QColor& frameCaption);

QGroupBox* createFrame(QWidget* parent, const QString& name, const QString& caption,
                       const TwipsBox& box, const QFont& captionFont);

// A transparent label.
QLabel* createCaption(QWidget* parent, const QString& name, const QString& text, const QRect& rect,
                      const QFont& font, const QColor& colour, Qt::Alignment alignment = Qt::AlignLeft);

QRadioButton* createOption(QWidget* parent, const QString& name, const QString& caption,
                           const TwipsBox& box, const QFont& font, const QColor& colour);

// A transparent label in `font` and `colour`; an option button likewise on the window colour.
void styleLabel(QLabel* label, const QFont& font, const QColor& colour);
void styleOption(QRadioButton* button, const QFont& font, const QColor& colour);

// Colours a single-line field: `background` behind `text`.
void styleField(QLineEdit* field, const QColor& background, const QColor& text);

}  // namespace kelvora::ui
