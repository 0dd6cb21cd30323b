// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordFuzzDb.h"

#include "record/AnswerColumns.h"
#include "record/RecordMigration.h"
#include "record/RecordSchema.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Reads the input byte by byte; zeros once it has run out.
class Input {
public:
    explicit Input(const std::string& bytes) : bytes_(bytes) {}
    bool Empty() const { return at_ >= bytes_.size(); }
    uint8_t Byte() { return Empty() ? 0 : uint8_t(bytes_[at_++]); }
    // The first byte read becomes the highest: 01 02 read as two bytes gives 258. Bytes missing at
    // the end of the input count as zeros.
    uint64_t Wide(int bytes)
    {
        uint64_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value = value << 8 | Byte();
        return value;
    }
    std::string Text()
    {
        // Between 0 and 39 bytes. The loop also stops when the input ends, so the text is cut
        // short there and not padded with zeros.
        const size_t length = Byte() % 40;
        std::string text;
        for (size_t i = 0; i < length && !Empty(); ++i)
            text += char(Byte());
        return text;
    }

private:
    // A reference and not a copy, so the string must outlive the reader.
    const std::string& bytes_;
    size_t at_ = 0;
};

const int64_t kEdges[] = {0, 1, -1, 2, 9, 10, 19, 20, 99, 100, 999, 1000, 1998, 9999, 65535,
                          std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(),
                          int64_t(std::numeric_limits<int32_t>::max()) + 1, std::numeric_limits<int64_t>::max(),
                          std::numeric_limits<int64_t>::min(), 253402300799999, 253402300800000};

const char* const kTexts[] = {"+", "-", "", "我", "弟弟", "2位数+1位数", "2位数-1位数", "1位数+1位数>10",
                              "forgot_carry", "off_by_one", "other", "4,1", "7\n3", "\"", "=1+1", "1"};

// A value of any storage type.
QVariant AnyValue(Input& in)
{
    // The first byte picks the type: null, three ranges of integers, a double, two sources of
    // text, or a blob.
    switch (in.Byte() % 8) {
    case 0: return QVariant();
    case 1: return qlonglong(int8_t(in.Byte()));
    case 2: return qlonglong(kEdges[in.Byte() % std::size(kEdges)]);
    case 3: return qlonglong(in.Wide(8));
    case 4: {
        const uint64_t bits = in.Wide(8);
        double number;
        // Copies the raw bits, so infinities, NaN and denormal numbers can come out too.
        std::memcpy(&number, &bits, sizeof number);
        return number;
    }
    case 5: return QString::fromUtf8(kTexts[in.Byte() % std::size(kTexts)]);
    case 6: return QString::fromStdString(in.Text());
    default: return QByteArray::fromStdString(in.Text());
    }
}

// Column 0 is the ones. A column beyond the number's digits gives 0, as in Digit(57, 2).
int Digit(int number, int column)
{
    for (int i = 0; i < column; ++i)
        number /= 10;
    return number % 10;
}

// What the engine expects of a column: its digits with the carry or borrow
// the lower columns passed up.
int ColumnAnswer(char operation, int first, int second, int column)
{
    int passed = 0; // the carry or the borrow from the column below
    for (int c = 0;; ++c) {
        const int top = Digit(first, c);
        const int bottom = Digit(second, c);
        if (operation == '+') {
            // The sum is returned whole, with its carry still in it: 58 + 67 gives 15 in column 0,
            // not 5. Only the carry, here 1, goes on to the next column.
            if (c == column)
                return top + bottom + passed;
            passed = (top + bottom + passed) / 10;
        } else {
            // For 153 - 57, column 0 has 3 < 7, borrows and gives 6; column 1 has 5 - 1 = 4 < 5,
            // borrows and gives 9; column 2 has 1 - 1 and gives 0.
            const int lent = top - passed < bottom ? 10 : 0;
            if (c == column)
                return top - passed + lent - bottom;
            passed = lent > 0 ? 1 : 0;
        }
    }
}

int Columns(int number)
{
    return number >= 100 ? 3 : number >= 10 ? 2 : 1;
}

// A row as the game writes it, from a few bytes.
QVector<QVariant> GameRow(Input& in)
{
    // One byte feeds several fields, and some bits serve twice: bits 4 and 5 pick the mistake,
    // while bit 4 also sets a flag of its own.
    const uint8_t flags = in.Byte();
    const char operation = flags & 1 ? '-' : '+';
    int first = int(in.Wide(2) % 1000);
    int second = int(in.Wide(2) % 1000);
    // Keeps the difference from going below zero, so no borrow is left over at the highest column.
    if (operation == '-' && first < second)
        std::swap(first, second);
    const bool step = flags & 2;
    // The column stays within the digits of the larger number. The -1 is not stored: such a row
    // gets a null column.
    const int column = step ? in.Byte() % Columns(std::max(first, second)) : -1;
    const int expected = step ? ColumnAnswer(operation, first, second, column)
                              : (operation == '+' ? first + second : first - second);
    const int8_t off = int8_t(in.Byte());
    // Offsets divisible by 3 give the right answer. Clamping at 0 can do so too, as with expected
    // 0 and offset -5, so correct is worked out from the clamped value.
    const int given = std::max(0, expected + (off % 3 == 0 ? 0 : off));
    const bool correct = given == expected;
    static const char* const kPlayers[] = {"我", "弟弟", "", "我"};
    static const char* const kMistakes[] = {"forgot_carry", "off_by_one", "other", "no_such_mistake"};
    // The values are bound by position, so their order must match the answer columns. A braced
    // list is evaluated left to right, so the input bytes are also taken in this order.
    return {QString::fromUtf8(kPlayers[flags >> 6]),
            qlonglong((flags >> 6) % 3),
            qlonglong(1773100000000) + qlonglong(in.Wide(3)) * 1000,
            qlonglong(in.Byte() % 16),
            QString(QChar::fromLatin1(operation)),
            QString::fromUtf8(operation == '+' ? "2位数+1位数" : "2位数-1位数"),
            first,
            second,
            int(step),
            int(bool(flags & 4)),
            step ? QVariant(column) : QVariant(),
            expected,
            given,
            int(correct),
            int(correct && (flags & 8)),
            double(in.Byte()) / 4,
            int(bool(flags & 16)),
            correct ? QStringLiteral("") : QString::fromUtf8(kMistakes[(flags >> 4) % 4])};
}

QString Path()
{
    // Kept for the whole run, so each call gives the same path and each record replaces the last.
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("Practice.db"));
}

void Exec(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    // The result is ignored: after a statement that fails, filling simply goes on.
    query.exec(sql);
}

QString Sql(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void Insert(QSqlDatabase& db, const QString& table, const QVector<QVariant>& values)
{
    QStringList placeholders;
    for (qsizetype i = 0; i < values.size(); ++i)
        placeholders << QStringLiteral("?");
    QSqlQuery query(db);
    // SQL cannot bind a table name, so it is pasted in, with a column list where the caller adds
    // one. The values are bound, so quotes in them stay data.
    query.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, placeholders.join(',')));
    for (const QVariant& value : values)
        query.addBindValue(value);
    query.exec(); // a strict table refuses some, as it refuses them to the game
}

void Fill(QSqlDatabase& db, Input& in)
{
    // Bits 0 and 1 ask for untyped tables, bit 2 skips the migration and bit 3 raises the version.
    // With shape 4 no table is made at all, and the inserts below fail.
    const uint8_t shape = in.Byte();
    const bool loose = shape & 1;
    const bool looseOptions = shape & 2;
    const QString columns = QString::fromStdString(AnswerColumnList());
    if (loose)
        Exec(db, QStringLiteral("CREATE TABLE answers (%1)").arg(columns));
    if (looseOptions)
        Exec(db, QStringLiteral("CREATE TABLE options (key, value)"));
    if (!(shape & 4))
        MigrateRecord(db); // makes what is still missing
    // The top two bits choose a version 1 to 4 above the current schema, and this comes last so
    // that the migration does not see it.
    if (shape & 8)
        Exec(db, QStringLiteral("PRAGMA user_version = %1").arg(int(kRecordSchemaVersion + 1 + (shape >> 6))));

    for (int options = in.Byte() % 4; options > 0; --options)
        Insert(db, QStringLiteral("options"),
               {in.Byte() % 2 ? QVariant(QString::fromStdString(std::string(kLeanPracticeOption))) : AnyValue(in),
                AnyValue(in)});

    // A single transaction spares a commit for each row. A refused row undoes only its own insert.
    db.transaction();
    // The loose table was made from this very list, so positions suffice there; otherwise the
    // columns are named and the table's own order does not matter.
    const QString answers = loose ? QStringLiteral("answers")
                                  : QStringLiteral("answers (%1)").arg(columns);
    // Each pass takes at least one byte, so the loop ends. A last row cut short is filled up from
    // zeros.
    while (!in.Empty()) {
        const uint8_t kind = in.Byte();
        QVector<QVariant> row;
        if (kind % 4 != 3) {
            row = GameRow(in);
            // The upper six bits pick the column: kind 9 replaces the value at index 2.
            if (kind % 4 == 1) // one value changed
                row[(kind >> 2) % kAnswerColumnCount] = AnyValue(in);
        } else {
            for (int i = 0; i < kAnswerColumnCount; ++i)
                row.push_back(AnyValue(in));
        }
        Insert(db, answers, row);
    }
    db.commit();
}

} // namespace

QString WriteFuzzedRecord(const std::string& bytes)
{
    const QString path = Path();
    // SQLite's side files go too, since a leftover log or journal could be applied to the new
    // database.
    for (const char* end : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QString::fromLatin1(end));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzzed_record"));
        db.setDatabaseName(path);
        if (db.open()) {
            Input in(bytes);
            Fill(db, in);
        }
        db.close();
    }
    // The connection may be removed only once no QSqlDatabase refers to it, which is why db lives
    // in the inner block.
    QSqlDatabase::removeDatabase(QStringLiteral("fuzzed_record"));
    return path;
}
