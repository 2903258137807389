// A sequence of values addressed by position, kept in blocks of a bounded size, so that an insertion or
// removal anywhere moves at most one block's values: a list of a few hundred thousand rows filled in an
// order of its own is not a move of the whole list per row. The blocks are the nodes of a tree balanced by
// random priorities (a treap), in the sequence's order, each node counting the values below it: a position
// is found, and a value inserted or erased, in the logarithm of the number of blocks (expected), and so
// filling the sequence in sorted order costs no more than sorting it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

namespace platform::detail {

template <class T>
class BlockSequence {
public:
    std::size_t size() const { return Count(m_root); }
    bool empty() const { return m_root == kNone; }

    T& operator[](std::size_t index) {
        auto [node, offset] = Locate(index, nullptr);
        return m_nodes[node].values[offset];
    }
    const T& operator[](std::size_t index) const {
        auto [node, offset] = Locate(index, nullptr);
        return m_nodes[node].values[offset];
    }

    // index is at most size(); the value then stands at index.
    void insert(std::size_t index, T value) {
        std::size_t node;
        std::size_t offset;
        if (m_root == kNone) {
            node = m_root = NewNode();
            offset = 0;
            m_path.assign(1, node);
        } else if (index == size()) {
            // The end of the sequence is the end of the last block.
            std::tie(node, offset) = Locate(index - 1, &m_path);
            ++offset;
        } else {
            std::tie(node, offset) = Locate(index, &m_path);
        }
        for (std::size_t above : m_path) {
            ++m_nodes[above].count;
        }
        std::vector<T>& values = m_nodes[node].values;
        values.insert(values.begin() + static_cast<std::ptrdiff_t>(offset), std::move(value));
        if (values.size() >= kSplitSize) {
            Split(node, index - offset);
        }
    }

    // index is below size().
    void erase(std::size_t index) {
        auto [node, offset] = Locate(index, &m_path);
        for (std::size_t above : m_path) {
            --m_nodes[above].count;
        }
        std::vector<T>& values = m_nodes[node].values;
        values.erase(values.begin() + static_cast<std::ptrdiff_t>(offset));
        if (!values.empty()) {
            return;
        }
        // An empty block goes: its two subtrees take its place.
        const std::size_t merged = Merge(m_nodes[node].left, m_nodes[node].right);
        if (m_path.size() == 1) {
            m_root = merged;
        } else {
            Node& parent = m_nodes[m_path[m_path.size() - 2]];
            (parent.left == node ? parent.left : parent.right) = merged;
        }
        m_nodes[node] = Node{};
        m_free.push_back(node);
    }

    void clear() {
        m_lastRead = kNone;
        m_nodes.clear();
        m_free.clear();
        m_root = kNone;
    }

    // visit(value) for every value, in order.
    template <class Visit>
    void ForEach(Visit visit) {
        VisitInOrder(*this, m_root, visit);
    }
    template <class Visit>
    void ForEach(Visit visit) const {
        VisitInOrder(*this, m_root, visit);
    }

    // The first position whose value does not satisfy inFront, for a sequence in which every value that
    // satisfies it stands before every one that does not; size() when all do.
    template <class Predicate>
    std::size_t PartitionPoint(Predicate inFront) const {
        // The first block whose last value does not satisfy it holds the point.
        std::size_t found = kNone;
        std::size_t foundStart = 0;
        std::size_t before = 0;
        for (std::size_t node = m_root; node != kNone;) {
            const Node& here = m_nodes[node];
            if (inFront(here.values.back())) {
                before += Count(here.left) + here.values.size();
                node = here.right;
            } else {
                found = node;
                foundStart = before + Count(here.left);
                node = here.left;
            }
        }
        if (found == kNone) {
            return size();
        }
        const std::vector<T>& values = m_nodes[found].values;
        return foundStart + static_cast<std::size_t>(
                                std::partition_point(values.begin(), values.end(), inFront) - values.begin());
    }

private:
    // A block that reaches this size is cut in two halves. Small blocks keep the values an insertion moves
    // few; the tree keeps finding a block cheap however many there are.
    static constexpr std::size_t kSplitSize = 64;
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // A block and the tree below it. A node's priority is at least its children's.
    struct Node {
        std::vector<T> values; // empty only while the block is being made or taken away
        std::size_t count = 0; // the values of the block and of every block below it
        std::uint32_t priority = 0;
        std::size_t left = kNone;
        std::size_t right = kNone;
    };

    std::size_t Count(std::size_t node) const { return node == kNone ? 0 : m_nodes[node].count; }

    void Update(std::size_t node) {
        Node& here = m_nodes[node];
        here.count = Count(here.left) + here.values.size() + Count(here.right);
    }

    std::size_t NewNode() {
        // xorshift32: any spread of priorities keeps the tree balanced in expectation.
        m_random ^= m_random << 13;
        m_random ^= m_random >> 17;
        m_random ^= m_random << 5;
        std::size_t node;
        if (m_free.empty()) {
            node = m_nodes.size();
            m_nodes.emplace_back();
        } else {
            node = m_free.back();
            m_free.pop_back();
        }
        m_nodes[node].priority = m_random;
        return node;
    }

    // The block holding position index (below size()) and the position within it; the nodes from the root
    // down to that block go to path when given.
    std::pair<std::size_t, std::size_t> Locate(std::size_t index, std::vector<std::size_t>* path) const {
        if (path != nullptr) {
            path->clear();
            m_lastRead = kNone; // the blocks are about to change
        } else if (m_lastRead != kNone && index - m_lastReadStart < m_nodes[m_lastRead].values.size()) {
            return {m_lastRead, index - m_lastReadStart};
        }
        const std::size_t wanted = index;
        std::size_t node = m_root;
        for (;;) {
            if (path != nullptr) {
                path->push_back(node);
            }
            const Node& here = m_nodes[node];
            const std::size_t left = Count(here.left);
            if (index < left) {
                node = here.left;
            } else if (index - left < here.values.size()) {
                if (path == nullptr) {
                    m_lastRead = node;
                    m_lastReadStart = wanted - (index - left);
                }
                return {node, index - left};
            } else {
                index -= left + here.values.size();
                node = here.right;
            }
        }
    }

    // Cuts the block, which starts at position start and whose path m_path holds, in two halves; the back
    // half becomes a block of its own right after it.
    void Split(std::size_t node, std::size_t start) {
        const std::size_t back = NewNode();
        std::vector<T>& values = m_nodes[node].values;
        const auto half = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
        m_nodes[back].values.assign(std::make_move_iterator(half), std::make_move_iterator(values.end()));
        values.erase(half, values.end());
        const std::size_t moved = m_nodes[back].values.size();
        for (std::size_t above : m_path) {
            m_nodes[above].count -= moved;
        }
        m_nodes[back].count = moved;
        auto [front, rest] = SplitAt(m_root, start + m_nodes[node].values.size());
        m_root = Merge(Merge(front, back), rest);
    }

    // The tree in two: the blocks before position at (a block boundary) and those from it on.
    std::pair<std::size_t, std::size_t> SplitAt(std::size_t node, std::size_t at) {
        if (node == kNone) {
            return {kNone, kNone};
        }
        Node& here = m_nodes[node];
        const std::size_t through = Count(here.left) + here.values.size();
        if (through <= at) {
            auto [front, rest] = SplitAt(here.right, at - through);
            m_nodes[node].right = front;
            Update(node);
            return {node, rest};
        }
        auto [front, rest] = SplitAt(here.left, at);
        m_nodes[node].left = rest;
        Update(node);
        return {front, node};
    }

    // The blocks of front, then those of back.
    std::size_t Merge(std::size_t front, std::size_t back) {
        if (front == kNone || back == kNone) {
            return front == kNone ? back : front;
        }
        if (m_nodes[front].priority >= m_nodes[back].priority) {
            const std::size_t right = Merge(m_nodes[front].right, back);
            m_nodes[front].right = right;
            Update(front);
            return front;
        }
        const std::size_t left = Merge(front, m_nodes[back].left);
        m_nodes[back].left = left;
        Update(back);
        return back;
    }

    // visit(value) for every value of the tree below node, in order; Self is the sequence, const or not.
    template <class Self, class Visit>
    static void VisitInOrder(Self& self, std::size_t node, Visit& visit) {
        while (node != kNone) {
            VisitInOrder(self, self.m_nodes[node].left, visit);
            for (auto& value : self.m_nodes[node].values) {
                visit(value);
            }
            node = self.m_nodes[node].right;
        }
    }

    std::vector<Node> m_nodes;       // the blocks, in no order; the tree orders them
    std::vector<std::size_t> m_free; // nodes of blocks that went, for the next new ones
    std::size_t m_root = kNone;
    std::uint32_t m_random = 0x9E3779B9u;
    std::vector<std::size_t> m_path; // the last Locate's path, kept for its capacity
    // The block of the last position read and its start, until the blocks change: reads in order find
    // their positions there.
    mutable std::size_t m_lastRead = kNone;
    mutable std::size_t m_lastReadStart = 0;
};

} // namespace platform::detail
