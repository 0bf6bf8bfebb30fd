// SPDX-License-Identifier: MIT
#include "engineer/loop_check/sheet_page.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "common/fill_text.h"
#include "engineer/tab_texts.h"
#include "ui/qt/fonts.h"
#include "ui/qt/said.h"

namespace kelvora::engineer {
namespace {

using ui::Face;

constexpr double kMarginMm = 20;
constexpr double kTitlePoints = 18;
constexpr double kTextPoints = 11;
constexpr double kTablePoints = 10;
constexpr double kSmallestTablePoints = 5;
constexpr double kLineMm = 8;         // a line of particulars
constexpr double kHeadingMm = 16;     // the table's headings: name, detail and unit
constexpr double kRowMm = 9;          // a row, when the page has room for all at this height
constexpr double kSmallestRowMm = 5;  // a row still read easily; more rows take more pages
constexpr double kRounding = 0.1;     // mm by which sums of heights may miss the page's end
constexpr double kSignaturesMm = 30;  // kept free below the table for the lines by hand
constexpr double kSignatureLineMm = 40;

QFont sheetFont(Face face, double points, bool bold = false) {
    return ui::font({face, points, bold});
}

}  // namespace

void printSheet(QPagedPaintDevice& device, const LoopSheet& sheet, const QString& date) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
    QPainter painter(&device);
    const double mm = device.logicalDpiY() / 25.4;
    const QRectF page(0, 0, device.width(), device.height());
    double y = 0;

    painter.setFont(sheetFont(Face::Heiti, kTitlePoints, true));
    const QRectF title(page.left(), y, page.width(), 14 * mm);
    painter.drawText(title, Qt::AlignHCenter | Qt::AlignTop, ui::said(kSheetTitle));
    y += 16 * mm;

    // What the sheet is for, two to a line, and the day it was made.
    painter.setFont(sheetFont(Face::Songti, kTextPoints));
    std::vector<QString> particulars;
    for (const auto& [name, value] : sheet.particulars)
        particulars.push_back(QString::fromStdString(
            fillText(translated(kParticular), {{"name", name}, {"value", value}})));
    particulars.push_back(
        QString::fromStdString(fillText(translated(kParticular), {{"name", translated(kPrintedOn)},
                                                                  {"value", date.toStdString()}})));
    for (std::size_t i = 0; i < particulars.size(); ++i) {
        const double x = page.left() + (i % 2) * page.width() / 2;
        painter.drawText(QRectF(x, y, page.width() / 2, kLineMm * mm),
                         Qt::AlignLeft | Qt::AlignVCenter, particulars[i]);
        if (i % 2 == 1 || i + 1 == particulars.size()) y += kLineMm * mm;
    }
    y += 4 * mm;

    // The table: its headings as high as their wrapped lines need, its rows as high as the page
    // allows, up to kRowMm. Rows that would be squeezed below kSmallestRowMm go on over more
    // pages, each under the headings again.
    const TextTable& table = sheet.table;
    const int rows = table.rowCount(), columns = table.columnCount();
    const double columnWidth = page.width() / std::max(columns, 1);
    const auto box = [&](int column, double top, double height) {
        return QRectF(page.left() + column * columnWidth, top, columnWidth, height);
    };
    const QFont headingFont = sheetFont(Face::Heiti, kTablePoints, true);
    const QFontMetricsF headingMetrics(headingFont, &device);
    std::vector<QString> headings;
    double headingHeight = kHeadingMm * mm;
    for (int column = 0; column < columns; ++column) {
        headings.push_back(
            QString::fromStdString(headingLines(shownHeading(table.heading(column)))));
        const QRectF room = box(column, 0, kHeadingMm * mm).adjusted(mm, 0, -mm, 0);
        const QRectF needed =
            headingMetrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, headings.back());
        headingHeight = std::max(headingHeight, needed.height() + 2 * mm);
    }
    const double onOnePage = page.bottom() - y - headingHeight - kSignaturesMm * mm;
    const double rowHeight = rows * kSmallestRowMm * mm <= onOnePage
                                 ? std::min(kRowMm * mm, onOnePage / std::max(rows, 1))
                                 : kSmallestRowMm * mm;
    const double tablePoints =
        std::clamp(rowHeight / mm * 72 / 25.4 * 0.6, kSmallestTablePoints, kTablePoints);
    const QFont cellFont = sheetFont(Face::Songti, tablePoints);
    painter.setPen(QPen(Qt::black, 0.25 * mm));
    for (int row = 0;;) {
        painter.setFont(headingFont);
        for (int column = 0; column < columns; ++column) {
            const QRectF cell = box(column, y, headingHeight);
            painter.drawRect(cell);
            painter.drawText(cell.adjusted(mm, 0, -mm, 0), Qt::AlignCenter | Qt::TextWordWrap,
                             headings[std::size_t(column)]);
        }
        y += headingHeight;
        painter.setFont(cellFont);
        // Each row's top from the first's, not summed: the rows fitted to the page fill it to
        // its end, not to a rounding beyond it.
        const double top = y;
        const int first = row;
        const auto rowTop = [&] { return top + (row - first) * rowHeight; };
        for (; row < rows && rowTop() + rowHeight <= page.bottom() + kRounding * mm; ++row)
            for (int column = 0; column < columns; ++column) {
                const QRectF cell = box(column, rowTop(), rowHeight);
                painter.drawRect(cell);
                painter.drawText(cell.adjusted(mm, 0, -2 * mm, 0),
                                 Qt::AlignRight | Qt::AlignVCenter,
                                 QString::fromStdString(table.cell(row, column)));
            }
        y = rowTop();
        if (row == rows) break;
        device.newPage();
        y = 0;
    }
    // The lines by hand go under the last row.
    if (y + kSignaturesMm * mm > page.bottom() + kRounding * mm) {
        device.newPage();
        y = 0;
    }

    // 位号, 校验人, 日期: a caption and a line to write on, each.
    y += kSignaturesMm * mm / 2;
    painter.setFont(sheetFont(Face::Songti, kTextPoints));
    const double third = page.width() / double(kSignatures.size());
    for (std::size_t i = 0; i < kSignatures.size(); ++i) {
        const QString caption = QString::fromStdString(
            fillText(translated(kSignatureCaption), {{"name", translated(kSignatures[i])}}));
        const double x = page.left() + double(i) * third;
        const QRectF area(x, y - kLineMm * mm, third, kLineMm * mm);
        painter.drawText(area, Qt::AlignLeft | Qt::AlignBottom, caption);
        const double start = x + painter.fontMetrics().horizontalAdvance(caption) + mm;
        const double end = std::min(x + third - 4 * mm, start + kSignatureLineMm * mm);
        painter.drawLine(QPointF(start, y), QPointF(end, y));
    }
}

}  // namespace kelvora::engineer
