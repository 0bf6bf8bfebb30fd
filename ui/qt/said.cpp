// SPDX-License-Identifier: MIT
#include "ui/qt/said.h"

#include <QCoreApplication>

namespace kelvora::ui {

// Looks texts up through QCoreApplication::translate(), which returns the source itself when no
// installed translator has it.
QString said(Phrase phrase) {
    if (!phrase.source || !*phrase.source) return {};
    return QCoreApplication::translate(phrase.context, phrase.source);
}

std::string saidWithQt(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace kelvora::ui
