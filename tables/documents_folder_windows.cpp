// SPDX-License-Identifier: MIT
#include <shlobj.h>
#include <windows.h>

#include "tables/documents_folder.h"

namespace kelvora::table {

// Asks the Windows shell for the user's Documents folder; the path stays empty when the call
// fails.
std::filesystem::path documentsFolder() {
    PWSTR folder = nullptr;
    std::filesystem::path documents;
    if (SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_DEFAULT, nullptr, &folder) == S_OK)
        documents = folder;
    // The path holds its own copy by now, and CoTaskMemFree accepts null.
    CoTaskMemFree(folder);
    return documents;
}

}  // namespace kelvora::table
