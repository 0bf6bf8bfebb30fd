// SPDX-License-Identifier: MIT
#include "info/notes_window.h"

#include <QFile>
#include <QPlainTextEdit>

#include "ui/qt/language.h"
#include "ui/qt/picture_button.h"
#include "ui/qt/qt_label.h"
#include "ui/qt/said.h"
#include "ui/qt/window_style.h"

namespace kelvora::info {
namespace {

using ui::Face;
using ui::TwipsBox;

// FrmDoc's layout in twips: the banner centred over the notes, the link centred over the
// banner.
constexpr int kWidth = 4950, kHeight = 3765;
constexpr TwipsBox kText1{0, 480, 4935, 3255};
constexpr TwipsBox kImage1{kText1.left + kText1.width / 2 - 4830 / 2, 0, 4830, 405};
constexpr TwipsBox kLabel1{kImage1.left + kImage1.width / 2 - 4815 / 2, 120, 4815, 255};
constexpr ui::FontSpec kNotesFont{Face::Songti, 9};
constexpr QColor kNotesBackground(192, 255, 192);
constexpr QColor kNotesText(0, 0, 192);
constexpr QColor kLinkColour(128, 128, 255);

QString notesText() {
    QFile file(ui::inLanguage(QStringLiteral(":/texts/notes.txt")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

NotesWindow::NotesWindow(QWidget* parent, LinkOpener opener)
    : InfoWindow(parent, QStringLiteral("FrmDoc"), kWidth, kHeight, std::move(opener)) {
    setWindowTitle(ui::said(KELVORA_TR("NotesWindow", "热工资料")));

    auto* text = new QPlainTextEdit(notesText(), this);
    text->setObjectName(QStringLiteral("Text1"));
    text->setGeometry(kText1.rect());
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The notes are stored as paragraphs, which the field wraps to its width: only the vertical
    // scroll bar.
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text->setFont(ui::font(kNotesFont));
    QPalette palette = text->palette();
    palette.setColor(QPalette::Base, kNotesBackground);
    palette.setColor(QPalette::Text, kNotesText);
    // The selection stays visible when the field loses the focus.
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    text->setPalette(palette);

    ui::createPicture(this, {"Image1", kImage1, ":/pictures/banner.svg"});
    ui::ClickLabel* link = ui::createLabel(
        this,
        {"Label1", kLabel1, {}, {Face::Heiti, 9, true, false, true}, kLinkColour, Qt::AlignCenter});
    link->setText(QString::fromLatin1(kBackupHomePage));
    link->setToolTip(ui::said(KELVORA_TR("NotesWindow", "更多问题要探讨...")));
    makeLink(link, QUrl(link->text()));
}

}  // namespace kelvora::info
