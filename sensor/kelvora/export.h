// SPDX-License-Identifier: MIT
#pragma once

// libkelvora is built with hidden visibility: only what carries this is its API.
#define KELVORA_API __attribute__((visibility("default")))
