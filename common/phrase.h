// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace kelvora {

// A text the user reads, as written in the source (Chinese), with the context its translation
// is filed under. The levels below the windows cannot call Qt's tr(); they mark their texts
// with KELVORA_TR, which lupdate reads as QT_TRANSLATE_NOOP
// (-tr-function-alias QT_TRANSLATE_NOOP+=KELVORA_TR), and say them through translated().
struct Phrase {
    const char* context;
    const char* source;
};

#define KELVORA_TR(context, source) (::kelvora::Phrase{context, source})

// How the program in charge says a phrase in the user's language: the windows install Qt's
// translator, kelvora-cli its own tables. It returns UTF-8: the translation, or `source` itself
// when it has no translation.
using Translator = std::string (*)(const char* context, const char* source);

// Installed once at start, before any text is said; nothing installed says the source.
void setTranslator(Translator translator);

// The phrase in the user's language: the source text when no translator is installed.
std::string translated(Phrase phrase);

}  // namespace kelvora
