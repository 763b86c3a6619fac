#pragma once

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "standin/host/image_files.h"

// The 12-megapixel photograph as a JPEG file, for as long as the object lives.
class PhotographFile {
public:
    PhotographFile() {
        std::ofstream{m_Path, std::ios::binary}.write(reinterpret_cast<const char*>(m_Bytes.data()),
                                                      std::ssize(m_Bytes));
    }
    PhotographFile(const PhotographFile&) = delete;
    PhotographFile& operator=(const PhotographFile&) = delete;
    ~PhotographFile() { DeleteFileW(m_Path.c_str()); }

    const std::wstring& Path() const { return m_Path.native(); }
    const standin::FileBytes& Bytes() const { return m_Bytes; }

private:
    standin::FileBytes m_Bytes = standin::EncodeJpeg(standin::Photograph());
    std::filesystem::path m_Path =
        std::filesystem::temp_directory_path() / ("wmbench-" + std::to_string(GetCurrentProcessId()) + ".jpg");
};
