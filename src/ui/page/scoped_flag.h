#pragma once

#include <utility>

// Gives a flag a value for one scope. Scopes may nest.
class ScopedFlag {
public:
    ScopedFlag(bool& flag, bool value) : m_Flag{flag}, m_bPrevious{std::exchange(flag, value)} {}
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    ~ScopedFlag() { m_Flag = m_bPrevious; }

private:
    bool& m_Flag;
    bool m_bPrevious;
};
