#include "tests/support/temporary_folder.h"

#include <windows.h>

#include <filesystem>
#include <fstream>

TemporaryFolder::TemporaryFolder() {
    // Process ids come round again, and a run that was stopped leaves its folders behind, some of them still held
    // open: a name that is taken is passed over, never emptied.
    static int serial = 0;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path();
    const std::wstring prefix = L"wmtest-" + std::to_wstring(GetCurrentProcessId()) + L"-";
    std::filesystem::path folder;
    do
        folder = temporary / (prefix + std::to_wstring(++serial));
    while (!std::filesystem::create_directory(folder));
    m_Path = folder.wstring() + L"\\";
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

std::wstring TemporaryFolder::Write(const std::wstring& name, std::span<const uint8_t> contents) const {
    const std::filesystem::path path = m_Path + name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file{path, std::ios::binary};
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.write(reinterpret_cast<const char*>(contents.data()), static_cast<std::streamsize>(contents.size()));
    return path.wstring();
}
