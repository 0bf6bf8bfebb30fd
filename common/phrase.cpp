// SPDX-License-Identifier: MIT
#include "common/phrase.h"

#include <atomic>

namespace kelvora {
namespace {

// Routes phrases through one process-wide function pointer, atomic so that threads may install and
// read it concurrently.
std::atomic<Translator> g_translator{nullptr};

}  // namespace

void setTranslator(Translator translator) { g_translator.store(translator); }

std::string translated(Phrase phrase) {
    // Loaded once, so the pointer tested is the one called.
    const Translator translator = g_translator.load();
    return translator ? translator(phrase.context, phrase.source) : std::string(phrase.source);
}

}  // namespace kelvora
