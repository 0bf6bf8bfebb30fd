// SPDX-License-Identifier: MIT
#pragma once

// libkelvora is built with hidden visibility: only what carries this is its API. On Windows the
// DLL exports it while it is built (KELVORA_BUILDING_LIBRARY), and programs import it from there.
#if defined(_WIN32) && defined(KELVORA_BUILDING_LIBRARY)
#define KELVORA_API __declspec(dllexport)
#elif defined(_WIN32)
#define KELVORA_API __declspec(dllimport)
#else
#define KELVORA_API __attribute__((visibility("default")))
#endif
