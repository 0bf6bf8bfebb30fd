// SPDX-License-Identifier: MIT
#pragma once

#include <cstdlib>

namespace kelvora::test {

// A variable of the process's environment set or taken away, by POSIX's calls or, on Windows,
// the C runtime's (where a variable set to nothing is taken away).
inline void setVariable(const char* name, const char* value) {
#ifdef _WIN32
    _putenv_s(name, value);
#else
    setenv(name, value, 1);
#endif
}

inline void unsetVariable(const char* name) {
#ifdef _WIN32
    _putenv_s(name, "");
#else
    unsetenv(name);
#endif
}

}  // namespace kelvora::test
