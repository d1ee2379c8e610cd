#pragma once
// A cell: a short single-byte text of fixed capacity. A longer text is cut
// to the capacity, never rounded.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orva::wine {

template <std::size_t N> class Cell {
    // The length is held in one byte, as in the files' length-prefixed strings.
    static_assert(N <= 255, "a cell holds at most 255 characters");

public:
    static constexpr std::size_t kCapacity = N;

    Cell() = default;
    Cell(std::string_view text) { assign(text); } // NOLINT: cells are assigned from texts

    Cell& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    void assign(std::string_view text) {
        length_ = static_cast<std::uint8_t>(std::min(text.size(), N));
        std::copy_n(text.data(), length_, chars_.data());
    }
    void clear() { length_ = 0; }

    std::string_view view() const { return {chars_.data(), length_}; }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const { return view(); } // NOLINT: read where a text is wanted
    std::size_t size() const { return length_; }
    bool empty() const { return length_ == 0; }

    friend bool operator==(const Cell& a, const Cell& b) { return a.view() == b.view(); }
    friend bool operator==(const Cell& a, std::string_view b) { return a.view() == b; }

private:
    std::uint8_t length_ = 0;
    std::array<char, N> chars_{};
};

using Cell4 = Cell<4>;

} // namespace orva::wine
