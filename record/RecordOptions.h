#pragma once

#include <optional>
#include <string>
#include <string_view>

// A parents' choice kept in the practice record's options table, read
// without changing the file: nothing when the record, the table or the
// option is missing or cannot be read.
std::optional<std::string> ReadRecordOption(const std::string& recordPath, std::string_view key);
