#pragma once
// Camping: the player rests in a tent while turns pass one a frame,
// regenerating, with an hourglass over the view, until Esc or a mouse
// button is held, he is hurt to death or an ambush wakes him.
#include <cstdint>
#include <string>

#include "platform/image.h"

// Rests, after the refusals (no room east of the player, wet ground, a
// moving creature in view) and the question. Acts only with the player
// idle. Returns 0.
int Camp();

// The ambush that ends a rest: creatures of a kind chosen by the player's
// level placed around him (a creature without a free tile in sight is left
// out), then the waking line. Used by Camp; open for the tests.
void Camp_Ambush();

// Whether no ambush ever comes on a map (its countdown is held at 10).
bool Map_Without_Ambush(const std::string& map);

// The hourglass drawn over the view while the player rests
// ("hourglass.png", ten frames of 60 x 60): the next frame every 100 ms of
// the platform clock up to the last, which stays until 2 s after the cycle
// began.
class THourglass {
public:
    THourglass();
    void Draw() const;
    void Animate();

private:
    plat::ImagePtr image_;
    int frame_ = 0;
    std::int64_t cycle_start_;
    std::int64_t frame_start_;
};

// One turn of the rest, not presented: the player rests, the turn passes,
// the game screen is drawn with the hourglass over it.
void Rest_Turn(const THourglass& hourglass);
