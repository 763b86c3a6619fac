#include "tests/support/temporary_folder.h"

#include <windows.h>

#include <filesystem>
#include <fstream>

TemporaryFolder::TemporaryFolder() {
    static int serial = 0;
    const std::wstring name = L"wmtest-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++serial);
    m_Path = (std::filesystem::temp_directory_path() / name).wstring() + L"\\";
    std::filesystem::remove_all(m_Path);
    std::filesystem::create_directories(m_Path);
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
