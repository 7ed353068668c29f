#pragma once
// The two pictures shown while a game is being prepared: the loading plaque
// over the current frame, and the new game's opening animation.

// Draws "loading_plaque.png" with its left edge at centre_x - width / 2 and
// its top at y 80 over the current frame, and presents the frame.
void Show_Loading_Plaque(int centre_x);

// The new game's opening: 30 black frames, "sound/Woosh.wav", then 180
// frames of white flashes, a fading figure and grey streaks, drawn
// additively. The caller pauses and resumes the music around it.
void Play_Opening_Animation();
