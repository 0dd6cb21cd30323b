// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <future>
#include <utility>

// Runs `work` on another thread where one can be had, else on the first
// get(); get() gives its result or throws its error, where the caller stands.
template <class Work, class... Args>
auto StartElsewhere(Work&& work, Args&&... args)
{
    return std::async(std::launch::async | std::launch::deferred, std::forward<Work>(work),
                      std::forward<Args>(args)...);
}
