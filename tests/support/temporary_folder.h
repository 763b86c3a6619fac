#pragma once

#include <cstdint>
#include <span>
#include <string>

// A new folder that is removed, with its contents, when the object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    // With its closing backslash.
    const std::wstring& Path() const { return m_Path; }
    // Gives the file's full path. The name may hold folders.
    std::wstring Write(const std::wstring& name, std::span<const uint8_t> contents = {}) const;

private:
    std::wstring m_Path;
};
