#pragma once
// One tile effect (a particle anchored to a map tile) and the list that
// keeps them all. The list reads like a std::list in spawn order (front is
// the oldest), but its effects live in reused slots of one block, so adding
// one allocates nothing once the block has grown, and each tile's effects
// are chained together in spawn order, so a cell finds its own without
// walking everyone else's. An effect's Tile is fixed once it is on the list.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

class Tfx {
public:
    int Tile = 0;             // the tile it belongs to
    int Bitmap = 0;           // element of FX_Image
    std::string text;         // when not empty, drawn as digits instead of the image
    int Age = 0, Birth = 0, Death = 0;
    int Glow = 0;             // 0: alpha blending, never brighter than its cell; else additive, full colour
    float FX_OriginX = 0, FX_OriginY = 0;  // offset from its cell
    float Xspeed = 0, Yspeed = 0;          // pixels per frame
    float alpha = 0, Alpha_Tick = 0;
    float Rotation = 0, Rotation_Tick = 0; // degrees
    float Scale = 0, Scale_Tick = 0;
    float Gravity = 0;        // added to Yspeed every frame
    int cR = 0, cG = 0, cB = 0;

    // A new effect: alpha 1, scale 1, white, every other field 0.
    static Tfx NewFX();
};

class TTile_Effect_List {
    struct Node {
        Tfx fx;
        int prev = -1, next = -1;            // spawn order over the whole list; next links free slots too
        int tile_prev = -1, tile_next = -1;  // spawn order among the effects of its tile
    };

public:
    // Walks the list in spawn order.
    template <bool Const>
    class Iter {
        using List = std::conditional_t<Const, const TTile_Effect_List, TTile_Effect_List>;

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Tfx;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<Const, const Tfx*, Tfx*>;
        using reference = std::conditional_t<Const, const Tfx&, Tfx&>;

        Iter() = default;
        Iter(List* list, int slot) : list_(list), slot_(slot) {}
        operator Iter<true>() const { return {list_, slot_}; }
        reference operator*() const { return list_->nodes_[static_cast<std::size_t>(slot_)].fx; }
        pointer operator->() const { return &**this; }
        Iter& operator++() {
            slot_ = list_->nodes_[static_cast<std::size_t>(slot_)].next;
            return *this;
        }
        Iter operator++(int) {
            Iter before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iter& other) const { return slot_ == other.slot_; }

    private:
        friend class TTile_Effect_List;
        List* list_ = nullptr;
        int slot_ = -1;
    };
    using iterator = Iter<false>;
    using const_iterator = Iter<true>;

    iterator begin() { return {this, first_}; }
    iterator end() { return {this, -1}; }
    const_iterator begin() const { return {this, first_}; }
    const_iterator end() const { return {this, -1}; }
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    Tfx& front() { return *begin(); }
    const Tfx& front() const { return *begin(); }
    Tfx& back() { return iterator{this, last_}.operator*(); }
    const Tfx& back() const { return const_iterator{this, last_}.operator*(); }

    // Adds a copy at the end; the reference stays good until the next
    // addition.
    Tfx& push_back(const Tfx& f);
    // Takes the effect out; the next one in spawn order.
    iterator erase(iterator it);
    template <class Pred>
    void remove_if(Pred gone) {
        for (auto it = begin(); it != end();) it = gone(*it) ? erase(it) : std::next(it);
    }
    void clear();

    // How many effects were ever added: equal counts mean nothing joined
    // in between.
    std::uint64_t Additions() const { return additions_; }

    // Calls step(effect) for each effect of the tile in spawn order; the
    // effect leaves the list when step returns false. step must not add
    // effects.
    template <class Step>
    void Step_Tile(int tile, Step step) {
        if (chains_.empty()) return;
        int slot = Chain_Of(tile).first;
        while (slot >= 0) {
            Node& node = nodes_[static_cast<std::size_t>(slot)];
            const int next = node.tile_next;
            if (node.fx.Tile == tile && !step(node.fx)) Unlink(slot);
            slot = next;
        }
    }

private:
    struct Chain {
        int first = -1, last = -1;
    };
    Chain& Chain_Of(int tile);
    void Unlink(int slot);

    std::vector<Node> nodes_;   // the slots, live and free
    std::vector<Chain> chains_; // by tile; one more for the tiles off the map
    int first_ = -1, last_ = -1, free_ = -1;
    std::size_t size_ = 0;
    std::uint64_t additions_ = 0;
};
