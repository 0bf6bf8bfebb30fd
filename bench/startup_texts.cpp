// SPDX-License-Identifier: MIT
#include "bench/startup_texts.h"

#include <QDataStream>
#include <QFile>

// Saves and reloads a list of font and text pairs through QDataStream: a qint32 count, then each
// font followed by its text. Both functions must keep this same order.
bool writeShownTexts(const ShownTexts& texts, const char* path) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    QDataStream out(&file);
    out << qint32(texts.size());
    for (const auto& [font, text] : texts) out << font << text;
    return out.status() == QDataStream::Ok && file.flush();
}

std::optional<ShownTexts> readShownTexts(const char* path) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QDataStream in(&file);
    qint32 count = 0;
    in >> count;
    ShownTexts texts;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QFont font;
        QString text;
        in >> font >> text;
        texts.append({font, text});
    }
    // Past the end of a short file the status is no longer Ok, so pairs already read are dropped
    // too.
    if (in.status() != QDataStream::Ok) return std::nullopt;
    return texts;
}
