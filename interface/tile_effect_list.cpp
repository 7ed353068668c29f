/*
 * Keeps effects in one vector of slots, each node on two doubly linked lists: the spawn order over
 * the whole list through prev and next, and its tile's order through tile_prev and tile_next.
 * Freed slots form a stack through next, starting at free_. push_back pops a free slot or grows
 * the vector, then appends the node to both lists. Unlink detaches a node from both lists and
 * pushes its slot back, and erase and clear both work through Unlink.
 */
#include "interface/tile_effect_list.h"

#include "core/grid.h"

Tfx Tfx::NewFX() {
    Tfx f;
    f.alpha = 1;
    f.Scale = 1;
    f.cR = f.cG = f.cB = 255;
    return f;
}

// Every tile off the map shares the last chain, index Map_Size, which is why Step_Tile checks each
// effect's own Tile.
TTile_Effect_List::Chain& TTile_Effect_List::Chain_Of(int tile) {
    const int index = Tile_On_Map(tile) ? tile : Map_Size;
    return chains_[static_cast<std::size_t>(index)];
}

Tfx& TTile_Effect_List::push_back(const Tfx& f) {
    // The chains are sized on the first addition, so a list that was never added to holds none.
    if (chains_.empty()) chains_.resize(static_cast<std::size_t>(Map_Size) + 1);
    int slot = free_;
    if (slot >= 0) {
        free_ = nodes_[static_cast<std::size_t>(slot)].next;
    } else {
        slot = static_cast<int>(nodes_.size());
        nodes_.emplace_back();
    }
    Node& node = nodes_[static_cast<std::size_t>(slot)];
    node.fx = f;
    node.prev = last_;
    node.next = -1;
    if (last_ >= 0)
        nodes_[static_cast<std::size_t>(last_)].next = slot;
    else
        first_ = slot;
    last_ = slot;

    Chain& chain = Chain_Of(f.Tile);
    node.tile_prev = chain.last;
    node.tile_next = -1;
    if (chain.last >= 0)
        nodes_[static_cast<std::size_t>(chain.last)].tile_next = slot;
    else
        chain.first = slot;
    chain.last = slot;

    ++size_;
    ++additions_;
    return node.fx;
}

void TTile_Effect_List::Unlink(int slot) {
    Node& node = nodes_[static_cast<std::size_t>(slot)];
    if (node.prev >= 0)
        nodes_[static_cast<std::size_t>(node.prev)].next = node.next;
    else
        first_ = node.next;
    if (node.next >= 0)
        nodes_[static_cast<std::size_t>(node.next)].prev = node.prev;
    else
        last_ = node.prev;

    Chain& chain = Chain_Of(node.fx.Tile);
    if (node.tile_prev >= 0)
        nodes_[static_cast<std::size_t>(node.tile_prev)].tile_next = node.tile_next;
    else
        chain.first = node.tile_next;
    if (node.tile_next >= 0)
        nodes_[static_cast<std::size_t>(node.tile_next)].tile_prev = node.tile_prev;
    else
        chain.last = node.tile_prev;

    node.prev = node.tile_prev = node.tile_next = -1;
    node.next = free_;
    free_ = slot;
    --size_;
}

TTile_Effect_List::iterator TTile_Effect_List::erase(iterator it) {
    // next is read before Unlink because Unlink reuses the node's next to link the free stack.
    const int next = nodes_[static_cast<std::size_t>(it.slot_)].next;
    Unlink(it.slot_);
    return {this, next};
}

void TTile_Effect_List::clear() {
    while (first_ >= 0) Unlink(first_);
}
