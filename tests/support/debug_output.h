#pragma once

#include <string>
#include <vector>

// Collects what the process passes to OutputDebugStringA while the object lives. One at a time.
class DebugOutput {
public:
    DebugOutput();
    DebugOutput(const DebugOutput&) = delete;
    DebugOutput& operator=(const DebugOutput&) = delete;
    ~DebugOutput();

    std::vector<std::string> lines;

private:
    void* m_pHandler;
};
