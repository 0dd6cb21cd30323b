// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/RecordCsv.h"

#include "record/AnswerColumns.h"
#include "record/AnswerReader.h"
#include "report/RecordConnection.h"
#include "report/ReportText.h"
#include "platform/AppError.h"
#include "platform/FileSave.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

namespace {

const char* const kHeader =
    "玩家,名单里第几个,时间,第几道题（同一道题的几行号码相同）,加还是减,题型,第一个数,第二个数,怎么做,提示开着,"
    "这一行答的是,应该是,孩子写的,对不对,这一行做完了这道题,用时（秒；分步做时是这一位用的）,看到了提示,错误类型\r\n";

const char* YesNo(bool yes)
{
    return yes ? "是" : "否";
}

// Numbers each player's problems 1, 2, 3, … in the order they were set, so
// that the lines of one problem share a small number a parent can follow.
class ProblemNumbers {
public:
    int Of(const AnswerRow& row)
    {
        Player& player = players_[{row.playerSlot, row.player}];
        const auto [found, isNew] = player.numbers.try_emplace(row.problem, player.count + 1);
        if (isNew)
            ++player.count;
        return found->second;
    }

private:
    struct Player {
        std::unordered_map<int64_t, int> numbers;
        int count = 0;
    };
    std::map<std::pair<int32_t, std::string>, Player> players_;
};

// "2026-03-09 10:00:00" in local time. The offset from UTC is asked once a
// quarter of an hour of answers (no zone moves its clocks more often), not
// once an answer: a year of answers would spend most of the export there.
class LocalTimes {
public:
    std::string Of(int64_t msSinceEpoch)
    {
        const int64_t quarter = msSinceEpoch / kQuarterMs;
        if (quarter != quarter_) {
            quarter_ = quarter;
            offsetMs_ = int64_t(QDateTime::fromMSecsSinceEpoch(msSinceEpoch).offsetFromUtc()) * 1000;
        }
        const int64_t local = msSinceEpoch + offsetMs_;
        const int64_t day = local / kDayMs - (local % kDayMs < 0 ? 1 : 0);
        const QDate date = QDate(1970, 1, 1).addDays(day);
        const int64_t second = (local - day * kDayMs) / 1000;
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", date.year(), date.month(), date.day(),
                      int(second / 3600), int(second / 60 % 60), int(second % 60));
        return text;
    }

private:
    static constexpr int64_t kQuarterMs = 15 * 60 * 1000;
    static constexpr int64_t kDayMs = 24 * 3600 * 1000;
    int64_t quarter_ = -1;
    int64_t offsetMs_ = 0;
};

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

void AppendLine(std::string& out, const AnswerRow& row, int problemNumber, LocalTimes& times)
{
    static const std::string kColumnNames[] = {Utf8(ColumnName(0)), Utf8(ColumnName(1)), Utf8(ColumnName(2))};
    const auto field = [&out](std::string_view text) {
        out += text;
        out += ',';
    };
    field(CsvText(row.player));
    field(std::to_string(row.playerSlot + 1));
    field(times.Of(row.answeredAt));
    field(std::to_string(problemNumber));
    field(row.operation == '-' ? "减" : "加");
    field(CsvText(row.kind));
    field(std::to_string(row.first));
    field(std::to_string(row.second));
    field(row.stepMode ? "分步（一位一位做）" : "整题");
    field(YesNo(row.hintsOn));
    field(row.column < 0 ? std::string("整题的得数") : kColumnNames[row.column]);
    field(std::to_string(row.expected));
    field(std::to_string(row.given));
    field(row.correct ? "对" : "错");
    field(YesNo(row.solved));
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", row.seconds);
    field(seconds);
    field(YesNo(row.hintShown));
    out += row.correct ? std::string() : Utf8(MistakeNameText(row.mistake));
    out += "\r\n";
}

} // namespace

std::string CsvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

std::string CsvText(const std::string& text)
{
    // A spreadsheet would run a text starting like a formula.
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
        return CsvField('\'' + text);
    return CsvField(text);
}

CsvExport ExportRecordCsv(const QString& databasePath, const QString& csvPath)
{
    RecordConnection connection(databasePath, RecordConnection::Mode::ReadOnly);
    if (!connection.IsOpen())
        return QFileInfo::exists(databasePath) ? CsvExport::Unreadable : CsvExport::NoRecord;
    QSqlQuery rows(connection.Database());
    rows.setForwardOnly(true);
    if (!rows.exec(QStringLiteral("SELECT %1 FROM answers ORDER BY rowid")
                       .arg(QString::fromStdString(AnswerColumnList()))))
        return CsvExport::Unreadable;

    // Saved as the game saves its own files: the old file whole until the new one is.
    std::string csv = std::string("\xEF\xBB\xBF") + kHeader;
    ProblemNumbers numbers;
    LocalTimes times;
    while (rows.next()) {
        // Only what the game could have written goes out; the report counts the rest.
        const std::optional<AnswerRow> row = ReadAnswer(rows);
        if (row)
            AppendLine(csv, *row, numbers.Of(*row), times);
    }
    if (rows.lastError().isValid())
        return CsvExport::Unreadable;
    try {
        SaveFileSafely(QFile::encodeName(csvPath).toStdString(), csv);
    } catch (const AppError&) {
        return CsvExport::WriteFailed;
    }
    return CsvExport::Written;
}
