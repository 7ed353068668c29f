#pragma once
// A world for running scripts: the modal screens' fixture (headless screen,
// game-state object, pointer, silent audio) plus a map of empty cells, empty
// object and creature lists, empty item slots, a small item sheet, a player
// that records the calls scripts make on him, and a log that never wraps.
// Message boxes are answered by typed hot keys (Answers); a box still open
// once the scripted frames run out throws StillOpen.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/message_log.h"
#include "core/resources.h"
#include "core/tile.h"
#include "interface/globals.h"
#include "modal_fixture.h"
#include "platform/input_script.h"
#include "platform/random.h"
#include "rules/globals.h"

// The player, recording the operations of other topics that scripts call.
class Recording_Player : public TEntity {
public:
    std::vector<std::pair<int, int>> heals, effects;
    std::vector<int> restores, experience, diseases, traumas;
    int torch_off = 0, stats_updates = 0, curses_removed = 0, area_checks = 0, zone_updates = 0, heartbeats = 0;
    int spot = 0;

    int Heal(int hp, int silent) override {
        heals.emplace_back(hp, silent);
        Current_HP = std::min(MAX_HP, Current_HP + hp);
        return 0;
    }
    int Restore(int mp) override {
        restores.push_back(mp);
        Current_MP = std::min(MAX_MP, Current_MP + mp);
        return 0;
    }
    int GoldTransaction(int amount) override {
        Gold += amount;
        return 0;
    }
    int Gain_Experience(int xp) override {
        experience.push_back(xp);
        return 0;
    }
    int Apply_Effect(int n, int level) override {
        effects.emplace_back(n, level);
        return 0;
    }
    int Catch_Disease(int n) override {
        diseases.push_back(n);
        return 0;
    }
    int Trauma(int damage, int, int) override {
        traumas.push_back(damage);
        return 0;
    }
    int TorchOff() override {
        ++torch_off;
        return 0;
    }
    int Update_Stats() override {
        ++stats_updates;
        return 0;
    }
    int Remove_Curse() override {
        ++curses_removed;
        return 0;
    }
    int AreaCheck() override {
        ++area_checks;
        return 0;
    }
    int UpdateZones() override {
        ++zone_updates;
        return 0;
    }
    int AdjHeartBeat() override {
        ++heartbeats;
        return 0;
    }
    int Ability_Spot() override { return spot; }
};

class ScriptWorld : public ModalFixture {
protected:
    static constexpr int kPlayerTile = 9848;  // column 48, row 98

    void SetUp() override {
        ModalFixture::SetUp();
        for (auto& cell : Map_Tile) cell = std::make_shared<TTile>();
        TInfo_List.clear();
        Entity_List.clear();
        Message_List.clear();
        Set_Log_Text_Measure([](std::string_view) { return 0; });
        for (auto& slot : Inventory) slot = std::make_shared<TItem>();
        player_ = std::make_shared<Recording_Player>();
        player_->Name = "Aymeric";
        player_->X = kPlayerTile % 100;
        player_->Y = kPlayerTile / 100;
        player_->Tile = kPlayerTile;
        player_->MAX_HP = player_->Current_HP = 40;
        player_->MAX_MP = player_->Current_MP = 20;
        Player = player_;
        Make_Item_Sheet();
        plat::Rules_Random().Seed(7);
        // A message box that nobody answers ends the test.
        plat::Set_Input_Script({});
        plat::Set_Input_Script_End_Hook([] { throw StillOpen{}; });
    }
    void TearDown() override {
        for (auto& cell : Map_Tile) cell.reset();
        TInfo_List.clear();
        Entity_List.clear();
        Message_List.clear();
        for (auto& slot : Inventory) slot.reset();
        Held_Item.reset();
        Master_Item.clear();
        Master_Item_Count = 0;
        Player.reset();
        Set_Log_Text_Measure(nullptr);
        GFX_Path = "pak::";
        ModalFixture::TearDown();
    }

    // The screens' pictures from the sample world's staging folder, the
    // game's fonts, and no pointer image over what the tests read.
    static void Use_World_Art() {
#ifdef QV_WORLD_DIR
        GFX_Path = std::string(QV_WORLD_DIR) + "/gfx/";
#endif
        Load_Startup_Fonts();
        Pointer->GFX[9] = nullptr;
    }

    // A small item sheet: records 2 to 5.
    static void Make_Item_Sheet() {
        Master_Item.assign(Master_Item_Places, nullptr);
        Master_Item[0] = std::make_shared<TItem>();
        Master_Item[1] = std::make_shared<TItem>();
        const char* names[] = {"Fiole vide ", "Potion de Soin I", "Pomme", "Lettre froissée"};
        int n = 2;
        for (const char* name : names) {
            auto item = std::make_shared<TItem>();
            item->Description = name;
            item->Quantity = 1;
            item->Combinable = 1;
            Master_Item[static_cast<std::size_t>(n++)] = item;
        }
        Master_Item_Count = n - 1;
    }

    // An item in a slot.
    static std::shared_ptr<TItem> Put(int slot, const std::string& name, int quantity = 1) {
        auto item = std::make_shared<TItem>();
        item->Description = name;
        item->Quantity = quantity;
        Inventory[static_cast<std::size_t>(slot)] = item;
        return item;
    }
    static const std::string& Name_In(int slot) { return Inventory[static_cast<std::size_t>(slot)]->Description; }

    // The log's lines, oldest first.
    static std::vector<std::string> Log() {
        std::vector<std::string> lines;
        for (auto it = Message_List.rbegin(); it != Message_List.rend(); ++it) lines.push_back(it->TextLine);
        return lines;
    }

    // Frames that answer message boxes one after another by typing each
    // answer's hot key (text) once the box is open, then enough empty frames
    // for the fades that may follow.
    static void Answers(const std::vector<std::u8string>& keys) {
        std::vector<plat::InputFrame> frames;
        for (const std::u8string& key : keys) {
            frames.push_back({});
            frames.push_back({.text = key});
            frames.push_back({});
        }
        frames.resize(frames.size() + 200);
        plat::Set_Input_Script(std::move(frames));
        plat::Set_Input_Script_End_Hook([] { throw StillOpen{}; });
    }

    std::shared_ptr<Recording_Player> player_;
};
