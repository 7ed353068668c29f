#pragma once
// Fixture for tests that run the real program from Main_Program: the
// headless screen of ScreenFixture in a temporary program folder (the
// current folder) and home, with an end hook so that the end of the
// program can be observed (plat::ProgramEnded). Copy_World_Pack puts the
// sample world's graphics pack, maps and preset characters in the folder.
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

    // The saved-games folder under this home.
    std::string Saves() const { return home_ / "Documents/Quorvane Varn 1 Saved Games/"; }

    TempFolder program_;
    TempFolder home_;
};
