#pragma once
// Fixture for the modal screens (message box, quantity slider, tips): the
// headless screen of ScreenFixture plus what a modal loop needs each frame,
// a game-state object and the pointer, with silent audio and no input left
// over from before. Tests feed frames with plat::Set_Input_Script.
#include <memory>

#include "core/game_state.h"
#include "core/globals.h"
#include "harness.h"
#include "interface/globals.h"
#include "interface/pointer.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/input_script.h"

class ModalFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        plat::Use_Silent_Audio(true);
        plat::Flush_Keys();
        plat::Flush_Mouse();
        Sys = std::make_unique<TSystem>();
        Sys->Set_Option_Defaults();
        Pointer = std::make_unique<TPointer>();
    }
    void TearDown() override {
        plat::Set_Input_Script_End_Hook({});
        plat::Clear_Input_Script();
        Pointer.reset();
        Sys.reset();
        ScreenFixture::TearDown();
    }

    // Thrown by a test's script end hook when the screen is still open once
    // its frames have run out.
    struct StillOpen {};
};
