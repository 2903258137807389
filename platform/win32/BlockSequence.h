// A sequence of values addressed by position, kept in blocks of a bounded size, so that an insertion or
// removal anywhere moves at most one block's values: a list of a few hundred thousand rows filled in an
// order of its own is not a move of the whole list per row. A position is found in the logarithm of the
// number of blocks.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace platform::detail {

template <class T>
class BlockSequence {
public:
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    T& operator[](std::size_t index) {
        auto [block, offset] = Locate(index);
        return m_blocks[block][offset];
    }
    const T& operator[](std::size_t index) const {
        auto [block, offset] = Locate(index);
        return m_blocks[block][offset];
    }

    // index is at most size(); the value then stands at index.
    void insert(std::size_t index, T value) {
        if (m_blocks.empty()) {
            m_blocks.emplace_back();
            m_starts.push_back(0);
        }
        // The end of the sequence is the end of the last block.
        auto [block, offset] =
            index < m_size ? Locate(index) : std::pair{m_blocks.size() - 1, index - m_starts.back()};
        std::vector<T>& values = m_blocks[block];
        values.insert(values.begin() + static_cast<std::ptrdiff_t>(offset), std::move(value));
        ++m_size;
        for (std::size_t later = block + 1; later < m_starts.size(); ++later) {
            ++m_starts[later];
        }
        if (values.size() >= kSplitSize) {
            Split(block);
        }
    }

    // index is below size().
    void erase(std::size_t index) {
        auto [block, offset] = Locate(index);
        std::vector<T>& values = m_blocks[block];
        values.erase(values.begin() + static_cast<std::ptrdiff_t>(offset));
        --m_size;
        for (std::size_t later = block + 1; later < m_starts.size(); ++later) {
            --m_starts[later];
        }
        if (values.empty()) {
            m_blocks.erase(m_blocks.begin() + static_cast<std::ptrdiff_t>(block));
            m_starts.erase(m_starts.begin() + static_cast<std::ptrdiff_t>(block));
        }
    }

    void clear() {
        m_blocks.clear();
        m_starts.clear();
        m_size = 0;
    }

    // visit(value) for every value, in order.
    template <class Visit>
    void ForEach(Visit visit) {
        for (std::vector<T>& values : m_blocks) {
            for (T& value : values) {
                visit(value);
            }
        }
    }
    template <class Visit>
    void ForEach(Visit visit) const {
        for (const std::vector<T>& values : m_blocks) {
            for (const T& value : values) {
                visit(value);
            }
        }
    }

    // The first position whose value does not satisfy inFront, for a sequence in which every value that
    // satisfies it stands before every one that does not; size() when all do.
    template <class Predicate>
    std::size_t PartitionPoint(Predicate inFront) const {
        // The first block whose last value does not satisfy it holds the point.
        auto block =
            std::partition_point(m_blocks.begin(), m_blocks.end(),
                                 [&](const std::vector<T>& values) { return inFront(values.back()); });
        if (block == m_blocks.end()) {
            return m_size;
        }
        auto within = std::partition_point(block->begin(), block->end(), inFront);
        auto number = static_cast<std::size_t>(block - m_blocks.begin());
        return m_starts[number] + static_cast<std::size_t>(within - block->begin());
    }

private:
    // A block that reaches this size is cut in two halves.
    static constexpr std::size_t kSplitSize = 512;

    // The block holding position index (below size()) and the position within it.
    std::pair<std::size_t, std::size_t> Locate(std::size_t index) const {
        auto after = std::upper_bound(m_starts.begin(), m_starts.end(), index);
        auto block = static_cast<std::size_t>(after - m_starts.begin()) - 1;
        return {block, index - m_starts[block]};
    }

    void Split(std::size_t block) {
        std::vector<T>& values = m_blocks[block];
        std::size_t half = values.size() / 2;
        std::vector<T> back(std::make_move_iterator(values.begin() + static_cast<std::ptrdiff_t>(half)),
                            std::make_move_iterator(values.end()));
        values.erase(values.begin() + static_cast<std::ptrdiff_t>(half), values.end());
        std::size_t start = m_starts[block] + half;
        m_blocks.insert(m_blocks.begin() + static_cast<std::ptrdiff_t>(block) + 1, std::move(back));
        m_starts.insert(m_starts.begin() + static_cast<std::ptrdiff_t>(block) + 1, start);
    }

    // Every block holds at least one value; m_starts[i] is the position of block i's first value.
    std::vector<std::vector<T>> m_blocks;
    std::vector<std::size_t> m_starts;
    std::size_t m_size = 0;
};

} // namespace platform::detail
