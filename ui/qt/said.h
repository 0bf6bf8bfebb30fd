// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "common/phrase.h"

namespace kelvora::ui {

// A phrase in the language of the installed catalogue, for a window to show; an empty phrase
// (a control without a caption) is the empty text.
QString said(Phrase phrase);

// A text that is the same in every language: a unit, a symbol.
constexpr Phrase untranslated(const char* text) { return {"", text}; }

// The same as kelvora::translated does it, for the levels below the windows: installed as the
// process's Translator, it asks Qt's catalogues.
std::string saidWithQt(const char* context, const char* source);

}  // namespace kelvora::ui
