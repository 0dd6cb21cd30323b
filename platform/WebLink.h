#pragma once

#include <functional>
#include <string>

// The maker's web site, opened by the about dialog's link and the main
// window's promotional button.
inline constexpr const char* kWebSiteAddress = "https://suanshu.qorvane.org/";

// Asks the system to open a web address in the user's browser. The outcome
// is not examined: nothing is reported when no browser answers.
void OpenWebAddress(const std::string& address);

// Tests record the addresses here instead of opening them; an empty
// function restores the real behaviour.
void SetWebOpenerForTest(std::function<void(const std::string&)> opener);
