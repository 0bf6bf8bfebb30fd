// SPDX-License-Identifier: MIT
#include "engineer/window/language_choice.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>

#include "engineer/engineer_texts.h"
#include "ui/qt/fonts.h"
#include "ui/qt/palette.h"
#include "ui/qt/said.h"
#include "ui/qt/settings_file.h"

namespace kelvora::engineer {
namespace {

// Each language by its own name, as language lists name them, in the list's order.
struct Named {
    ui::Language language;
    const char* name;
};
// The list box is filled in this order and a picked index is looked up here again, so an item's
// position must stay its index in this array.
constexpr Named kLanguages[] = {{ui::Language::Chinese, "中文"},
                                {ui::Language::English, "English"}};

// Whatever is not English counts as Chinese: a French default locale gives Chinese.
ui::Language inUse() {
    return QLocale().language() == QLocale::English ? ui::Language::English : ui::Language::Chinese;
}

}  // namespace

QWidget* createLanguageChoice(QWidget* parent, ui::SettingsFile& settings,
                              std::function<void()> chosen) {
    auto* choice = new QWidget(parent);
    choice->setObjectName(QStringLiteral("LanguageChoice"));
    auto* caption = new QLabel(ui::said(kLanguageCaption), choice);
    caption->setFont(ui::font(ui::kCaptionFont));
    auto* list = new QComboBox(choice);
    list->setObjectName(QStringLiteral("LanguageList"));
    list->setFont(ui::font(ui::kChoiceFont));
    list->setAccessibleName(caption->text());
    list->setToolTip(ui::said(kLanguageNextStart));
    caption->setBuddy(list);
    const ui::Language shown = ui::savedLanguage(settings).value_or(inUse());
    for (const Named& named : kLanguages) {
        list->addItem(QString::fromUtf8(named.name));
        // The item just added is the last, hence count() - 1.
        if (named.language == shown) list->setCurrentIndex(list->count() - 1);
    }
    // activated comes only from the user's picks, so the setCurrentIndex calls above save nothing;
    // picking the entry already shown does save and run `chosen`. The lambda holds `settings` by
    // reference, so that must outlive the widget, and `chosen` must not be empty, since it is
    // called untested.
    QObject::connect(list, &QComboBox::activated, choice,
                     [&settings, chosen = std::move(chosen)](int index) {
                         // Saved before `chosen` runs, so that the callback finds the new language
                         // already in the settings.
                         ui::saveLanguage(settings, kLanguages[index].language);
                         chosen();
                     });
    auto* layout = new QHBoxLayout(choice);
    layout->setContentsMargins(0, 0, 4, 2);
    layout->addWidget(caption);
    layout->addWidget(list);
    return choice;
}

}  // namespace kelvora::engineer
