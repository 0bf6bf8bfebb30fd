/*
 * Writes table records as GBK bytes and picks the folder for them. create() and append() share
 * write(): the first empties the file, the second adds to its end, so create() comes first. A
 * failure returns false and leaves its reason in m_error, which a later success does not clear.
 */
#include "export/gbk_table_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace kelvora::table {

bool GbkTableFile::create(std::string_view record) { return write(record, true); }
bool GbkTableFile::append(std::string_view record) { return write(record, false); }

bool GbkTableFile::write(std::string_view record, bool replace) {
    // Storing the result in a QByteArray runs Qt's lazy encoder, so hasError() is asked
    // afterwards, yet before opening, so that a refused record leaves the file untouched.
    const QByteArray bytes = m_encoder.encode(QString::fromUtf8(record));
    if (m_encoder.hasError()) {
        m_error = QStringLiteral("GBK encoding failed");
        return false;
    }
    QFile file(m_path);
    const QIODevice::OpenMode mode = replace ? QIODevice::WriteOnly | QIODevice::Truncate
                                             : QIODevice::WriteOnly | QIODevice::Append;
    // A short write counts as failure, and flush() brings out errors that buffering would hide.
    if (!file.open(mode) || file.write(bytes) != bytes.size() || !file.flush()) {
        m_error = file.errorString();
        return false;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        m_error = file.errorString();
        return false;
    }
    return true;
}

TableDirectory tableDirectory(const QString& programDirectory, const QString& documents) {
    const QFileInfo info(programDirectory);
    if (info.isDir() && info.isWritable()) return {programDirectory, false};
    QDir().mkpath(documents);
    return {documents, true};
}

TableDirectory tableDirectory() {
    return tableDirectory(QCoreApplication::applicationDirPath(),
                          QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

}  // namespace kelvora::table
