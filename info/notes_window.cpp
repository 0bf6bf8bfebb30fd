#include "info/notes_window.h"

#include <QFile>
#include <QPlainTextEdit>

#include "ui/qt/fonts.h"
#include "ui/qt/picture_button.h"
#include "ui/qt/qt_label.h"
#include "ui/qt/window_style.h"

namespace kelvora::info {
namespace {

using ui::TwipsBox;

constexpr TwipsBox kText1{0, 480, 4935, 3255};
constexpr TwipsBox kImage1{120, 0, 4830, 405};
constexpr TwipsBox kLabel1{120, 120, 4815, 255};

QString notesText() {
    QFile file(QStringLiteral(":/texts/notes.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

NotesWindow::NotesWindow(QWidget* parent, LinkOpener opener)
    : InfoWindow(parent, QStringLiteral("FrmDoc"), 4950, 3765, std::move(opener)) {
    setWindowTitle(QStringLiteral("热工资料"));

    auto* text = new QPlainTextEdit(notesText(), this);
    text->setObjectName(QStringLiteral("Text1"));
    text->setGeometry(kText1.rect());
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(ui::songti(9));
    QPalette palette = text->palette();
    palette.setColor(QPalette::Base, QColor(192, 255, 192));
    palette.setColor(QPalette::Text, QColor(0, 0, 192));
    // The selection stays visible when the field loses the focus.
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    text->setPalette(palette);

    // The banner centred over the notes, the link centred over the banner.
    auto* banner = new ui::PictureButton(this, QStringLiteral("Image1"), QStringLiteral(":/pictures/banner.svg"));
    TwipsBox bannerBox = kImage1;
    bannerBox.left = kText1.left + kText1.width / 2 - kImage1.width / 2;
    banner->setGeometry(bannerBox.rect());

    const QString address = QString::fromLatin1(kBackupHomePage.data(), qsizetype(kBackupHomePage.size()));
    auto* link = new ui::ClickLabel(address, this);
    link->setObjectName(QStringLiteral("Label1"));
    TwipsBox linkBox = kLabel1;
    linkBox.left = bannerBox.left + bannerBox.width / 2 - kLabel1.width / 2;
    link->setGeometry(linkBox.rect());
    link->setAlignment(Qt::AlignCenter);
    link->setToolTip(QStringLiteral("更多问题要探讨..."));
    QFont font = ui::heiti(9, true);
    font.setItalic(true);
    ui::styleLabel(link, font, QColor(128, 128, 255));
    makeLink(link, QUrl(link->text()));
}

}  // namespace kelvora::info
