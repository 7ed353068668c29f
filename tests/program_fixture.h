#pragma once
// Fixture for the tests that run the whole program from its start-up: the
// headless screen of ScreenFixture, a fresh program folder (the current
// folder) and home, and the program's end observed instead of taken
// (plat::ProgramEnded is thrown). Copy_World_Pack puts the sample world's
// graphics pack, maps and preset characters into the program folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "harness.h"
#include "platform/files.h"
#include "platform/input_script.h"
#include "platform/stream.h"
#include "platform/system.h"
#include "temp_folder.h"

class ProgramFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        program_.Enter();
        home_.Set_Home();
        plat::Set_End_Hook([](int) {});
    }
    void TearDown() override {
        plat::Set_End_Hook({});
        plat::Clear_Input_Script();
        plat::Clear_Stream_Factories();
        ScreenFixture::TearDown();
    }

    void Copy_World_Pack() {
        ASSERT_TRUE(plat::Copy_File(std::string(QV_GAME_DIR) + "/gfx.pak", program_ / "gfx.pak"));
        std::filesystem::copy(std::string(QV_GAME_DIR) + "/data", program_ / "data",
                              std::filesystem::copy_options::recursive);
    }

    TempFolder program_;
    TempFolder home_;
};
