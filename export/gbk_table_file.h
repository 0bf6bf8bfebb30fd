#pragma once

#include <QString>
#include <QStringEncoder>

#include "export/table_writer.h"

namespace kelvora::table {

// A table file in GBK without a byte-order mark ("℃" is A1 E6, "Ω" A6 B8), opened and closed
// again for every record.
class GbkTableFile : public TableFile {
public:
    explicit GbkTableFile(QString path) : m_path(std::move(path)) {}

    bool create(std::string_view record) override;
    bool append(std::string_view record) override;
    std::string lastError() const override { return m_error.toStdString(); }

    const QString& path() const { return m_path; }

private:
    bool write(std::string_view record, bool replace);

    QString m_path;
    QStringEncoder m_encoder{"GBK"};
    QString m_error;
};

// Where the tables go, and whether that is the documents folder in place of the program's.
struct TableDirectory {
    QString path;
    bool fellBack;
};

// `programDirectory`, or, when that is not a writable directory (an installed program),
// `documents`, created if missing.
TableDirectory tableDirectory(const QString& programDirectory, const QString& documents);

// The same for this program: its own directory, else the user's documents folder.
TableDirectory tableDirectory();

}  // namespace kelvora::table
