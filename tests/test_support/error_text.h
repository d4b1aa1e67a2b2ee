#pragma once

#include "util/error.h"

#include <QString>
#include <functional>

// The text of the util::Error that the action throws; empty when it throws none.
inline QString errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const util::Error& e) {
        return e.text();
    }
    return {};
}
