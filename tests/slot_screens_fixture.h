#pragma once
// A game ready for the save and load screens, in the temporary program and
// saved-games folders of GameFolders: silent audio, the default options, a
// pointer, no input left over, and an input script that throws Still_Open
// when a screen is still open once its frames have run out. The test's own
// fixture loads the map its game stands on.
#include <memory>

#include "core/inventory.h"
#include "game_files_fixture.h"
#include "interface/globals.h"
#include "interface/pointer.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/input_script.h"

class SlotScreensFixture : public GameFolders {
protected:
    void SetUp() override {
        GameFolders::SetUp();
        plat::Use_Silent_Audio(true);
        Sys->Set_Option_Defaults();
        Pointer = std::make_unique<TPointer>();
        plat::Flush_Keys();
        plat::Flush_Mouse();
        plat::Set_Input_Script_End_Hook([] { throw Still_Open{}; });
    }
    void TearDown() override {
        plat::Set_Input_Script_End_Hook({});
        plat::Clear_Input_Script();
        Held_Item.reset();
        Pointer.reset();
        plat::Close_Audio();
        plat::Use_Silent_Audio(false);
        GameFolders::TearDown();
    }
    struct Still_Open {};
};
