// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV export of a practice record as a damaged or hand-edited file can
// hold it: whatever the record holds, every line has every column.
#include "FuzzSupport.h"
#include "RecordFuzzDb.h"

#include "report/RecordCsv.h"

#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

// The fields of each record of a CSV text, by the rules spreadsheets follow:
// a quoted field may hold commas, quotes doubled and line breaks.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text, bool& wellFormed)
{
    std::vector<std::vector<std::string>> records(1);
    std::string field;
    bool quoted = false;
    wellFormed = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"') {
                field += c;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"' && field.empty()) {
            quoted = true;
        } else if (c == '"' || c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
            wellFormed = false; // a bare quote or a lone line break
        } else if (c == ',') {
            records.back().push_back(field);
            field.clear();
        } else if (c == '\r') {
            records.back().push_back(field);
            field.clear();
            records.emplace_back();
            ++i; // the \n
        } else {
            field += c;
        }
    }
    wellFormed = wellFormed && !quoted && field.empty() && records.back().empty();
    records.pop_back();
    return records;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureApplication();
    static QTemporaryDir dir;
    const QString csvPath = dir.filePath(QStringLiteral("record.csv"));
    QFile::remove(csvPath);
    const QString path = WriteFuzzedRecord(Bytes(data, size));
    if (ExportRecordCsv(path, csvPath) != CsvExport::Written)
        return 0;
    QFile file(csvPath);
    Expect(file.open(QIODevice::ReadOnly), "the written file opens");
    const std::string text = file.readAll().toStdString();
    Expect(text.rfind("\xEF\xBB\xBF", 0) == 0, "the file starts with the byte order mark");
    bool wellFormed = false;
    const std::vector<std::vector<std::string>> records = ParseCsv(text.substr(3), wellFormed);
    Expect(wellFormed, "every quote and line break is where the rules allow");
    Expect(!records.empty(), "the header is there");
    for (const std::vector<std::string>& record : records)
        Expect(record.size() == records.front().size(), "every line has every column");
    return 0;
}
