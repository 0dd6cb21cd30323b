#include "settings/SettingsFiles.h"

#include "common/AppDir.h"

namespace SettingsFiles {

std::string SetPath(const char* file)
{
    return DataPath("Set", file);
}

bool SwitchOn(const std::string& line)
{
    return line.find('0') == std::string::npos;
}

std::vector<std::string> AlgEntries(const std::string& line)
{
    const size_t equals = line.find('=');
    std::string rest = equals == std::string::npos ? line : line.substr(equals + 1);
    std::vector<std::string> entries;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        if (comma == std::string::npos) {
            entries.emplace_back();
            break;
        }
        entries.push_back(rest.substr(0, comma));
        rest.erase(0, comma + 1);
    }
    return entries;
}

Lines BasicLines(const BasicChoices& choices)
{
    std::string alg = "Alg=";
    if (choices.addition)
        alg += "0,";
    if (choices.subtraction)
        alg += "1,";
    if (alg == "Alg=")
        alg = "Alg=0,";
    return {
        choices.girl ? "Children=1" : "Children=0",
        alg,
        choices.hint && choices.multiStep ? "Hint=1" : "Hint=0",
        choices.multiStep ? "MultiStep=1" : "MultiStep=0",
    };
}

} // namespace SettingsFiles
