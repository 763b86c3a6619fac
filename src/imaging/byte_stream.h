// The bytes of an image file, read once from front to back, so that no file is ever in memory as a whole.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>

// On its own, a stream over memory. A subclass supplies what follows, piece by piece. Nothing here throws: the
// decoding libraries call it from C.
class ByteStream {
public:
    explicit ByteStream(std::span<const uint8_t> bytes = {}) : m_Unread{bytes} {}
    ByteStream(const ByteStream&) = delete;
    ByteStream& operator=(const ByteStream&) = delete;
    virtual ~ByteStream() = default;

    // As many bytes as are at hand, up to `limit`; none at the end. They stay valid until the next call.
    std::span<const uint8_t> Take(uint64_t limit = UINT64_MAX) {
        if (m_Unread.empty())
            m_Unread = NextPiece();
        const auto taken = m_Unread.first(static_cast<size_t>(std::min<uint64_t>(limit, m_Unread.size())));
        m_Unread = m_Unread.subspan(taken.size());
        m_Position += taken.size();
        return taken;
    }

    // These two are false when the stream ends first.
    bool Read(void* buffer, size_t size) {
        for (size_t done = 0; done < size;) {
            const auto piece = Take(size - done);
            if (piece.empty())
                return false;
            std::memcpy(static_cast<uint8_t*>(buffer) + done, piece.data(), piece.size());
            done += piece.size();
        }
        return true;
    }

    bool SkipTo(uint64_t position) {
        while (m_Position < position) {
            if (Take(position - m_Position).empty())
                return false;
        }
        return true;
    }

    uint64_t Position() const { return m_Position; }

private:
    virtual std::span<const uint8_t> NextPiece() { return {}; }

    std::span<const uint8_t> m_Unread;
    uint64_t m_Position = 0;
};
